// SPDX-License-Identifier: MIT
// The report of an escaped error and of a failed start-up, with a platform
// that records the boxes it is asked to show and answers as told.

#include "report_policy.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "error_report.h"
#include "exceptions.h"
#include "expected_texts.h"
#include "number_text.h"
#include "stand_in_toolkit.h"

using namespace kalkulacka;

namespace {

// Builds the same error that pressing with "abc" in the entry produces, without running a
// conversion.
std::exception_ptr ConversionError() {
    return std::make_exception_ptr(EConvertError("\"abc\" is an invalid float"));
}

// Built once from the message with its full stop, for the cases that expect the OK/Cancel box for
// "abc".
const std::string kAbcReport = ExpectedReportText("\"abc\" is an invalid float.");

// Errors the user may go on after: what the box showed, if anything.
TEST(ReportPolicy, GoesOnAfter) {
    // Expected lists the boxes in the order they were shown; an empty list means nothing was
    // shown.
    struct Case {
        const char* What;
        std::exception_ptr Error;
        ExceptionDialogKind Kind;
        ReportAnswer Answer;
        std::vector<ShownBox> Expected;
    };
    using enum ExceptionDialogKind;
    // The abort shows nothing, even with Cancel as the answer. "Stop." keeps its single full stop.
    // Cancel on the bare message box still goes on, and that box shows no closing lines.
    const Case cases[] = {
        {"silent abort", std::make_exception_ptr(EAbort("quiet")), OkCancelDialog,
         ReportAnswer::Cancel, {}},
        {"OK", ConversionError(), OkCancelDialog, ReportAnswer::Ok,
         {{OkCancelDialog, "kalkulacka", kAbcReport}}},
        {"full stop kept", std::make_exception_ptr(std::runtime_error("Stop.")), OkCancelDialog,
         ReportAnswer::Ok,
         {{OkCancelDialog, "kalkulacka",
           ExpectedReportText("Stop.")}}},
        {"bare message box never ends", ConversionError(), OkMessageBox, ReportAnswer::Cancel,
         {{OkMessageBox, "kalkulacka", "\"abc\" is an invalid float."}}},
        {"a NUL typed in the entry shown as the symbol for NUL",
         std::make_exception_ptr(EConvertError(std::string("\"a\0\" is an invalid float", 24))),
         OkCancelDialog, ReportAnswer::Ok,
         {{OkCancelDialog, "kalkulacka",
           ExpectedReportText("\"a\xE2\x90\x80\" is an invalid float.")}}},
    };
    // A fresh platform and policy per case, so Shown starts empty and no state passes between
    // cases.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.What);
        StandInReports platform;
        platform.Answer = each.Answer;
        // No debug log path is given, and the boxes join their lines with "\n".
        ErrorReportPolicy policy(platform, "kalkulacka", std::nullopt, "\n");
        policy.ExceptionDialog = each.Kind;
        policy.HandleException(each.Error);
        // ASSERT before the indexed comparisons, so a short Shown list is never read past its end.
        ASSERT_EQ(platform.Shown.size(), each.Expected.size());
        for (std::size_t index = 0; index < each.Expected.size(); ++index) {
            EXPECT_EQ(platform.Shown[index].Kind, each.Expected[index].Kind);
            EXPECT_EQ(platform.Shown[index].Caption, each.Expected[index].Caption);
            EXPECT_EQ(platform.Shown[index].Text, each.Expected[index].Text);
        }
    }
}

// Errors that end the process: with which code (the specified ones, 0 and
// 217, written out), after how many boxes.
TEST(ReportPolicyDeathTest, Ends) {
    // Run acts on a platform and policy created inside the death-test child. Boxes appears only in
    // the text expected on standard error.
    struct Case {
        const char* What;
        std::function<void(StandInReports&, ErrorReportPolicy&)> Run;
        int ExitCode;
        const char* Boxes;
    };
    const Case cases[] = {
        {"Cancel (also Esc and closing the box)",
         [](StandInReports& platform, ErrorReportPolicy& policy) {
             platform.Answer = ReportAnswer::Cancel;
             policy.HandleException(ConversionError());
         },
         0, "1"},
        {"a second error while the report is shown",
         [](StandInReports& platform, ErrorReportPolicy& policy) {
             // The hook clears itself before reporting the second error, so showing a further box
             // cannot run it again. The second error then ends the process with 0 after the one
             // box.
             platform.WhileShown = [&] {
                 platform.WhileShown = nullptr;
                 policy.HandleException(std::make_exception_ptr(std::runtime_error("second")));
             };
             policy.HandleException(ConversionError());
         },
         0, "1"},
        {"a failed start-up, OK",
         [](StandInReports& platform, ErrorReportPolicy& policy) {
             // A failed start-up ends with 217 whatever the answer, and the silent abort below
             // does so without showing a box.
             platform.Answer = ReportAnswer::Ok;
             policy.StartupFailed(std::make_exception_ptr(
                 EResNotFound(FormResourceNotFoundMessage("TKalkulacka"))));
         },
         217, "1"},
        {"a failed start-up, Cancel",
         [](StandInReports& platform, ErrorReportPolicy& policy) {
             platform.Answer = ReportAnswer::Cancel;
             policy.StartupFailed(ConversionError());
         },
         217, "1"},
        {"a silent abort at start-up",
         [](StandInReports&, ErrorReportPolicy& policy) {
             policy.StartupFailed(std::make_exception_ptr(EAbort("quiet")));
         },
         217, "0"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.What);
        // The block runs in a child process. If Run returns, "went on" is printed and the child
        // exits with 99, a code no case expects, so that case fails. The last argument is a
        // regular expression matched against the child's standard error.
        EXPECT_EXIT(
            {
                StandInReports platform;
                ErrorReportPolicy policy(platform, "kalkulacka", std::nullopt, "\n");
                each.Run(platform, policy);
                std::fprintf(stderr, "went on\n");
                std::_Exit(99);
            },
            testing::ExitedWithCode(each.ExitCode),
            std::string("ended with ") + std::to_string(each.ExitCode) + " after " + each.Boxes +
                " boxes");
    }
}

TEST(ReportPolicy, WritesTheDebugLogBeforeTheBox) {
    const std::string path = testing::TempDir() + "kalkulacka_report_policy_test.log";
    // Removed first, so the log read while the box is shown holds only what this test wrote.
    std::remove(path.c_str());
    StandInReports platform;
    std::string logWhileShown;
    // Runs while the box is up, so it captures what the log held before the box was shown.
    platform.WhileShown = [&] {
        std::ifstream log(path, std::ios::binary);
        std::stringstream contents;
        contents << log.rdbuf();
        logWhileShown = contents.str();
    };
    // The log path is given here. The "\r\n" applies to the box text, while the log lines still
    // end in "\n".
    ErrorReportPolicy policy(platform, "kalkulacka", path, "\r\n");
    policy.HandleException(ConversionError());
    // The abort is neither shown nor logged, so only one box is recorded and the hook's reading
    // comes from the first error alone.
    policy.HandleException(std::make_exception_ptr(EAbort("quiet")));  // not logged
    EXPECT_EQ(logWhileShown,
              "TApplication.HandleException \"abc\" is an invalid float\n  frame one\n  frame two\n");
    ASSERT_EQ(platform.Shown.size(), 1u);
    EXPECT_EQ(platform.Shown[0].Text,
              ExpectedReportText("\"abc\" is an invalid float.", "\r\n"));
    std::remove(path.c_str());
}

}  // namespace
