// SPDX-License-Identifier: MIT
// What the end-to-end test cannot read from X alone:
//   kalkulacka_window_probe texts CAPTION
//       prints the text of every window below the top-level window whose
//       caption is exactly CAPTION (the error report), one per line, with
//       its line breaks written as "\n"
//   kalkulacka_window_probe fill CAPTION COUNT
//       sets the text of the edit in the window captioned CAPTION to COUNT
//       letters x (more than anyone would type); prints how many it took
//   kalkulacka_window_probe inside CAPTION
//       whether the window captioned CAPTION and every control in it lie
//       wholly in the work area of its screen; prints what does not
//   kalkulacka_window_probe clipboard
//       prints the clipboard's text, its line breaks written as "\n"
//   kalkulacka_window_probe boxes PROGRAM.exe CAPTION
//       prints "NAME LEFT TOP WIDTH HEIGHT" for every control (every
//       component the window does not paint itself) of PROGRAM's stored
//       window, as it stands in the client area of the window captioned
//       CAPTION: their sizes follow the font the machine has, so a test
//       measures them here rather than assume the stored boxes
//   kalkulacka_window_probe paint PROGRAM.exe OUTPUT.bmp LABEL=CAPTION...
//       paints what the calculator's window paints itself (the picture and
//       the labels, from PROGRAM's own resources) with the given captions,
//       into a 24-bit BMP of the client area: the reference the screen is
//       compared with where the labels are
//   kalkulacka_window_probe serve
//       answers the questions above, one per line on its input (the words
//       separated by tabs, UTF-8), each answer closed by a line
//       "--- answered STATUS" with the status the question alone would
//       have ended with: in the test guest every Wine program started
//       costs seconds, so a test starts the probe once

#include <windows.h>

#include <cstdio>
#include <objbase.h>
#include <shellapi.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "component_layout.h"
#include "form_builder.h"
#include "form_description.h"
#include "form_resource.h"
#include "unit1_declaration.h"
#include "geometry.h"
#include "graphics.h"
#include "wide_text.h"
#include "window_text.h"

using namespace kalkulacka;

namespace {

std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '\r') continue;
        escaped += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return escaped;
}

struct Search {
    std::string Caption;
    HWND Found = nullptr;
};

