// SPDX-License-Identifier: MIT
#pragma once
// The base of every window on Win32: a window creates itself from the stored
// description named after its class (resource TKALKULACKA for TKalkulacka).
// The radio buttons, the edits and the buttons are system controls; the
// picture and the labels are painted by the window. It delivers clicks,
// Enter, the arrow keys and checked radio buttons to the window's behaviour
// (described_window.h) and shows what the behaviour sets.

#include <windows.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "described_window.h"
#include "form_description.h"
#include "form_resource.h"
#include "picture_part.h"

namespace kalkulacka {

// A component without a window of its own: the picture or a label.
struct TGraphicControl {
    const ComponentDescription* Description = nullptr;
    RECT Bounds{};
    std::wstring Caption;
    HFONT Font = nullptr;
    // The caption as painted: broken into lines and in a smaller font where
    // it would not fit its room whole (see FitCaption).
    std::wstring Shown;
    HFONT ShownFont = nullptr;
    COLORREF Colour = 0;
    // The part of the picture decoded so far (see picture_part.h), and the
    // stored picture while the window could still show more of it.
    HBITMAP Picture = nullptr;
    Box PicturePart;
    Extent PictureSize;
    std::string_view PictureToReveal;
};

// Sent by the message loop to the main window for a key pressed in one of
// its controls (wParam the virtual key, lParam the control) before the
// dialog manager sees it: nonzero when the window handled the key.
inline constexpr UINT kControlKeyMessage = WM_APP + 1;

class TForm : private WindowView {
public:
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;
    virtual ~TForm();

    HWND Handle() const { return handle_; }

protected:
    // Reads the description (the stored resource when storedDescription is
    // none) and creates the window and its controls, not yet shown. Throws
    // EResNotFound (see RequireDerivedFormResource) or EDescriptionError.
    TForm(HINSTANCE instance, const FormDeclaration& declaration, std::string_view initialFocus,
          std::optional<std::string_view> storedDescription);

    // Binds each button's click to the handler its description names (see
    // DescribedWindow::BindClickHandlers), then gives the first focus.
    void Start(DescribedWindow::ClickHandlers handlers);

    // The system control or the painted component of that name, or nullptr.
    HWND Control(std::string_view name) const;
    TGraphicControl* Graphic(std::string_view name) const;

    WindowView& View() { return *this; }

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool HandleCommand(WPARAM wParam, LPARAM lParam);
    bool HandleControlKey(WPARAM key, HWND control);
    void HandleActivation(WPARAM wParam);
    LRESULT ControlColours(HDC context, HWND control);
    std::optional<LRESULT> CustomDraw(const NMHDR& header);

    // Making the window (form_builder.cpp).
    void RegisterAndCreate(HINSTANCE instance);
    void CreateComponents(HINSTANCE instance);
    void CreateGraphic(HINSTANCE instance, const ComponentDescription& component, HFONT font);
    void CreateControl(HINSTANCE instance, const ComponentDescription& component, HFONT font);
    void ApplyTabOrder();

    void RevealPictures(Extent clientArea);
    void Paint(HDC target, const RECT& area);
    void PaintPicture(HDC target, HDC memory, const TGraphicControl& picture, const RECT& area);
    void PaintCaption(HDC memory, const TGraphicControl& label);
    void FitCaptionShown(TGraphicControl& label, const std::string& caption);
    HFONT FontOfSize(HFONT font, int pixelSize);
    std::vector<Box> ControlBoxes() const;
    COLORREF ControlTextColour(HWND control) const;
    std::string NameOf(HWND control) const;

    std::string EditText(std::string_view edit) const override;
    std::string Caption(std::string_view label) const override;
    void SetCaption(std::string_view label, const std::string& caption) override;
    bool IsChecked(std::string_view radioButton) const override;
    void Check(std::string_view radioButton) override;
    void SetTabStop(std::string_view radioButton, bool tabStop) override;
    void Click(std::string_view button) override;
    void Focus(std::string_view component) override;

    FormDescription description_;
    std::unique_ptr<DescribedWindow> behaviour_;
    HWND handle_ = nullptr;
    COLORREF windowColour_ = 0;
    HBRUSH windowBrush_ = nullptr;
    HFONT defaultFont_ = nullptr;
    int nextControlId_ = 100;  // clear of IDOK and IDCANCEL, which the dialog keys send
    bool firstRadioButton_ = true;
    std::vector<HFONT> fonts_;
    std::map<std::pair<HFONT, int>, HFONT> sizedFonts_;       // a font at another size, made once
    std::vector<std::unique_ptr<TGraphicControl>> graphics_;  // in stored (painting) order
    std::map<std::string, HWND, std::less<>> controls_;       // the system controls by name
    std::map<HWND, COLORREF> controlColours_;
    std::vector<HWND> colouredCaptions_;  // radio buttons whose caption has a colour of its own
};

}  // namespace kalkulacka
