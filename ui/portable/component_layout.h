// SPDX-License-Identifier: MIT
#pragma once
// How each kind of component is sized and filled, whatever toolkit draws it.
// The toolkit measures (its check mark, its edit's frame, its fonts); the
// rules of which size follows what are these:
// - A label that sizes itself takes the size of its caption on one line,
//   growing right and down from its place. An empty caption keeps the box it
//   has: the stored box (1 × 1 for Label3) until a caption is shown.
// - A radio button takes its natural size: its check mark and its caption in
//   its font, on one line.
// - An edit keeps its width and takes the height its font gives it.
// - The push button keeps its box where its caption fits in it, at the
//   designed font size; where the font needs more room (a larger default
//   font on the desktop), it grows from its top-left corner just enough.
// - The picture and a label that does not size itself keep their boxes.
// - A label that sizes itself shows its whole caption within the room its
//   place leaves it (see FitCaption): no control covers any of it and the
//   window's edge cuts none of it off.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "box.h"
#include "form_description.h"

namespace kalkulacka {

// The box the component takes when it shows that caption, from the box it
// has. naturalSize gives the toolkit's natural size of the component for the
// caption (asked only where a rule needs it).
Box SizedBox(const ComponentDescription& component, const Box& current, std::string_view caption,
             const std::function<Extent()>& naturalSize);

// The room a self-sizing label at place may use: right to the nearest control
// that meets its first line (lineHeight tall) or the client area's right
// edge, and down to the nearest control in those columns or the client
// area's bottom edge. controls are the boxes of the windowed controls, as
// laid out.
Box CaptionRoom(const Box& place, int lineHeight, const std::vector<Box>& controls,
                Extent clientArea);

// The extent of a text in the label's face at a character height in pixels,
// its lines separated by "\n", as the toolkit paints it (the slant of an
// italic last letter included).
using MeasureText = std::function<Extent(std::string_view text, int pixelSize)>;

// How a self-sizing label shows a caption.
struct FittedCaption {
    Box Bounds;
    int PixelSize = 0;               // the font's character height
    std::vector<std::string> Lines;  // the caption broken at spaces, top to bottom
};

// A caption that fits its room on one line in the designed font is shown as
// designed, from the label's place. One that does not is broken at spaces
// onto as few lines as the room's width needs; where the room's height
// cannot hold those lines either, the font is made smaller, a pixel at a
// time, until they fit. The box takes the lines' extent. A caption that fits
// at no size is shown as designed.
FittedCaption FitCaption(const Box& place, std::string_view caption, int pixelSize, const Box& room,
                         const MeasureText& measure);

// FitCaption in the room CaptionRoom gives the label at place, its line as
// tall as the caption on one line in the designed font.
FittedCaption FitLabelCaption(const Box& place, std::string_view caption, int pixelSize,
                              const std::vector<Box>& controls, Extent clientArea,
                              const MeasureText& measure);

// What a component paints besides its letters.
enum class ComponentFill {
    Nothing,         // a transparent label: the picture shows around its letters
    WindowColour,    // a radio button, an edit, a label that is not transparent
    ButtonFace,      // the push button, in the system's button style
    PictureItShows,  // the picture: what it covers of its box
};
ComponentFill FillOf(const ComponentDescription& component);

// The picture and the labels are painted by the window beneath the controls,
// in stored order.
bool IsPaintedBeneathControls(ComponentKind kind);

}  // namespace kalkulacka
