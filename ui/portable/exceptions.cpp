// SPDX-License-Identifier: MIT
#include "exceptions.h"

namespace kalkulacka {

// Only the class name varies; the sentences around it are fixed text, the same for every class.
std::string FormResourceNotFoundMessage(std::string_view className) {
    return "Form resource " + std::string(className) +
           " not found. For resourceless forms CreateNew constructor must be used. See the "
           "global variable RequireDerivedFormResource.";
}

}  // namespace kalkulacka
