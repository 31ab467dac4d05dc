// SPDX-License-Identifier: MIT
#pragma once
// A small XML reader, enough for the window's stored description (Qt
// Designer XML): the elements, their attributes and text, nothing of DTDs or
// namespaces.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kalkulacka {

struct XmlElement {
    std::string Name;
    std::map<std::string, std::string, std::less<>> Attributes;
    std::string Text;  // the character data directly inside, entities decoded
    std::vector<std::unique_ptr<XmlElement>> Children;

    // The first child of that name, or nullptr.
    const XmlElement* Child(std::string_view name) const;
    std::string Attribute(std::string_view name) const;  // "" when absent
};

class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a whole document (UTF-8) and returns its root element; throws
// XmlError on text that is not well-formed.
std::unique_ptr<XmlElement> ReadXml(std::string_view document);

}  // namespace kalkulacka
