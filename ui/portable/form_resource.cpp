// SPDX-License-Identifier: MIT
#include "form_resource.h"

#include "exceptions.h"

namespace kalkulacka {

// Read by StoredFormDescription only when no stored document is given; it starts false, so by
// default a class without a document gets an empty window rather than an error.
bool RequireDerivedFormResource = false;

namespace {
// Upper-cases ASCII letters only and leaves every other byte as it is, including each byte of a
// non-ASCII UTF-8 letter, so the result never depends on the locale.
char InCapitals(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}
}  // namespace

std::string FormResourceName(std::string_view className) {
    std::string name;
    for (const char letter : className) name += InCapitals(letter);
    return name;
}

std::string PictureResourceName(std::string_view picturePath) {
    const auto slash = picturePath.find_last_of('/');
    // Keeps only what follows the last '/': ":/images/background.jpg" becomes "background.jpg",
    // which the loop turns into BACKGROUND_JPG; a path with no slash is used whole.
    if (slash != std::string_view::npos) picturePath.remove_prefix(slash + 1);
    std::string name;
    for (const char letter : picturePath)
        name += letter == '.' ? '_' : InCapitals(letter);
    return name;
}

FormDescription StoredFormDescription(std::optional<std::string_view> stored,
                                      const FormDeclaration& declaration) {
    // A stored document is read whatever RequireDerivedFormResource says; the flag is checked only
    // when the document is absent.
    if (stored) return ReadFormDescription(*stored, declaration);
    if (RequireDerivedFormResource)
        throw EResNotFound(FormResourceNotFoundMessage(declaration.ClassName));
    FormDescription empty;
    empty.ClassName = declaration.ClassName;
    return empty;
}

}  // namespace kalkulacka
