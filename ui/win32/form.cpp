// SPDX-License-Identifier: MIT
#include "form.h"

#include <algorithm>
#include <cstdlib>

#include "application.h"
#include "coloured_radio_button.h"
#include "form_builder.h"
#include "geometry.h"
#include "graphics.h"
#include "wide_text.h"

namespace kalkulacka {

namespace {

// The modifiers held now, as the key being handled was pressed.
KeyModifiers HeldModifiers() {
    // GetKeyState gives the state as of the message now being handled, not the live keyboard, and
    // a negative value means the key is down; either Windows key counts as the fourth modifier.
    const auto held = [](int key) { return GetKeyState(key) < 0; };
    return {held(VK_SHIFT), held(VK_CONTROL), held(VK_MENU), held(VK_LWIN) || held(VK_RWIN)};
}

// Only the four arrow keys map to an ArrowKey; any other key gives nullopt, so HandleControlKey
// answers false and the dialog manager gets the key.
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

// description_ is built first, from storedDescription when given, else from the resource named
// after the class. The behaviour gets this object as its view. The window colour, its brush and
// the default font exist before the window and its components are created.
TForm::TForm(HINSTANCE instance, const FormDeclaration& declaration, std::string_view initialFocus,
             std::optional<std::string_view> storedDescription)
    : description_(StoredFormDescription(
          storedDescription ? storedDescription : StoredResource(instance, declaration.ClassName),
          declaration)) {
    behaviour_ = std::make_unique<DescribedWindow>(description_, initialFocus, View(),
                                                   Application::Instance());
    windowColour_ = ColourOf(description_.Colour.value_or(NamedColour::clWindow));
    windowBrush_ = CreateSolidBrush(windowColour_);
    defaultFont_ = CreateDefaultControlFont();
    RegisterAndCreate(instance);
    CreateComponents(instance);
}

// The window, and with it its child controls, is destroyed before the fonts and brush they were
// drawing with are deleted; the sized fonts and pictures are owned here and freed once each.
TForm::~TForm() {
    if (IsWindow(handle_)) DestroyWindow(handle_);
    for (const auto& graphic : graphics_)
        if (graphic->Picture != nullptr) DeleteObject(graphic->Picture);
    for (HFONT font : fonts_) DeleteObject(font);
    for (const auto& [key, font] : sizedFonts_) DeleteObject(font);
    DeleteObject(defaultFont_);
    DeleteObject(windowBrush_);
}

// The click handlers are bound before the behaviour starts, so whatever Start does already finds
// them in place.
void TForm::Start(DescribedWindow::ClickHandlers handlers) {
    behaviour_->BindClickHandlers(std::move(handlers));
    behaviour_->Start();
}

// Most windows are never enlarged. The first time the client area grows
// past the part of a picture decoded for the first frame, all of the picture
// any size can show is decoded, before the enlarged area is painted; what was
// shown keeps its pixels, as a codec gives the same pixels for any part.
void TForm::RevealPictures(Extent clientArea) {
    // A graphic with nothing left to reveal is skipped, so after its one full decode a picture
    // costs nothing on later resizes.
    for (const auto& graphic : graphics_) {
        if (graphic->PictureToReveal.empty()) continue;
        const Box& box = graphic->Description->Bounds;
        // Nothing is decoded while the part already held covers what this client area can show of
        // the box.
        if (Covers(graphic->PicturePart, PicturePartShown(box, graphic->PictureSize, clientArea)))
            continue;
        // The callback asks for the part shown with no client-area limit, that is the part any
        // window size could show.
        const DecodedPicture decoded = DecodePicture(graphic->PictureToReveal, [&](Extent picture) {
            return PicturePartShown(box, picture, std::nullopt);
        });
        // The stored picture is dropped even when decoding fails, so a failing picture is tried
        // only once.
        graphic->PictureToReveal = {};
        if (decoded.Bitmap == nullptr) continue;  // the part decoded first stays
        // The old bitmap is freed only once a new one replaces it.
        if (graphic->Picture != nullptr) DeleteObject(graphic->Picture);
        graphic->Picture = decoded.Bitmap;
        graphic->PicturePart = decoded.Part;
    }
}

// The std::less<> comparator lets a string_view key the lookup; painted components are not in
// controls_, so their names give nullptr.
HWND TForm::Control(std::string_view name) const {
    const auto found = controls_.find(name);
    return found == controls_.end() ? nullptr : found->second;
}

TGraphicControl* TForm::Graphic(std::string_view name) const {
    for (const auto& each : graphics_)
        if (each->Description->Name == name) return each.get();
    return nullptr;
}

// A linear reverse lookup; a handle that is no known control, such as nullptr from GetFocus, gives
// an empty name.
std::string TForm::NameOf(HWND control) const {
    for (const auto& [name, each] : controls_)
        if (each == control) return name;
    return {};
}

// A control without a colour of its own is drawn in clDefault.
COLORREF TForm::ControlTextColour(HWND control) const {
    const auto found = controlColours_.find(control);
    return found == controlColours_.end() ? ColourOf(NamedColour::clDefault) : found->second;
}

// area is in client coordinates; an empty or inverted area paints nothing.
void TForm::Paint(HDC target, const RECT& area) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width <= 0 || height <= 0) return;
    // Painted off screen first, so nothing flickers.
    HDC memory = CreateCompatibleDC(target);
    HBITMAP buffer = CreateCompatibleBitmap(target, width, height);
    HGDIOBJ previousBuffer = SelectObject(memory, buffer);
    // Shifting the origin lets everything draw in client coordinates into a bitmap only as big as
    // area: for area (100,50)-(300,150) the bitmap is 200 by 100 and client point (100,50) lands
    // on its pixel (0,0).
    SetViewportOrgEx(memory, -area.left, -area.top, nullptr);
    FillRect(memory, &area, windowBrush_);
    SetBkMode(memory, TRANSPARENT);
    // Components paint in graphics_ order, so a later one paints over an earlier one that overlaps
    // it.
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
    // The decoded part is placed inside the box, then clipped to the box and to the area being
    // painted.
    RECT drawn{box.left + part.left, box.top + part.top, box.left + part.right,
               box.top + part.bottom};
    IntersectRect(&drawn, &drawn, &box);
    IntersectRect(&drawn, &drawn, &area);
    if (IsRectEmpty(&drawn)) return;
    HDC source = CreateCompatibleDC(target);
    HGDIOBJ previous = SelectObject(source, picture.Picture);
    // The bitmap holds only the decoded part, so the source offset is measured from the part's
    // corner: box.left 10, part.left 40 and drawn.left 60 give source x 10.
    BitBlt(memory, drawn.left, drawn.top, drawn.right - drawn.left, drawn.bottom - drawn.top, source,
           drawn.left - (box.left + part.left), drawn.top - (box.top + part.top), SRCCOPY);
    SelectObject(source, previous);
    DeleteDC(source);
}

