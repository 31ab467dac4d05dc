// SPDX-License-Identifier: MIT
#include "unit1.h"

#include <uxtheme.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>

#include "application.h"
#include "colored_radio_button.h"
#include "conversion.h"
#include "error_report.h"
#include "graphics.h"
#include "press.h"
#include "radio_group.h"
#include "unit1_declaration.h"
#include "wide_text.h"
#include "window_on_screen.h"

namespace kalkulacka {

bool RequireDerivedFormResource = false;
TKalkulacka* Kalkulacka = nullptr;

namespace {

constexpr int FirstControlId = 100;  // clear of IDOK and IDCANCEL, which the dialog keys send

std::string_view ResourceBytes(HINSTANCE instance, const wchar_t* name) {
    HRSRC found = FindResourceW(instance, name, MAKEINTRESOURCEW(10));  // RT_RCDATA
    if (found == nullptr) return {};
    HGLOBAL loaded = LoadResource(instance, found);
    if (loaded == nullptr) return {};
    return {static_cast<const char*>(LockResource(loaded)), SizeofResource(instance, found)};
}

RECT RectOf(const Box& box) {
    return {box.Left, box.Top, box.Left + box.Width, box.Top + box.Height};
}

// The label's box for its caption on one line in its font.
RECT AutoSizedBounds(const RECT& bounds, const std::wstring& caption, HFONT font) {
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, font);
    RECT measured{0, 0, 0, 0};
    DrawTextW(screen, caption.c_str(), static_cast<int>(caption.size()), &measured,
              DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return {bounds.left, bounds.top, bounds.left + measured.right, bounds.top + measured.bottom};
}

// A radio button as wide as its check mark and its caption in its font
// (the stored width is the one computed for the designed font).
RECT RadioButtonBounds(const RECT& bounds, const std::string& caption, HFONT font) {
    const RECT text = AutoSizedBounds(bounds, Wide(caption), font);
    // The button sets its caption off the check mark by part of a digit's
    // width; a whole one leaves room to spare.
    const RECT digit = AutoSizedBounds(bounds, L"0", font);
    const int checkMark = GetSystemMetrics(SM_CXMENUCHECK);
    return {bounds.left, bounds.top, text.right + checkMark + (digit.right - digit.left),
            bounds.bottom};
}

bool IsChecked(HWND radioButton) {
    return SendMessageW(radioButton, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

}  // namespace

TKalkulacka::TKalkulacka(HINSTANCE instance)
    : TKalkulacka(instance, ResourceBytes(instance, L"TKALKULACKA")) {}

TKalkulacka::TKalkulacka(HINSTANCE instance, std::string_view storedDescription) {
    try {
        Create(instance, storedDescription);
    } catch (...) {
        if (Kalkulacka == this) Kalkulacka = nullptr;  // refers to no window that failed
        throw;
    }
}

TKalkulacka::ClickHandler TKalkulacka::HandlerNamed(std::string_view name) {
    if (name == PrepocitajClickName) return &TKalkulacka::PrepocitajClick;
    return nullptr;
}

void TKalkulacka::Create(HINSTANCE instance, std::string_view stored) {
    Kalkulacka = this;
    if (stored.empty()) {
        if (RequireDerivedFormResource)
            throw EResNotFound(FormResourceNotFoundMessage(TKalkulackaDeclaration.ClassName));
        description_.ClassName = TKalkulackaDeclaration.ClassName;
    } else {
        description_ = ReadFormDescription(stored, TKalkulackaDeclaration);
    }
    windowColor_ = ColorOf(description_.Colour.value_or(NamedColour::clWindow));
    windowBrush_ = CreateSolidBrush(windowColor_);
    defaultFont_ = CreateDefaultControlFont();

    const std::wstring className = Wide(description_.ClassName);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &TKalkulacka::WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = Application::Instance().Icon();
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.lpszClassName = className.c_str();
    RegisterClassExW(&windowClass);

    // The stored position is the frame's; the stored size the client area's.
    constexpr DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    RECT frame = RectOf({0, 0, description_.Bounds.Width, description_.Bounds.Height});
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    Box window{description_.Bounds.Left, description_.Bounds.Top, frame.right - frame.left,
               frame.bottom - frame.top};
    const RECT storedFrame = RectOf(window);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromRect(&storedFrame, MONITOR_DEFAULTTONEAREST), &monitor)) {
        const RECT& work = monitor.rcWork;
        window = PlacedInside(window, {work.left, work.top, work.right - work.left,
                                       work.bottom - work.top});
    }

