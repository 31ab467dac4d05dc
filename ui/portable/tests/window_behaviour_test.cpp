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
#include "exceptions.h"
#include "expected_texts.h"
#include "form_creation.h"
#include "form_resource.h"
#include "press.h"
#include "report_policy.h"
#include "stand_in_toolkit.h"
#include "unit1_declaration.h"

using namespace kalkulacka;

namespace {

// The calculator window on the stand-in toolkit, as TKalkulacka puts it
// together.
struct Calculator {
    // Members are built in declaration order: the description before the toolkit that keeps a
    // reference to it, the reports before the policy, and the window last, taking all of them.
    FormDescription description = CalculatorDescription();
    StandInToolkit toolkit{description};
    StandInReports reports;
    ErrorReportPolicy policy{reports, "kalkulacka", std::nullopt, "\n"};
    DescribedWindow window{description, kTKalkulackaInitialFocus, toolkit, policy};

    // The toolkit passes every user action to Window, so Window must be set before the first
    // action. RunScript expects Start to leave the focus on Edit1.
    Calculator() {
        toolkit.Window = &window;
        window.BindClickHandlers(
            {{std::string(kPrepocitajClickName), [this] { Press(toolkit, FormatSettings{'.', ','}); }}});
        window.Start();
    }
};

enum class Action { Type, Click, Tab, BackTab, Up, Down, Left, Right, Enter, Space };

// One user action and the state expected right after it; an empty Report means the step must show
// no box.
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

// Each action is one toolkit call. BackTab is Tab going backwards, and the arrows and Enter carry
// no modifiers.
void Perform(Calculator& calculator, const Step& step) {
    StandInToolkit& toolkit = calculator.toolkit;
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

// Each script runs on a fresh Calculator, so scripts do not affect one another. After every step
// it checks the focus, the checked radio button, both labels and the boxes shown.
void RunScript(const char* name, const std::vector<Step>& script) {
    SCOPED_TRACE(name);
    Calculator calculator;
    ASSERT_EQ(calculator.toolkit.Focused, "Edit1");
    for (std::size_t index = 0; index < script.size(); ++index) {
        SCOPED_TRACE("step " + std::to_string(index + 1));
        const Step& step = script[index];
        // The boxes are counted before the step, so earlier ones do not count. A step expecting a
        // report must show exactly one new box, asserted before back() is read.
        const std::size_t reportsBefore = calculator.reports.Shown.size();
        Perform(calculator, step);
        EXPECT_EQ(calculator.toolkit.Focused, step.Focused);
        EXPECT_EQ(calculator.toolkit.Checked(), step.Checked);
        EXPECT_EQ(calculator.toolkit.Caption("Label2"), step.Label2);
        EXPECT_EQ(calculator.toolkit.Caption("Label3"), step.Label3);
        const std::vector<ShownBox>& shown = calculator.reports.Shown;
        if (step.Report.empty()) {
            EXPECT_EQ(shown.size(), reportsBefore);
        } else {
            ASSERT_EQ(shown.size(), reportsBefore + 1);
            EXPECT_EQ(shown.back().Text, step.Report);
        }
    }
}

const std::string kAbcReport = ExpectedReportText("\"abc\" is an invalid float.");

TEST(WindowBehaviour, FollowsTheUsersScripts) {
    using enum Action;
    const std::string kR5 = "RadioButton5", kR6 = "RadioButton6", kR7 = "RadioButton7",
                      kR8 = "RadioButton8";
    const std::string_view na = NoWarning;
    // Checking a radio button changes no caption; only a press does. After CZK is chosen, Label3
    // still shows the Zlote result until Prepocitaj is clicked again.
    RunScript("type, choose, press with the mouse",
              {{Type, "100", "Edit1", "", na, ""},
               {Click, kR5, kR5, kR5, na, ""},
               {Click, "Prepocitaj", "Prepocitaj", kR5, na, ExpectedResult("100", Zlote)},
               {Click, kR8, kR8, kR8, na, ExpectedResult("100", Zlote)},
               {Space, "", kR8, kR8, na, ExpectedResult("100", Zlote)},  // Space on a radio button: no press
               {Click, "Prepocitaj", "Prepocitaj", kR8, na, ExpectedResult("100", Czk)}});
    // From Edit1, Tab reaches Prepocitaj and then wraps to RadioButton5, the group's only stop
    // while nothing is checked. Once Libra is checked, it becomes the group's stop instead.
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
    // Down and Right move forward from RadioButton5 to 8, wrapping from 8 to 5; Up and Left move
    // back, wrapping from 5 to 8. Each move checks the button it reaches, and Tab back from Edit1
    // returns to it.
    RunScript("arrows go round the group, checking as they go",
              {{Click, kR8, kR8, kR8, na, ""},
               {Down, "", kR5, kR5, na, ""},
               {Right, "", kR6, kR6, na, ""},
               {Up, "", kR5, kR5, na, ""},
               {Left, "", kR8, kR8, na, ""},
               {Tab, "", "Edit1", kR8, na, ""},
               {Down, "", "Edit1", kR8, na, ""},  // not in the group: nothing happens
               {BackTab, "", kR8, kR8, na, ""}});
    // Enter on a radio button or the edit shows nothing. On Prepocitaj it presses, and "-5" gives
    // the negative warning with its result. Space then leaves the same captions.
    RunScript("Enter presses only the focused button",
              {{Type, "-5", "Edit1", "", na, ""},
               {Click, kR5, kR5, kR5, na, ""},
               {Enter, "", kR5, kR5, na, ""},
               {Tab, "", "Edit1", kR5, na, ""},
               {Enter, "", "Edit1", kR5, na, ""},
               {Tab, "", "Prepocitaj", kR5, na, ""},
               {Enter, "", "Prepocitaj", kR5, NegativeWarning, ExpectedResult("-5", Zlote)},
               {Space, "", "Prepocitaj", kR5, NegativeWarning, ExpectedResult("-5", Zlote)}});
    // A box answered OK leaves Label3 on the last good result. Enter on Prepocitaj shows the same
    // report again, as a new box.
    RunScript("an error answered OK leaves the window as it was",
              {{Click, kR6, kR6, kR6, na, ""},
               {Click, "Edit1", "Edit1", kR6, na, ""},
               {Type, "1", "Edit1", kR6, na, ""},
               {Click, "Prepocitaj", "Prepocitaj", kR6, na, ExpectedResult("1", Dolar)},
               {Click, "Edit1", "Edit1", kR6, na, ExpectedResult("1", Dolar)},
               {Type, "abc", "Edit1", kR6, na, ExpectedResult("1", Dolar)},
               {Click, "Prepocitaj", "Prepocitaj", kR6, na, ExpectedResult("1", Dolar), kAbcReport},
               {Enter, "", "Prepocitaj", kR6, na, ExpectedResult("1", Dolar), kAbcReport}});
    // With no radio button checked, pressing leaves both labels as they were and shows no box.
    RunScript("no choice: the press shows nothing",
              {{Type, "100", "Edit1", "", na, ""},
               {Tab, "", "Prepocitaj", "", na, ""},
               {Enter, "", "Prepocitaj", "", na, ""}});
}

// A press sets only the captions that change.
TEST(WindowBehaviour, SetsOnlyChangedCaptions) {
    Calculator calculator;
    StandInToolkit& toolkit = calculator.toolkit;
    toolkit.Type("1");
    toolkit.ClickOn("RadioButton5");
    toolkit.ClickOn("Prepocitaj");
    EXPECT_EQ(toolkit.CaptionsSet, 1);  // Label3 only: Label2 stays "Na"
    // The same input and the same choice give the same result, so the second press sets nothing.
    toolkit.ClickOn("Prepocitaj");
    EXPECT_EQ(toolkit.CaptionsSet, 1);
}

// What was shown before the failure stays: the warning, then the overflow.
TEST(WindowBehaviour, KeepsWhatAFailedPressShowed) {
    Calculator calculator;
    StandInToolkit& toolkit = calculator.toolkit;
    toolkit.Type("-1e308");
    toolkit.ClickOn("RadioButton5");
    toolkit.ClickOn("Prepocitaj");
    EXPECT_EQ(toolkit.Caption("Label2"), NegativeWarning);
    EXPECT_EQ(toolkit.Caption("Label3"), "");
    ASSERT_EQ(calculator.reports.Shown.size(), 1u);
    EXPECT_EQ(calculator.reports.Shown[0].Text, ExpectedReportText("Floating point overflow."));
}

// Cancel ends the program through EndProcess with code 0 after one box. The lines after the press
// run only if it returns, and they exit with 1, failing the check.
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
        testing::ExitedWithCode(0), "ended with 0 after 1 boxes");
}