void TForm::PaintCaption(HDC memory, const TGraphicControl& label) {
    // A transparent label paints only its letters.
    if (FillOf(*label.Description) == ComponentFill::WindowColour)
        FillRect(memory, &label.Bounds, windowBrush_);
    // The text background stays transparent from SetBkMode in Paint. DT_NOPREFIX shows "&"
    // literally, and DT_NOCLIP lets italic letters reach past the box.
    if (label.Caption.empty()) return;
    HGDIOBJ previous = SelectObject(memory, label.ShownFont);
    SetTextColor(memory, label.Colour);
    RECT bounds = label.Bounds;
    DrawTextW(memory, label.Shown.c_str(), static_cast<int>(label.Shown.size()), &bounds,
              DT_NOPREFIX | DT_NOCLIP);
    SelectObject(memory, previous);
}

LRESULT CALLBACK TForm::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The TForm comes as the creation parameter and is stored at WM_NCCREATE; handle_ is set here
    // so messages during creation can use it. Messages that arrive before it find no user data and
    // get default handling.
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
        // Claiming the background as erased stops the system filling it, which would flicker under
        // the buffered paint.
        case WM_ERASEBKGND:
            return 1;  // WM_PAINT fills everything
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC target = BeginPaint(handle_, &paint);
            Paint(target, paint.rcPaint);
            EndPaint(handle_, &paint);
            return 0;
        }
        // WM_PRINTCLIENT asks for the whole client area drawn into the given context, so the full
        // client rectangle is painted.
        case WM_PRINTCLIENT: {
            RECT client{};
            GetClientRect(handle_, &client);
            Paint(reinterpret_cast<HDC>(wParam), client);
            return 0;
        }
        case WM_SIZE:
            // The low and high words of lParam are the new client width and height; the message
            // then falls through to default handling.
            RevealPictures({LOWORD(lParam), HIWORD(lParam)});
            break;
        // The returned brush, owned by the form, paints the control's background in the window
        // colour.
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
            return ControlColours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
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
        // Destroying this window ends the message loop.
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

// A WM_COMMAND whose lParam is 0 comes from no control, so a bare IDOK is the Enter key sent by
// the dialog manager.
bool TForm::HandleCommand(WPARAM wParam, LPARAM lParam) {
    // Return and keypad Enter come as IDOK (the window has no default button).
    if (LOWORD(wParam) == IDOK && lParam == 0)
        return behaviour_->EnterPressed(NameOf(GetFocus()), HeldModifiers());
    if (HIWORD(wParam) != BN_CLICKED || lParam == 0) return false;
    const std::string name = NameOf(reinterpret_cast<HWND>(lParam));
    const ComponentDescription* component = description_.Find(name);
    // A radio button's click reports a changed check rather than a click of a named button.
    if (component != nullptr && component->Kind == ComponentKind::RadioButton) {
        behaviour_->CheckChanged();
        return true;
    }
    return behaviour_->Clicked(name);
}

