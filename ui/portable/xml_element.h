// SPDX-License-Identifier: MIT
#pragma once
// A small XML reader, enough for the window's stored description (Qt
// Designer XML): the elements, their attributes and text, nothing of DTDs or
// namespaces.
//
// It reads in one pass and allocates a few blocks per document:
// names and undecoded text are views of the document itself, so a read
// document must outlive what was read from it.

#include <cstddef>
#include <iterator>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace kalkulacka {

struct XmlAttribute {
    std::string_view Name;
    std::string_view Value;  // entities decoded
};

struct XmlElement;

// An element's children in document order, linked through each child.
class XmlChildren {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = const XmlElement*;
        using difference_type = std::ptrdiff_t;
        using pointer = const XmlElement* const*;
        using reference = const XmlElement*;

        Iterator() = default;
        explicit Iterator(const XmlElement* element) : element_(element) {}
        const XmlElement* operator*() const { return element_; }
        Iterator& operator++();
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator&) const = default;

    private:
        const XmlElement* element_ = nullptr;
    };

    Iterator begin() const { return Iterator(first_); }
    Iterator end() const { return Iterator(); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const XmlElement* front() const { return first_; }

private:
    friend class XmlReader;
    XmlElement* first_ = nullptr;
    XmlElement* last_ = nullptr;
    std::size_t size_ = 0;
};

struct XmlElement {
    std::string_view Name;
    std::span<const XmlAttribute> Attributes;  // each name once: the last stored value
    std::string_view Text;  // the character data directly inside, entities decoded
    XmlChildren Children;
    const XmlElement* NextSibling = nullptr;

    // The first child of that name, or nullptr.
    const XmlElement* Child(std::string_view name) const;
    std::string_view Attribute(std::string_view name) const;  // "" when absent
};

inline XmlChildren::Iterator& XmlChildren::Iterator::operator++() {
    element_ = element_->NextSibling;
    return *this;
}

// A read document: its root element and the storage of every element,
// attribute and decoded text, which view the document's own text.
class XmlDocument {
public:
    const XmlElement& Root() const { return *root_; }
    const XmlElement* operator->() const { return root_; }

private:
    friend class XmlReader;
    const XmlElement* root_ = nullptr;
    // Blocks that never move once allocated, so elements can point at one
    // another and at their attributes.
    std::vector<std::unique_ptr<XmlElement[]>> elementBlocks_;
    std::vector<std::unique_ptr<XmlAttribute[]>> attributeBlocks_;
    std::unique_ptr<char[]> decoded_;  // text that differs from the document's bytes
};

class EXmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a whole document (UTF-8) and returns its root element; throws
// EXmlError on text that is not well-formed. The result views the document.
XmlDocument ReadXml(std::string_view document);

}  // namespace kalkulacka
