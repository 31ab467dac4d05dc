#pragma once
// The stored values Qt has no property of its own for, kept in the description
// as dynamic properties, applied to a loaded window:
//   fontHeight   font height as the system takes it; negative is the character
//                height in pixels (-29 is 29 px)
//   color        on the window its background, on a component its text colour:
//                clWindow, clDefault (left as the system has it), clRed, clLime, clBlue
//   autoSize     a label sizes itself to its caption on one line
//   transparent  a label paints only its letters
// fontCharset, fontPitch and fontQuality are kept for the record; the font
// matching here needs none of them.

class QWidget;

void ApplyStoredProperties(QWidget* window);
