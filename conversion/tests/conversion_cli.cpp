// SPDX-License-Identifier: MIT
// Reads one request per line from standard input and answers on standard
// output, for the differential test against the exact model:
//   parse <decimal> <thousands> <hex of text>  -> "bits <hex sign and exponent> <hex mantissa>"
//                                                or "error <hex of message>"
//   text <hex of double bits> <decimal>        -> "<number text>"
//   convert <row> <hex of text>                -> "<Label2 hex> <Label3 hex>" or "error <kind>"
// Separators are given as two hex digits.
#include <bit>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

#include "conversion.h"
#include "number_text.h"

using namespace kalkulacka;

namespace {

std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const char byte : bytes) {
        hex.push_back(kDigits[static_cast<unsigned char>(byte) >> 4]);
        hex.push_back(kDigits[static_cast<unsigned char>(byte) & 15]);
    }
    return hex.empty() ? "-" : hex;
}

std::string Parse(std::istringstream& request) {
    std::string decimal, thousands, text;
    request >> decimal >> thousands >> text;
    if (text == "-") text.clear();
    FormatSettings settings{FromHex(decimal)[0], FromHex(thousands)[0]};
    Extended value;
    try {
        value = StrToFloat(FromHex(text), settings);
    } catch (const EConvertError& error) {
        return "error " + ToHex(error.Message());
    }
    std::ostringstream answer;
    answer << "bits " << std::hex << value.SignAndExponent << ' ' << value.Mantissa;
    return answer.str();
}

std::string Text(std::istringstream& request) {
    std::string bits, decimal;
    request >> bits >> decimal;
    const auto value = std::bit_cast<double>(std::uint64_t{std::stoull(bits, nullptr, 16)});
    FormatSettings settings{FromHex(decimal)[0], ','};
    return ToHex(FloatToStr(value, settings));
}

std::string Press(std::istringstream& request) {
    int row = 0;
    std::string text;
    request >> row >> text;
    if (text == "-") text.clear();
    Captions captions{"", ""};
    try {
        Convert(FromHex(text), row, FormatSettings{}, captions);
    } catch (const EConvertError&) {
        return "error convert";
    } catch (const EOverflow&) {
        return "error overflow " + ToHex(captions.Label2);
    } catch (const EInvalidOp&) {
        return "error invalid";
    }
    return ToHex(captions.Label2) + " " + ToHex(captions.Label3);
}

}  // namespace

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream request(line);
        std::string kind;
        request >> kind;
        if (kind == "parse") {
            std::cout << Parse(request) << '\n';
        } else if (kind == "text") {
            std::cout << Text(request) << '\n';
        } else if (kind == "convert") {
            std::cout << Press(request) << '\n';
        } else {
            std::cout << "unknown\n";
        }
    }
    return 0;
}
