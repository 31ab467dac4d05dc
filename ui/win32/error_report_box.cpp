// SPDX-License-Identifier: MIT
#include "error_report_box.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "error_report.h"
#include "report_message_area.h"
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

void CopyToClipboard(HWND owner, const std::wstring& text) {
    if (!OpenClipboard(owner)) return;
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::memcpy(GlobalLock(memory), text.c_str(), bytes);
        GlobalUnlock(memory);
        if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
    }
    CloseClipboard();
}

// While a report is shown, Ctrl+C copies its whole text, except in the
// scrolled message where part of it is selected. The hook sees the
// messages of the box's modal loop, whichever kind of box it is.
class CopyOnCtrlC {
public:
    explicit CopyOnCtrlC(const std::wstring& report) {
        report_ = &report;
        hook_ = SetWindowsHookExW(WH_MSGFILTER, &Filter, nullptr, GetCurrentThreadId());
    }
    ~CopyOnCtrlC() {
        if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
        hook_ = nullptr;
        report_ = nullptr;
    }
    CopyOnCtrlC(const CopyOnCtrlC&) = delete;
    CopyOnCtrlC& operator=(const CopyOnCtrlC&) = delete;

private:
    static bool HasSelection(HWND window) {
        wchar_t className[16] = {};
        GetClassNameW(window, className, 16);
        if (lstrcmpiW(className, L"Edit") != 0) return false;
        DWORD start = 0, end = 0;
        SendMessageW(window, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        return start != end;
    }

    static LRESULT CALLBACK Filter(int code, WPARAM wParam, LPARAM lParam) {
        const auto* message = reinterpret_cast<const MSG*>(lParam);
        if (code >= 0 && report_ != nullptr && message->message == WM_KEYDOWN &&
            message->wParam == 'C' && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0 &&
            !HasSelection(message->hwnd)) {
            CopyToClipboard(GetAncestor(message->hwnd, GA_ROOT), *report_);
            return TRUE;
        }
        return CallNextHookEx(hook_, code, wParam, lParam);
    }

    static inline const std::wstring* report_ = nullptr;
    static inline HHOOK hook_ = nullptr;
};

HFONT CreateMessageFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

RECT WorkAreaOf(HWND owner) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

struct Extent {
    int Width = 0;
    int Height = 0;
};

// The text's size in the font: wrapped to lines of at most width pixels, or
// broken only where it has line breaks.
Extent TextSize(HFONT font, const std::wstring& text, int width, bool wrapped) {
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, font);
    RECT box{0, 0, std::max(1, width), 0};
    DrawTextW(screen, text.c_str(), static_cast<int>(text.size()), &box,
              DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS |
                  (wrapped ? DT_WORDBREAK | DT_EDITCONTROL : 0));
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return {static_cast<int>(box.right - box.left), static_cast<int>(box.bottom - box.top)};
}

// Whether the task dialog shows the whole report on the screen: measured in
// the narrowest content it lays out, below a title bar, icon, buttons and
// margins of generous size.
bool FitsTaskDialog(HWND owner, HFONT font, const std::wstring& report) {
    constexpr int narrowContent = 300;
    constexpr int besideContent = 200;
    const RECT work = WorkAreaOf(owner);
    return TextSize(font, report, narrowContent, true).Height + besideContent <= work.bottom - work.top;
}

// The scrolled box, laid out in pixels when it is created.
struct ScrolledReport {
    std::wstring Caption;
    std::wstring Message;
    std::wstring ClosingLines;
    HFONT Font = nullptr;
    HWND Owner = nullptr;
};

constexpr int ReportMessageControlId = 100;
constexpr int ClosingLinesId = 101;
constexpr int IconId = 102;
constexpr DWORD ScrolledBoxStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;

