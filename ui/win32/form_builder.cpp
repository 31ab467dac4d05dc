// SPDX-License-Identifier: MIT
#include "form_builder.h"

#include <algorithm>
#include <stdexcept>

#include "application.h"
#include "form.h"
#include "geometry.h"
#include "graphics.h"
#include "wide_text.h"
#include "window_accessibility.h"
#include "window_on_screen.h"

namespace kalkulacka {

namespace {

// Used both to create the window and, in FramePlaced, to turn the stored client size into a frame
// size. The two must stay the same, or the client area will not come out at the stored size.
// WS_CLIPCHILDREN keeps the window's own painting off its child controls.
constexpr DWORD kWindowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

// Looks up an RCDATA resource (type 10) by name and returns nullopt when it is missing or cannot
// be loaded. The view points into the module's resource memory, not a copy.
std::optional<std::string_view> ResourceBytes(HINSTANCE instance, const wchar_t* name) {
    HRSRC found = FindResourceW(instance, name, MAKEINTRESOURCEW(10));  // RT_RCDATA
    if (found == nullptr) return std::nullopt;
    HGLOBAL loaded = LoadResource(instance, found);
    if (loaded == nullptr) return std::nullopt;
    return std::string_view{static_cast<const char*>(LockResource(loaded)),
                            SizeofResource(instance, found)};
}

// The caption's size on one line in the font.
Extent TextSize(const std::wstring& caption, HFONT font) {
    // Measured on the screen's DC with the font selected; the previous font is put back before the
    // DC is released. DT_NOPREFIX counts an ampersand as a letter, and DT_SINGLELINE ignores line
    // breaks.
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, font);
    RECT measured{0, 0, 0, 0};
    DrawTextW(screen, caption.c_str(), static_cast<int>(caption.size()), &measured,
              DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return {measured.right, measured.bottom};
}

// The stored position is the frame's; the stored size the client area's.
// The frame is moved wholly onto the screen it is nearest to.
Box FramePlaced(const Box& stored) {
    // AdjustWindowRectEx grows the client rectangle by kWindowStyle's borders and caption. For a
    // stored 400 by 300 and a frame adding 16 and 39 pixels, the window is 416 by 339. If the
    // nearest monitor's information cannot be read, the frame stays at the stored place.
    RECT frame = RectOf({0, 0, stored.Width, stored.Height});
    AdjustWindowRectEx(&frame, kWindowStyle, FALSE, 0);
    Box window{stored.Left, stored.Top, frame.right - frame.left, frame.bottom - frame.top};
    const RECT storedFrame = RectOf(window);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromRect(&storedFrame, MONITOR_DEFAULTTONEAREST), &monitor))
        return window;
    const RECT& work = monitor.rcWork;
    return PlacedInside(window,
                        {work.left, work.top, work.right - work.left, work.bottom - work.top});
}

// What CreateControl passes to CreateWindowExW as class, style and extended style.
struct ControlClass {
    const wchar_t* WindowClass;
    DWORD Style;
    DWORD ExtendedStyle;
};

// Edits and push buttons are tab stops, and each starts a group. A radio button gets WS_GROUP only
// when it is the first, so the radio buttons after it, up to the next group start, form one
// arrow-key group. Any kind besides RadioButton and Edit gets the push button.
ControlClass ControlClassOf(ComponentKind kind, bool firstRadioButton) {
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    switch (kind) {
        case ComponentKind::RadioButton:
            // The radio buttons share the window as parent and so form one group.
            return {L"BUTTON", kChild | BS_AUTORADIOBUTTON | (firstRadioButton ? WS_GROUP : 0), 0};
        case ComponentKind::Edit:
            return {L"EDIT", kChild | WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        default:  // a push button, never the default button
            return {L"BUTTON", kChild | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON, 0};
    }
}

}  // namespace

