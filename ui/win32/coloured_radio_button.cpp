// SPDX-License-Identifier: MIT
#include "coloured_radio_button.h"

#include <uxtheme.h>
#include <vssym32.h>

#include <string>

namespace kalkulacka {

namespace {

// Disabled wins over pressed, and pressed over hot, so each button maps to one theme state: a
// checked, pressed button draws as RBS_CHECKEDPRESSED.
int RadioMarkState(const NMCUSTOMDRAW& draw, bool checked) {
    if (draw.uItemState & CDIS_DISABLED) return checked ? RBS_CHECKEDDISABLED : RBS_UNCHECKEDDISABLED;
    if (draw.uItemState & CDIS_SELECTED) return checked ? RBS_CHECKEDPRESSED : RBS_UNCHECKEDPRESSED;
    if (draw.uItemState & CDIS_HOT) return checked ? RBS_CHECKEDHOT : RBS_UNCHECKEDHOT;
    return checked ? RBS_CHECKEDNORMAL : RBS_UNCHECKEDNORMAL;
}

// UxTheme is not one of the DLLs Windows always takes from System32, so it
// is loaded from there by its full path when first needed: linked, it would
// be looked for beside the program first.
struct ThemeFunctions {
    // Both stay null when uxtheme.dll or either function cannot be found.
    decltype(&::GetWindowTheme) WindowTheme = nullptr;
    decltype(&::GetThemePartSize) ThemePartSize = nullptr;
};

template <class Function>
Function Lookup(HMODULE module, const char* name) {
    // GetProcAddress's result is cast through void* to the exact function type.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

const ThemeFunctions& Theme() {
    // Loaded once, on the first call; every later call returns the same result.
    static const ThemeFunctions functions = [] {
        wchar_t path[MAX_PATH];
        const UINT length = GetSystemDirectoryW(path, MAX_PATH);
        if (length == 0 || length + 13 > MAX_PATH) return ThemeFunctions{};
        lstrcpyW(path + length, L"\\uxtheme.dll");
        const HMODULE module = LoadLibraryW(path);
        if (module == nullptr) return ThemeFunctions{};
        ThemeFunctions loaded{Lookup<decltype(&::GetWindowTheme)>(module, "GetWindowTheme"),
                              Lookup<decltype(&::GetThemePartSize)>(module, "GetThemePartSize")};
        // If either function is missing, both are dropped, so callers need to test only
        // WindowTheme.
        if (loaded.WindowTheme == nullptr || loaded.ThemePartSize == nullptr) return ThemeFunctions{};
        return loaded;
    }();
    return functions;
}

std::wstring CaptionOf(HWND button) {
    const int length = GetWindowTextLengthW(button);
    // One extra character for the terminator; the string is then cut to the count actually copied.
    std::wstring caption(static_cast<std::size_t>(length) + 1, L'\0');
    caption.resize(static_cast<std::size_t>(GetWindowTextW(button, caption.data(), length + 1)));
    return caption;
}

}  // namespace

LRESULT DrawThemedRadioButtonInColour(const NMCUSTOMDRAW& draw, COLORREF captionColour,
                                     HBRUSH background) {
    HWND button = draw.hdr.hwndFrom;
    const ThemeFunctions& themeFunctions = Theme();
    // Without theme support or a theme on the button, Windows draws it unchanged and colours it
    // through WM_CTLCOLORSTATIC.
    if (themeFunctions.WindowTheme == nullptr) return CDRF_DODEFAULT;
    HTHEME theme = themeFunctions.WindowTheme(button);
    if (theme == nullptr) return CDRF_DODEFAULT;
    // The button draws itself, mark and all; then its caption is drawn
    // again, over the theme's, in the caption's own colour.
    if (draw.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYPOSTPAINT;
    if (draw.dwDrawStage != CDDS_POSTPAINT) return CDRF_DODEFAULT;

    HDC context = draw.hdc;
    const RECT bounds = draw.rc;
    // The mark's size depends on the theme state, and that state needs the checked state.
    const bool checked = SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
    // 13 by 13 pixels stays when the theme does not fill in the size.
    SIZE mark{13, 13};
    themeFunctions.ThemePartSize(theme, context, BP_RADIOBUTTON, RadioMarkState(draw, checked), nullptr,
                     TS_DRAW, &mark);
    // The button's own font is selected so the caption matches the one the theme drew; the
    // previous font is restored at the end.
    HGDIOBJ previousFont =
        SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(button, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(context, &metrics);
    // The fill starts one pixel right of the mark, erasing the theme's caption without touching
    // the mark.
    const RECT captionArea{bounds.left + mark.cx + 1, bounds.top, bounds.right, bounds.bottom};
    FillRect(context, &captionArea, background);
    // The caption starts half an average character width after the mark.
    RECT text{bounds.left + mark.cx + metrics.tmAveCharWidth / 2, bounds.top, bounds.right,
              bounds.bottom};
    const LRESULT interfaceState = SendMessageW(button, WM_QUERYUISTATE, 0, 0);
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_LEFT;
    // When keyboard cues are hidden, the mnemonic underline is hidden too.
    if (interfaceState & UISF_HIDEACCEL) format |= DT_HIDEPREFIX;
    const std::wstring caption = CaptionOf(button);
    SetBkMode(context, TRANSPARENT);
    // A disabled button's caption is drawn in the system's grey text colour instead of the chosen
    // one.
    SetTextColor(context, (draw.uItemState & CDIS_DISABLED) ? GetSysColor(COLOR_GRAYTEXT)
                                                            : captionColour);
    DrawTextW(context, caption.c_str(), static_cast<int>(caption.size()), &text, format);

    if ((draw.uItemState & CDIS_FOCUS) && !(interfaceState & UISF_HIDEFOCUS)) {
        RECT focus = text;
        // DT_CALCRECT sizes the caption from the rectangle's top, while DT_VCENTER drew it
        // centred, so the focus rectangle moves down by half the difference: a 20-pixel area with
        // 14 pixels of text gives a shift of 3.
        DrawTextW(context, caption.c_str(), static_cast<int>(caption.size()), &focus,
                  format | DT_CALCRECT);
        const int shift = ((text.bottom - text.top) - (focus.bottom - focus.top)) / 2;
        OffsetRect(&focus, 0, shift);
        // One pixel of room around the text, clipped to the caption area so that it never covers
        // the mark.
        InflateRect(&focus, 1, 1);
        IntersectRect(&focus, &focus, &captionArea);
        DrawFocusRect(context, &focus);
    }
    SelectObject(context, previousFont);
    // In post-paint this value asks for nothing further.
    return CDRF_DODEFAULT;
}

}  // namespace kalkulacka
