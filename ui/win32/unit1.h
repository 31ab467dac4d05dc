// SPDX-License-Identifier: MIT
#pragma once
// The calculator window TKalkulacka, created from its stored description
// (resource TKALKULACKA). The radio buttons, the edit and the button are
// system controls; the picture and the labels are painted by the window.

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "form_description.h"

namespace kalkulacka {

// The form's creation fails with EResNotFound when this is set and the
// window class has no stored description.
extern bool RequireDerivedFormResource;

// A component without a window of its own: the picture or a label.
struct TGraphicControl {
    const ComponentDescription* Description = nullptr;
    RECT Bounds{};
    std::wstring Caption;
    HFONT Font = nullptr;
    COLORREF Color = 0;
    HBITMAP Picture = nullptr;
};

class TKalkulacka {
public:
    // Reads the description and creates the window and its controls (not yet
    // shown). Throws EResNotFound without a description (see
    // RequireDerivedFormResource), EDescriptionError for an invalid one.
    explicit TKalkulacka(HINSTANCE instance);
    // The same from the given description rather than the resource.
    TKalkulacka(HINSTANCE instance, std::string_view storedDescription);
    ~TKalkulacka();
    TKalkulacka(const TKalkulacka&) = delete;
    TKalkulacka& operator=(const TKalkulacka&) = delete;

    HWND Handle() const { return handle_; }

    // The press of Prepocitaj: the conversion on this window's components.
    void PrepocitajClick(void* Sender);

    // Fields in declaration order.
    TGraphicControl* Image1 = nullptr;
    TGraphicControl* Label1 = nullptr;
    TGraphicControl* Label2 = nullptr;
    TGraphicControl* Label3 = nullptr;
    TGraphicControl* Label4 = nullptr;
    HWND Prepocitaj = nullptr;
    HWND Edit1 = nullptr;
    HWND RadioButton5 = nullptr;
    HWND RadioButton6 = nullptr;
    HWND RadioButton7 = nullptr;
    HWND RadioButton8 = nullptr;

private:
    using ClickHandler = void (TKalkulacka::*)(void* Sender);
    // The handlers a description may name, by name.
    static ClickHandler HandlerNamed(std::string_view name);

    void Create(HINSTANCE instance, std::string_view storedDescription);
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateComponents(HINSTANCE instance);
    void Paint(HDC target, const RECT& area);
    void SetLabelCaption(TGraphicControl& label, const std::string& caption);
    void KeepRadioGroupReachable();
    COLORREF ControlTextColor(HWND control) const;

    FormDescription description_;
    HWND handle_ = nullptr;
    HWND focused_ = nullptr;  // the control that had the focus when the window was left
    COLORREF windowColor_ = 0;
    HBRUSH windowBrush_ = nullptr;
    HFONT defaultFont_ = nullptr;
    std::vector<HFONT> fonts_;
    std::vector<std::unique_ptr<TGraphicControl>> graphics_;  // in stored (painting) order
    std::map<std::string, HWND, std::less<>> controls_;    // the system controls by name
    std::vector<HWND> radioButtons_;                          // in tab order
    std::map<HWND, ClickHandler> clickHandlers_;
    std::vector<std::pair<HWND, COLORREF>> controlColors_;
    std::vector<HWND> coloredCaptions_;  // radio buttons whose caption has a colour of its own
};

extern TKalkulacka* Kalkulacka;

}  // namespace kalkulacka
