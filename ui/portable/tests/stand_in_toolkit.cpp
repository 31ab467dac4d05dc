// SPDX-License-Identifier: MIT
#include "stand_in_toolkit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace kalkulacka {

// Nine components, in their stored order. The radio buttons take tab orders 0 to 3, Edit1 takes 4
// and Prepocitaj 5, while the picture and the labels get −1, which the constructor reads as no tab
// stop.
FormDescription CalculatorDescription() {
    FormDescription form;
    form.ClassName = "TKalkulacka";
    form.Name = "Kalkulacka";
    const auto add = [&form](const char* name, ComponentKind kind, const char* text, int tabOrder,
                             Box bounds) {
        ComponentDescription component;
        component.Name = name;
        component.Kind = kind;
        component.Text = text;
        component.TabOrder = tabOrder;
        component.Bounds = bounds;
        form.Components.push_back(component);
    };
    add("RadioButton5", ComponentKind::RadioButton, "Zlote", 0, {392, 160, 90, 37});
    add("RadioButton6", ComponentKind::RadioButton, "Dolar", 1, {396, 294, 96, 37});
    add("RadioButton7", ComponentKind::RadioButton, "Libra", 2, {396, 100, 86, 37});
    add("RadioButton8", ComponentKind::RadioButton, "CZK", 3, {396, 224, 79, 37});
    add("Edit1", ComponentKind::Edit, "", 4, {72, 160, 80, 23});
    add("Prepocitaj", ComponentKind::Button, "Prepocitaj", 5, {72, 298, 75, 25});
    form.Components.back().OnClick = "PrepocitajClick";
    add("Image1", ComponentKind::Picture, "", -1, {-744, 0, 1376, 992});
    add("Label2", ComponentKind::Label, "Na", -1, {415, 56, 37, 36});
    add("Label3", ComponentKind::Label, "", -1, {76, 213, 1, 1});
    // Every label self-sizes and is transparent; the other kinds keep ComponentDescription's
    // defaults.
    for (ComponentDescription& component : form.Components)
        if (component.Kind == ComponentKind::Label) component.AutoSize = component.Transparent = true;
    return form;
}

// description_ is a reference, so the description must outlive the toolkit. Each component starts
// showing its stored text and is a tab stop when its TabOrder is 0 or more. Its box is sized once
// from the stored box, with NaturalSize as the measure.
StandInToolkit::StandInToolkit(const FormDescription& description) : description_(description) {
    for (const ComponentDescription& component : description.Components) {
        shown_[component.Name] = component.Text;
        tabStop_[component.Name] = component.TabOrder >= 0;
        bounds_[component.Name] = SizedBox(component, component.Bounds, component.Text,
                                           [&] { return NaturalSize(component, component.Text); });
    }
}

Extent StandInToolkit::NaturalSize(const ComponentDescription& component, std::string_view caption) {
    // Letters, not bytes: "€" is three bytes in UTF-8.
    const auto letters = std::count_if(caption.begin(), caption.end(),
                                       [](char byte) { return (byte & 0xC0) != 0x80; });
    const Extent text{static_cast<int>(letters) * kLetterWidth, kLetterHeight};
    switch (component.Kind) {
        case ComponentKind::RadioButton:
            // A radio button is its check mark beside its letters: "Zlote" gives 20 + 5 × 10 = 70
            // wide and max(16, 20) = 20 high.
            return {kCheckMark.Width + text.Width, std::max(kCheckMark.Height, text.Height)};
        case ComponentKind::Edit:
            // An edit keeps its stored width whatever it holds, and is 20 + 8 = 28 high.
            return {component.Bounds.Width, kLetterHeight + kEditFrame};
        default:
            return text;
    }
}

std::string StandInToolkit::EditText(std::string_view edit) const { return shown_.at(std::string(edit)); }

std::string StandInToolkit::Caption(std::string_view label) const { return shown_.at(std::string(label)); }