BOOL CALLBACK FindExactCaption(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<Search*>(parameter);
    if (IsWindowVisible(window) && TextOf(window) == search->Caption) {
        search->Found = window;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK PrintText(HWND window, LPARAM) {
    const std::string text = TextOf(window);
    if (!text.empty()) std::printf("%s\n", Escaped(text).c_str());
    return TRUE;
}

int Texts(const std::string& caption) {
    Search search{caption};
    EnumWindows(FindExactCaption, reinterpret_cast<LPARAM>(&search));
    if (search.Found == nullptr) {
        std::fprintf(stderr, "no window captioned %s\n", caption.c_str());
        return 1;
    }
    EnumChildWindows(search.Found, PrintText, 0);
    return 0;
}

HWND FindCaptioned(const std::string& caption) {
    Search search{caption};
    EnumWindows(FindExactCaption, reinterpret_cast<LPARAM>(&search));
    if (search.Found == nullptr) std::fprintf(stderr, "no window captioned %s\n", caption.c_str());
    return search.Found;
}

BOOL CALLBACK FindEdit(HWND window, LPARAM found) {
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (lstrcmpiW(className, L"Edit") != 0) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

int Fill(const std::string& caption, int count) {
    HWND window = FindCaptioned(caption);
    HWND edit = nullptr;
    if (window != nullptr) EnumChildWindows(window, FindEdit, reinterpret_cast<LPARAM>(&edit));
    if (edit == nullptr) return 1;
    const std::wstring text(static_cast<std::size_t>(count), L'x');
    SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    // As many as the edit takes.
    std::printf("%d\n", static_cast<int>(SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0)));
    return 0;
}

struct Inside {
    RECT Work{};
    bool All = true;
};

bool Contains(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

BOOL CALLBACK CheckInside(HWND window, LPARAM parameter) {
    auto* inside = reinterpret_cast<Inside*>(parameter);
    RECT place{};
    GetWindowRect(window, &place);
    if (IsWindowVisible(window) && !Contains(inside->Work, place)) {
        std::printf("outside: %s at %ld,%ld-%ld,%ld\n", Escaped(TextOf(window)).substr(0, 40).c_str(),
                    place.left, place.top, place.right, place.bottom);
        inside->All = false;
    }
    return TRUE;
}

int InsideWorkArea(const std::string& caption) {
    HWND window = FindCaptioned(caption);
    if (window == nullptr) return 1;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    Inside inside{monitor.rcWork};
    CheckInside(window, reinterpret_cast<LPARAM>(&inside));
    EnumChildWindows(window, CheckInside, reinterpret_cast<LPARAM>(&inside));
    return inside.All ? 0 : 1;
}

int Clipboard() {
    if (!OpenClipboard(nullptr)) return 1;
    std::string text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = Utf8(static_cast<const wchar_t*>(GlobalLock(data)));
        GlobalUnlock(data);
    }
    CloseClipboard();
    std::printf("%s\n", Escaped(text).c_str());
    return 0;
}

std::string_view Resource(HMODULE module, const wchar_t* name) {
    HRSRC found = FindResourceW(module, name, MAKEINTRESOURCEW(10));
    if (found == nullptr) return {};
    return {static_cast<const char*>(LockResource(LoadResource(module, found))),
            SizeofResource(module, found)};
}

BOOL CALLBACK CollectChild(HWND window, LPARAM children) {
    reinterpret_cast<std::vector<HWND>*>(children)->push_back(window);
    return TRUE;
}

bool IsOfClass(HWND window, const wchar_t* expected) {
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    return lstrcmpiW(className, expected) == 0;
}

// A control is known by its class and, for the buttons, its stored caption
// (the edit's text is the user's).
int Boxes(const std::string& program, const std::string& caption) {
    HWND window = FindCaptioned(caption);
    if (window == nullptr) return 1;
    HMODULE module = LoadLibraryExW(Wide(program).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (module == nullptr) return 1;
    const FormDescription form = ReadFormDescription(Resource(module, L"TKALKULACKA"), kTKalkulackaDeclaration);
    FreeLibrary(module);
    std::vector<HWND> children;
    EnumChildWindows(window, CollectChild, reinterpret_cast<LPARAM>(&children));
    int status = 0;
    for (const ComponentDescription& component : form.Components) {
        if (IsPaintedBeneathControls(component.Kind)) continue;
        const bool edit = component.Kind == ComponentKind::Edit;
        HWND found = nullptr;
        for (HWND child : children) {
            if (edit ? IsOfClass(child, L"Edit")
                     : IsOfClass(child, L"Button") && TextOf(child) == component.Text)
                found = child;
        }
        if (found == nullptr) {
            std::printf("no control for %s\n", component.Name.c_str());
            status = 1;
            continue;
        }
        RECT place{};
        GetWindowRect(found, &place);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
        std::printf("%s %ld %ld %ld %ld\n", component.Name.c_str(), place.left, place.top,
                    place.right - place.left, place.bottom - place.top);
    }
    return status;
}

// The boxes of the calculator's controls as they stand in its window, where
// a window captioned CAPTION is shown; none where it is not.
std::vector<Box> ShownControlBoxes(const std::string& caption) {
    std::vector<Box> boxes;
    Search search{caption};
    EnumWindows(FindExactCaption, reinterpret_cast<LPARAM>(&search));
    if (search.Found == nullptr) return boxes;
    std::vector<HWND> children;
    EnumChildWindows(search.Found, CollectChild, reinterpret_cast<LPARAM>(&children));
    for (HWND child : children) {
        RECT place{};
        GetWindowRect(child, &place);
        MapWindowPoints(nullptr, search.Found, reinterpret_cast<POINT*>(&place), 2);
        boxes.push_back(BoxOf(place));
    }
    return boxes;
}

int Paint(const std::string& program, const std::string& output,
          const std::vector<std::string>& captions) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);  // the picture decoder is a COM object
    HMODULE module = LoadLibraryExW(Wide(program).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (module == nullptr) return 1;
    const FormDescription form = ReadFormDescription(Resource(module, L"TKALKULACKA"), kTKalkulackaDeclaration);
    const int width = form.Bounds.Width;
    const int height = form.Bounds.Height;

    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP target = CreateCompatibleBitmap(screen, width, height);
    SelectObject(memory, target);
    HBRUSH background = CreateSolidBrush(ColourOf(form.Colour));
    RECT client{0, 0, width, height};
    FillRect(memory, &client, background);
    SetBkMode(memory, TRANSPARENT);
    for (const ComponentDescription& component : form.Components) {
        if (component.Kind == ComponentKind::Picture) {
            const std::string_view bytes = Resource(module, Wide(PictureResourceName(component.Picture)).c_str());
            HBITMAP picture = DecodePicture(bytes).Bitmap;
            HDC source = CreateCompatibleDC(screen);
            SelectObject(source, picture);
            BitBlt(memory, component.Bounds.Left, component.Bounds.Top, component.Bounds.Width,
                   component.Bounds.Height, source, 0, 0, SRCCOPY);
            DeleteDC(source);
            DeleteObject(picture);
        } else if (component.Kind == ComponentKind::Label) {
            std::string caption = component.Text;
            for (const std::string& given : captions) {
                if (given.starts_with(component.Name + "=")) caption = given.substr(component.Name.size() + 1);
            }
            HFONT font = CreateDescribedFont(*component.Font);
            // A self-sizing label shows its caption as the window fits it
            // among the controls as they stand: on one line where it fits,
            // else broken, else smaller.
            std::wstring shown = Wide(caption);
            HFONT shownFont = font;
            RECT bounds{component.Bounds.Left, component.Bounds.Top, component.Bounds.Left + 1,
                        component.Bounds.Top + 1};
            if (component.AutoSize && !caption.empty()) {
                LOGFONTW designed{};
                GetObjectW(font, sizeof designed, &designed);
                const int designedSize = std::abs(designed.lfHeight);
                const FittedCaption fitted = FitLabelCaption(
                    component.Bounds, caption, designedSize, ShownControlBoxes(form.Caption),
                    {width, height}, [&](std::string_view text, int pixelSize) {
                        HFONT sized = pixelSize == designedSize ? font : CreateFontOfSize(font, pixelSize);
                        const Extent extent = TextExtent(Wide(std::string(text)), sized);
                        if (sized != font) DeleteObject(sized);
                        return extent;
                    });
                if (fitted.PixelSize != designedSize) shownFont = CreateFontOfSize(font, fitted.PixelSize);
                shown.clear();
                for (std::size_t index = 0; index < fitted.Lines.size(); ++index)
                    shown += (index > 0 ? L"\n" : L"") + Wide(fitted.Lines[index]);
                bounds = {fitted.Bounds.Left, fitted.Bounds.Top, fitted.Bounds.Left + fitted.Bounds.Width,
                          fitted.Bounds.Top + fitted.Bounds.Height};
            }
            const HGDIOBJ previousFont = SelectObject(memory, shownFont);
            SetTextColor(memory, ColourOf(component.Colour));
            DrawTextW(memory, shown.c_str(), static_cast<int>(shown.size()), &bounds,
                      DT_NOPREFIX | DT_NOCLIP);
            SelectObject(memory, previousFont);
            if (shownFont != font) DeleteObject(shownFont);
            DeleteObject(font);
        }
    }

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;  // bottom row first, as BMP files keep it
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    const int stride = (width * 3 + 3) & ~3;
    std::vector<char> pixels(static_cast<std::size_t>(stride) * height);
    GetDIBits(memory, target, 0, height, pixels.data(), &info, DIB_RGB_COLORS);
    // A serving probe paints again and again: nothing may pile up.
    DeleteDC(memory);
    DeleteObject(target);
    DeleteObject(background);
    ReleaseDC(nullptr, screen);
    FreeLibrary(module);
    BITMAPFILEHEADER header{};
    header.bfType = 0x4D42;
    header.bfOffBits = sizeof header + sizeof info.bmiHeader;
    header.bfSize = header.bfOffBits + static_cast<DWORD>(pixels.size());
    std::ofstream file(Wide(output).c_str(), std::ios::binary);
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader);
    file.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
    return file ? 0 : 1;
}

int Answer(const std::vector<std::string>& arguments) {
    if (arguments.size() == 2 && arguments[0] == "texts") return Texts(arguments[1]);
    if (arguments.size() == 3 && arguments[0] == "fill")
        return Fill(arguments[1], std::atoi(arguments[2].c_str()));
    if (arguments.size() == 2 && arguments[0] == "inside") return InsideWorkArea(arguments[1]);
    if (arguments.size() == 1 && arguments[0] == "clipboard") return Clipboard();
    if (arguments.size() == 3 && arguments[0] == "boxes") return Boxes(arguments[1], arguments[2]);
    if (arguments.size() >= 3 && arguments[0] == "paint")
        return Paint(arguments[1], arguments[2],
                     std::vector<std::string>(arguments.begin() + 3, arguments.end()));
    std::fprintf(stderr, "usage: kalkulacka_window_probe texts CAPTION | fill CAPTION COUNT | inside CAPTION | clipboard | boxes PROGRAM CAPTION | paint PROGRAM OUTPUT [LABEL=CAPTION...] | serve\n");
    return 2;
}

int Serve() {
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> arguments;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            arguments.push_back(line.substr(start, tab - start));
        arguments.push_back(line.substr(start));
        const int status = Answer(arguments);
        std::printf("--- answered %d\n", status);
        // The asker waits for this line: it must not stay in a buffer.
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace

int main() {
    // The arguments as UTF-16, for captions such as the euro sign.
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int index = 1; index < count; ++index) arguments.push_back(Utf8(wide[index]));
    if (arguments.size() == 1 && arguments[0] == "serve") return Serve();
    return Answer(arguments);
}
