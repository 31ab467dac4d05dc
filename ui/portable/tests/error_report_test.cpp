// SPDX-License-Identifier: MIT
// The parts of the error report that do not depend on the window toolkit.

#include "application_title.h"
#include "debug_log.h"
#include "error_report.h"
#include "exceptions.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "conversion.h"
#include "expected_texts.h"
#include "number_text.h"

using namespace kalkulacka;

namespace {

// The stop is added only when the last character is not already one, so an empty message stays
// empty rather than becoming a lone full stop.
TEST(ErrorReport, FullStopIsAppendedOnlyWhereMissing) {
    EXPECT_EQ(WithFullStop("Floating point overflow"), "Floating point overflow.");
    EXPECT_EQ(WithFullStop("Ends with one."), "Ends with one.");
    EXPECT_EQ(WithFullStop(""), "");
}

// The parts each box shows: the message (a NUL in it as the symbol for NUL,
// U+2400) and the closing lines, joined with the platform's line break.
TEST(ErrorReport, PartsOfEachKind) {
    // ExpectedMessage is the message after the full stop and the NUL substitution;
    // ExpectedClosingLines is empty for the bare message box.
    struct Case {
        const char* What;
        ExceptionDialogKind Kind;
        std::string Message;
        std::string_view LineBreak;
        std::string ExpectedMessage;
        std::string ExpectedClosingLines;
    };
    using enum ExceptionDialogKind;
    // The closing block is the OK line and the Cancel line joined by the case's line break, so
    // each case's expectation follows the line break it passes in.
    const std::string closingLf = std::string(kReportOkLine) + "\n" + std::string(kReportCancelLine);
    const std::string closingCrLf =
        std::string(kReportOkLine) + "\r\n" + std::string(kReportCancelLine);
    // The lengths 25 and 3 make std::string keep the NUL and the text after it. In the expected
    // text the 'b' is written as \x62 because a literal b right after \x80 would be read as a
    // further hex digit.
    const Case cases[] = {
        {"OK/Cancel, Windows line breaks", OkCancelDialog, "\"abc\" is an invalid float",
         "\r\n", "\"abc\" is an invalid float.", closingCrLf},
        {"empty message", OkCancelDialog, "", "\n", "", closingLf},
        {"NUL in the entry", OkCancelDialog, std::string("\"a\0b\" is an invalid float", 25),
         "\n", "\"a\xE2\x90\x80\x62\" is an invalid float.", closingLf},
        {"bare message: no closing lines", OkMessageBox, std::string("\"\0\"", 3), "\r\n",
         "\"\xE2\x90\x80\".", ""},
    };
    // The report keeps the kind it was given. For OkMessageBox the whole text is only the message;
    // for the other kind ExpectedReportText joins the message to the closing lines.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.What);
        const ErrorReport report = ComposeErrorReport(each.Kind, each.Message, each.LineBreak);
        EXPECT_EQ(report.Kind, each.Kind);
        EXPECT_EQ(report.Message, each.ExpectedMessage);
        EXPECT_EQ(report.ClosingLines, each.ExpectedClosingLines);
        EXPECT_EQ(report.WholeText(),
                  each.Kind == OkMessageBox
                      ? each.ExpectedMessage
                      : ExpectedReportText(each.ExpectedMessage, each.LineBreak));
    }
}

// Ctrl+C copies what is selected in the message, or else the whole report
// with the platform's line breaks.
TEST(ErrorReport, CtrlCCopiesTheSelectionElseTheWholeReport) {
    // With nothing selected, the copy is the message, a blank line, then the OK and Cancel lines,
    // all joined with \r\n.
    const ErrorReport windows =
        ComposeErrorReport(ExceptionDialogKind::OkCancelDialog, "\"abc\" is an invalid float", "\r\n");
    EXPECT_EQ(windows.CopiedText(""),
              "\"abc\" is an invalid float.\r\n\r\nPress OK to ignore and risk data corruption.\r\n"
              "Press Cancel to kill the program.");
    // A non-empty selection is copied as it stands, with no full stop added.
    EXPECT_EQ(windows.CopiedText("abc"), "abc");
    const ErrorReport bare = ComposeErrorReport(ExceptionDialogKind::OkMessageBox, "Stop", "\n");
    // The bare box has no closing lines, so only the full-stopped message is copied.
    EXPECT_EQ(bare.CopiedText(""), "Stop.");
}

