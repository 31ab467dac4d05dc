// SPDX-License-Identifier: MIT
#pragma once
// The 80-bit pattern of a long double, for comparing values bit for bit.

#include <cstdint>
#include <cstring>
#include <ostream>

struct ExtendedBits {
    std::uint16_t SignAndExponent = 0;
    std::uint64_t Mantissa = 0;

    friend bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
    friend std::ostream& operator<<(std::ostream& out, const ExtendedBits& bits) {
        return out << std::hex << "{0x" << bits.SignAndExponent << ", 0x" << bits.Mantissa << "}"
                   << std::dec;
    }
};

inline ExtendedBits BitsOf(long double value) {
    ExtendedBits bits;
    std::memcpy(&bits.Mantissa, &value, 8);
    std::memcpy(&bits.SignAndExponent, reinterpret_cast<const unsigned char*>(&value) + 8, 2);
    return bits;
}
