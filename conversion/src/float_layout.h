// SPDX-License-Identifier: MIT
#pragma once
// Bit-exact conversion between BinaryValue and the two formats' fields:
// Extended, and double (IEEE 754 binary64) built from its 64 bits.

#include "binary_rounding.h"
#include "extended.h"

namespace kalkulacka {

// The value must be a value of kExtendedFormat.
Extended ToExtended(const BinaryValue& value);
BinaryValue FromExtended(const Extended& value);

// The value must be a value of kDoubleFormat.
double ToDouble(const BinaryValue& value);
BinaryValue FromDouble(double value);

}  // namespace kalkulacka
