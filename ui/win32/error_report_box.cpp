#include "error_report_box.h"

#include <commctrl.h>

#include "error_report.h"
#include "wide_text.h"

namespace kalkulacka {

namespace {

using TaskDialogIndirectFunction = HRESULT(WINAPI*)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);

// Only version 6 of comctl32, which the manifest activates, has task dialogs.
TaskDialogIndirectFunction TaskDialogOfActiveCommonControls() {
    HMODULE commonControls = GetModuleHandleW(L"comctl32.dll");
    if (commonControls == nullptr) commonControls = LoadLibraryW(L"comctl32.dll");
    if (commonControls == nullptr) return nullptr;
    return reinterpret_cast<TaskDialogIndirectFunction>(
        reinterpret_cast<void*>(GetProcAddress(commonControls, "TaskDialogIndirect")));
}

}  // namespace

ErrorReportAnswer ShowErrorReportBox(HWND owner, const std::string& caption,
                                     const std::string& text) {
    const std::wstring wideCaption = Wide(caption);
    const std::wstring wideText = Wide(text);
    if (const TaskDialogIndirectFunction taskDialog = TaskDialogOfActiveCommonControls()) {
        const std::wstring ok = Wide(ErrorReportOkCaption);
        const std::wstring cancel = Wide(ErrorReportCancelCaption);
        const TASKDIALOG_BUTTON buttons[] = {{IDOK, ok.c_str()}, {IDCANCEL, cancel.c_str()}};
        TASKDIALOGCONFIG config{};
        config.cbSize = sizeof config;
        config.hwndParent = owner;
        config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION;
        config.pszWindowTitle = wideCaption.c_str();
        config.pszMainIcon = TD_ERROR_ICON;
        config.pszContent = wideText.c_str();
        config.cButtons = 2;
        config.pButtons = buttons;
        config.nDefaultButton = IDOK;
        int pressed = 0;
        if (SUCCEEDED(taskDialog(&config, &pressed, nullptr, nullptr)))
            return pressed == IDOK ? ErrorReportAnswer::Ok : ErrorReportAnswer::Cancel;
    }
    const int pressed = MessageBoxW(owner, wideText.c_str(), wideCaption.c_str(),
                                    MB_OKCANCEL | MB_ICONERROR | MB_DEFBUTTON1 | MB_TASKMODAL);
    return pressed == IDOK ? ErrorReportAnswer::Ok : ErrorReportAnswer::Cancel;
}

}  // namespace kalkulacka
