#pragma once

// Screen readers are told that each window made from a stored description is
// a window (a frame), not a pane inside one.
void PresentFormsAsWindows();
