// SPDX-License-Identifier: MIT
// libFuzzer target: the first byte chooses the checked row, the second the
// separators, the rest is the amount text. A press either completes with
// well-formed captions or fails with one of its three errors, leaving the
// captions as the rules allow.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "conversion.h"

using namespace kalkulacka;

namespace {

constexpr std::array<FormatSettings, 5> kSettings{{
    {'.', ','},
    {',', ' '},
    {',', ','},
    {',', '.'},
    {'.', '\0'},
}};
const std::string kBeforeLabel3 = "before";

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int row = data[0] % 6;  // 5: not a row of the table, nothing is checked
    const FormatSettings& settings = kSettings[data[1] % kSettings.size()];
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

    Captions captions{"previous", kBeforeLabel3};
    try {
        Convert(text, row, settings, captions);
    } catch (const EConvertError&) {
        Require(captions.Label2 == "previous" && captions.Label3 == kBeforeLabel3);
        return 0;
    } catch (const EInvalidOp&) {
        Require(captions.Label2 == "previous" && captions.Label3 == kBeforeLabel3);
        return 0;
    } catch (const EOverflow&) {
        // Either the amount itself (nothing written) or the product (the
        // warning caption already written).
        Require(captions.Label3 == kBeforeLabel3);
        return 0;
    }
    Require(captions.Label2 == kNoWarning || captions.Label2 == kNegativeAmountWarning);
    if (row < 1 || row > 4) {
        Require(captions.Label3 == kBeforeLabel3);
        return 0;
    }
    const std::string& result = captions.Label3;
    const std::size_t connector = result.find(kConnector);
    Require(connector != std::string::npos);
    const std::string_view suffix = kRateTable[static_cast<std::size_t>(row - 1)].Suffix;
    Require(result.size() >= suffix.size() &&
            result.compare(result.size() - suffix.size(), suffix.size(), suffix) == 0);
    // Both numbers read back with the separators they were written with.
    const FormatSettings readBack{settings.DecimalSeparator, settings.DecimalSeparator};
    StrToFloat(std::string_view(result).substr(0, connector), readBack);
    const std::size_t valueStart = connector + kConnector.size();
    StrToFloat(
        std::string_view(result).substr(valueStart, result.size() - suffix.size() - valueStart),
        readBack);
    return 0;
}
