// SPDX-License-Identifier: MIT
#pragma once
// The widgets of a window built from its stored description, as the window's
// behaviour (described_window.h) reads and changes them. Each toolkit
// implements it with its own widgets; components are named as described.

#include <exception>
#include <string>
#include <string_view>

namespace kalkulacka {

class WindowView {
public:
    virtual ~WindowView() = default;

    // The text the user typed into an edit.
    virtual std::string EditText(std::string_view edit) const = 0;
    // A label's caption as shown.
    virtual std::string Caption(std::string_view label) const = 0;
    // Shows a new caption; a label that sizes itself grows or shrinks to it.
    virtual void SetCaption(std::string_view label, const std::string& caption) = 0;

    virtual bool IsChecked(std::string_view radioButton) const = 0;
    // Checks the radio button; the toolkit unchecks the rest of its group.
    virtual void Check(std::string_view radioButton) = 0;
    // Whether Tab stops at the radio button.
    virtual void SetTabStop(std::string_view radioButton, bool tabStop) = 0;

    // Clicks the push button as the user would with Space: the toolkit shows
    // it pressed and delivers the click.
    virtual void Click(std::string_view button) = 0;

    // Gives the component the keyboard focus.
    virtual void Focus(std::string_view component) = 0;
};

// Where an error that escapes an event handler goes: the error report.
class EventErrorHandler {
public:
    virtual ~EventErrorHandler() = default;
    virtual void HandleException(std::exception_ptr error) noexcept = 0;
};

}  // namespace kalkulacka
