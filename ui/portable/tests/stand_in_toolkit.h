// SPDX-License-Identifier: MIT
#pragma once
// A toolkit that stands in for Qt and Win32 in the tests of what windows do:
// it keeps what each widget shows and where, moves the focus with Tab along
// the tab stops, delivers the user's actions to the window, measures text
// with letters of a fixed size, and shows reports by recording them and
// answering as told.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "component_layout.h"
#include "described_window.h"
#include "error_report.h"
#include "form_description.h"
#include "report_policy.h"

namespace kalkulacka {

// The calculator's components as its stored description has them, with the
// stored tab order (the radio buttons, then Edit1 and Prepocitaj) and boxes.
FormDescription CalculatorDescription();

// The stand-in's measures: each letter (not byte) 10 × 20 pixels; a radio button's
// check mark with its gap 20 × 16; an edit 8 pixels taller than its letters.
inline constexpr int kLetterWidth = 10;
inline constexpr int kLetterHeight = 20;
inline constexpr Extent kCheckMark{20, 16};
inline constexpr int kEditFrame = 8;

class StandInToolkit : public WindowView {
public:
    explicit StandInToolkit(const FormDescription& description);

    // What the window shows, as a toolkit keeps it.
    std::string EditText(std::string_view edit) const override;
    std::string Caption(std::string_view label) const override;
    void SetCaption(std::string_view label, const std::string& caption) override;
    bool IsChecked(std::string_view radioButton) const override;
    void Check(std::string_view radioButton) override;
    void SetTabStop(std::string_view radioButton, bool tabStop) override;
    void Focus(std::string_view component) override;
    void Click(std::string_view button) override;

    // The component's box as shown, sized by the rules of component_layout.h
    // when made and when its caption changes.
    Box BoundsOf(std::string_view component) const;
    // The toolkit's natural size of the component for a caption.
    static Extent NaturalSize(const ComponentDescription& component, std::string_view caption);

    // The user's actions.
    void Type(const std::string& text);
    // A click on a radio button checks and focuses it; on a push button it
    // focuses and clicks it.
    void ClickOn(const std::string& component);
    void Tab(bool forward);
    void Arrow(ArrowKey key, KeyModifiers modifiers = {});
    void Enter(KeyModifiers modifiers = {});
    // Space presses the focused button.
    void Space();
    // Another window takes the focus, then this one gets it back.
    void LeaveAndReturn();

    std::string Checked() const { return checked_; }

    DescribedWindow* Window = nullptr;
    std::string Focused;
    int CaptionsSet = 0;
    // What the toolkit did with a key the window left to it.
    std::vector<std::string> KeysLeftToToolkit;

private:
    const FormDescription& description_;
    std::map<std::string, std::string, std::less<>> shown_;
    std::map<std::string, bool, std::less<>> tabStop_;
    std::map<std::string, Box, std::less<>> bounds_;
    std::string checked_;
};

// A report box as the stand-in showed it.
struct ShownBox {
    ExceptionDialogKind Kind;
    std::string Caption;
    std::string Text;  // the whole report, as Ctrl+C copies it
};

class StandInReports : public ReportPlatform {
public:
    ReportAnswer Answer = ReportAnswer::Ok;
    std::function<void()> WhileShown;  // runs while the box is up
    std::vector<ShownBox> Shown;

    ReportAnswer ShowBox(const ErrorReport& report, const std::string& caption) override;
    std::vector<std::string> Backtrace() override { return {"frame one", "frame two"}; }
    // Ends the process, saying how: "ended with <code> after <n> boxes".
    [[noreturn]] void EndProcess(int exitCode) override;
};

}  // namespace kalkulacka
