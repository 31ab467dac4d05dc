// SPDX-License-Identifier: MIT
#pragma once
// The text of a window as the tests read it, in UTF-8.

#include <windows.h>

#include <string>

#include "wide_text.h"

namespace kalkulacka {

// Asked of the window itself (WM_GETTEXT), not read from its caption: the
// text of another program's edit control is not its caption.
inline std::string TextOf(HWND window) {
    const auto length = static_cast<std::size_t>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
    std::wstring text(length + 1, L'\0');
    text.resize(static_cast<std::size_t>(SendMessageW(
        window, WM_GETTEXT, static_cast<WPARAM>(length + 1), reinterpret_cast<LPARAM>(text.data()))));
    return Utf8(text);
}

}  // namespace kalkulacka
