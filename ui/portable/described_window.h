// SPDX-License-Identifier: MIT
#pragma once
// What a window built from its stored description does with the user's
// actions, whatever toolkit shows it: the click handlers it binds, what a
// click, Enter and the arrow keys do (and under which modifiers), where the
// focus starts and where it returns when the user comes back to the window,
// which radio button is a tab stop, and where an escaped error goes. The
// toolkit builds the widgets, delivers the events here and shows what the
// view is told.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "component_layout.h"
#include "form_description.h"
#include "window_view.h"

namespace kalkulacka {

enum class ArrowKey { Up, Down, Left, Right };

// Keys held with another key. Enter and the arrow keys are the window's only
// under none of them (Num Lock and the keypad are no modifiers): with one
// held they are left to the toolkit, as its own shortcuts may be.
struct KeyModifiers {
    bool Shift = false;
    bool Control = false;
    bool Alt = false;
    bool Meta = false;  // the Windows or Super key

    bool Any() const { return Shift || Control || Alt || Meta; }
};

class DescribedWindow {
public:
    using ClickHandler = std::function<void()>;
    using ClickHandlers = std::map<std::string, ClickHandler, std::less<>>;

    // initialFocus names the component that has the focus when the window
    // first shows. The view and the error handler outlive the window.
    DescribedWindow(const FormDescription& description, std::string_view initialFocus,
                    WindowView& view, EventErrorHandler& errors);

    // Binds each component's stored click handler to the class's handler of
    // that name. Throws EDescriptionError when the class has no handler of
    // that name, or the component is not a push button.
    void BindClickHandlers(ClickHandlers handlers);

    // The events the toolkit delivers, by component name. Each returns
    // whether it was handled here; the toolkit's own handling applies if not.
    // A click (mouse, Space) on a component runs its bound handler.
    bool Clicked(std::string_view component);
    // Return and keypad Enter click the focused push button, as Space does;
    // elsewhere they do nothing (the window has no default button).
    bool EnterPressed(std::string_view focused, KeyModifiers modifiers = {});
    // The arrow keys check and focus the next (Down, Right) or previous (Up,
    // Left) radio button of the group, round from the last to the first.
    bool ArrowPressed(std::string_view focused, ArrowKey key, KeyModifiers modifiers = {});
    // The user checked a radio button.
    void CheckChanged();

    // Gives the first focus and makes the radio group's tab stop.
    void Start();

    // The user left the window for another, from the component that had the
    // focus ("" for none of the window's).
    void Deactivated(std::string_view focused);
    // The user came back: the focus returns where it was, as in a dialog;
    // to the first focus if it was in none of the window's components.
    void Activated();

    // The radio buttons, which share the window and so form one group, in
    // tab order.
    const std::vector<std::string>& RadioGroup() const { return radioGroup_; }

private:
    void UpdateTabStops();
    bool Run(const ClickHandler& handler);

    const FormDescription& description_;
    std::string initialFocus_;
    WindowView& view_;
    EventErrorHandler& errors_;
    std::vector<std::string> radioGroup_;
    std::string focusedWhenLeft_;
    std::map<std::string, ClickHandler, std::less<>> bound_;  // by component name
};

}  // namespace kalkulacka