// The answer becomes the nonzero or zero result that tells the message loop whether the key was
// handled.
bool TForm::HandleControlKey(WPARAM key, HWND control) {
    const std::optional<ArrowKey> arrow = ArrowOf(key);
    if (!arrow) return false;
    return behaviour_->ArrowPressed(NameOf(control), *arrow, HeldModifiers());
}

void TForm::HandleActivation(WPARAM wParam) {
    // Both WA_ACTIVE and WA_CLICKACTIVE count as activation.
    if (LOWORD(wParam) == WA_INACTIVE)
        behaviour_->Deactivated(NameOf(GetFocus()));
    else
        behaviour_->Activated();
}

LRESULT TForm::ControlColours(HDC context, HWND control) {
    SetTextColor(context, ControlTextColour(control));
    SetBkColor(context, windowColour_);
    return reinterpret_cast<LRESULT>(windowBrush_);
}

// Only custom-draw notices from radio buttons with a coloured caption are drawn here; nullopt lets
// every other notice reach the default procedure.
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
    // One extra character leaves room for the terminating null, and the string is cut to the count
    // actually copied.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), length + 1)));
    return Utf8(text);
}

// The name must be a painted component's, since Graphic's result is used without a check.
std::string TForm::Caption(std::string_view label) const { return Utf8(Graphic(label)->Caption); }

void TForm::SetCaption(std::string_view name, const std::string& caption) {
    TGraphicControl& label = *Graphic(name);
    const RECT before = label.Bounds;
    label.Caption = Wide(caption);
    // The shown text and font restart from the caption and its designed font before fitting or
    // resizing.
    label.Shown = label.Caption;
    label.ShownFont = label.Font;
    if (label.Description->AutoSize && !caption.empty())
        FitCaptionShown(label, caption);
    else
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

void TForm::FitCaptionShown(TGraphicControl& label, const std::string& caption) {
    const ComponentDescription& component = *label.Description;
    LOGFONTW designed{};
    GetObjectW(label.Font, sizeof designed, &designed);
    // Fitting starts from the stored box and the designed height (lfHeight is negative for a
    // character height), so the fit never builds on an earlier fit; the other controls' boxes and
    // the form's size bound the room.
    const FittedCaption fitted = FitLabelCaption(
        component.Bounds, caption, std::abs(designed.lfHeight), ControlBoxes(),
        {description_.Bounds.Width, description_.Bounds.Height},
        [&](std::string_view text, int pixelSize) {
            return TextExtent(Wide(std::string(text)), FontOfSize(label.Font, pixelSize));
        });
    label.Bounds = RectOf(fitted.Bounds);
    label.ShownFont = FontOfSize(label.Font, fitted.PixelSize);
    label.Shown.clear();
    // Lines are joined with newlines, which DrawTextW breaks on because DT_SINGLELINE is not set.
    for (std::size_t index = 0; index < fitted.Lines.size(); ++index)
        label.Shown += (index > 0 ? L"\n" : L"") + Wide(fitted.Lines[index]);
}

HFONT TForm::FontOfSize(HFONT font, int pixelSize) {
    LOGFONTW described{};
    GetObjectW(font, sizeof described, &described);
    // A font already at the size is returned itself; other sizes are made once per font and size
    // and kept until the destructor.
    if (std::abs(described.lfHeight) == pixelSize) return font;
    HFONT& sized = sizedFonts_[{font, pixelSize}];
    if (sized == nullptr) sized = CreateFontOfSize(font, pixelSize);
    return sized;
}

std::vector<Box> TForm::ControlBoxes() const {
    std::vector<Box> boxes;
    for (const auto& [name, control] : controls_) {
        RECT bounds{};
        GetWindowRect(control, &bounds);
        // The screen rectangle's two corners are mapped into client coordinates.
        MapWindowPoints(nullptr, handle_, reinterpret_cast<POINT*>(&bounds), 2);
        boxes.push_back(BoxOf(bounds));
    }
    return boxes;
}

bool TForm::IsChecked(std::string_view radioButton) const {
    // An indeterminate state counts as unchecked.
    return SendMessageW(Control(radioButton), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TForm::Check(std::string_view radioButton) {
    // Every button of the behaviour's radio group is set, so a name outside the group leaves them
    // all unchecked.
    for (const std::string& each : behaviour_->RadioGroup())
        SendMessageW(Control(each), BM_SETCHECK, each == radioButton ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TForm::SetTabStop(std::string_view radioButton, bool tabStop) {
    HWND control = Control(radioButton);
    LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
    style = tabStop ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
    SetWindowLongPtrW(control, GWL_STYLE, style);
}

// BM_CLICK makes the button send BN_CLICKED back, which reaches HandleCommand like a real click.
void TForm::Click(std::string_view button) { SendMessageW(Control(button), BM_CLICK, 0, 0); }

void TForm::Focus(std::string_view component) {
    // Unknown names and painted components, which cannot take focus, are ignored.
    if (HWND control = Control(component)) SetFocus(control);
}

}  // namespace kalkulacka