// Unlike TextSize, lets DrawTextW break lines at "\n". Then a non-empty line whose last letter has
// a negative C width reaches past its advance: a 50-pixel line ending in a letter of C width -3
// paints 53, and the widest value wins. When GetCharABCWidthsW fails, the line keeps DrawTextW's
// width.
Extent TextExtent(const std::wstring& text, HFONT font) {
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, font);
    RECT measured{0, 0, 0, 0};
    DrawTextW(screen, text.c_str(), static_cast<int>(text.size()), &measured,
              DT_CALCRECT | DT_NOPREFIX);
    int width = measured.right;
    std::size_t start = 0;
    while (start < text.size()) {
        // Without a further "\n", find gives npos and the line ends at the text's end; a trailing
        // "\n" puts start at the end and stops the loop.
        const std::size_t end = std::min(text.find(L'\n', start), text.size());
        ABC last{};
        SIZE line{};
        if (end > start &&
            GetTextExtentPoint32W(screen, text.c_str() + start, static_cast<int>(end - start),
                                  &line) &&
            GetCharABCWidthsW(screen, text[end - 1], text[end - 1], &last) && last.abcC < 0)
            width = std::max(width, static_cast<int>(line.cx - last.abcC));
        start = end + 1;
    }
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return {width, measured.bottom};
}

// Copies the font's LOGFONTW and changes only its height: a negative lfHeight asks for that
// character height, and lfWidth 0 lets the mapper pick the width. The caller owns the new font.
HFONT CreateFontOfSize(HFONT font, int pixelSize) {
    LOGFONTW described{};
    GetObjectW(font, sizeof described, &described);
    described.lfHeight = -pixelSize;
    described.lfWidth = 0;
    return CreateFontIndirectW(&described);
}

std::optional<std::string_view> StoredResource(HINSTANCE instance, std::string_view className) {
    return ResourceBytes(instance, Wide(FormResourceName(className)).c_str());
}

// The system control's natural size for the caption in its font (see
// SizedBox for which of it each kind takes).
Extent NaturalSize(ComponentKind kind, const std::wstring& caption, HFONT font) {
    const Extent text = TextSize(caption, font);
    if (kind == ComponentKind::RadioButton) {
        // The check mark, then the caption set off it by part of a digit's
        // width; a whole one leaves room to spare.
        const int digit = TextSize(L"0", font).Width;
        // For a check mark of 13, a digit of 7 and a caption of 40, the width is 60.
        return {GetSystemMetrics(SM_CXMENUCHECK) + digit + text.Width,
                std::max(GetSystemMetrics(SM_CYMENUCHECK), text.Height)};
    }
    if (kind == ComponentKind::Button) {
        // The caption inside the frame's edges, the focus rectangle and a
        // margin of a few pixels, as a themed button leaves around it.
        const int edge = GetSystemMetrics(SM_CXEDGE) + 1;
        // With SM_CXEDGE 2, edge is 3, and the box is 12 pixels wider and 8 taller than the
        // caption.
        return {text.Width + 2 * (edge + 3), text.Height + 2 * (edge + 1)};
    }
    if (kind == ComponentKind::Edit) {
        // A single-line edit is 14 dialog units tall, a dialog unit an
        // eighth of the font's height.
        TEXTMETRICW metrics{};
        HDC screen = GetDC(nullptr);
        HGDIOBJ previous = SelectObject(screen, font);
        GetTextMetricsW(screen, &metrics);
        SelectObject(screen, previous);
        ReleaseDC(nullptr, screen);
        // MulDiv rounds: a font 16 pixels high gives 28. The width is only the caption's.
        return {text.Width, MulDiv(14, metrics.tmHeight, 8)};
    }
    return text;
}

// Must run before CreateComponents, which parents the controls on handle_ and reads its client
// area. this goes as the creation parameter, which the window procedure receives in the creation
// messages' CREATESTRUCT.
void TForm::RegisterAndCreate(HINSTANCE instance) {
    const std::wstring className = Wide(description_.ClassName);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &TForm::WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = Application::Instance().Icon();
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.lpszClassName = className.c_str();
    RegisterClassExW(&windowClass);

    const Box window = FramePlaced(description_.Bounds);
    handle_ = CreateWindowExW(0, className.c_str(), Wide(description_.Caption).c_str(),
                              kWindowStyle, window.Left, window.Top, window.Width, window.Height,
                              nullptr, nullptr, instance, this);
    if (handle_ == nullptr) throw std::runtime_error("Failed to create the window");
}

