// SPDX-License-Identifier: MIT
// What the calculator window does with what the user does, through a view
// that stands in for the toolkit: scripts of typing, choosing, pressing,
// Tab, the arrow keys and Enter, with the captions, the focus, the checked
// choice and the reports expected after each step.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "described_window.h"
#include "error_report.h"
#include "expected_texts.h"
#include "form_resource.h"
#include "press.h"
#include "report_policy.h"
#include "unit1_declaration.h"

using namespace kalkulacka;

namespace {

// The calculator's components as its stored description has them, with the
// stored tab order: the radio buttons, then Edit1 and Prepocitaj.
FormDescription CalculatorDescription() {
    FormDescription form;
    form.ClassName = "TKalkulacka";
    form.Name = "Kalkulacka";
    const auto add = [&form](const char* name, ComponentKind kind, const char* text, int tabOrder) {
        ComponentDescription component;
        component.Name = name;
        component.Kind = kind;
        component.Text = text;
        component.TabOrder = tabOrder;
        form.Components.push_back(component);
    };
    add("RadioButton5", ComponentKind::RadioButton, "Zlote", 0);
    add("RadioButton6", ComponentKind::RadioButton, "Dolar", 1);
    add("RadioButton7", ComponentKind::RadioButton, "Libra", 2);
    add("RadioButton8", ComponentKind::RadioButton, "CZK", 3);
    add("Edit1", ComponentKind::Edit, "", 4);
    add("Prepocitaj", ComponentKind::Button, "Prepocitaj", 5);
    form.Components.back().OnClick = "PrepocitajClick";
    add("Label2", ComponentKind::Label, "Na", -1);
    add("Label3", ComponentKind::Label, "", -1);
    return form;
}

// The toolkit's part: it keeps what each widget shows, moves the focus with
// Tab along the tab stops, and delivers the user's actions to the window.
class FakeToolkit : public WindowView {
public:
    explicit FakeToolkit(const FormDescription& description) : description_(description) {
        for (const ComponentDescription& component : description.Components) {
            shown_[component.Name] = component.Text;
            tabStop_[component.Name] = component.TabOrder >= 0;
        }
    }

    std::string EditText(std::string_view edit) const override { return shown_.at(std::string(edit)); }
    std::string Caption(std::string_view label) const override { return shown_.at(std::string(label)); }
    void SetCaption(std::string_view label, const std::string& caption) override {
        shown_.at(std::string(label)) = caption;
        ++captionsSet;
    }
    bool IsChecked(std::string_view radioButton) const override { return checked_ == radioButton; }
    void Check(std::string_view radioButton) override { checked_ = radioButton; }
    void SetTabStop(std::string_view radioButton, bool tabStop) override {
        tabStop_.at(std::string(radioButton)) = tabStop;
    }
    void Focus(std::string_view component) override { focused = component; }
    void Click(std::string_view button) override { window->Clicked(button); }

    void Type(const std::string& text) { shown_.at(focused) = text; }
    // A click on a radio button checks and focuses it; on a push button it
    // focuses and clicks it.
    void ClickOn(const std::string& component) {
        focused = component;
        if (description_.Find(component)->Kind == ComponentKind::RadioButton) {
            checked_ = component;
            window->CheckChanged();
        } else {
            window->Clicked(component);
        }
    }
    void Tab(bool forward) {
        const std::vector<std::string> order = description_.TabOrder();
        auto at = std::find(order.begin(), order.end(), focused);
        const std::size_t start = at == order.end() ? 0 : static_cast<std::size_t>(at - order.begin());
        for (std::size_t step = 1; step <= order.size(); ++step) {
            const std::size_t index =
                (start + (forward ? step : order.size() * 2 - step)) % order.size();
            if (tabStop_.at(order[index])) {
                focused = order[index];
                return;
            }
        }
    }
    void Arrow(ArrowKey key) { window->ArrowPressed(focused, key); }
    void Enter() { window->EnterPressed(focused); }
    // Space presses the focused button.
    void Space() { window->Clicked(focused); }

