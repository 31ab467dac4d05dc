// SPDX-License-Identifier: MIT
#include "error_report_box.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "error_report.h"
#include "box.h"
#include "report_message_area.h"
#include "window_on_screen.h"
#include "wide_text.h"

namespace kalkulacka {

namespace {

using TaskDialogIndirectFunction = HRESULT(WINAPI*)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);

// Only version 6 of comctl32, which the manifest activates, has task dialogs.
TaskDialogIndirectFunction TaskDialogOfActiveCommonControls() {
    // The comctl32 already loaded in the process, which is the one the manifest chose, is used; it
    // is loaded by name only when absent.
    HMODULE commonControls = GetModuleHandleW(L"comctl32.dll");
    if (commonControls == nullptr) commonControls = LoadLibraryW(L"comctl32.dll");
    if (commonControls == nullptr) return nullptr;
    // Null when that comctl32 has no TaskDialogIndirect, which sends the caller to another kind of
    // box.
    return reinterpret_cast<TaskDialogIndirectFunction>(
        reinterpret_cast<void*>(GetProcAddress(commonControls, "TaskDialogIndirect")));
}

void CopyToClipboard(HWND owner, const std::wstring& text) {
    // If the clipboard cannot be opened, nothing is copied.
    if (!OpenClipboard(owner)) return;
    EmptyClipboard();
    // Bytes including the terminator: 5 characters take 12 bytes.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::memcpy(GlobalLock(memory), text.c_str(), bytes);
        GlobalUnlock(memory);
        // Once SetClipboardData accepts the memory, the system owns it; the memory is freed here
        // only when the call refuses it.
        if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
    }
    CloseClipboard();
}

// While a report is shown, Ctrl+C copies it (ErrorReport::CopiedText): the
// hook sees the messages of the box's modal loop, whichever kind of box it is.
class CopyOnCtrlC {
public:
    // The hook procedure is static, so the report and the hook live in static members; one copier
    // is in use at a time, for as long as the box is shown.
    explicit CopyOnCtrlC(const ErrorReport& report) {
        report_ = &report;
        // WH_MSGFILTER on this thread sees the messages of the modal loops that the system runs
        // for dialogs and message boxes.
        hook_ = SetWindowsHookExW(WH_MSGFILTER, &Filter, nullptr, GetCurrentThreadId());
    }
    ~CopyOnCtrlC() {
        // Unhooked first and then the statics cleared, so Filter never uses a report that has
        // ended.
        if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
        hook_ = nullptr;
        report_ = nullptr;
    }
    CopyOnCtrlC(const CopyOnCtrlC&) = delete;
    CopyOnCtrlC& operator=(const CopyOnCtrlC&) = delete;

private:
    // The text selected in the scrolled message, if the window is it.
    static std::wstring SelectedText(HWND window) {
        // A class name longer than the buffer is cut and cannot match "Edit"; any other control
        // gives no selection.
        wchar_t className[16] = {};
        GetClassNameW(window, className, 16);
        if (lstrcmpiW(className, L"Edit") != 0) return {};
        DWORD start = 0, end = 0;
        // EM_GETSEL writes the selection's start and end in characters.
        SendMessageW(window, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(),
                                                            static_cast<int>(text.size()))));
        // No selection, or bounds past the text, gives an empty string, and CopiedText receives an
        // empty selection.
        if (start >= end || end > text.size()) return {};
        return text.substr(start, end - start);
    }

    static LRESULT CALLBACK Filter(int code, WPARAM wParam, LPARAM lParam) {
        const auto* message = reinterpret_cast<const MSG*>(lParam);
        // Negative codes must be passed on untouched; a negative GetKeyState means the key is
        // down, so Ctrl must be down and Alt up, which leaves Ctrl+Alt+C alone.
        if (code >= 0 && report_ != nullptr && message->message == WM_KEYDOWN &&
            message->wParam == 'C' && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0) {
            // The clipboard's owner is the top-level window that received the key.
            CopyToClipboard(GetAncestor(message->hwnd, GA_ROOT),
                            Wide(report_->CopiedText(Utf8(SelectedText(message->hwnd)))));
            // Returning nonzero swallows the key, so the box does not handle it as well.
            return TRUE;
        }
        return CallNextHookEx(hook_, code, wParam, lParam);
    }

    // Inline statics, shared by every instance.
    static inline const ErrorReport* report_ = nullptr;
    static inline HHOOK hook_ = nullptr;
};

