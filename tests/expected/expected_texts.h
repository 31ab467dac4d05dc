// SPDX-License-Identifier: MIT
#pragma once
// What the tests expect to read, written once: the lines every error report
// ends with, and the results of pressing Prepocitaj for a set of amounts,
// worked out by hand from the rates (Zlote 4.318, Dolar 1.0893, Libra 0.89,
// CZK 27.021 per euro) and written with "." as the decimal separator.

#include <string>
#include <string_view>

inline constexpr std::string_view kReportOkLine = "Press OK to ignore and risk data corruption.";
inline constexpr std::string_view kReportCancelLine = "Press Cancel to kill the program.";

// The whole text of an error report: the message, which already ends with
// its full stop, an empty line and the two lines about the buttons.
inline std::string ExpectedReportText(std::string_view message, std::string_view lineBreak = "\n") {
    std::string text(message);
    for (const std::string_view part : {lineBreak, lineBreak, kReportOkLine, lineBreak, kReportCancelLine})
        text += part;
    return text;
}

// The rows of the rate table by their order.
inline constexpr int NoChoice = 0;
inline constexpr int Zlote = 1;
inline constexpr int Dolar = 2;
inline constexpr int Libra = 3;
inline constexpr int Czk = 4;

inline constexpr std::string_view NoWarning = "Na";
inline constexpr std::string_view NegativeWarning = "Zadaj kladne";

struct ExpectedPress {
    std::string_view Amount;  // as typed
    int Row;                  // the chosen currency
    std::string_view Result;  // Label3 afterwards
    std::string_view Warning;  // Label2 afterwards
};

inline constexpr ExpectedPress ExpectedPresses[] = {
    {"100", Zlote, "100 € su 431.8 Zlote", NoWarning},
    {"100", Dolar, "100 € su 108.93 Dolarov", NoWarning},
    {"100", Libra, "100 € su 89 Libry", NoWarning},
    {"100", Czk, "100 € su 2702.1 CZK", NoWarning},
    {"1", Zlote, "1 € su 4.318 Zlote", NoWarning},
    {"1", Dolar, "1 € su 1.0893 Dolarov", NoWarning},
    {"1", Libra, "1 € su 0.89 Libry", NoWarning},
    {"1", Czk, "1 € su 27.021 CZK", NoWarning},
    {"7", Libra, "7 € su 6.23 Libry", NoWarning},
    {"12.5", Zlote, "12.5 € su 53.975 Zlote", NoWarning},
    {"1.5", Zlote, "1.5 € su 6.477 Zlote", NoWarning},
    {"12.34", Zlote, "12.34 € su 53.28412 Zlote", NoWarning},
    {"12.34", Czk, "12.34 € su 333.43914 CZK", NoWarning},
    {"0", Zlote, "0 € su 0 Zlote", NoWarning},
    {"-5", Zlote, "-5 € su -21.59 Zlote", NegativeWarning},
    {"-0", Zlote, "0 € su 0 Zlote", NoWarning},
    {"1e-400", Zlote, "0 € su 0 Zlote", NoWarning},
    {"-1e-400", Zlote, "0 € su 0 Zlote", NoWarning},
    {"0.00001", Libra, "0.00001 € su 8.9E-6 Libry", NoWarning},
    {"0.000001", Zlote, "1E-6 € su 4.318E-6 Zlote", NoWarning},
    {"1e15", Zlote, "1E15 € su 4.318E15 Zlote", NoWarning},
    {"1e15", Libra, "1E15 € su 890000000000000 Libry", NoWarning},
    {"123456789", Czk, "123456789 € su 3335925895.569 CZK", NoWarning},
    // Only the chosen row's product is formed, so the others cannot overflow.
    {"1e308", Libra, "1E308 € su 8.9E307 Libry", NoWarning},
    {"inf", Dolar, "+Inf € su +Inf Dolarov", NoWarning},
    {"-inf", Dolar, "-Inf € su -Inf Dolarov", NegativeWarning},
    {"  2.50 ", Czk, "2.5 € su 67.5525 CZK", NoWarning},
};

// The result of the press with that amount and row in ExpectedPresses.
constexpr std::string_view ExpectedResult(std::string_view amount, int row) {
    for (const ExpectedPress& press : ExpectedPresses)
        if (press.Amount == amount && press.Row == row) return press.Result;
    throw "no such press among ExpectedPresses";
}
