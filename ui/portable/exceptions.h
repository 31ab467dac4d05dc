// SPDX-License-Identifier: MIT
#pragma once
// The exceptions the application frame raises and reports.

#include <stdexcept>
#include <string>
#include <string_view>

namespace kalkulacka {

// The silent abort: reported with no message at all.
class EAbort : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raised at start-up when a window class has no stored description.
class EResNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// EResNotFound's message: "Form resource TKalkulacka not found. For
// resourceless forms ..."
std::string FormResourceNotFoundMessage(std::string_view className);

}  // namespace kalkulacka
