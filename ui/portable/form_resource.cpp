// SPDX-License-Identifier: MIT
#include "form_resource.h"

#include "exceptions.h"

namespace kalkulacka {

bool RequireDerivedFormResource = false;

std::string FormResourceName(std::string_view className) {
    std::string name(className);
    for (char& letter : name)
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    return name;
}

FormDescription StoredFormDescription(std::optional<std::string_view> stored,
                                      const FormDeclaration& declaration) {
    if (stored) return ReadFormDescription(*stored, declaration);
    if (RequireDerivedFormResource)
        throw EResNotFound(FormResourceNotFoundMessage(declaration.ClassName));
    FormDescription empty;
    empty.ClassName = declaration.ClassName;
    return empty;
}

}  // namespace kalkulacka
