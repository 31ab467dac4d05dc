// SPDX-License-Identifier: MIT
#pragma once
// What screen readers read of a control beyond what the system tells of it.

#include <windows.h>

#include <string>

namespace kalkulacka {

// Annotates the control with its accessible name and description through the
// system's annotation of windows (IAccPropServices), so that its accessible
// object reports them. An empty text leaves the system's own; nothing is
// annotated where the service is missing (COM not started on the thread).
void AnnotateAccessibility(HWND control, const std::string& name, const std::string& description);

}  // namespace kalkulacka
