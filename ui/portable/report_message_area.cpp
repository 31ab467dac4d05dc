// SPDX-License-Identifier: MIT
#include "report_message_area.h"

#include <algorithm>

namespace kalkulacka {

ReportMessageArea PlaceReportMessage(const ReportBoxMeasures& measures, int naturalWidth,
                                     const std::function<int(int width)>& wrappedHeight) {
    // Half the screen's width, but no wider than the room left beside the frame and the other
    // parts, and at least 1. For example, 1920 available, 16 frame and 60 other gives min(960,
    // 1844) = 960.
    const int roomWidth = std::max(
        1, std::min(measures.AvailableWidth / 2,
                    measures.AvailableWidth - measures.FrameWidth - measures.OtherWidth));
    const int roomHeight =
        std::max(1, measures.AvailableHeight - measures.FrameHeight - measures.OtherHeight);
    const int width = std::clamp(naturalWidth, 1, roomWidth);
    const int height = wrappedHeight(width);
    // The wrapped message fits, so it keeps its own size; otherwise it takes the whole room and
    // scrolls. A height of exactly roomHeight still counts as fitting.
    if (height <= roomHeight) return {width, height, false};
    return {roomWidth, roomHeight, true};
}

}  // namespace kalkulacka