// BindClickHandlers matches each component's stored handler name against the handlers given by
// name. A name with no matching handler, or a handler on a component that is not a push button,
// makes it throw EDescriptionError with the messages below.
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
        StandInToolkit toolkit(description);
        StandInReports reports;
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

// Enter and the arrow keys under Shift, Ctrl, Alt or the Windows key are
// left to the toolkit: no press, no move in the group.
TEST(WindowBehaviour, EnterAndArrowsOnlyWithoutModifiers) {
    struct Case {
        const char* What;
        KeyModifiers Modifiers;
        bool Handled;
    };
    const Case cases[] = {
        {"none", {}, true},
        {"Shift", {.Shift = true}, false},
        {"Ctrl", {.Control = true}, false},
        {"Alt", {.Alt = true}, false},
        {"Windows key", {.Meta = true}, false},
        {"Ctrl+Shift", {.Shift = true, .Control = true}, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.What);
        Calculator calculator;
        StandInToolkit& toolkit = calculator.toolkit;
        toolkit.Type("1");
        toolkit.ClickOn("RadioButton5");
        toolkit.Arrow(ArrowKey::Down, each.Modifiers);
        // Down from Zlote checks Dolar only when the window handles the key.
        EXPECT_EQ(toolkit.Checked(), each.Handled ? "RadioButton6" : "RadioButton5");
        // Clicking Edit1 and then pressing Tab reaches Prepocitaj, so Enter falls on the button.
        toolkit.ClickOn("Edit1");
        toolkit.Tab(true);
        ASSERT_EQ(toolkit.Focused, "Prepocitaj");
        toolkit.Enter(each.Modifiers);
        // When handled, Enter presses with Dolar checked; otherwise Label3 keeps its empty start.
        EXPECT_EQ(toolkit.Caption("Label3"),
                  each.Handled ? std::string(ExpectedResult("1", Dolar)) : std::string());
        const std::vector<std::string> leftToToolkit =
            each.Handled ? std::vector<std::string>{} : std::vector<std::string>{"arrow", "Enter"};
        EXPECT_EQ(toolkit.KeysLeftToToolkit, leftToToolkit);
    }
}

