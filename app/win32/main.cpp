// SPDX-License-Identifier: MIT
// The program's entry: start-up in order, the event loop, the end.

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include <memory>

#include "application.h"
#include "unit1.h"

using namespace kalkulacka;

namespace {

// Every DLL loaded from here on by name comes from System32 only: a DLL of
// the same name beside the program (say, in a download folder) is never
// loaded. Windows Vista and 7 have the function only with an update, so it
// is looked up; without it the search stays as it was.
void LoadDllsFromSystem32Only() {
    using SetDefaultDllDirectoriesFunction = BOOL(WINAPI*)(DWORD);
    const HMODULE kernel32 = GetModuleHandleW(L"kernel32.dll");
    if (kernel32 == nullptr) return;
    const auto setDefaultDllDirectories = reinterpret_cast<SetDefaultDllDirectoriesFunction>(
        reinterpret_cast<void*>(GetProcAddress(kernel32, "SetDefaultDllDirectories")));
    if (setDefaultDllDirectories != nullptr) setDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // First, before anything loads another DLL.
    LoadDllsFromSystem32Only();
    // Held until the program ends: the installer and the uninstaller look
    // for it and ask the user to close the program first. Without it (a
    // namespace this user may not open) the program still runs.
    CreateMutexW(nullptr, FALSE, KALKULACKA_RUNNING_MUTEX);
    RequireDerivedFormResource = true;
    Application& application = Application::Instance();
    // The thread locale and the format settings, the title, the icon.
    application.Initialize(instance);

    INITCOMMONCONTROLSEX commonControls{sizeof commonControls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&commonControls);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);  // the picture decoder is a COM object

    application.CreateForm(Kalkulacka, instance);
    const std::unique_ptr<TKalkulacka> window(Kalkulacka);
    return application.Run(window->Handle());
}
