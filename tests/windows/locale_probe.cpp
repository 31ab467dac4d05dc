// SPDX-License-Identifier: MIT
// Prints the separators the calculator reads from the user's locale: at
// start-up, and again after a WM_SETTINGCHANGE broadcast reaches its window.
//   kalkulacka_locale_probe            start-up reading, then wait (20 s at most)
//                                      for the broadcast and print the re-reading
//   kalkulacka_locale_probe --start    start-up reading only
//   kalkulacka_locale_probe --broadcast   broadcast WM_SETTINGCHANGE ("intl")
// Separators print as two hex digits of their byte.

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "locale_settings.h"
#include "locale_settings_windows.h"

using namespace kalkulacka;

namespace {

void Print(const char* when, const FormatSettings& settings) {
    std::printf("%s decimal %02x thousands %02x\n", when,
                static_cast<unsigned char>(settings.DecimalSeparator),
                static_cast<unsigned char>(settings.ThousandSeparator));
    std::fflush(stdout);
}

LRESULT CALLBACK ProbeProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETTINGCHANGE) {
        Print("changed", FormatSettingsAfterSettingChange());
        PostQuitMessage(0);
        return 0;
    }
    if (message == WM_TIMER) {
        std::printf("no WM_SETTINGCHANGE arrived\n");
        PostQuitMessage(1);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--broadcast") == 0) {
        DWORD_PTR result = 0;
        SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0,
                            reinterpret_cast<LPARAM>(L"intl"), SMTO_ABORTIFHUNG, 5000, &result);
        return 0;
    }
    Print("start", FormatSettingsFromUserLocale());
    if (argc > 1 && std::strcmp(argv[1], "--start") == 0) return 0;

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = ProbeProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"KalkulackaLocaleProbe";
    RegisterClassW(&windowClass);
    // A top-level window (hidden): broadcasts reach top-level windows only.
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"locale probe", WS_OVERLAPPED, 0,
                                  0, 10, 10, nullptr, nullptr, windowClass.hInstance, nullptr);
    if (window == nullptr) {
        std::printf("no window\n");
        return 1;
    }
    SetTimer(window, 1, 20000, nullptr);
    std::printf("ready\n");
    std::fflush(stdout);
    MSG message;
    int exitCode = 1;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    if (message.message == WM_QUIT) exitCode = static_cast<int>(message.wParam);
    return exitCode;
}