void LayOut(HWND box, const ScrolledReport& report) {
    constexpr int margin = 11;
    const int icon = GetSystemMetrics(SM_CXICON);
    const int scrollBar = GetSystemMetrics(SM_CXVSCROLL);
    constexpr int textSlack = 8;  // the edit's margins around its text
    for (const int id : {ReportMessageControlId, ClosingLinesId, IDOK, IDCANCEL})
        SendDlgItemMessageW(box, id, WM_SETFONT, reinterpret_cast<WPARAM>(report.Font), FALSE);

    const Extent line = TextSize(report.Font, L"X", 100, false);
    const Extent closing = TextSize(report.Font, report.ClosingLines, 0, false);
    const Extent okText = TextSize(report.Font, L"Cancel", 0, false);
    const int buttonWidth = std::max(75, okText.Width + 2 * margin);
    const int buttonHeight = std::max(23, line.Height + 10);

    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, ScrolledBoxStyle, FALSE, WS_EX_DLGMODALFRAME);
    const RECT work = WorkAreaOf(report.Owner);
    const int otherWidth = margin + icon + margin + margin;
    const int otherHeight =
        margin + line.Height + closing.Height + margin + buttonHeight + margin;
    const ReportMessageArea area = PlaceReportMessage(
        {static_cast<int>(work.right - work.left), static_cast<int>(work.bottom - work.top),
         static_cast<int>(frame.right - frame.left), static_cast<int>(frame.bottom - frame.top),
         otherWidth, otherHeight},
        TextSize(report.Font, report.Message, 0, false).Width + scrollBar + textSlack,
        [&](int width) {
            return TextSize(report.Font, report.Message, width - scrollBar - textSlack, true).Height +
                   textSlack;
        });

    const int textLeft = margin + icon + margin;
    const int closingTop = margin + area.Height + line.Height;
    const int buttonsTop = closingTop + closing.Height + margin;
    const int clientWidth =
        std::max({textLeft + area.Width + margin, textLeft + closing.Width + margin,
                  margin + 2 * buttonWidth + margin + margin});
    const int clientHeight = buttonsTop + buttonHeight + margin;
    MoveWindow(GetDlgItem(box, IconId), margin, margin, icon, icon, FALSE);
    MoveWindow(GetDlgItem(box, ReportMessageControlId), textLeft, margin, area.Width, area.Height,
               FALSE);
    MoveWindow(GetDlgItem(box, ClosingLinesId), textLeft, closingTop, closing.Width, closing.Height,
               FALSE);
    MoveWindow(GetDlgItem(box, IDCANCEL), clientWidth - margin - buttonWidth, buttonsTop,
               buttonWidth, buttonHeight, FALSE);
    MoveWindow(GetDlgItem(box, IDOK), clientWidth - 2 * (margin + buttonWidth) + margin,
               buttonsTop, buttonWidth, buttonHeight, FALSE);

    // Centred on the work area; the whole frame inside it.
    RECT outer{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&outer, GetWindowLongW(box, GWL_STYLE), FALSE,
                       GetWindowLongW(box, GWL_EXSTYLE));
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    const int left = std::max<int>(work.left, work.left + (work.right - work.left - width) / 2);
    const int top = std::max<int>(work.top, work.top + (work.bottom - work.top - height) / 2);
    SetWindowPos(box, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK ScrolledReportProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            const auto* report = reinterpret_cast<const ScrolledReport*>(lParam);
            SetWindowTextW(box, report->Caption.c_str());
            SendDlgItemMessageW(box, IconId, STM_SETICON,
                                reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_ERROR)), 0);
            SendDlgItemMessageW(box, ReportMessageControlId, EM_SETLIMITTEXT, 0, 0);
            SetDlgItemTextW(box, ReportMessageControlId, report->Message.c_str());
            SetDlgItemTextW(box, ClosingLinesId, report->ClosingLines.c_str());
            SetDlgItemTextW(box, IDOK, Wide(ErrorReportOkCaption).c_str());
            SetDlgItemTextW(box, IDCANCEL, Wide(ErrorReportCancelCaption).c_str());
            LayOut(box, *report);
            SetFocus(GetDlgItem(box, IDOK));
            return FALSE;  // the focus is set
        }
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                EndDialog(box, LOWORD(wParam));
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
    }
}

// An in-memory dialog template: the box and its controls, all placed later.
class DialogTemplate {
public:
    DialogTemplate(DWORD style, int controls) {
        Align();
        DLGTEMPLATE header{};
        header.style = style;
        header.dwExtendedStyle = WS_EX_DLGMODALFRAME;
        header.cdit = static_cast<WORD>(controls);
        Append(&header, sizeof header);
        words_.push_back(0);  // no menu
        words_.push_back(0);  // the standard dialog class
        words_.push_back(0);  // no title: set when it is created
    }
    void AddControl(WORD systemClass, DWORD style, int id) {
        Align();
        DLGITEMTEMPLATE item{};
        item.style = style | WS_CHILD | WS_VISIBLE;
        item.id = static_cast<WORD>(id);
        Append(&item, sizeof item);
        words_.push_back(0xFFFF);
        words_.push_back(systemClass);
        words_.push_back(0);  // no text: set when it is created
        words_.push_back(0);  // no creation data
    }
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    void Align() {
        if (words_.size() % 2 != 0) words_.push_back(0);
    }
    void Append(const void* data, std::size_t bytes) {
        const auto* words = static_cast<const WORD*>(data);
        words_.insert(words_.end(), words, words + bytes / sizeof(WORD));
    }
    std::vector<WORD> words_;
};

ErrorReportAnswer ShowScrolledReport(HWND owner, const std::wstring& caption,
                                     const std::wstring& report, HFONT font) {
    // The closing lines follow the message's last empty line.
    const std::size_t split = report.rfind(L"\r\n\r\n");
    ScrolledReport shown{caption, report.substr(0, split),
                         split == std::wstring::npos ? std::wstring() : report.substr(split + 4),
                         font, owner};
    constexpr WORD button = 0x0080, edit = 0x0081, staticText = 0x0082;
    DialogTemplate box(ScrolledBoxStyle, 5);
    box.AddControl(staticText, SS_ICON, IconId);
    box.AddControl(edit, ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP,
                   ReportMessageControlId);
    box.AddControl(staticText, SS_LEFT | SS_NOPREFIX, ClosingLinesId);
    box.AddControl(button, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, IDOK);
    box.AddControl(button, BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL);
    const INT_PTR pressed =
        DialogBoxIndirectParamW(GetModuleHandleW(nullptr), box.Get(), owner,
                                &ScrolledReportProcedure, reinterpret_cast<LPARAM>(&shown));
    return pressed == IDOK ? ErrorReportAnswer::Ok : ErrorReportAnswer::Cancel;
}

}  // namespace

ErrorReportAnswer ShowErrorReportBox(HWND owner, const std::string& caption,
                                     const std::string& text) {
    const std::wstring wideCaption = Wide(caption);
    std::wstring wideText = Wide(text);
    // A NUL in the message would end the text the system shows: it is shown
    // as the symbol for NUL.
    std::replace(wideText.begin(), wideText.end(), L'\0', L'\u2400');
    const CopyOnCtrlC copy(wideText);

    HFONT font = CreateMessageFont();
    struct FontOwner {
        HFONT font;
        ~FontOwner() { DeleteObject(font); }
    } fontOwner{font};
    if (!FitsTaskDialog(owner, font, wideText))
        return ShowScrolledReport(owner, wideCaption, wideText, font);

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
