// SPDX-License-Identifier: MIT
// libFuzzer target: any bytes read as a stored description give either a
// description holding every declared component or EDescriptionError, never
// another error, a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "form_description.h"
#include "unit1_declaration.h"

using namespace kalkulacka;

namespace {
// A class declaring no components lets more documents through to the end.
constexpr FormDeclaration kUndemanding{"TKalkulacka", {}};

void ReadAs(std::string_view document, const FormDeclaration& declaration) {
    try {
        const FormDescription form = ReadFormDescription(document, declaration);
        for (const DeclaredComponent& declared : declaration.Components) {
            const ComponentDescription* component = form.Find(declared.Name);
            if (component == nullptr || component->Kind != declared.Kind) std::abort();
        }
        if (form.TabOrder().size() > form.Components.size()) std::abort();
    } catch (const EDescriptionError&) {
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view document(reinterpret_cast<const char*>(data), size);
    ReadAs(document, kTKalkulackaDeclaration);
    ReadAs(document, kUndemanding);
    return 0;
}