TEST(ErrorReport, StartupFailureNamesTheClass) {
    EXPECT_EQ(FormResourceNotFoundMessage("TKalkulacka"),
              "Form resource TKalkulacka not found. For resourceless forms CreateNew constructor "
              "must be used. See the global variable RequireDerivedFormResource.");
}

// Strips the directory at either separator and only the last extension, as in
// "./my.kalkulacka.exe" giving "my.kalkulacka"; a name without an extension is returned unchanged.
TEST(ErrorReport, TitleIsTheExecutableNameWithoutExtension) {
    EXPECT_EQ(ApplicationTitle("/usr/bin/kalkulacka"), "kalkulacka");
    EXPECT_EQ(ApplicationTitle("C:\\Program Files\\Kalkulacka\\kalkulacka.exe"), "kalkulacka");
    EXPECT_EQ(ApplicationTitle("kalkulacka"), "kalkulacka");
    EXPECT_EQ(ApplicationTitle("./my.kalkulacka.exe"), "my.kalkulacka");
}

// A --debug-log= argument wins over the environment value; a null or empty environment value with
// no option gives no log.
TEST(ErrorReport, DebugLogOptionComesBeforeTheEnvironment) {
    const std::vector<std::string_view> withOption{"kalkulacka", "--debug-log=/tmp/a.log"};
    const std::vector<std::string_view> without{"kalkulacka"};
    EXPECT_EQ(DebugLogPath(withOption, "/tmp/b.log"), "/tmp/a.log");
    EXPECT_EQ(DebugLogPath(without, "/tmp/b.log"), "/tmp/b.log");
    EXPECT_EQ(DebugLogPath(without, nullptr), std::nullopt);
    EXPECT_EQ(DebugLogPath(without, ""), std::nullopt);
}

// The file is removed first so that the appends start from nothing. Each call adds one header line
// and one two-space-indented line per frame; an empty backtrace adds the header line alone.
TEST(ErrorReport, DebugLogGetsOneLinePerErrorAndItsBacktrace) {
    const std::string path = testing::TempDir() + "kalkulacka_error_report_test.log";
    std::remove(path.c_str());
    const std::vector<std::string> backtrace{"frame one", "frame two"};
    AppendHandleExceptionToDebugLog(path, "first", backtrace);
    AppendHandleExceptionToDebugLog(path, "second", {});
    std::ifstream log(path, std::ios::binary);
    std::stringstream contents;
    contents << log.rdbuf();
    EXPECT_EQ(contents.str(),
              "TApplication.HandleException first\n  frame one\n  frame two\n"
              "TApplication.HandleException second\n");
    std::remove(path.c_str());
}

// Runs one conversion for row 1 with default format settings and captures whatever it throws. It
// returns a null pointer if nothing was thrown.
std::exception_ptr ErrorOfPress(std::string_view amount) {
    Captions captions;
    try {
        Convert(amount, 1, FormatSettings{}, captions);
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

TEST(ErrorReport, ReportedMessageOfEachKindOfError) {
    // EAbort maps to no message at all, and anything that is not an exception, such as the int 42,
    // maps to "Unknown error".
    EXPECT_EQ(ReportedMessage(ErrorOfPress("abc")), "\"abc\" is an invalid float");
    EXPECT_EQ(ReportedMessage(ErrorOfPress("1e400")), "Floating point overflow");
    EXPECT_EQ(ReportedMessage(ErrorOfPress("nan")), "Invalid floating point operation");
    EXPECT_EQ(ReportedMessage(std::make_exception_ptr(EAbort("quiet"))), std::nullopt);
    EXPECT_EQ(ReportedMessage(std::make_exception_ptr(42)), "Unknown error");
}

// The entry text can hold a NUL byte; the report shows all of it.
TEST(ErrorReport, ReportedMessageKeepsTextAfterANulByte) {
    // Built by concatenation so the NUL stays inside the string; a plain literal would end at it.
    const std::string amount = std::string("1") + '\0' + "2";
    EXPECT_EQ(ReportedMessage(ErrorOfPress(amount)),
              "\"" + amount + "\" is an invalid float");
}

}  // namespace
