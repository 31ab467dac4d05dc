// SPDX-License-Identifier: MIT
// Throughput of the amount parse, the number text and one press, each beside
// the C library's strtold and snprintf("%.16e") on the same inputs, and the
// cost of very long entry texts. Prints figures; it checks nothing.
//
// The time of one iteration is the time of one call: each iteration takes the
// next input of its set, in turn.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "conversion.h"
#include "float_layout.h"
#include "number_text.h"

using namespace kalkulacka;

namespace {

const FormatSettings kSettings{'.', ','};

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
    // Long mantissas, the edges of the double range and deep subnormals.
    "2.2250738585072011e-308",
    "4.9406564584124654e-324",
    "123456789012345678901234567890123456789e-4900",
    "9.99999999999999999999999e4931",
    "1e-4950",
    "0.00000000000000000000000000000000000000000000000000000000000000000000001",
    // Long mantissas at huge and tiny magnitudes.
    "8.765432109876543210987654321e4000",
    "3.1415926535897932384626433832795e2500",
    "2.7182818284590452353602874714e-4000",
    "1.4142135623730950488016887242e-1000",
    // Subnormals of the extended range, and just below its smallest normal.
    "5.5e-4940",
    "1.2345678901234567890123456789e-4935",
    "5.467799297823711903792608900e-4951",
    "3.362103143112093505898157864e-4932",
    // Near the largest extended value and the overflow edge above it.
    "1.189731495357231765021263853e4932",
    "1.1897314953572317650535115891e4932",
};

// Numerals at or within 2^-138 of a halfway point between two extended
// values, which the parse decides in exact arithmetic (from the exact
// cases): huge, tiny and subnormal, two exact ties and one unit beside one.
const std::vector<std::string> kHalfwayAmounts = {
    "3882476473501411639286473004e4861",
    "1939339308660598420556645993e-4950",
    "9655304526422341196352647602e-4965",
    "18446744073709551617",
    "9223372036854775809.5",
    "1001305190992811821012958511e20",
};

// Numbers to write at the far ends of the double range: the largest, the
// smallest normal and subnormal, a subnormal with few digits and one with
// seventeen; large values from just above 2^64 up, one (10^22) an exact
// multiple of the power of ten its digits are taken at.
const std::vector<double> kExtremeValues = {
    1.7976931348623157e308, 2.2250738585072014e-308, 4.9406564584124654e-324,
    1e-310, 2.2250738585072009e-308, 1e300, 1.2345678901234567e-200,
    1.8446744073709552e19, 1e22, 1.2345678901234567e100, 8.838558144479647e256,
};

// Runs call on each input in turn, one input per iteration.
template <typename Input, typename Call>
void EachInTurn(benchmark::State& state, const std::vector<Input>& inputs, Call call) {
    std::size_t next = 0;
    for (auto _ : state) {
        call(inputs[next]);
        if (++next == inputs.size()) next = 0;
    }
}

// The numbers a press writes: the amounts and products of them.
std::vector<double> WrittenValues(const std::vector<std::string>& amounts) {
    std::vector<double> values;
    for (const std::string& amount : amounts) {
        const double value =
            ToDouble(RoundToFormat(FromExtended(StrToFloat(amount, kSettings)), kDoubleFormat));
        values.push_back(value);
        values.push_back(value * 4.318);
        values.push_back(value * 0.89);
    }
    return values;
}