    handle_ = CreateWindowExW(0, className.c_str(), Wide(description_.Caption).c_str(), style,
                              window.Left, window.Top, window.Width, window.Height, nullptr,
                              nullptr, instance, this);
    if (handle_ == nullptr) throw std::runtime_error("Failed to create the window");
    CreateComponents(instance);
}

TKalkulacka::~TKalkulacka() {
    if (IsWindow(handle_)) DestroyWindow(handle_);
    for (const auto& graphic : graphics_) {
        if (graphic->Picture != nullptr) DeleteObject(graphic->Picture);
    }
    for (HFONT font : fonts_) DeleteObject(font);
    DeleteObject(defaultFont_);
    DeleteObject(windowBrush_);
    if (Kalkulacka == this) Kalkulacka = nullptr;
}

void TKalkulacka::CreateComponents(HINSTANCE instance) {
    auto& controls = controls_;
    int id = FirstControlId;
    bool firstRadioButton = true;
    for (const ComponentDescription& component : description_.Components) {
        HFONT font = defaultFont_;
        if (component.Font) font = fonts_.emplace_back(CreateDescribedFont(*component.Font));
        RECT bounds = RectOf(component.Bounds);
        if (component.Kind == ComponentKind::RadioButton) bounds = RadioButtonBounds(bounds, component.Text, font);

        if (component.Kind == ComponentKind::Picture || component.Kind == ComponentKind::Label) {
            auto graphic = std::make_unique<TGraphicControl>();
            graphic->Description = &component;
            graphic->Bounds = bounds;
            graphic->Caption = Wide(component.Text);
            graphic->Font = font;
            graphic->Color = ColorOf(component.Colour);
            if (component.Kind == ComponentKind::Picture) {
                const std::wstring name = PictureResourceName(component.Picture);
                const std::string_view bytes = ResourceBytes(instance, name.c_str());
                if (!bytes.empty()) graphic->Picture = DecodePicture(bytes.data(), bytes.size());
            } else if (component.AutoSize) {
                graphic->Bounds = AutoSizedBounds(bounds, graphic->Caption, font);
            }
            graphics_.push_back(std::move(graphic));
            continue;
        }

        const wchar_t* windowClass = L"BUTTON";
        DWORD style = WS_CHILD | WS_VISIBLE;
        DWORD extendedStyle = 0;
        switch (component.Kind) {
            case ComponentKind::RadioButton:
                // The four share the window as parent and so form one group.
                style |= BS_AUTORADIOBUTTON | (firstRadioButton ? WS_GROUP : 0);
                firstRadioButton = false;
                break;
            case ComponentKind::Edit:
                windowClass = L"EDIT";
                style |= WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL;
                extendedStyle = WS_EX_CLIENTEDGE;
                break;
            default:  // a push button, never the default button
                style |= WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON;
                break;
        }
        HWND control = CreateWindowExW(
            extendedStyle, windowClass, Wide(component.Text).c_str(), style, bounds.left,
            bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, handle_,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id++)), instance, nullptr);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (component.Kind == ComponentKind::RadioButton) {
            controlColors_.emplace_back(control, ColorOf(component.Colour));
            // Its caption in a colour of its own: drawn by the window.
            if (component.Colour.value_or(NamedColour::clDefault) != NamedColour::clDefault)
                coloredCaptions_.push_back(control);
        }
        if (!component.OnClick.empty()) {
            const ClickHandler handler = HandlerNamed(component.OnClick);
            if (handler == nullptr || component.Kind != ComponentKind::Button)
                throw EDescriptionError("Invalid description of " + description_.ClassName +
                                        ": <widget name=\"" + component.Name + "\">: " +
                                        description_.ClassName + " has no button handler " +
                                        component.OnClick);
            clickHandlers_.emplace(control, handler);
        }
        controls.emplace(component.Name, control);
    }

    // The tab order is the controls' order among their siblings.
    HWND previous = HWND_TOP;
    for (const std::string& name : description_.TabOrder()) {
        const auto found = controls.find(name);
        if (found == controls.end()) continue;
        if (description_.Find(name)->Kind == ComponentKind::RadioButton)
            radioButtons_.push_back(found->second);
        SetWindowPos(found->second, previous, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
        previous = found->second;
    }

    auto control = [&](std::string_view name) {
        const auto found = controls.find(name);
        return found == controls.end() ? nullptr : found->second;
    };
    auto graphic = [&](std::string_view name) -> TGraphicControl* {
        for (const auto& each : graphics_) {
            if (each->Description->Name == name) return each.get();
        }
        return nullptr;
    };
    Image1 = graphic("Image1");
    Label1 = graphic("Label1");
    Label2 = graphic("Label2");
    Label3 = graphic("Label3");
    Label4 = graphic("Label4");
    Prepocitaj = control("Prepocitaj");
    Edit1 = control("Edit1");
    RadioButton5 = control("RadioButton5");
    RadioButton6 = control("RadioButton6");
    RadioButton7 = control("RadioButton7");
    RadioButton8 = control("RadioButton8");
    KeepRadioGroupReachable();
}

