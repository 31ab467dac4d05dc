// SPDX-License-Identifier: MIT
// The program's entry: start-up in order, the event loop, the end.

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include <memory>

#include "application.h"
#include "unit1.h"

using namespace kalkulacka;

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    RequireDerivedFormResource = true;
    Application& application = Application::Instance();
    // The thread locale and the format settings, the title, the icon.
    application.Initialize(instance);

    INITCOMMONCONTROLSEX commonControls{sizeof commonControls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&commonControls);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);  // the picture decoder is a COM object

    std::unique_ptr<TKalkulacka> window;
    try {
        window = std::make_unique<TKalkulacka>(instance);
    } catch (...) {
        Kalkulacka = nullptr;
        application.StartupFailed(std::current_exception());
    }
    return application.Run(window->Handle());
}