HFONT CreateMessageFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    // The font of message boxes, taken from the system's non-client metrics; the caller owns the
    // font and deletes it.
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

RECT WorkAreaOf(HWND owner) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // The work area, which leaves out the taskbar, of the monitor holding the owner, or of the
    // primary monitor when there is no owner.
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

// The text's size in the font: wrapped to lines of at most width pixels, or
// broken only where it has line breaks.
Extent TextSize(HFONT font, const std::wstring& text, int width, bool wrapped) {
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, font);
    // DT_CALCRECT only measures: when wrapping it keeps the width and grows the bottom, and when
    // unwrapped it widens to the longest line, so a width of 0 is fine there; at least 1 pixel
    // keeps wrapping from meeting a zero width.
    RECT box{0, 0, std::max(1, width), 0};
    // DT_NOPREFIX measures ampersands as they are; DT_EDITCONTROL breaks lines the way a multiline
    // edit control does.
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
    // In a work area 1040 pixels high, text up to 840 pixels tall passes; 900 pixels would give
    // 1100, and the scrolled box is used.
    return TextSize(font, report, narrowContent, true).Height + besideContent <= work.bottom - work.top;
}

// The scrolled box, laid out in pixels when it is created.
struct ScrolledReport {
    std::wstring Caption;
    std::wstring Message;
    std::wstring ClosingLines;
    bool OkOnly = false;
    HFONT Font = nullptr;
    HWND Owner = nullptr;
};

// The ids of the scrolled box's own controls; its buttons use IDOK and IDCANCEL, so the dialog
// manager sends those ids for Enter and Escape.
constexpr int kReportMessageControlId = 100;
constexpr int kClosingLinesId = 101;
constexpr int kIconId = 102;
// PlaceMessage computes the frame from this style as well, so the box and its measurement agree.
constexpr DWORD kScrolledBoxStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
// Pixels between the box's parts and between the parts and its edges.
constexpr int kBoxMargin = 11;

// The sizes the box's parts take in its font.
struct ScrolledBoxMeasures {
    int Icon = 0;
    Extent Line;
    Extent Closing;
    int ButtonWidth = 0;
    int ButtonHeight = 0;
    int Buttons = 0;
};

ScrolledBoxMeasures MeasureParts(const ScrolledReport& report) {
    ScrolledBoxMeasures measures;
    // The icon is taken as square, SM_CXICON on both sides.
    measures.Icon = GetSystemMetrics(SM_CXICON);
    // Measuring one "X" gives the font's line height, used as a blank line and in the button
    // height.
    measures.Line = TextSize(report.Font, L"X", 100, false);
    measures.Closing = TextSize(report.Font, report.ClosingLines, 0, false);
    const Extent widestCaption = TextSize(report.Font, L"Cancel", 0, false);
    // Buttons are at least 75 by 23 pixels: with "Cancel" 40 pixels wide, 40 plus two margins is
    // 62, so 75 is used.
    measures.ButtonWidth = std::max(75, widestCaption.Width + 2 * kBoxMargin);
    measures.ButtonHeight = std::max(23, measures.Line.Height + 10);
    // OK alone when the report offers no cancel.
    measures.Buttons = report.OkOnly ? 1 : 2;
    return measures;
}

// The message's area: as big as the message where the screen has room,
// otherwise as big as the room, scrolling.
ReportMessageArea PlaceMessage(const ScrolledReport& report, const ScrolledBoxMeasures& measures,
                               const RECT& work) {
    const int scrollBar = GetSystemMetrics(SM_CXVSCROLL);
    constexpr int textSlack = 8;  // the edit's margins around its text
    RECT frame{0, 0, 0, 0};
    // Adjusting an empty rectangle yields the thickness of the frame and title bar alone.
    AdjustWindowRectEx(&frame, kScrolledBoxStyle, FALSE, WS_EX_DLGMODALFRAME);
    // The left margin, the icon, the gap before the text and the right margin.
    const int otherWidth = kBoxMargin + measures.Icon + kBoxMargin + kBoxMargin;
    // Everything but the message: the top margin, a blank line, the closing lines, a margin, the
    // buttons and the bottom margin.
    const int otherHeight = kBoxMargin + measures.Line.Height + measures.Closing.Height + kBoxMargin +
                            measures.ButtonHeight + kBoxMargin;
    return PlaceReportMessage(
        {static_cast<int>(work.right - work.left), static_cast<int>(work.bottom - work.top),
         static_cast<int>(frame.right - frame.left), static_cast<int>(frame.bottom - frame.top),
         otherWidth, otherHeight},
        TextSize(report.Font, report.Message, 0, false).Width + scrollBar + textSlack,
        [&](int width) {
            // For a trial width, the height of the message wrapped inside the edit, where the
            // scroll bar and the margins take their share of that width.
            return TextSize(report.Font, report.Message, width - scrollBar - textSlack, true).Height +
                   textSlack;
        });
}

