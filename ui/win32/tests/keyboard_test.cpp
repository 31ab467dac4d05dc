// SPDX-License-Identifier: MIT
// The Win32 window's keyboard, in the program's own message loop: the tab
// chain before and after a choice, the arrow keys in the radio group, and the
// error report answered with the keyboard. This program carries no manifest,
// so version 6 of the common controls and its task dialog are not active:
// the report is the message box.

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "application.h"
#include "expected_texts.h"
#include "unit1.h"
#include "wide_text.h"
#include "window_text.h"

using namespace kalkulacka;

namespace {

bool IsChecked(HWND radioButton) {
    return SendMessageW(radioButton, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// One step of a keyboard session; the message loop runs between steps, so
// each step sees what the one before it did.
using Step = std::function<void()>;

std::vector<Step>* steps = nullptr;
std::size_t nextStep = 0;
HWND sessionWindow = nullptr;

void CALLBACK TakeNextStep(HWND, UINT, UINT_PTR timer, DWORD) {
    if (nextStep < steps->size()) {
        (*steps)[nextStep++]();
        return;
    }
    KillTimer(nullptr, timer);
    DestroyWindow(sessionWindow);  // ends Run
}

// Runs the steps, one per timer tick, inside Application::Run; returns once
// the last step has been taken and the window closed.
void RunSession(TKalkulacka& window, std::vector<Step> session) {
    steps = &session;
    nextStep = 0;
    sessionWindow = window.Handle();
    SetTimer(nullptr, 0, 20, TakeNextStep);
    Application::Instance().Run(window.Handle());
    EXPECT_EQ(nextStep, session.size()) << "the session ended before its last step";
    steps = nullptr;
}

// A key pressed and released in the control with the focus, with Shift held
// or not. Shift stays as given until the next key.
Step Key(WORD key, bool shift = false) {
    return [key, shift] {
        BYTE state[256];
        GetKeyboardState(state);
        state[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(state);
        HWND focus = GetFocus();
        PostMessageW(focus, WM_KEYDOWN, key, 1);
        PostMessageW(focus, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
    };
}

class KeyboardTest : public testing::Test {
protected:
    void SetUp() override {
        Application::Instance().Initialize(GetModuleHandleW(nullptr));
        window = std::make_unique<TKalkulacka>(GetModuleHandleW(nullptr));
    }

    std::string NameOf(HWND control) const {
        const std::pair<HWND, const char*> names[] = {
            {window->Edit1, "Edit1"},
            {window->Prepocitaj, "Prepocitaj"},
            {window->RadioButton5, "RadioButton5"},
            {window->RadioButton6, "RadioButton6"},
            {window->RadioButton7, "RadioButton7"},
            {window->RadioButton8, "RadioButton8"}};
        for (const auto& [each, name] : names)
            if (each == control) return name;
        return control == nullptr ? "nothing" : "another window";
    }

    // Records the name of the control with the focus.
    Step RecordFocus(std::vector<std::string>& into) {
        return [this, &into] { into.push_back(NameOf(GetFocus())); };
    }

    // Records the focused control and whether it is checked.
    Step RecordChoice(std::vector<std::string>& into) {
        return [this, &into] {
            HWND focus = GetFocus();
            into.push_back(NameOf(focus) + (IsChecked(focus) ? " checked" : ""));
        };
    }

    std::unique_ptr<TKalkulacka> window;
};

// Before a choice the first currency stands for the group; after one, only
// the chosen currency is in the chain, at its place.
TEST_F(KeyboardTest, TabChainBeforeAndAfterAChoice) {
    std::vector<std::string> before, after;
    std::vector<Step> session{RecordFocus(before)};
    for (int step = 0; step < 3; ++step) {
        session.push_back(Key(VK_TAB));
        session.push_back(RecordFocus(before));
    }
    session.push_back([this] { SendMessageW(window->RadioButton7, BM_CLICK, 0, 0); });
    session.push_back([this] { SetFocus(window->Edit1); });
    session.push_back(RecordFocus(after));
    for (int step = 0; step < 3; ++step) {
        session.push_back(Key(VK_TAB));
        session.push_back(RecordFocus(after));
    }
    session.push_back(Key(VK_TAB, true));
    session.push_back(RecordFocus(after));
    session.push_back(Key(VK_TAB, false));
    RunSession(*window, session);

    EXPECT_EQ(before, (std::vector<std::string>{"Edit1", "Prepocitaj", "RadioButton5", "Edit1"}));
    EXPECT_EQ(after, (std::vector<std::string>{"Edit1", "Prepocitaj", "RadioButton7", "Edit1",
                                               "RadioButton7"}));
}

// The arrow keys move the choice through the group in tab order, round the
// ends, checking each currency they reach.
TEST_F(KeyboardTest, ArrowKeysMoveTheChoiceInTheGroup) {
    std::vector<std::string> visited;
    std::vector<Step> session{Key(VK_TAB, true), RecordChoice(visited), Key(VK_SPACE),
                              RecordChoice(visited)};
    for (const WORD key : {VK_DOWN, VK_RIGHT, VK_DOWN, VK_DOWN, VK_UP, VK_LEFT}) {
        session.push_back(Key(key));
        session.push_back(RecordChoice(visited));
    }
    session.push_back([this, &visited] {
        int checked = 0;
        for (HWND choice : {window->RadioButton5, window->RadioButton6, window->RadioButton7,
                            window->RadioButton8})
            checked += IsChecked(choice) ? 1 : 0;
        visited.push_back(std::to_string(checked) + " checked");
    });
    RunSession(*window, session);

    EXPECT_EQ(visited, (std::vector<std::string>{
                           "RadioButton5", "RadioButton5 checked", "RadioButton6 checked",
                           "RadioButton7 checked", "RadioButton8 checked", "RadioButton5 checked",
                           "RadioButton8 checked", "RadioButton7 checked", "1 checked"}));
}

// The report's message box and everything in it.
struct ShownBox {
    std::string caption;
    std::vector<std::string> texts;  // of its child windows, in their order
    bool hasOk = false;
    bool hasCancel = false;
};

BOOL CALLBACK FindReportBox(HWND candidate, LPARAM found) {
    wchar_t className[16] = {};
    GetClassNameW(candidate, className, 16);
    if (IsWindowVisible(candidate) && std::wstring(className) == L"#32770") {
        *reinterpret_cast<HWND*>(found) = candidate;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK RecordChild(HWND child, LPARAM into) {
    auto* shown = reinterpret_cast<ShownBox*>(into);
    if (const std::string text = TextOf(child); !text.empty()) shown->texts.push_back(text);
    shown->hasOk = shown->hasOk || GetDlgCtrlID(child) == IDOK;
    shown->hasCancel = shown->hasCancel || GetDlgCtrlID(child) == IDCANCEL;
    return TRUE;
}

TEST_F(KeyboardTest, ReportIsAMessageBoxAnsweredWithTheKeyboard) {
    ASSERT_EQ(GetProcAddress(LoadLibraryW(L"comctl32.dll"), "TaskDialogIndirect"), nullptr)
        << "task dialogs are at hand: this is not the message box case";
    ShownBox shown;
    bool reportShown = false;
    std::string afterOk;
    const std::vector<Step> session{
        [this] { SetWindowTextW(window->Edit1, L"abc"); },
        [this] { SetFocus(window->Prepocitaj); },
        Key(VK_SPACE),  // the report shows; the steps go on in its own loop
        [&] {
            HWND box = nullptr;
            EnumThreadWindows(GetCurrentThreadId(), FindReportBox, reinterpret_cast<LPARAM>(&box));
            reportShown = box != nullptr;
            if (box == nullptr) return;
            shown.caption = TextOf(box);
            EnumChildWindows(box, RecordChild, reinterpret_cast<LPARAM>(&shown));
            PostMessageW(GetFocus(), WM_KEYDOWN, VK_RETURN, 1);  // the default button: OK
        },
        [&] {
            HWND box = nullptr;
            EnumThreadWindows(GetCurrentThreadId(), FindReportBox, reinterpret_cast<LPARAM>(&box));
            afterOk = (box == nullptr ? "no report, " : "the report still open, ") +
                      NameOf(GetFocus()) + " focused, entry \"" + TextOf(window->Edit1) + "\"";
        }};
    RunSession(*window, session);

    ASSERT_TRUE(reportShown) << "no error report came";
    EXPECT_EQ(shown.caption, "kalkulacka_keyboard_tests");
    std::string text = ExpectedReportText("\"abc\" is an invalid float.", "\r\n");
    bool textShown = false;
    for (const std::string& each : shown.texts) textShown = textShown || each == text;
    EXPECT_TRUE(textShown) << "the report's texts: " << testing::PrintToString(shown.texts);
    EXPECT_TRUE(shown.hasOk);
    EXPECT_TRUE(shown.hasCancel);
    EXPECT_EQ(afterOk, "no report, Prepocitaj focused, entry \"abc\"");
}

// Return with Ctrl held presses nothing, even on the focused button: the
// window reads the modifiers held with the key.
TEST_F(KeyboardTest, ReturnUnderCtrlPressesNothing) {
    std::vector<std::string> results;
    const auto withControl = [](bool held) {
        return [held] {
            BYTE state[256];
            GetKeyboardState(state);
            state[VK_CONTROL] = held ? 0x80 : 0;
            SetKeyboardState(state);
        };
    };
    const Step recordResult = [this, &results] { results.push_back(Utf8(window->Label3->Caption)); };
    const std::vector<Step> session{
        [this] { SetWindowTextW(window->Edit1, L"100"); },
        [this] { SendMessageW(window->RadioButton8, BM_CLICK, 0, 0); },
        [this] { SetFocus(window->Prepocitaj); },
        withControl(true),
        Key(VK_RETURN),
        recordResult,
        withControl(false),
        Key(VK_RETURN),
        recordResult};
    RunSession(*window, session);
    EXPECT_EQ(results, (std::vector<std::string>{"", std::string(ExpectedResult("100", Czk))}));
}

// Back from another window, the focus is where the user left it.
TEST_F(KeyboardTest, FocusComesBackFromAnotherWindow) {
    std::vector<std::string> focused;
    HWND other = nullptr;
    const std::vector<Step> session{
        [this] { SetActiveWindow(window->Handle()); },
        [this] { SetFocus(window->Prepocitaj); },
        [&] {
            other = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50,
                                    nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
            SetActiveWindow(other);
        },
        RecordFocus(focused),
        [this] { SetActiveWindow(window->Handle()); },
        RecordFocus(focused),
        [&] { DestroyWindow(other); }};
    RunSession(*window, session);
    EXPECT_EQ(focused, (std::vector<std::string>{"another window", "Prepocitaj"}));
}

}  // namespace
