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
// - The push button, the picture and a label that does not size itself keep
//   their boxes.

#include <functional>
#include <string_view>

#include "box.h"
#include "form_description.h"

namespace kalkulacka {

// The box the component takes when it shows that caption, from the box it
// has. naturalSize gives the toolkit's natural size of the component for the
// caption (asked only where a rule needs it).
Box SizedBox(const ComponentDescription& component, const Box& current, std::string_view caption,
             const std::function<Extent()>& naturalSize);

// What a component paints besides its letters.
enum class ComponentFill {
    Nothing,       // a transparent label: the picture shows around its letters
    WindowColour,  // a radio button, an edit, a label that is not transparent
    ButtonFace,    // the push button, in the system's button style
    PictureItShows,  // the picture: what it covers of its box
};
ComponentFill FillOf(const ComponentDescription& component);

// The picture and the labels are painted by the window beneath the controls,
// in stored order.
bool IsPaintedBeneathControls(ComponentKind kind);

}  // namespace kalkulacka