// Icon, message, closing lines and buttons moved to their places; returns the
// client area's size.
Extent MoveControls(HWND box, const ScrolledBoxMeasures& measures, const ReportMessageArea& area) {
    const int textLeft = kBoxMargin + measures.Icon + kBoxMargin;
    // A blank line's height separates the message from the closing lines.
    const int closingTop = kBoxMargin + area.Height + measures.Line.Height;
    const int buttonsTop = closingTop + measures.Closing.Height + kBoxMargin;
    // The buttons and the gaps between them: two 75-pixel buttons with an 11-pixel gap take 161
    // pixels.
    const int buttonsWidth = measures.Buttons * (measures.ButtonWidth + kBoxMargin) - kBoxMargin;
    // The widest of three rows: icon with message, icon with closing lines, and the button row.
    const int clientWidth =
        std::max({textLeft + area.Width + kBoxMargin, textLeft + measures.Closing.Width + kBoxMargin,
                  kBoxMargin + buttonsWidth + kBoxMargin + kBoxMargin});
    MoveWindow(GetDlgItem(box, kIconId), kBoxMargin, kBoxMargin, measures.Icon, measures.Icon, FALSE);
    MoveWindow(GetDlgItem(box, kReportMessageControlId), textLeft, kBoxMargin, area.Width,
               area.Height, FALSE);
    MoveWindow(GetDlgItem(box, kClosingLinesId), textLeft, closingTop, measures.Closing.Width,
               measures.Closing.Height, FALSE);
    // The buttons in a row at the right, "&OK" first.
    const int okLeft = clientWidth - kBoxMargin - buttonsWidth;
    MoveWindow(GetDlgItem(box, IDOK), okLeft, buttonsTop, measures.ButtonWidth,
               measures.ButtonHeight, FALSE);
    // Cancel is placed even when LayOut has hidden it.
    MoveWindow(GetDlgItem(box, IDCANCEL), okLeft + measures.ButtonWidth + kBoxMargin, buttonsTop,
               measures.ButtonWidth, measures.ButtonHeight, FALSE);
    // The height ends one margin below the buttons.
    return {clientWidth, buttonsTop + measures.ButtonHeight + kBoxMargin};
}

Box BoxOf(const RECT& rectangle) {
    return {rectangle.left, rectangle.top, rectangle.right - rectangle.left,
            rectangle.bottom - rectangle.top};
}