// Coming back to the window, the focus is where it was when the user left;
// at the first focus if it was in none of the window's components.
TEST(WindowBehaviour, FocusComesBackOnReactivation) {
    struct Case {
        const char* What;
        std::vector<std::string> ClicksBefore;
        std::string Left;  // focused when the window was left
        std::string Expected;
    };
    const Case cases[] = {
        {"fresh window", {}, "Edit1", "Edit1"},
        {"on the button", {"Prepocitaj"}, "Prepocitaj", "Prepocitaj"},
        {"on a radio button", {"RadioButton7"}, "RadioButton7", "RadioButton7"},
        {"in no component of the window", {"RadioButton7"}, "", "Edit1"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.What);
        Calculator calculator;
        for (const std::string& component : each.ClicksBefore) calculator.toolkit.ClickOn(component);
        // Set directly to where the focus was when the window was left; empty stands for the focus
        // being in none of the window's components.
        calculator.toolkit.Focused = each.Left;
        calculator.toolkit.LeaveAndReturn();
        EXPECT_EQ(calculator.toolkit.Focused, each.Expected);
        // A second round checks that the window still remembers the focus it gave back.
        calculator.toolkit.LeaveAndReturn();  // and again
        EXPECT_EQ(calculator.toolkit.Focused, each.Expected);
    }
}

