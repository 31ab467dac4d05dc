// SPDX-License-Identifier: MIT
#include "press.h"

namespace kalkulacka {

namespace {
void Show(WindowView& view, std::string_view label, const std::string& caption) {
    if (view.Caption(label) != caption) view.SetCaption(label, caption);
}

void Show(WindowView& view, const Captions& captions) {
    Show(view, "Label2", captions.Label2);
    Show(view, "Label3", captions.Label3);
}
}  // namespace

void Press(WindowView& view, const FormatSettings& settings) {
    const int checkedRow =
        CheckedRow([&view](std::string_view name) { return view.IsChecked(name); });
    // Starts from the captions now shown, so a caption that Convert does not touch compares equal
    // in Show and is left alone.
    Captions captions{view.Caption("Label2"), view.Caption("Label3")};
    try {
        Convert(view.EditText("Edit1"), checkedRow, settings, captions);
    } catch (...) {
        // On a conversion error, any caption Convert had already changed is shown before the error
        // is rethrown, so the screen matches what was computed up to the failure.
        Show(view, captions);
        throw;
    }
    Show(view, captions);
}

}  // namespace kalkulacka