// Centred on the window it reports for (or the work area), and wholly on
// the work area with its frame.
void PlaceReportBox(HWND box, HWND owner, Extent client, const RECT& work) {
    // The box's real style and extended style turn the client size into the outer size.
    RECT outer{0, 0, client.Width, client.Height};
    AdjustWindowRectEx(&outer, GetWindowLongW(box, GWL_STYLE), FALSE,
                       GetWindowLongW(box, GWL_EXSTYLE));
    std::optional<Box> ownerFrame;
    RECT over{};
    // Only a visible owner whose rectangle can be read counts; otherwise PlacedOverOwner gets no
    // owner frame.
    if (owner != nullptr && IsWindowVisible(owner) && GetWindowRect(owner, &over))
        ownerFrame = BoxOf(over);
    const Box placed =
        PlacedOverOwner({outer.right - outer.left, outer.bottom - outer.top}, ownerFrame, BoxOf(work));
    // SWP_NOZORDER and SWP_NOACTIVATE keep the stacking and activation that creating the dialog
    // set.
    SetWindowPos(box, nullptr, placed.Left, placed.Top, placed.Width, placed.Height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void LayOut(HWND box, const ScrolledReport& report) {
    // The fonts are set first because the sizes below are measured in report.Font; FALSE skips
    // redrawing, since the box is not shown yet.
    for (const int id : {kReportMessageControlId, kClosingLinesId, IDOK, IDCANCEL})
        SendDlgItemMessageW(box, id, WM_SETFONT, reinterpret_cast<WPARAM>(report.Font), FALSE);
    // MeasureParts counts a single button in that case, so the row is sized for OK alone.
    if (report.OkOnly) ShowWindow(GetDlgItem(box, IDCANCEL), SW_HIDE);
    // The work area is taken first, because both the message's size and the box's position are
    // bounded by it.
    const RECT work = WorkAreaOf(report.Owner);
    const ScrolledBoxMeasures measures = MeasureParts(report);
    const Extent client = MoveControls(box, measures, PlaceMessage(report, measures, work));
    PlaceReportBox(box, report.Owner, client, work);
}

INT_PTR CALLBACK ScrolledReportProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            // The ScrolledReport passed by ShowScrolledReport, which lives until
            // DialogBoxIndirectParamW returns.
            const auto* report = reinterpret_cast<const ScrolledReport*>(lParam);
            SetWindowTextW(box, report->Caption.c_str());
            // LoadIconW with a null instance gives the shared system error icon.
            SendDlgItemMessageW(box, kIconId, STM_SETICON,
                                reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_ERROR)), 0);
            // A limit of 0 raises the edit's text limit to its largest, so a long message is not
            // cut.
            SendDlgItemMessageW(box, kReportMessageControlId, EM_SETLIMITTEXT, 0, 0);
            SetDlgItemTextW(box, kReportMessageControlId, report->Message.c_str());
            SetDlgItemTextW(box, kClosingLinesId, report->ClosingLines.c_str());
            SetDlgItemTextW(box, IDOK, Wide(kErrorReportOkCaption).c_str());
            SetDlgItemTextW(box, IDCANCEL, Wide(kErrorReportCancelCaption).c_str());
            LayOut(box, *report);
            SetFocus(GetDlgItem(box, IDOK));
            // FALSE tells the dialog manager not to set the focus again, which keeps it on OK.
            return FALSE;  // the focus is set
        }
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                // The button's id becomes DialogBoxIndirectParamW's result; Escape and the close
                // box arrive as IDCANCEL.
                EndDialog(box, LOWORD(wParam));
                return TRUE;
            }
            // Any other command, such as one from the read-only edit, gets the default handling.
            return FALSE;
        default:
            return FALSE;
    }
}

// An in-memory dialog template: the box and its controls, all placed later.
class DialogTemplate {
public:
    // Words of a DLGTEMPLATE and its items: each structure must start on a DWORD boundary, which
    // Align keeps by padding to an even number of words.
    DialogTemplate(DWORD style, int controls) {
        Align();
        DLGTEMPLATE header{};
        header.style = style;
        header.dwExtendedStyle = WS_EX_DLGMODALFRAME;
        // cdit must equal the number of AddControl calls, five in ShowScrolledReport.
        header.cdit = static_cast<WORD>(controls);
        Append(&header, sizeof header);
        words_.push_back(0);  // no menu
        words_.push_back(0);  // the standard dialog class
        // The style has no DS_SETFONT, so no font fields follow the title.
        words_.push_back(0);  // no title: set when it is created
    }
    void AddControl(WORD systemClass, DWORD style, int id) {
        Align();
        DLGITEMTEMPLATE item{};
        item.style = style | WS_CHILD | WS_VISIBLE;
        item.id = static_cast<WORD>(id);
        Append(&item, sizeof item);
        // 0xFFFF followed by a word names a predefined system class by its ordinal instead of by a
        // string.
        words_.push_back(0xFFFF);
        words_.push_back(systemClass);
        words_.push_back(0);  // no text: set when it is created
        words_.push_back(0);  // no creation data
    }
    // Valid while this object lives and no control is added.
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    void Align() {
        if (words_.size() % 2 != 0) words_.push_back(0);
    }
    void Append(const void* data, std::size_t bytes) {
        const auto* words = static_cast<const WORD*>(data);
        // Both header structures have even sizes, so whole words are copied.
        words_.insert(words_.end(), words, words + bytes / sizeof(WORD));
    }
    std::vector<WORD> words_;
};