void TKalkulacka::PrepocitajClick(void* Sender) {
    (void)Sender;
    const int length = GetWindowTextLengthW(Edit1);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(Edit1, text.data(), length + 1)));
    const int checkedRow = CheckedRow([this](std::string_view name) {
        const auto choice = controls_.find(name);
        return choice != controls_.end() && IsChecked(choice->second);
    });
    const PressOutcome outcome = Press(Utf8(text), checkedRow,
                                       {Utf8(Label2->Caption), Utf8(Label3->Caption)},
                                       Application::Instance().Settings());
    SetLabelCaption(*Label2, outcome.NewCaptions.Label2);
    SetLabelCaption(*Label3, outcome.NewCaptions.Label3);
    if (outcome.Error) std::rethrow_exception(outcome.Error);
}

void TKalkulacka::SetLabelCaption(TGraphicControl& label, const std::string& caption) {
    std::wstring wide = Wide(caption);
    if (wide == label.Caption) return;
    const RECT before = label.Bounds;
    label.Caption = std::move(wide);
    if (label.Description->AutoSize) label.Bounds = AutoSizedBounds(before, label.Caption, label.Font);
    // Only the label's old and new boxes are painted again, widened for the
    // slant of italic letters, which reaches past the measured box.
    const int slant = label.Description->Font ? label.Description->Font->PixelSize() / 2 : 0;
    for (RECT changed : {before, label.Bounds}) {
        InflateRect(&changed, slant, 0);
        InvalidateRect(handle_, &changed, FALSE);
    }
}

// The group's one tab stop (see RadioGroupTabStop); the arrow keys move
// within the group.
void TKalkulacka::KeepRadioGroupReachable() {
    const std::unique_ptr<bool[]> checked(new bool[radioButtons_.size() + 1]);
    for (std::size_t index = 0; index < radioButtons_.size(); ++index)
        checked[index] = IsChecked(radioButtons_[index]);
    const std::optional<std::size_t> stop =
        RadioGroupTabStop(std::span(checked.get(), radioButtons_.size()));
    for (std::size_t index = 0; index < radioButtons_.size(); ++index) {
        HWND radioButton = radioButtons_[index];
        const bool tabStop = stop == index;
        LONG_PTR style = GetWindowLongPtrW(radioButton, GWL_STYLE);
        style = tabStop ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
        SetWindowLongPtrW(radioButton, GWL_STYLE, style);
    }
}

COLORREF TKalkulacka::ControlTextColor(HWND control) const {
    for (const auto& [each, color] : controlColors_) {
        if (each == control) return color;
    }
    return GetSysColor(COLOR_WINDOWTEXT);
}