    std::string Checked() const { return checked_; }

    DescribedWindow* window = nullptr;
    std::string focused;
    int captionsSet = 0;

private:
    const FormDescription& description_;
    std::map<std::string, std::string, std::less<>> shown_;
    std::map<std::string, bool, std::less<>> tabStop_;
    std::string checked_;
};

class ScriptedReports : public ReportPlatform {
public:
    ReportAnswer Answer = ReportAnswer::Ok;
    std::vector<std::string> Shown;

    ReportAnswer ShowBox(const ErrorReport& report, const std::string&) override {
        Shown.push_back(report.WholeText());
        return Answer;
    }
    std::vector<std::string> Backtrace() override { return {}; }
    [[noreturn]] void EndProcess(int exitCode) override {
        std::fprintf(stderr, "ended with %d after %zu reports\n", exitCode, Shown.size());
        std::_Exit(exitCode);
    }
};

// The calculator window on the fake toolkit, as TKalkulacka puts it together.
struct Calculator {
    FormDescription description = CalculatorDescription();
    FakeToolkit toolkit{description};
    ScriptedReports reports;
    ErrorReportPolicy policy{reports, "kalkulacka", std::nullopt, "\n"};
    DescribedWindow window{description, kTKalkulackaInitialFocus, toolkit, policy};

