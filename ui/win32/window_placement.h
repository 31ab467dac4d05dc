#pragma once
// Where the window opens: where it is stored when that fits the work area,
// otherwise moved by the least amount that brings it wholly inside (a window
// larger than the area keeps its top-left corner inside it).

#include "form_description.h"

Box PlacedInside(Box window, Box workArea);
