// SPDX-License-Identifier: MIT
// The press as a window runs it: the captions before and after, and the error.

#include "press.h"

#include <gtest/gtest.h>

#include <map>

#include "error_report.h"

using namespace kalkulacka;

namespace {

// The window's entry, choices and captions, with nothing else to it.
class Window : public WindowView {
public:
    Window(std::string entry, int checkedRow, const Captions& captions) {
        shown_["Edit1"] = std::move(entry);
        shown_["Label2"] = captions.Label2;
        shown_["Label3"] = captions.Label3;
        for (const RateRow& row : kRateTable)
            if (row.Order == checkedRow) checked_ = row.ChoiceControl;
    }
    std::string EditText(std::string_view edit) const override { return shown_.at(std::string(edit)); }
    std::string Caption(std::string_view label) const override { return shown_.at(std::string(label)); }
    void SetCaption(std::string_view label, const std::string& caption) override {
        shown_.at(std::string(label)) = caption;
    }
    bool IsChecked(std::string_view radioButton) const override { return checked_ == radioButton; }
    void Check(std::string_view) override {}
    void SetTabStop(std::string_view, bool) override {}
    void Focus(std::string_view) override {}
    void Click(std::string_view) override {}

private:
    std::map<std::string, std::string> shown_;
    std::string_view checked_;
};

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
        Window window(each.Entry, each.CheckedRow, each.Before);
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
