// SPDX-License-Identifier: MIT
#include "form.h"

#include <algorithm>
#include <stdexcept>

#include "application.h"
#include "coloured_radio_button.h"
#include "graphics.h"
#include "wide_text.h"
#include "window_accessibility.h"
#include "window_on_screen.h"

namespace kalkulacka {

namespace {

constexpr int kFirstControlId = 100;  // clear of IDOK and IDCANCEL, which the dialog keys send
constexpr DWORD kWindowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

std::optional<std::string_view> ResourceBytes(HINSTANCE instance, const wchar_t* name) {
    HRSRC found = FindResourceW(instance, name, MAKEINTRESOURCEW(10));  // RT_RCDATA
    if (found == nullptr) return std::nullopt;
    HGLOBAL loaded = LoadResource(instance, found);
    if (loaded == nullptr) return std::nullopt;
    return std::string_view{static_cast<const char*>(LockResource(loaded)),
                            SizeofResource(instance, found)};
}

std::optional<std::string_view> StoredResource(HINSTANCE instance, std::string_view className) {
    return ResourceBytes(instance, Wide(FormResourceName(className)).c_str());
}

RECT RectOf(const Box& box) {
    return {box.Left, box.Top, box.Left + box.Width, box.Top + box.Height};
}

Box BoxOf(const RECT& rectangle) {
    return {rectangle.left, rectangle.top, rectangle.right - rectangle.left,
            rectangle.bottom - rectangle.top};
}

// The caption's size on one line in the font.
Extent TextSize(const std::wstring& caption, HFONT font) {
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, font);
    RECT measured{0, 0, 0, 0};
    DrawTextW(screen, caption.c_str(), static_cast<int>(caption.size()), &measured,
              DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return {measured.right, measured.bottom};
}

// The system control's natural size for the caption in its font (see
// SizedBox for which of it each kind takes).
Extent NaturalSize(ComponentKind kind, const std::wstring& caption, HFONT font) {
    const Extent text = TextSize(caption, font);
    if (kind == ComponentKind::RadioButton) {
        // The check mark, then the caption set off it by part of a digit's
        // width; a whole one leaves room to spare.
        const int digit = TextSize(L"0", font).Width;
        return {GetSystemMetrics(SM_CXMENUCHECK) + digit + text.Width,
                std::max(GetSystemMetrics(SM_CYMENUCHECK), text.Height)};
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
        return {text.Width, MulDiv(14, metrics.tmHeight, 8)};
    }
    return text;
}

// The stored position is the frame's; the stored size the client area's.
// The frame is moved wholly onto the screen it is nearest to.
Box FramePlaced(const Box& stored) {
    RECT frame = RectOf({0, 0, stored.Width, stored.Height});
    AdjustWindowRectEx(&frame, kWindowStyle, FALSE, 0);
    Box window{stored.Left, stored.Top, frame.right - frame.left, frame.bottom - frame.top};
    const RECT storedFrame = RectOf(window);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromRect(&storedFrame, MONITOR_DEFAULTTONEAREST), &monitor))
        return window;
    const RECT& work = monitor.rcWork;
    return PlacedInside(window, {work.left, work.top, work.right - work.left, work.bottom - work.top});
}

struct ControlClass {
    const wchar_t* WindowClass;
    DWORD Style;
    DWORD ExtendedStyle;
};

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

// The modifiers held now, as the key being handled was pressed.
KeyModifiers HeldModifiers() {
    const auto held = [](int key) { return GetKeyState(key) < 0; };
    return {held(VK_SHIFT), held(VK_CONTROL), held(VK_MENU), held(VK_LWIN) || held(VK_RWIN)};
}

std::optional<ArrowKey> ArrowOf(WPARAM key) {
    switch (key) {
        case VK_UP: return ArrowKey::Up;
        case VK_DOWN: return ArrowKey::Down;
        case VK_LEFT: return ArrowKey::Left;
        case VK_RIGHT: return ArrowKey::Right;
        default: return std::nullopt;
    }
}

}  // namespace

TForm::TForm(HINSTANCE instance, const FormDeclaration& declaration, std::string_view initialFocus,
             std::optional<std::string_view> storedDescription)
    : description_(StoredFormDescription(
          storedDescription ? storedDescription : StoredResource(instance, declaration.ClassName),
          declaration)),
      nextControlId_(kFirstControlId) {
    behaviour_ = std::make_unique<DescribedWindow>(description_, initialFocus, View(),
                                                   Application::Instance());
    windowColour_ = ColourOf(description_.Colour.value_or(NamedColour::clWindow));
    windowBrush_ = CreateSolidBrush(windowColour_);
    defaultFont_ = CreateDefaultControlFont();
    RegisterAndCreate(instance);
    CreateComponents(instance);
}

