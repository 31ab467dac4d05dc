// SPDX-License-Identifier: MIT
// The window's background picture: the first frame decodes only the part the
// window shows, and an enlarged window shows the rest of what it can show,
// each pixel as the whole picture decoded at once has it. What the window
// paints itself (the picture and the labels) is read back with
// WM_PRINTCLIENT; the system controls are windows of their own and are not
// in it.

#include <gtest/gtest.h>
#include <objbase.h>
#include <windows.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "application.h"
#include "form_builder.h"
#include "graphics.h"
#include "unit1.h"
#include "wide_text.h"

using namespace kalkulacka;

namespace {

// Pixels of a 32-bit bitmap, top row first, in 0x00RRGGBB (the fourth byte,
// which GDI leaves as it likes, masked off).
struct Pixels {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Values;

    std::uint32_t At(int x, int y) const {
        return Values[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                      static_cast<std::size_t>(x)] &
               0x00FFFFFFu;
    }
};

HBITMAP TopDownBitmap(int width, int height, void** bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

Pixels Copied(const void* bits, int width, int height) {
    const auto* first = static_cast<const std::uint32_t*>(bits);
    return {width, height, std::vector<std::uint32_t>(first, first + width * height)};
}

// The stored background picture, decoded whole.
Pixels WholePicture() {
    HRSRC found = FindResourceW(nullptr, L"BACKGROUND_JPG", MAKEINTRESOURCEW(10));
    if (found == nullptr) return {};
    const std::string_view bytes{
        static_cast<const char*>(LockResource(LoadResource(nullptr, found))),
        SizeofResource(nullptr, found)};
    const DecodedPicture decoded = DecodePicture(bytes);
    DIBSECTION section{};
    if (decoded.Bitmap == nullptr || GetObjectW(decoded.Bitmap, sizeof section, &section) == 0)
        return {};
    Pixels whole = Copied(section.dsBm.bmBits, section.dsBm.bmWidth, section.dsBm.bmHeight);
    DeleteObject(decoded.Bitmap);
    return whole;
}

// What the window paints itself over its whole client area.
Pixels Painted(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    void* bits = nullptr;
    HBITMAP target = TopDownBitmap(client.right, client.bottom, &bits);
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(memory, target);
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
    GdiFlush();
    Pixels painted = Copied(bits, client.right, client.bottom);
    SelectObject(memory, previous);
    DeleteDC(memory);
    DeleteObject(target);
    return painted;
}

Extent DecodedSize(const TGraphicControl& picture) {
    BITMAP bitmap{};
    if (picture.Picture == nullptr || GetObjectW(picture.Picture, sizeof bitmap, &bitmap) == 0)
        return {};
    return {bitmap.bmWidth, bitmap.bmHeight};
}

class PictureTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        Application::Instance().Initialize(GetModuleHandleW(nullptr));
        window = std::make_unique<TKalkulacka>(GetModuleHandleW(nullptr));
        picture = WholePicture();
        ASSERT_EQ(picture.Width, 1382);
        ASSERT_EQ(picture.Height, 877);
    }

    void TearDown() override {
        window.reset();
        CoUninitialize();
    }

    // Whether a pixel of the client area lies in a label's box, widened for
    // the slant of italic letters.
    bool UnderALabel(int x, int y) const {
        for (const TGraphicControl* label :
             {window->Label1, window->Label2, window->Label3, window->Label4}) {
            RECT box = label->Bounds;
            InflateRect(&box, 20, 0);
            if (PtInRect(&box, POINT{x, y})) return true;
        }
        return false;
    }

    // Every pixel of the client area up to width × height that no label
    // covers is the picture's pixel drawn there (the picture's column 744 is
    // drawn at the client area's left edge); returns how many were compared.
    int ExpectThePicture(const Pixels& painted, int width, int height) const {
        int compared = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (UnderALabel(x, y)) continue;
                if (painted.At(x, y) != picture.At(x + 744, y)) {
                    ADD_FAILURE() << "the picture differs at " << x << ", " << y;
                    return compared;
                }
                ++compared;
            }
        }
        return compared;
    }

    void SetClientSize(int width, int height) {
        RECT frame{0, 0, width, height};
        AdjustWindowRectEx(
            &frame, static_cast<DWORD>(GetWindowLongPtrW(window->Handle(), GWL_STYLE)), FALSE,
            static_cast<DWORD>(GetWindowLongPtrW(window->Handle(), GWL_EXSTYLE)));
        SetWindowPos(window->Handle(), nullptr, 0, 0, frame.right - frame.left,
                     frame.bottom - frame.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        RECT client{};
        GetClientRect(window->Handle(), &client);
        ASSERT_EQ(client.right, width);
        ASSERT_EQ(client.bottom, height);
    }

    std::unique_ptr<TKalkulacka> window;
    Pixels picture;
};