    Calculator() {
        toolkit.window = &window;
        window.BindClickHandlers(
            {{std::string(kPrepocitajClickName), [this] { Press(toolkit, FormatSettings{'.', ','}); }}});
        window.Start();
    }
};

enum class Action { Type, Click, Tab, BackTab, Up, Down, Left, Right, Enter, Space };

struct Step {
    Action Do;
    std::string What;  // the text typed or the component clicked
    // Expected afterwards:
    std::string Focused;
    std::string Checked;
    std::string_view Label2;
    std::string_view Label3;
    std::string Report = {};  // the report shown by this step, if any
};

void Perform(Calculator& calculator, const Step& step) {
    FakeToolkit& toolkit = calculator.toolkit;
    switch (step.Do) {
        case Action::Type: return toolkit.Type(step.What);
        case Action::Click: return toolkit.ClickOn(step.What);
        case Action::Tab: return toolkit.Tab(true);
        case Action::BackTab: return toolkit.Tab(false);
        case Action::Up: return toolkit.Arrow(ArrowKey::Up);
        case Action::Down: return toolkit.Arrow(ArrowKey::Down);
        case Action::Left: return toolkit.Arrow(ArrowKey::Left);
        case Action::Right: return toolkit.Arrow(ArrowKey::Right);
        case Action::Enter: return toolkit.Enter();
        case Action::Space: return toolkit.Space();
    }
}

void RunScript(const char* name, const std::vector<Step>& script) {
    SCOPED_TRACE(name);
    Calculator calculator;
    ASSERT_EQ(calculator.toolkit.focused, "Edit1");
    for (std::size_t index = 0; index < script.size(); ++index) {
        SCOPED_TRACE("step " + std::to_string(index + 1));
        const Step& step = script[index];
        const std::size_t reportsBefore = calculator.reports.Shown.size();
        Perform(calculator, step);
        EXPECT_EQ(calculator.toolkit.focused, step.Focused);
        EXPECT_EQ(calculator.toolkit.Checked(), step.Checked);
        EXPECT_EQ(calculator.toolkit.Caption("Label2"), step.Label2);
        EXPECT_EQ(calculator.toolkit.Caption("Label3"), step.Label3);
        const std::vector<std::string>& shown = calculator.reports.Shown;
        if (step.Report.empty()) {
            EXPECT_EQ(shown.size(), reportsBefore);
        } else {
            ASSERT_EQ(shown.size(), reportsBefore + 1);
            EXPECT_EQ(shown.back(), step.Report);
        }
    }
}

const std::string kAbcReport = ExpectedReportText("\"abc\" is an invalid float.");

TEST(WindowBehaviour, FollowsTheUsersScripts) {
    using enum Action;
    const std::string kR5 = "RadioButton5", kR6 = "RadioButton6", kR7 = "RadioButton7",
                      kR8 = "RadioButton8";
    const std::string_view na = NoWarning;
    RunScript("type, choose, press with the mouse",
              {{Type, "100", "Edit1", "", na, ""},
               {Click, kR5, kR5, kR5, na, ""},
               {Click, "Prepocitaj", "Prepocitaj", kR5, na, ExpectedResult("100", Zlote)},
               {Click, kR8, kR8, kR8, na, ExpectedResult("100", Zlote)},
               {Space, "", kR8, kR8, na, ExpectedResult("100", Zlote)},  // Space on a radio button: no press
               {Click, "Prepocitaj", "Prepocitaj", kR8, na, ExpectedResult("100", Czk)}});
    RunScript("Tab stops at the group's first radio button until one is checked",
              {{Tab, "", "Prepocitaj", "", na, ""},
               {Tab, "", kR5, "", na, ""},
               {Tab, "", "Edit1", "", na, ""},
               {BackTab, "", kR5, "", na, ""},
               {Click, kR7, kR7, kR7, na, ""},
               {Tab, "", "Edit1", kR7, na, ""},
               {Tab, "", "Prepocitaj", kR7, na, ""},
               {Tab, "", kR7, kR7, na, ""},
               {BackTab, "", "Prepocitaj", kR7, na, ""}});
    RunScript("arrows go round the group, checking as they go",
              {{Click, kR8, kR8, kR8, na, ""},
               {Down, "", kR5, kR5, na, ""},
               {Right, "", kR6, kR6, na, ""},
               {Up, "", kR5, kR5, na, ""},
               {Left, "", kR8, kR8, na, ""},
               {Tab, "", "Edit1", kR8, na, ""},
               {Down, "", "Edit1", kR8, na, ""},  // not in the group: nothing happens
               {BackTab, "", kR8, kR8, na, ""}});
    RunScript("Enter presses only the focused button",
              {{Type, "-5", "Edit1", "", na, ""},
               {Click, kR5, kR5, kR5, na, ""},
               {Enter, "", kR5, kR5, na, ""},
               {Tab, "", "Edit1", kR5, na, ""},
               {Enter, "", "Edit1", kR5, na, ""},
               {Tab, "", "Prepocitaj", kR5, na, ""},
               {Enter, "", "Prepocitaj", kR5, NegativeWarning, ExpectedResult("-5", Zlote)},
               {Space, "", "Prepocitaj", kR5, NegativeWarning, ExpectedResult("-5", Zlote)}});
    RunScript("an error answered OK leaves the window as it was",
              {{Click, kR6, kR6, kR6, na, ""},
               {Click, "Edit1", "Edit1", kR6, na, ""},
               {Type, "1", "Edit1", kR6, na, ""},
               {Click, "Prepocitaj", "Prepocitaj", kR6, na, ExpectedResult("1", Dolar)},
               {Click, "Edit1", "Edit1", kR6, na, ExpectedResult("1", Dolar)},
               {Type, "abc", "Edit1", kR6, na, ExpectedResult("1", Dolar)},
               {Click, "Prepocitaj", "Prepocitaj", kR6, na, ExpectedResult("1", Dolar), kAbcReport},
               {Enter, "", "Prepocitaj", kR6, na, ExpectedResult("1", Dolar), kAbcReport}});
    RunScript("no choice: the press shows nothing",
              {{Type, "100", "Edit1", "", na, ""},
               {Tab, "", "Prepocitaj", "", na, ""},
               {Enter, "", "Prepocitaj", "", na, ""}});
}

// A press sets only the captions that change.
TEST(WindowBehaviour, SetsOnlyChangedCaptions) {
    Calculator calculator;
    FakeToolkit& toolkit = calculator.toolkit;
    toolkit.Type("1");
    toolkit.ClickOn("RadioButton5");
    toolkit.ClickOn("Prepocitaj");
    EXPECT_EQ(toolkit.captionsSet, 1);  // Label3 only: Label2 stays "Na"
    toolkit.ClickOn("Prepocitaj");
    EXPECT_EQ(toolkit.captionsSet, 1);
}

// What was shown before the failure stays: the warning, then the overflow.
TEST(WindowBehaviour, KeepsWhatAFailedPressShowed) {
    Calculator calculator;
    FakeToolkit& toolkit = calculator.toolkit;
    toolkit.Type("-1e308");
    toolkit.ClickOn("RadioButton5");
    toolkit.ClickOn("Prepocitaj");
    EXPECT_EQ(toolkit.Caption("Label2"), NegativeWarning);
    EXPECT_EQ(toolkit.Caption("Label3"), "");
    ASSERT_EQ(calculator.reports.Shown.size(), 1u);
    EXPECT_EQ(calculator.reports.Shown[0], ExpectedReportText("Floating point overflow."));
}

TEST(WindowBehaviourDeathTest, CancelOnAReportEndsTheProgram) {
    EXPECT_EXIT(
        {
            Calculator calculator;
            calculator.reports.Answer = ReportAnswer::Cancel;
            calculator.toolkit.Type("abc");
            calculator.toolkit.ClickOn("RadioButton5");
            calculator.toolkit.ClickOn("Prepocitaj");
            std::fprintf(stderr, "went on\n");
            std::_Exit(1);
        },
        testing::ExitedWithCode(0), "ended with 0 after 1 reports");
}

TEST(WindowBehaviour, BindsHandlersByOneRule) {
    struct Case {
        const char* What;
        const char* Component;
        const char* Handler;
        const char* Message;  // nullptr: bound
    };
    const Case cases[] = {
        {"the stored handler", "Prepocitaj", "PrepocitajClick", nullptr},
        {"a handler the class lacks", "Prepocitaj", "OtherClick",
         "Invalid description of TKalkulacka: <widget name=\"Prepocitaj\">: TKalkulacka has no "
         "handler OtherClick"},
        {"on a radio button", "RadioButton5", "PrepocitajClick",
         "Invalid description of TKalkulacka: <widget name=\"RadioButton5\">: only a push button "
         "is clicked"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.What);
        FormDescription description = CalculatorDescription();
        for (ComponentDescription& component : description.Components)
            component.OnClick = component.Name == each.Component ? each.Handler : "";
        FakeToolkit toolkit(description);
        ScriptedReports reports;
        ErrorReportPolicy policy(reports, "kalkulacka", std::nullopt, "\n");
        DescribedWindow window(description, kTKalkulackaInitialFocus, toolkit, policy);
        bool ran = false;
        const DescribedWindow::ClickHandlers handlers{{"PrepocitajClick", [&ran] { ran = true; }}};
        if (each.Message == nullptr) {
            window.BindClickHandlers(handlers);
            EXPECT_TRUE(window.Clicked(each.Component));
            EXPECT_TRUE(ran);
        } else {
            try {
                window.BindClickHandlers(handlers);
                ADD_FAILURE() << "bound";
            } catch (const EDescriptionError& error) {
                EXPECT_STREQ(error.what(), each.Message);
            }
        }
    }
}

TEST(FormResource, NamesAndTheMissingDescription) {
    EXPECT_EQ(FormResourceName("TKalkulacka"), "TKALKULACKA");
    RequireDerivedFormResource = false;
    const FormDescription empty = StoredFormDescription(std::nullopt, kTKalkulackaDeclaration);
    EXPECT_EQ(empty.ClassName, "TKalkulacka");
    EXPECT_TRUE(empty.Components.empty());
    RequireDerivedFormResource = true;
    try {
        StoredFormDescription(std::nullopt, kTKalkulackaDeclaration);
        ADD_FAILURE() << "no error";
    } catch (const EResNotFound& error) {
        EXPECT_STREQ(error.what(), FormResourceNotFoundMessage("TKalkulacka").c_str());
    }
    RequireDerivedFormResource = false;
}

}  // namespace