TForm::~TForm() {
    if (IsWindow(handle_)) DestroyWindow(handle_);
    for (const auto& graphic : graphics_)
        if (graphic->Picture != nullptr) DeleteObject(graphic->Picture);
    for (HFONT font : fonts_) DeleteObject(font);
    DeleteObject(defaultFont_);
    DeleteObject(windowBrush_);
}

void TForm::Start(DescribedWindow::ClickHandlers handlers) {
    behaviour_->BindClickHandlers(std::move(handlers));
    behaviour_->Start();
}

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
    handle_ = CreateWindowExW(0, className.c_str(), Wide(description_.Caption).c_str(), kWindowStyle,
                              window.Left, window.Top, window.Width, window.Height, nullptr,
                              nullptr, instance, this);
    if (handle_ == nullptr) throw std::runtime_error("Failed to create the window");
}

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

void TForm::CreateGraphic(HINSTANCE instance, const ComponentDescription& component, HFONT font) {
    auto graphic = std::make_unique<TGraphicControl>();
    graphic->Description = &component;
    graphic->Bounds = RectOf(component.Bounds);
    graphic->Caption = Wide(component.Text);
    graphic->Font = font;
    graphic->Colour = ColourOf(component.Colour);
    if (component.Kind == ComponentKind::Picture) {
        const std::wstring name = Wide(PictureResourceName(component.Picture));
        if (const auto bytes = ResourceBytes(instance, name.c_str()); bytes && !bytes->empty()) {
            // The first frame needs only the part the client area shows.
            RECT client{};
            GetClientRect(handle_, &client);
            const DecodedPicture decoded = DecodePicture(*bytes, [&](Extent picture) {
                return PicturePartShown(component.Bounds, picture,
                                        Extent{client.right, client.bottom});
            });
            graphic->Picture = decoded.Bitmap;
            graphic->PicturePart = decoded.Part;
            graphic->PictureSize = decoded.Size;
            if (!Covers(decoded.Part,
                        PicturePartShown(component.Bounds, decoded.Size, std::nullopt)))
                graphic->PictureToReveal = *bytes;
        }
    } else {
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
    const ControlClass kind = ControlClassOf(component.Kind, radioButton && firstRadioButton_);
    if (radioButton) firstRadioButton_ = false;
    HWND control = CreateWindowExW(
        kind.ExtendedStyle, kind.WindowClass, Wide(component.Text).c_str(), kind.Style, bounds.left,
        bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, handle_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextControlId_++)), instance, nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    AnnotateAccessibility(control, component.AccessibleName, component.AccessibleDescription);
    if (radioButton) {
        controlColours_.emplace(control, ColourOf(component.Colour));
        // Its caption in a colour of its own: drawn by the window.
        if (component.Colour.value_or(NamedColour::clDefault) != NamedColour::clDefault)
            colouredCaptions_.push_back(control);
    }
    controls_.emplace(component.Name, control);
}