ErrorReportAnswer ShowScrolledReport(const ScrolledReport& shown) {
    // The ordinals of the predefined button, edit and static classes.
    constexpr WORD button = 0x0080, edit = 0x0081, staticText = 0x0082;
    // Five controls: the icon, the message, the closing lines, OK and Cancel.
    DialogTemplate box(kScrolledBoxStyle, 5);
    box.AddControl(staticText, SS_ICON, kIconId);
    box.AddControl(edit, ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP,
                   kReportMessageControlId);
    box.AddControl(staticText, SS_LEFT | SS_NOPREFIX, kClosingLinesId);
    box.AddControl(button, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, IDOK);
    box.AddControl(button, BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL);
    // The owner is disabled while the box's modal loop runs; the result is the id that EndDialog
    // gave.
    const INT_PTR pressed =
        DialogBoxIndirectParamW(GetModuleHandleW(nullptr), box.Get(), shown.Owner,
                                &ScrolledReportProcedure, reinterpret_cast<LPARAM>(&shown));
    // Cancel for IDCANCEL, and also for -1, when the box could not be created.
    return pressed == IDOK ? ErrorReportAnswer::Ok : ErrorReportAnswer::Cancel;
}

// The task dialog, where the common controls have it; nothing otherwise.
std::optional<ErrorReportAnswer> ShowTaskDialog(HWND owner, const std::wstring& caption,
                                                const std::wstring& text, bool okOnly) {
    const TaskDialogIndirectFunction taskDialog = TaskDialogOfActiveCommonControls();
    // Without a task dialog function, the choice of box is left to the caller.
    if (taskDialog == nullptr) return std::nullopt;
    const std::wstring ok = Wide(kErrorReportOkCaption);
    const std::wstring cancel = Wide(kErrorReportCancelCaption);
    // Custom buttons carry the shared OK and Cancel captions; with OK alone, the common button is
    // used instead.
    const TASKDIALOG_BUTTON buttons[] = {{IDOK, ok.c_str()}, {IDCANCEL, cancel.c_str()}};
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof config;
    config.hwndParent = owner;
    // Escape and the close button then end the dialog with IDCANCEL.
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION;
    config.pszWindowTitle = caption.c_str();
    config.pszMainIcon = TD_ERROR_ICON;
    config.pszContent = text.c_str();
    if (okOnly) {
        config.dwCommonButtons = TDCBF_OK_BUTTON;
    } else {
        config.cButtons = 2;
        config.pButtons = buttons;
    }
    // OK is the default button in both layouts.
    config.nDefaultButton = IDOK;
    int pressed = 0;
    // A failed call is returned as no answer, so the caller falls back here too.
    if (FAILED(taskDialog(&config, &pressed, nullptr, nullptr))) return std::nullopt;
    return pressed == IDOK ? ErrorReportAnswer::Ok : ErrorReportAnswer::Cancel;
}

}  // namespace

ErrorReportAnswer ShowErrorReportBox(HWND owner, const std::string& caption,
                                     const ErrorReport& report) {
    // An OK-only report gets a single button in each kind of box.
    const bool okOnly = report.Kind == ExceptionDialogKind::OkMessageBox;
    const std::wstring wideCaption = Wide(caption);
    const std::wstring wideText = Wide(report.WholeText());
    // Lives until the function returns, so Ctrl+C copies during whichever box is shown.
    const CopyOnCtrlC copy(report);

    HFONT font = CreateMessageFont();
    // Deletes the message font on every return path, after the scrolled box that uses it has
    // closed.
    struct FontOwner {
        HFONT font;
        ~FontOwner() { DeleteObject(font); }
    } fontOwner{font};
    // A report too tall for the task dialog goes to the scrolled box, which gets the message and
    // the closing lines separately, so only the message scrolls.
    if (!FitsTaskDialog(owner, font, wideText))
        return ShowScrolledReport(
            {wideCaption, Wide(report.Message), Wide(report.ClosingLines), okOnly, font, owner});
    // The task dialog comes next; where it is missing or fails, MessageBoxW shows the whole text.
    if (const std::optional<ErrorReportAnswer> answer =
            ShowTaskDialog(owner, wideCaption, wideText, okOnly))
        return *answer;
    const int pressed =
        MessageBoxW(owner, wideText.c_str(), wideCaption.c_str(),
                    (okOnly ? MB_OK : MB_OKCANCEL) | MB_ICONERROR | MB_DEFBUTTON1 | MB_TASKMODAL);
    return pressed == IDOK ? ErrorReportAnswer::Ok : ErrorReportAnswer::Cancel;
}

}  // namespace kalkulacka
