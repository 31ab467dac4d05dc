// SPDX-License-Identifier: MIT
#pragma once
// Bit-exact conversion between BinaryValue and the machine's long double
// (x87 80-bit extended) and double (IEEE 754 binary64).

#include "binary_rounding.h"

namespace kalkulacka {

// The value must be a value of kExtendedFormat.
long double ToLongDouble(const BinaryValue& value);
BinaryValue FromLongDouble(long double value);

// The value must be a value of kDoubleFormat.
double ToDouble(const BinaryValue& value);
BinaryValue FromDouble(double value);

}  // namespace kalkulacka