// The tab order is the controls' order among their siblings.
void TForm::ApplyTabOrder() {
    HWND previous = HWND_TOP;
    for (const std::string& name : description_.TabOrder()) {
        HWND control = Control(name);
        if (control == nullptr) continue;
        SetWindowPos(control, previous, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
        previous = control;
    }
}

// Most windows are never enlarged. The first time the client area grows
// past the part of a picture decoded for the first frame, all of the picture
// any size can show is decoded, before the enlarged area is painted; what was
// shown keeps its pixels, as a codec gives the same pixels for any part.
void TForm::RevealPictures(Extent clientArea) {
    for (const auto& graphic : graphics_) {
        if (graphic->PictureToReveal.empty()) continue;
        const Box& box = graphic->Description->Bounds;
        if (Covers(graphic->PicturePart, PicturePartShown(box, graphic->PictureSize, clientArea)))
            continue;
        const DecodedPicture decoded = DecodePicture(graphic->PictureToReveal, [&](Extent picture) {
            return PicturePartShown(box, picture, std::nullopt);
        });
        graphic->PictureToReveal = {};
        if (decoded.Bitmap == nullptr) continue;  // the part decoded first stays
        if (graphic->Picture != nullptr) DeleteObject(graphic->Picture);
        graphic->Picture = decoded.Bitmap;
        graphic->PicturePart = decoded.Part;
    }
}

HWND TForm::Control(std::string_view name) const {
    const auto found = controls_.find(name);
    return found == controls_.end() ? nullptr : found->second;
}

TGraphicControl* TForm::Graphic(std::string_view name) const {
    for (const auto& each : graphics_)
        if (each->Description->Name == name) return each.get();
    return nullptr;
}

std::string TForm::NameOf(HWND control) const {
    for (const auto& [name, each] : controls_)
        if (each == control) return name;
    return {};
}

COLORREF TForm::ControlTextColour(HWND control) const {
    const auto found = controlColours_.find(control);
    return found == controlColours_.end() ? GetSysColor(COLOR_WINDOWTEXT) : found->second;
}

void TForm::Paint(HDC target, const RECT& area) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width <= 0 || height <= 0) return;
    // Painted off screen first, so nothing flickers.
    HDC memory = CreateCompatibleDC(target);
    HBITMAP buffer = CreateCompatibleBitmap(target, width, height);
    HGDIOBJ previousBuffer = SelectObject(memory, buffer);
    SetViewportOrgEx(memory, -area.left, -area.top, nullptr);
    FillRect(memory, &area, windowBrush_);
    SetBkMode(memory, TRANSPARENT);
    for (const auto& graphic : graphics_) {
        if (graphic->Description->Kind == ComponentKind::Picture)
            PaintPicture(target, memory, *graphic, area);
        else
            PaintCaption(memory, *graphic);
    }
    BitBlt(target, area.left, area.top, width, height, memory, area.left, area.top, SRCCOPY);
    SelectObject(memory, previousBuffer);
    DeleteObject(buffer);
    DeleteDC(memory);
}

// At natural size from the box's top-left corner, clipped to the box: the
// part decoded where it lies in the whole picture.
void TForm::PaintPicture(HDC target, HDC memory, const TGraphicControl& picture, const RECT& area) {
    if (picture.Picture == nullptr) return;
    const RECT& box = picture.Bounds;
    const RECT part = RectOf(picture.PicturePart);
    RECT drawn{box.left + part.left, box.top + part.top, box.left + part.right,
               box.top + part.bottom};
    IntersectRect(&drawn, &drawn, &box);
    IntersectRect(&drawn, &drawn, &area);
    if (IsRectEmpty(&drawn)) return;
    HDC source = CreateCompatibleDC(target);
    HGDIOBJ previous = SelectObject(source, picture.Picture);
    BitBlt(memory, drawn.left, drawn.top, drawn.right - drawn.left, drawn.bottom - drawn.top, source,
           drawn.left - (box.left + part.left), drawn.top - (box.top + part.top), SRCCOPY);
    SelectObject(source, previous);
    DeleteDC(source);
}

void TForm::PaintCaption(HDC memory, const TGraphicControl& label) {
    // A transparent label paints only its letters.
    if (FillOf(*label.Description) == ComponentFill::WindowColour)
        FillRect(memory, &label.Bounds, windowBrush_);
    if (label.Caption.empty()) return;
    HGDIOBJ previous = SelectObject(memory, label.Font);
    SetTextColor(memory, label.Colour);
    RECT bounds = label.Bounds;
    DrawTextW(memory, label.Caption.c_str(), static_cast<int>(label.Caption.size()), &bounds,
              DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    SelectObject(memory, previous);
}

LRESULT CALLBACK TForm::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* created = reinterpret_cast<CREATESTRUCTW*>(lParam);
        auto* self = static_cast<TForm*>(created->lpCreateParams);
        self->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<TForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    // No exception may leave a window procedure: it is reported here.
    try {
        return self->HandleMessage(message, wParam, lParam);
    } catch (...) {
        Application::Instance().HandleException(std::current_exception());
        return 0;
    }
}

