// Throughput of the amount parse, the number text and one press, each beside
// the C library's strtold and snprintf("%.16e") on the same inputs, and the
// cost of very long entry texts. Prints figures; it checks nothing.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "conversion.h"
#include "number_text.h"

using namespace kalkulacka;

namespace {

using Clock = std::chrono::steady_clock;

// Amounts as people type them into a currency calculator.
const std::vector<std::string> kTypicalAmounts = {
    "100",    "12.34",     "0.5", "-5",    "1e3",     "123456789",  "99.99",  "2500",
    "0.001",  "1234.5678", "7",   "19.90", "1000000", "3.14159265", "42",     "0.01",
    "250.75", "65536",     "15",  "-0.25", "80",      "1999.99",    "5000.5", "0.1",
};

// The far ends of the number range, where exact arithmetic runs long.
const std::vector<std::string> kExtremeAmounts = {
    "1.7976931348623157e308",
    "4.9e-324",
    "12345678901234567890.123456789",
    "2.5e-12",
    "1.18973149535723176502126385303e4932",
    "3.6451995318824746025e-4951",
};

// Nanoseconds per call of work over all inputs, best of a few rounds.
template <typename Work>
double NanosecondsPerCall(std::size_t callsPerRound, Work work) {
    double best = 1e300;
    for (int round = 0; round < 7; ++round) {
        const auto start = Clock::now();
        work();
        const std::chrono::duration<double, std::nano> elapsed = Clock::now() - start;
        best = std::min(best, elapsed.count() / static_cast<double>(callsPerRound));
    }
    return best;
}

volatile long double sinkLong = 0;
volatile std::size_t sinkSize = 0;

void Report(const char* what, double ours, double baseline, const char* baselineName) {
    std::printf("%-28s %9.1f ns   %-22s %9.1f ns   ratio %.2f\n", what, ours, baselineName,
                baseline, ours / baseline);
}

void MeasureMix(const char* title, const std::vector<std::string>& amounts) {
    const FormatSettings settings{'.', ','};
    constexpr int kRepeats = 2000;
    const std::size_t calls = amounts.size() * kRepeats;
    std::printf("%s (%zu amounts):\n", title, amounts.size());

    const double parse = NanosecondsPerCall(calls, [&] {
        for (int i = 0; i < kRepeats; ++i)
            for (const std::string& amount : amounts) sinkLong = StrToFloat(amount, settings);
    });
    const double strtoldTime = NanosecondsPerCall(calls, [&] {
        for (int i = 0; i < kRepeats; ++i)
            for (const std::string& amount : amounts)
                sinkLong = std::strtold(amount.c_str(), nullptr);
    });
    Report("  StrToFloat", parse, strtoldTime, "strtold");

    // The numbers a press writes: the amounts and their products.
    std::vector<double> values;
    for (const std::string& amount : amounts) {
        const double value = static_cast<double>(StrToFloat(amount, settings));
        values.push_back(value);
        values.push_back(value * 4.318);
        values.push_back(value * 0.89);
    }
    const std::size_t formatCalls = values.size() * kRepeats;
    const double format = NanosecondsPerCall(formatCalls, [&] {
        for (int i = 0; i < kRepeats; ++i)
            for (const double value : values) sinkSize = FloatToStr(value, settings).size();
    });
    const double snprintfTime = NanosecondsPerCall(formatCalls, [&] {
        char buffer[64];
        for (int i = 0; i < kRepeats; ++i)
            for (const double value : values)
                sinkSize =
                    static_cast<std::size_t>(std::snprintf(buffer, sizeof buffer, "%.16e", value));
    });
    Report("  FloatToStr", format, snprintfTime, "snprintf(\"%.16e\")");

    const double press = NanosecondsPerCall(calls, [&] {
        Captions captions;
        for (int i = 0; i < kRepeats; ++i)
            for (std::size_t k = 0; k < amounts.size(); ++k) {
                try {
                    Convert(amounts[k], static_cast<int>(k % 4) + 1, settings, captions);
                } catch (const EOverflow&) {
                }
                sinkSize = captions.Label3.size();
            }
    });
    std::printf("  %-26s %9.1f ns   (%.3f us per press)\n\n", "Convert", press, press / 1000.0);
}

}  // namespace

int main() {
    const FormatSettings settings{'.', ','};
    MeasureMix("typical amounts", kTypicalAmounts);
    MeasureMix("extreme amounts", kExtremeAmounts);

    // Long entry texts: rejected by length, or by a stray character first.
    std::printf("long entry texts (ns per call, and ns per byte):\n");
    for (const std::size_t length : {1'024u, 4'096u, 32'767u, 1'000'000u}) {
        std::string digits(length, '7');
        std::string spaced(length, ' ');
        spaced[length / 2] = '7';
        std::string separator = digits;
        separator[length - 1] = ',';
        const std::pair<const char*, const std::string*> texts[] = {
            {"digits", &digits}, {"spaces", &spaced}, {"thousands", &separator}};
        for (const auto& entry : texts) {
            const std::string& text = *entry.second;
            const char* name = entry.first;
            const double time = NanosecondsPerCall(20, [&] {
                for (int i = 0; i < 20; ++i) {
                    try {
                        sinkLong = StrToFloat(text, settings);
                    } catch (const EConvertError&) {
                    }
                }
            });
            std::printf("  %8zu bytes of %-9s %12.0f ns  %6.2f ns/byte\n", length, name, time,
                        time / static_cast<double>(length));
        }
    }

    return 0;
}