// A component with a font of its own gets a new font kept in fonts_; all others share
// defaultFont_. The tab order is applied last because it needs every control to exist.
void TForm::CreateComponents(HINSTANCE instance) {
    for (const ComponentDescription& component : description_.Components) {
        HFONT font = defaultFont_;
        if (component.Font) font = fonts_.emplace_back(CreateDescribedFont(*component.Font));
        if (IsPaintedBeneathControls(component.Kind))
            CreateGraphic(instance, component, font);
        else
            CreateControl(instance, component, font);
    }
    ApplyTabOrder();
}

// The graphic keeps a pointer into description_.Components, so that vector must not change while
// graphics_ holds it.
void TForm::CreateGraphic(HINSTANCE instance, const ComponentDescription& component, HFONT font) {
    auto graphic = std::make_unique<TGraphicControl>();
    graphic->Description = &component;
    graphic->Bounds = RectOf(component.Bounds);
    graphic->Caption = Wide(component.Text);
    graphic->Font = font;
    graphic->Shown = graphic->Caption;
    graphic->ShownFont = font;
    graphic->Colour = ColourOf(component.Colour);
    if (component.Kind == ComponentKind::Picture) {
        const std::wstring name = Wide(PictureResourceName(component.Picture));
        // A missing or empty resource leaves the graphic without a picture.
        if (const auto bytes = ResourceBytes(instance, name.c_str()); bytes && !bytes->empty()) {
            // The first frame needs only the part the client area shows.
            RECT client{};
            GetClientRect(handle_, &client);
            // The part is picked from the decoded size, so only what the current client area shows
            // is copied out.
            const DecodedPicture decoded = DecodePicture(*bytes, [&](Extent picture) {
                return PicturePartShown(component.Bounds, picture,
                                        Extent{client.right, client.bottom});
            });
            graphic->Picture = decoded.Bitmap;
            graphic->PicturePart = decoded.Part;
            graphic->PictureSize = decoded.Size;
            // When that part falls short of the part shown with no client limit, the encoded bytes
            // are kept in PictureToReveal.
            if (!Covers(decoded.Part,
                        PicturePartShown(component.Bounds, decoded.Size, std::nullopt)))
                graphic->PictureToReveal = *bytes;
        }
    } else {
        // The natural size is computed only when SizedBox calls the lambda.
        graphic->Bounds = RectOf(SizedBox(component, component.Bounds, component.Text, [&] {
            return NaturalSize(component.Kind, graphic->Caption, font);
        }));
    }
    graphics_.push_back(std::move(graphic));
}

void TForm::CreateControl(HINSTANCE instance, const ComponentDescription& component, HFONT font) {
    const RECT bounds = RectOf(SizedBox(component, component.Bounds, component.Text, [&] {
        return NaturalSize(component.Kind, Wide(component.Text), font);
    }));
    const bool radioButton = component.Kind == ComponentKind::RadioButton;
    // Only the first radio button created gets WS_GROUP, and firstRadioButton_ is cleared after
    // it.
    const ControlClass kind = ControlClassOf(component.Kind, radioButton && firstRadioButton_);
    if (radioButton) firstRadioButton_ = false;
    // Each control gets the next id from nextControlId_ and the window as its parent.
    HWND control = CreateWindowExW(
        kind.ExtendedStyle, kind.WindowClass, Wide(component.Text).c_str(), kind.Style, bounds.left,
        bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, handle_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextControlId_++)), instance, nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    AnnotateAccessibility(control, component.AccessibleName, component.AccessibleDescription);
    if (radioButton) {
        // Each radio button's colour is recorded, clDefault's value when none is stored.
        controlColours_.emplace(control, ColourOf(component.Colour));
        // Its caption in a colour of its own: drawn by the window.
        if (component.Colour.value_or(NamedColour::clDefault) != NamedColour::clDefault)
            colouredCaptions_.push_back(control);
    }
    controls_.emplace(component.Name, control);
}

// The tab order is the controls' order among their siblings.
void TForm::ApplyTabOrder() {
    // Each control goes right after the previous one among the siblings, the first at the top. For
    // A, B and C, the order becomes A, B, C, and Tab follows it. Names with no control are skipped
    // without breaking the chain.
    HWND previous = HWND_TOP;
    for (const std::string& name : description_.TabOrder()) {
        HWND control = Control(name);
        if (control == nullptr) continue;
        SetWindowPos(control, previous, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
        previous = control;
    }
}

}  // namespace kalkulacka