// Each kind sized as component_layout.h says, measured by the stand-in:
// letters 10 × 20, a check mark with its gap 20 × 16, an edit 8 taller than
// its letters.
TEST(WindowBehaviour, ComponentsSizedByKind) {
    Calculator calculator;
    StandInToolkit& toolkit = calculator.toolkit;
    // "Zlote": 20 + 5 × 10 wide, its letters' 20 high (not the stored 90 × 37).
    EXPECT_EQ(toolkit.BoundsOf("RadioButton5"), (Box{392, 160, 70, 20}));
    // "CZK" gives 20 + 3 × 10 = 50 wide.
    EXPECT_EQ(toolkit.BoundsOf("RadioButton8"), (Box{396, 224, 50, 20}));
    // The stored width, 20 + 8 high.
    EXPECT_EQ(toolkit.BoundsOf("Edit1"), (Box{72, 160, 80, 28}));
    // "Prepocitaj", 10 × 10 wide, needs more than the stored 75: grown from
    // the stored corner, the stored height kept.
    EXPECT_EQ(toolkit.BoundsOf("Prepocitaj"), (Box{72, 298, 100, 25}));
    // A picture keeps its stored box, even off the window's left edge.
    EXPECT_EQ(toolkit.BoundsOf("Image1"), (Box{-744, 0, 1376, 992}));
    // "Na" gives 2 × 10 = 20 wide.
    EXPECT_EQ(toolkit.BoundsOf("Label2"), (Box{415, 56, 20, 20}));  // "Na"
    EXPECT_EQ(toolkit.BoundsOf("Label3"), (Box{76, 213, 1, 1}));    // empty: as stored

    toolkit.Type("-100");
    toolkit.ClickOn("RadioButton5");
    toolkit.ClickOn("Prepocitaj");
    // "Zadaj kladne", 12 letters; "-100 € su -431.8 Zlote", 22 letters.
    EXPECT_EQ(toolkit.BoundsOf("Label2"), (Box{415, 56, 120, 20}));
    EXPECT_EQ(toolkit.BoundsOf("Label3"), (Box{76, 213, 220, 20}));
    toolkit.SetCaption("Label3", "");  // an empty caption keeps the box
    EXPECT_EQ(toolkit.BoundsOf("Label3"), (Box{76, 213, 220, 20}));
}

// The window's global points at the window once it is made; when it cannot
// be made, at nothing by the time the report shows, and the program ends
// with 217 whichever button is pressed.
struct TMade {
    TMade() = default;
};
struct TFailing {
    // Fails as a window whose stored description cannot be found.
    TFailing() { throw EResNotFound(FormResourceNotFoundMessage("TFailing")); }
};

// When making the window succeeds, CreateForm points the global at it and shows no box; the test
// then owns the window.
TEST(FormCreation, TheGlobalPointsAtTheMadeWindow) {
    StandInReports reports;
    ErrorReportPolicy policy(reports, "kalkulacka", std::nullopt, "\n");
    TMade* made = nullptr;
    CreateForm(made, policy);
    EXPECT_NE(made, nullptr);
    EXPECT_TRUE(reports.Shown.empty());
    delete made;
}

TEST(FormCreationDeathTest, AWindowThatCannotBeMadeIsReportedAndEnds) {
    for (const ReportAnswer answer : {ReportAnswer::Ok, ReportAnswer::Cancel}) {
        EXPECT_EXIT(
            {
                StandInReports reports;
                reports.Answer = answer;
                ErrorReportPolicy policy(reports, "kalkulacka", std::nullopt, "\n");
                static TFailing* global = nullptr;
                global = reinterpret_cast<TFailing*>(&reports);  // left over from before
                reports.WhileShown = [] {
                    std::fprintf(stderr, "global %s\n", global == nullptr ? "cleared" : "set");
                };
                CreateForm(global, policy);
                std::fprintf(stderr, "went on\n");
                std::_Exit(1);
            },
            testing::ExitedWithCode(217), "global cleared\nended with 217 after 1 boxes");
    }
}

// Resource names are upper-cased, with directories and a leading ":/" dropped and dots turned into
// underscores; hyphens stay.
TEST(FormResource, NamesAndTheMissingDescription) {
    EXPECT_EQ(FormResourceName("TKalkulacka"), "TKALKULACKA");
    EXPECT_EQ(PictureResourceName(":/images/background.jpg"), "BACKGROUND_JPG");
    EXPECT_EQ(PictureResourceName("background.jpg"), "BACKGROUND_JPG");
    EXPECT_EQ(PictureResourceName("pictures/Icon-2.small.png"), "ICON-2_SMALL_PNG");
    // RequireDerivedFormResource is global. While it is off, a missing description gives an empty
    // one with the declared class name; while it is on, the same call throws EResNotFound.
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