LRESULT TForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;  // WM_PAINT fills everything
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC target = BeginPaint(handle_, &paint);
            Paint(target, paint.rcPaint);
            EndPaint(handle_, &paint);
            return 0;
        }
        case WM_PRINTCLIENT: {
            RECT client{};
            GetClientRect(handle_, &client);
            Paint(reinterpret_cast<HDC>(wParam), client);
            return 0;
        }
        case WM_SIZE:
            RevealPictures({LOWORD(lParam), HIWORD(lParam)});
            break;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
            return ControlColours(message, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        case WM_COMMAND:
            HandleCommand(wParam, lParam);
            return 0;  // Esc (IDCANCEL) does nothing
        case kControlKeyMessage:
            return HandleControlKey(wParam, reinterpret_cast<HWND>(lParam));
        case WM_ACTIVATE:
            HandleActivation(wParam);
            return 0;
        case WM_NOTIFY:
            if (const auto drawn = CustomDraw(*reinterpret_cast<const NMHDR*>(lParam))) return *drawn;
            break;
        case WM_SETTINGCHANGE:
            Application::Instance().SettingsChanged();
            break;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

bool TForm::HandleCommand(WPARAM wParam, LPARAM lParam) {
    // Return and keypad Enter come as IDOK (the window has no default button).
    if (LOWORD(wParam) == IDOK && lParam == 0)
        return behaviour_->EnterPressed(NameOf(GetFocus()), HeldModifiers());
    if (HIWORD(wParam) != BN_CLICKED || lParam == 0) return false;
    const std::string name = NameOf(reinterpret_cast<HWND>(lParam));
    const ComponentDescription* component = description_.Find(name);
    if (component != nullptr && component->Kind == ComponentKind::RadioButton) {
        behaviour_->CheckChanged();
        return true;
    }
    return behaviour_->Clicked(name);
}

bool TForm::HandleControlKey(WPARAM key, HWND control) {
    const std::optional<ArrowKey> arrow = ArrowOf(key);
    if (!arrow) return false;
    return behaviour_->ArrowPressed(NameOf(control), *arrow, HeldModifiers());
}

void TForm::HandleActivation(WPARAM wParam) {
    if (LOWORD(wParam) == WA_INACTIVE)
        behaviour_->Deactivated(NameOf(GetFocus()));
    else
        behaviour_->Activated();
}

LRESULT TForm::ControlColours(UINT message, HDC context, HWND control) {
    if (message == WM_CTLCOLORSTATIC) SetTextColor(context, ControlTextColour(control));
    SetBkColor(context, windowColour_);
    return reinterpret_cast<LRESULT>(windowBrush_);
}

std::optional<LRESULT> TForm::CustomDraw(const NMHDR& header) {
    if (header.code != NM_CUSTOMDRAW ||
        std::find(colouredCaptions_.begin(), colouredCaptions_.end(), header.hwndFrom) ==
            colouredCaptions_.end())
        return std::nullopt;
    return DrawThemedRadioButtonInColour(reinterpret_cast<const NMCUSTOMDRAW&>(header),
                                        ControlTextColour(header.hwndFrom), windowBrush_);
}

std::string TForm::EditText(std::string_view edit) const {
    HWND control = Control(edit);
    const int length = GetWindowTextLengthW(control);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), length + 1)));
    return Utf8(text);
}

std::string TForm::Caption(std::string_view label) const { return Utf8(Graphic(label)->Caption); }

void TForm::SetCaption(std::string_view name, const std::string& caption) {
    TGraphicControl& label = *Graphic(name);
    const RECT before = label.Bounds;
    label.Caption = Wide(caption);
    label.Bounds = RectOf(SizedBox(*label.Description, BoxOf(before), caption, [&] {
        return NaturalSize(label.Description->Kind, label.Caption, label.Font);
    }));
    // Only the label's old and new boxes are painted again, widened for the
    // slant of italic letters, which reaches past the measured box.
    const int slant = label.Description->Font ? label.Description->Font->PixelSize() / 2 : 0;
    for (RECT changed : {before, label.Bounds}) {
        InflateRect(&changed, slant, 0);
        InvalidateRect(handle_, &changed, FALSE);
    }
}

bool TForm::IsChecked(std::string_view radioButton) const {
    return SendMessageW(Control(radioButton), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TForm::Check(std::string_view radioButton) {
    for (const std::string& each : behaviour_->RadioGroup())
        SendMessageW(Control(each), BM_SETCHECK, each == radioButton ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TForm::SetTabStop(std::string_view radioButton, bool tabStop) {
    HWND control = Control(radioButton);
    LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
    style = tabStop ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
    SetWindowLongPtrW(control, GWL_STYLE, style);
}

void TForm::Click(std::string_view button) { SendMessageW(Control(button), BM_CLICK, 0, 0); }

void TForm::Focus(std::string_view component) {
    if (HWND control = Control(component)) SetFocus(control);
}

}  // namespace kalkulacka