void StandInToolkit::SetCaption(std::string_view label, const std::string& caption) {
    shown_.at(std::string(label)) = caption;
    const ComponentDescription& component = *description_.Find(label);
    Box& bounds = bounds_.at(std::string(label));
    // The box is resized from the current box, not the stored one, so a later empty caption keeps
    // the size the previous caption gave. CaptionsSet counts every call, whether or not the text
    // changed.
    bounds = SizedBox(component, bounds, caption, [&] { return NaturalSize(component, caption); });
    ++CaptionsSet;
}

// checked_ holds a single name, so checking one radio button unchecks the rest; empty means none
// is checked.
bool StandInToolkit::IsChecked(std::string_view radioButton) const { return checked_ == radioButton; }

void StandInToolkit::Check(std::string_view radioButton) { checked_ = radioButton; }

void StandInToolkit::SetTabStop(std::string_view radioButton, bool tabStop) {
    tabStop_.at(std::string(radioButton)) = tabStop;
}

void StandInToolkit::Focus(std::string_view component) { Focused = component; }

void StandInToolkit::Click(std::string_view button) { Window->Clicked(button); }

Box StandInToolkit::BoundsOf(std::string_view component) const {
    return bounds_.at(std::string(component));
}

void StandInToolkit::Type(const std::string& text) { shown_.at(Focused) = text; }

void StandInToolkit::ClickOn(const std::string& component) {
    Focused = component;
    // A click on a radio button reaches the window through CheckChanged; anything else, the edit
    // included, goes to Clicked.
    if (description_.Find(component)->Kind == ComponentKind::RadioButton) {
        checked_ = component;
        Window->CheckChanged();
    } else {
        Window->Clicked(component);
    }
}

void StandInToolkit::Tab(bool forward) {
    const std::vector<std::string> order = description_.TabOrder();
    auto at = std::find(order.begin(), order.end(), Focused);
    const std::size_t start = at == order.end() ? 0 : static_cast<std::size_t>(at - order.begin());
    for (std::size_t step = 1; step <= order.size(); ++step) {
        // Going back adds 2 × size − step, so the sum stays positive before the modulo: with six
        // in the order, start 0 and step 1 back give (0 + 11) % 6 = 5. If the focus is in no
        // listed component, the walk counts from the first. If no component is a tab stop, the
        // focus stays.
        const std::size_t index = (start + (forward ? step : order.size() * 2 - step)) % order.size();
        if (tabStop_.at(order[index])) {
            Focused = order[index];
            return;
        }
    }
}

void StandInToolkit::Arrow(ArrowKey key, KeyModifiers modifiers) {
    // A key the window does not handle is recorded by name, for the tests to check.
    if (!Window->ArrowPressed(Focused, key, modifiers)) KeysLeftToToolkit.push_back("arrow");
}

void StandInToolkit::Enter(KeyModifiers modifiers) {
    if (!Window->EnterPressed(Focused, modifiers)) KeysLeftToToolkit.push_back("Enter");
}

// Space goes to Clicked for whatever is focused, radio buttons included; the window decides what
// that click does.
void StandInToolkit::Space() { Window->Clicked(Focused); }

void StandInToolkit::LeaveAndReturn() {
    Window->Deactivated(Focused);
    // Activated must put the focus back itself, since nothing is focused between the two calls.
    Focused.clear();  // the other window has it
    Window->Activated();
}

ReportAnswer StandInReports::ShowBox(const ErrorReport& report, const std::string& caption) {
    Shown.push_back({report.Kind, caption, report.WholeText()});
    // WhileShown lets a test look at the program's state while the box would be up, before the
    // answer returns.
    if (WhileShown) WhileShown();
    return Answer;
}

void StandInReports::EndProcess(int exitCode) {
    std::fprintf(stderr, "ended with %d after %zu boxes\n", exitCode, Shown.size());
    // _Exit skips destructors and exit handlers; stderr is unbuffered, so the line above reaches
    // the death test's matcher.
    std::_Exit(exitCode);
}

}  // namespace kalkulacka