// The first frame: only the 622 × 441 the client area shows is decoded, and
// it is painted as the whole picture has it.
TEST_F(PictureTest, FirstFrameDecodesOnlyThePartShown) {
    EXPECT_EQ(DecodedSize(*window->Image1).Width, 622);
    EXPECT_EQ(DecodedSize(*window->Image1).Height, 441);
    const Pixels painted = Painted(window->Handle());
    ASSERT_EQ(painted.Width, 622);
    ASSERT_EQ(painted.Height, 441);
    EXPECT_GT(ExpectThePicture(painted, 622, 441), 200000);  // most of the 274302
}

// Enlarged, the window shows all of the picture its box can show, to the
// picture's last row (876) and the box's last column (the picture's 1375),
// already when the size has changed, before anything is painted: right of the
// box and below the picture, the window colour.
TEST_F(PictureTest, EnlargedWindowShowsThePicturesLastRowsAndColumns) {
    SetClientSize(1000, 1000);
    EXPECT_EQ(DecodedSize(*window->Image1).Width, 632);
    EXPECT_EQ(DecodedSize(*window->Image1).Height, 877);
    const Pixels painted = Painted(window->Handle());
    ASSERT_EQ(painted.Width, 1000);
    EXPECT_EQ(painted.At(1365 - 744, 876), picture.At(1365, 876));
    EXPECT_EQ(painted.At(1375 - 744, 100), picture.At(1375, 100));
    EXPECT_GT(ExpectThePicture(painted, 632, 877), 500000);  // most of the 554264
    const COLORREF colour = GetSysColor(COLOR_WINDOW);
    const std::uint32_t windowColour =
        (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
    EXPECT_EQ(painted.At(632, 100), windowColour);
    EXPECT_EQ(painted.At(700, 100), windowColour);
    EXPECT_EQ(painted.At(100, 950), windowColour);
}

// Shrunk, minimized and brought back to its size, the window decodes nothing
// more; what it shows is unchanged.
TEST_F(PictureTest, SmallerWindowDecodesNothingMore) {
    SetClientSize(300, 200);
    ShowWindow(window->Handle(), SW_MINIMIZE);
    ShowWindow(window->Handle(), SW_RESTORE);
    SetClientSize(622, 441);
    EXPECT_EQ(DecodedSize(*window->Image1).Width, 622);
    EXPECT_EQ(DecodedSize(*window->Image1).Height, 441);
    EXPECT_GT(ExpectThePicture(Painted(window->Handle()), 622, 441), 200000);
}

// Every character of the longest result, and of the warning, shows: each
// label's lines as painted lie in its box, the box in the client area as
// stored, clear of every control.
TEST_F(PictureTest, LongestResultAndWarningShowWhole) {
    SetWindowTextW(window->Edit1, L"-1.23456789012346E-307");
    SendMessageW(window->RadioButton6, BM_SETCHECK, BST_CHECKED, 0);
    window->PrepocitajClick(nullptr);
    ASSERT_EQ(window->Label3->Caption.size(), 22u + 6 + 22 + 8);
    for (const TGraphicControl* label : {window->Label3, window->Label2}) {
        const RECT& box = label->Bounds;
        const Extent painted = TextExtent(label->Shown, label->ShownFont);
        EXPECT_LE(painted.Width, box.right - box.left);
        EXPECT_LE(painted.Height, box.bottom - box.top);
        EXPECT_GE(box.left, 0);
        EXPECT_LE(box.right, 622);
        EXPECT_LE(box.bottom, 441);
        for (HWND control : {window->RadioButton5, window->RadioButton6, window->RadioButton7,
                             window->RadioButton8, window->Edit1, window->Prepocitaj}) {
            RECT covered{};
            GetWindowRect(control, &covered);
            MapWindowPoints(nullptr, window->Handle(), reinterpret_cast<POINT*>(&covered), 2);
            RECT shared{};
            EXPECT_FALSE(IntersectRect(&shared, &covered, &box)) << Utf8(label->Caption);
        }
    }
}

// At the default font the push button's caption fits its stored box, which
// it keeps.
TEST_F(PictureTest, ButtonKeepsItsStoredBoxAtTheDefaultFont) {
    RECT button{};
    GetWindowRect(window->Prepocitaj, &button);
    MapWindowPoints(nullptr, window->Handle(), reinterpret_cast<POINT*>(&button), 2);
    EXPECT_EQ(button.left, 72);
    EXPECT_EQ(button.top, 298);
    EXPECT_EQ(button.right - button.left, 75);
    EXPECT_EQ(button.bottom - button.top, 25);
}

}  // namespace