void RegisterMix(const std::string& mix, const std::vector<std::string>& amounts) {
    benchmark::RegisterBenchmark((mix + "/StrToFloat").c_str(), [&amounts](benchmark::State& state) {
        EachInTurn(state, amounts, [](const std::string& amount) {
            benchmark::DoNotOptimize(StrToFloat(amount, kSettings));
        });
    });
    benchmark::RegisterBenchmark((mix + "/strtold").c_str(), [&amounts](benchmark::State& state) {
        EachInTurn(state, amounts, [](const std::string& amount) {
            benchmark::DoNotOptimize(std::strtold(amount.c_str(), nullptr));
        });
    });

    const std::vector<double> values = WrittenValues(amounts);
    benchmark::RegisterBenchmark((mix + "/FloatToStr").c_str(), [values](benchmark::State& state) {
        EachInTurn(state, values, [](double value) {
            benchmark::DoNotOptimize(FloatToStr(value, kSettings));
        });
    });
    benchmark::RegisterBenchmark((mix + "/snprintf_e16").c_str(), [values](benchmark::State& state) {
        char buffer[64];
        EachInTurn(state, values, [&buffer](double value) {
            benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.16e", value));
            benchmark::ClobberMemory();
        });
    });

    // One press per amount, the four currencies in turn.
    benchmark::RegisterBenchmark((mix + "/Convert").c_str(), [&amounts](benchmark::State& state) {
        Captions captions;
        std::size_t next = 0;
        for (auto _ : state) {
            try {
                Convert(amounts[next], static_cast<int>(next % 4) + 1, kSettings, captions);
            } catch (const EOverflow&) {
            }
            benchmark::DoNotOptimize(captions.Label3.data());
            if (++next == amounts.size()) next = 0;
        }
    });
}

// Each amount alone, for the worst case the mix averages away.
void RegisterEachExtreme(const std::vector<std::string>& amounts) {
    for (const std::string& amount : amounts) {
        benchmark::RegisterBenchmark(("extreme_one/StrToFloat/" + amount).c_str(),
                                     [&amount](benchmark::State& state) {
                                         for (auto _ : state)
                                             benchmark::DoNotOptimize(StrToFloat(amount, kSettings));
                                     });
        benchmark::RegisterBenchmark(("extreme_one/strtold/" + amount).c_str(),
                                     [&amount](benchmark::State& state) {
                                         for (auto _ : state)
                                             benchmark::DoNotOptimize(
                                                 std::strtold(amount.c_str(), nullptr));
                                     });
    }
}

// Each far-out value written alone, beside snprintf.
void RegisterEachExtremeValue() {
    for (const double value : kExtremeValues) {
        char name[64];
        std::snprintf(name, sizeof name, "%.17g", value);
        benchmark::RegisterBenchmark((std::string("extreme_one/FloatToStr/") + name).c_str(),
                                     [value](benchmark::State& state) {
                                         for (auto _ : state)
                                             benchmark::DoNotOptimize(FloatToStr(value, kSettings));
                                     });
        benchmark::RegisterBenchmark((std::string("extreme_one/snprintf_e16/") + name).c_str(),
                                     [value](benchmark::State& state) {
                                         char buffer[64];
                                         for (auto _ : state) {
                                             benchmark::DoNotOptimize(
                                                 std::snprintf(buffer, sizeof buffer, "%.16e", value));
                                             benchmark::ClobberMemory();
                                         }
                                     });
    }
}

// Long entry texts, rejected by their length or by a stray character first:
// all digits, spaces round one digit, and digits ending in a thousands
// separator. per_byte is the time of one call divided by the text's length.
void RegisterLongTexts() {
    for (const std::size_t length : {1'024u, 4'096u, 32'767u, 1'000'000u}) {
        std::string digits(length, '7');
        std::string spaces(length, ' ');
        spaces[length / 2] = '7';
        std::string thousands = digits;
        thousands[length - 1] = ',';
        const std::pair<const char*, std::string> texts[] = {
            {"digits", digits}, {"spaces", spaces}, {"thousands", thousands}};
        for (const auto& [kind, text] : texts) {
            const std::string name = "long_text/" + std::string(kind) + "/" + std::to_string(length);
            // An init-capture: clang 14 cannot capture a structured binding.
            benchmark::RegisterBenchmark(name.c_str(), [text = text](benchmark::State& state) {
                for (auto _ : state) {
                    try {
                        benchmark::DoNotOptimize(StrToFloat(text, kSettings));
                    } catch (const EConvertError&) {
                    }
                }
                state.counters["per_byte"] = benchmark::Counter(
                    static_cast<double>(text.size()),
                    benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
            });
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    RegisterMix("typical", kTypicalAmounts);
    RegisterMix("extreme", kExtremeAmounts);
    RegisterEachExtreme(kExtremeAmounts);
    RegisterEachExtreme(kHalfwayAmounts);
    RegisterEachExtremeValue();
    RegisterLongTexts();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
