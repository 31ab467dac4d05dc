// SPDX-License-Identifier: MIT
#include "described_window.h"

#include <algorithm>
#include <memory>
#include <span>
#include <utility>

#include "radio_group.h"

namespace kalkulacka {

namespace {
// Only names from TabOrder are taken, so a radio button with no tab stop is left out of the group;
// Find is not null here because TabOrder lists only names from Components.
std::vector<std::string> RadioButtonsInTabOrder(const FormDescription& description) {
    std::vector<std::string> group;
    for (const std::string& name : description.TabOrder())
        if (description.Find(name)->Kind == ComponentKind::RadioButton) group.push_back(name);
    return group;
}

// Down and Right step forward, Up and Left back; ArrowPressed wraps the step round the group.
int StepOf(ArrowKey key) { return key == ArrowKey::Down || key == ArrowKey::Right ? 1 : -1; }
}  // namespace

// The description is held by reference, and the radio group is fixed here once, from the tab
// order.
DescribedWindow::DescribedWindow(const FormDescription& description, std::string_view initialFocus,
                                 WindowView& view, EventErrorHandler& errors)
    : description_(description),
      initialFocus_(initialFocus),
      view_(view),
      errors_(errors),
      radioGroup_(RadioButtonsInTabOrder(description)) {}

// The missing handler is checked before the kind, so a non-button naming an unknown handler
// reports the missing handler. Binding a component again replaces its earlier handler, and
// components with an empty OnClick are skipped.
void DescribedWindow::BindClickHandlers(ClickHandlers handlers) {
    for (const ComponentDescription& component : description_.Components) {
        if (component.OnClick.empty()) continue;
        const std::string where = "Invalid description of " + description_.ClassName +
                                  ": <widget name=\"" + component.Name + "\">: ";
        const auto handler = handlers.find(component.OnClick);
        if (handler == handlers.end())
            throw EDescriptionError(where + description_.ClassName + " has no handler " +
                                    component.OnClick);
        if (component.Kind != ComponentKind::Button)
            throw EDescriptionError(where + "only a push button is clicked");
        bound_.insert_or_assign(component.Name, handler->second);
    }
}

// Always returns true: an event whose handler threw still counts as handled, once the error
// handler has been given the exception.
bool DescribedWindow::Run(const ClickHandler& handler) {
    // Caught here, where the event is delivered, so that no error unwinds
    // through the toolkit's own code.
    try {
        handler();
    } catch (...) {
        errors_.HandleException(std::current_exception());
    }
    return true;
}

// True only for a component with a bound handler; any other click is left to the toolkit.
bool DescribedWindow::Clicked(std::string_view component) {
    const auto handler = bound_.find(component);
    return handler != bound_.end() && Run(handler->second);
}

// Unmodified Enter is reported as handled even where nothing is bound, so the toolkit does not act
// on it; on a bound button the view is asked to click it.
bool DescribedWindow::EnterPressed(std::string_view focused, KeyModifiers modifiers) {
    if (modifiers.Any()) return false;
    // The window has no default button: Enter elsewhere does nothing.
    if (bound_.contains(focused)) view_.Click(focused);
    return true;
}

bool DescribedWindow::ArrowPressed(std::string_view focused, ArrowKey key,
                                   KeyModifiers modifiers) {
    if (modifiers.Any()) return false;
    const auto position = std::find(radioGroup_.begin(), radioGroup_.end(), focused);
    if (position == radioGroup_.end()) return false;
    const auto size = static_cast<std::ptrdiff_t>(radioGroup_.size());
    // Adding size keeps the sum non-negative before the modulo: with three buttons, Up on index 0
    // gives (0 - 1 + 3) % 3 = 2, the last, and Down on index 2 gives 0.
    const std::ptrdiff_t next = (position - radioGroup_.begin() + StepOf(key) + size) % size;
    const std::string& chosen = radioGroup_[static_cast<std::size_t>(next)];
    view_.Check(chosen);
    view_.Focus(chosen);
    // The checked button has changed, so the tab stop moves with it.
    UpdateTabStops();
    return true;
}

void DescribedWindow::CheckChanged() { UpdateTabStops(); }

void DescribedWindow::Start() {
    // Tab stops are set before the first focus is given; a first focus that names no component is
    // ignored.
    UpdateTabStops();
    if (description_.Find(initialFocus_) != nullptr) view_.Focus(initialFocus_);
}

void DescribedWindow::Deactivated(std::string_view focused) {
    // A name that is none of the window's components is stored as empty, so Activated falls back
    // to the first focus.
    focusedWhenLeft_ = description_.Find(focused) != nullptr ? std::string(focused) : std::string();
}

void DescribedWindow::Activated() {
    const std::string& focus = focusedWhenLeft_.empty() ? initialFocus_ : focusedWhenLeft_;
    if (description_.Find(focus) != nullptr) view_.Focus(focus);
}

void DescribedWindow::UpdateTabStops() {
    // Not a vector<bool>: its elements have no address for a span.
    const std::unique_ptr<bool[]> checked(new bool[radioGroup_.size() + 1]);
    for (std::size_t index = 0; index < radioGroup_.size(); ++index)
        checked[index] = view_.IsChecked(radioGroup_[index]);
    const std::optional<std::size_t> stop =
        RadioGroupTabStop(std::span(checked.get(), radioGroup_.size()));
    // The optional equals index only when it holds that index, so an empty result leaves every
    // radio button without a tab stop.
    for (std::size_t index = 0; index < radioGroup_.size(); ++index)
        view_.SetTabStop(radioGroup_[index], stop == index);
}

}  // namespace kalkulacka
