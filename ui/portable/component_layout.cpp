// SPDX-License-Identifier: MIT
#include "component_layout.h"

namespace kalkulacka {

Box SizedBox(const ComponentDescription& component, const Box& current, std::string_view caption,
             const std::function<Extent()>& naturalSize) {
    switch (component.Kind) {
        case ComponentKind::Label:
            if (!component.AutoSize || caption.empty()) return current;
            break;
        case ComponentKind::RadioButton:
            break;
        case ComponentKind::Edit: {
            Box sized = current;
            sized.Height = naturalSize().Height;
            return sized;
        }
        case ComponentKind::Button:
        case ComponentKind::Picture:
            return current;
    }
    const Extent natural = naturalSize();
    return {current.Left, current.Top, natural.Width, natural.Height};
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
