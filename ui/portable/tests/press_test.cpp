// SPDX-License-Identifier: MIT
// The press as a window runs it: the captions before and after, and the error.

#include "press.h"

#include <gtest/gtest.h>

#include "error_report.h"
#include "stand_in_toolkit.h"

using namespace kalkulacka;

namespace {

TEST(Press, GivesTheNewCaptionsOrTheError) {
    struct Case {
        const char* Entry;
        int CheckedRow;
        Captions Before;
        Captions After;
        const char* Error;  // the reported message; nullptr when none
    };
    const Case cases[] = {
        {"100", 1, {"Na", ""}, {"Na", "100 \u20AC su 431.8 Zlote"}, nullptr},
        {"100", 0, {"Na", "old"}, {"Na", "old"}, nullptr},  // no choice: no result
        {"-5", 1, {"Na", ""}, {"Zadaj kladne", "-5 \u20AC su -21.59 Zlote"}, nullptr},
        // The warning goes with an amount that is not below zero.
        {"1", 4, {"Zadaj kladne", "x"}, {"Na", "1 \u20AC su 27.021 CZK"}, nullptr},
        // A failed press leaves the captions as they were.
        {"abc", 1, {"Na", "before"}, {"Na", "before"}, "\"abc\" is an invalid float"},
        {"", 2, {"Zadaj kladne", "before"}, {"Zadaj kladne", "before"}, "\"\" is an invalid float"},
        {"1e400", 1, {"Na", "before"}, {"Na", "before"}, "Floating point overflow"},
        {"nan", 3, {"Na", "before"}, {"Na", "before"}, "Invalid floating point operation"},
        // What was written before the failure stays written.
        {"-1e308", 1, {"Na", "before"}, {"Zadaj kladne", "before"}, "Floating point overflow"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.Entry) + " row " + std::to_string(each.CheckedRow));
        const FormDescription description = CalculatorDescription();
        StandInToolkit window(description);
        window.Focus("Edit1");
        window.Type(each.Entry);
        window.SetCaption("Label2", each.Before.Label2);
        window.SetCaption("Label3", each.Before.Label3);
        for (const RateRow& row : kRateTable)
            if (row.Order == each.CheckedRow) window.Check(row.ChoiceControl);
        std::exception_ptr error;
        try {
            Press(window, FormatSettings{'.', ','});
        } catch (...) {
            error = std::current_exception();
        }
        EXPECT_EQ(window.Caption("Label2"), each.After.Label2);
        EXPECT_EQ(window.Caption("Label3"), each.After.Label3);
        if (each.Error == nullptr) {
            EXPECT_EQ(error, nullptr);
        } else {
            ASSERT_NE(error, nullptr);
            EXPECT_EQ(ReportedMessage(error), each.Error);
        }
    }
}

}  // namespace
