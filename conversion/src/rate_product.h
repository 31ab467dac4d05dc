// SPDX-License-Identifier: MIT
#pragma once

#include "extended.h"

namespace kalkulacka {

// The converted value of an amount at one rate.

// amount * rate formed exactly, rounded to the extended format (64-bit
// mantissa) and then to double, each time to nearest with ties to even.
// Infinite when the result is beyond the double range; not-a-number stays.
double RateProduct(double amount, const Extended& rate);

}  // namespace kalkulacka
