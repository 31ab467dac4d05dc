// SPDX-License-Identifier: MIT
#include "component_layout.h"

#include <algorithm>
#include <optional>

namespace kalkulacka {

namespace {
// The spans are half-open, so touching edges do not meet: start 0 length 10 and start 10 length 5
// give 10 < 10, false.
bool Meet(int start, int length, int otherStart, int otherLength) {
    return start < otherStart + otherLength && otherStart < start + length;
}

std::vector<std::string> WordsOf(std::string_view caption) {
    std::vector<std::string> words;
    std::size_t start = 0;
    // Each single space ends a word, so two spaces in a row give an empty word, and an empty
    // caption gives one empty word; "a b" gives "a" (start 0, end 1), then "b" (start 2, end 3),
    // and start 4 ends the loop.
    while (start <= caption.size()) {
        const std::size_t end = std::min(caption.find(' ', start), caption.size());
        words.emplace_back(caption.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

std::string Joined(const std::vector<std::string>& parts, char separator) {
    std::string joined;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        if (index > 0) joined += separator;
        joined += parts[index];
    }
    return joined;
}

// The caption broken at spaces, each line as long as fits the width; none
// where a word alone is wider.
std::optional<std::vector<std::string>> BrokenLines(const std::vector<std::string>& words,
                                                    int width, int pixelSize,
                                                    const MeasureText& measure) {
    // Greedy: each word joins the last line when the longer line still fits the width, else it
    // starts a new line.
    std::vector<std::string> lines;
    for (const std::string& word : words) {
        if (!lines.empty()) {
            const std::string longer = lines.back() + ' ' + word;
            if (measure(longer, pixelSize).Width <= width) {
                lines.back() = longer;
                continue;
            }
        }
        if (measure(word, pixelSize).Width > width) return std::nullopt;
        lines.push_back(word);
    }
    return lines;
}
}  // namespace

// Right is found first because the bottom search looks only at controls in the columns between the
// label's left and that right edge.
Box CaptionRoom(const Box& place, int lineHeight, const std::vector<Box>& controls,
                Extent clientArea) {
    int right = clientArea.Width;
    for (const Box& control : controls)
        if (control.Left >= place.Left && Meet(place.Top, lineHeight, control.Top, control.Height))
            right = std::min(right, control.Left);
    int bottom = clientArea.Height;
    for (const Box& control : controls)
        if (control.Top >= place.Top &&
            Meet(place.Left, right - place.Left, control.Left, control.Width))
            bottom = std::min(bottom, control.Top);
    // A control at the label's own left or top gives a room of zero width or height, never a
    // negative one.
    return {place.Left, place.Top, std::max(0, right - place.Left),
            std::max(0, bottom - place.Top)};
}

FittedCaption FitCaption(const Box& place, std::string_view caption, int pixelSize, const Box& room,
                         const MeasureText& measure) {
    const Extent designed = measure(caption, pixelSize);
    const FittedCaption asDesigned{{place.Left, place.Top, designed.Width, designed.Height},
                                   pixelSize,
                                   {std::string(caption)}};
    // Breaking and shrinking are tried only when the one-line caption overflows the room in width
    // or height.
    if (designed.Width <= room.Width && designed.Height <= room.Height) return asDesigned;
    const std::vector<std::string> words = WordsOf(caption);
    // The designed size itself is tried first, so breaking at spaces is preferred over shrinking
    // the font.
    for (int size = pixelSize; size > 0; --size) {
        const auto lines = BrokenLines(words, room.Width, size, measure);
        if (!lines) continue;
        const Extent shown = measure(Joined(*lines, '\n'), size);
        // A breaking that fits the width but not the height moves on to the next smaller size.
        if (shown.Height > room.Height) continue;
        return {{place.Left, place.Top, shown.Width, shown.Height}, size, *lines};
    }
    // Neither breaking nor any size down to one pixel fits, so the caption stays on one line,
    // overflowing the room.
    return asDesigned;
}

Box SizedBox(const ComponentDescription& component, const Box& current, std::string_view caption,
             const std::function<Extent()>& naturalSize) {
    switch (component.Kind) {
        case ComponentKind::Label:
            // A self-sizing label with a caption leaves the switch and, like a radio button, takes
            // the natural size below.
            if (!component.AutoSize || caption.empty()) return current;
            break;
        case ComponentKind::RadioButton:
            break;
        // naturalSize is called only for the kinds that need it: never for the picture or a label
        // that keeps its box.
        case ComponentKind::Edit: {
            Box sized = current;
            sized.Height = naturalSize().Height;
            return sized;
        }
        case ComponentKind::Button: {
            const Extent natural = naturalSize();
            return {current.Left, current.Top, std::max(current.Width, natural.Width),
                    std::max(current.Height, natural.Height)};
        }
        case ComponentKind::Picture:
            return current;
    }
    const Extent natural = naturalSize();
    return {current.Left, current.Top, natural.Width, natural.Height};
}

FittedCaption FitLabelCaption(const Box& place, std::string_view caption, int pixelSize,
                              const std::vector<Box>& controls, Extent clientArea,
                              const MeasureText& measure) {
    // The room's first line is as tall as the caption on one line at the designed size, whatever
    // size FitCaption ends with.
    const int lineHeight = measure(caption, pixelSize).Height;
    return FitCaption(place, caption, pixelSize,
                      CaptionRoom(place, lineHeight, controls, clientArea), measure);
}

ComponentFill FillOf(const ComponentDescription& component) {
    switch (component.Kind) {
        case ComponentKind::Label:
            return component.Transparent ? ComponentFill::Nothing : ComponentFill::WindowColour;
        case ComponentKind::RadioButton:
        case ComponentKind::Edit:
            return ComponentFill::WindowColour;
        case ComponentKind::Button:
            return ComponentFill::ButtonFace;
        case ComponentKind::Picture:
            break;
    }
    return ComponentFill::PictureItShows;
}

bool IsPaintedBeneathControls(ComponentKind kind) {
    return kind == ComponentKind::Picture || kind == ComponentKind::Label;
}

}  // namespace kalkulacka