void TKalkulacka::Paint(HDC target, const RECT& area) {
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
        if (graphic->Picture != nullptr) {
            // At natural size from the box's top-left corner, clipped to the box.
            BITMAP picture{};
            GetObjectW(graphic->Picture, sizeof picture, &picture);
            RECT drawn{graphic->Bounds.left, graphic->Bounds.top,
                       graphic->Bounds.left + picture.bmWidth, graphic->Bounds.top + picture.bmHeight};
            IntersectRect(&drawn, &drawn, &graphic->Bounds);
            IntersectRect(&drawn, &drawn, &area);
            if (IsRectEmpty(&drawn)) continue;
            HDC source = CreateCompatibleDC(target);
            HGDIOBJ previous = SelectObject(source, graphic->Picture);
            BitBlt(memory, drawn.left, drawn.top, drawn.right - drawn.left, drawn.bottom - drawn.top,
                   source, drawn.left - graphic->Bounds.left, drawn.top - graphic->Bounds.top,
                   SRCCOPY);
            SelectObject(source, previous);
            DeleteDC(source);
        } else if (!graphic->Caption.empty()) {
            // Transparent: only the letters are painted.
            HGDIOBJ previous = SelectObject(memory, graphic->Font);
            SetTextColor(memory, graphic->Color);
            RECT bounds = graphic->Bounds;
            DrawTextW(memory, graphic->Caption.c_str(), static_cast<int>(graphic->Caption.size()),
                      &bounds, DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
            SelectObject(memory, previous);
        }
    }

    BitBlt(target, area.left, area.top, width, height, memory, area.left, area.top, SRCCOPY);
    SelectObject(memory, previousBuffer);
    DeleteObject(buffer);
    DeleteDC(memory);
}

LRESULT CALLBACK TKalkulacka::WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* created = reinterpret_cast<CREATESTRUCTW*>(lParam);
        auto* self = static_cast<TKalkulacka*>(created->lpCreateParams);
        self->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<TKalkulacka*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    // No exception may leave a window procedure: it is reported here.
    try {
        return self->HandleMessage(message, wParam, lParam);
    } catch (...) {
        Application::Instance().HandleException(std::current_exception());
        return 0;
    }
}

LRESULT TKalkulacka::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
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
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT: {
            HDC context = reinterpret_cast<HDC>(wParam);
            if (message == WM_CTLCOLORSTATIC)
                SetTextColor(context, ControlTextColor(reinterpret_cast<HWND>(lParam)));
            SetBkColor(context, windowColor_);
            return reinterpret_cast<LRESULT>(windowBrush_);
        }
        case WM_COMMAND:
            // Return and keypad Enter come as IDOK (the window has no default
            // button): they press the button that has the focus, as Space does.
            if (LOWORD(wParam) == IDOK && lParam == 0 && GetFocus() == Prepocitaj) {
                PrepocitajClick(Prepocitaj);
                return 0;
            }
            if (HIWORD(wParam) == BN_CLICKED && lParam != 0) {
                HWND control = reinterpret_cast<HWND>(lParam);
                if (const auto handler = clickHandlers_.find(control);
                    handler != clickHandlers_.end()) {
                    (this->*handler->second)(control);
                } else if (std::find(radioButtons_.begin(), radioButtons_.end(), control) !=
                           radioButtons_.end()) {
                    KeepRadioGroupReachable();
                }
            }
            return 0;  // Enter elsewhere and Esc (IDOK, IDCANCEL) do nothing
        case WM_ACTIVATE:
            // Like a dialog: the focus comes back to the control that had it.
            if (LOWORD(wParam) == WA_INACTIVE) {
                HWND focused = GetFocus();
                if (focused != nullptr && IsChild(handle_, focused)) focused_ = focused;
            } else {
                SetFocus(focused_ != nullptr && IsWindow(focused_) ? focused_ : Edit1);
            }
            return 0;
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header->code == NM_CUSTOMDRAW &&
                std::find(coloredCaptions_.begin(), coloredCaptions_.end(), header->hwndFrom) !=
                    coloredCaptions_.end())
                return DrawThemedRadioButtonInColor(*reinterpret_cast<const NMCUSTOMDRAW*>(lParam),
                                                    ControlTextColor(header->hwndFrom),
                                                    windowBrush_);
            break;
        }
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

}  // namespace kalkulacka
