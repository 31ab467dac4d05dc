// SPDX-License-Identifier: MIT
#include "xml_element.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace kalkulacka {

const XmlElement* XmlElement::Child(std::string_view name) const {
    for (const XmlElement* child : Children) {
        if (child->Name == name) return child;
    }
    return nullptr;
}

std::string_view XmlElement::Attribute(std::string_view name) const {
    for (const XmlAttribute& attribute : Attributes) {
        if (attribute.Name == name) return attribute.Value;
    }
    return {};
}

namespace {

void AppendUtf8(std::string& text, std::uint32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The bytes that end a name: space, "=", ">", "/", "<" and the quotes.
constexpr std::array<bool, 256> kEndsName = [] {
    std::array<bool, 256> ends{};
    for (const unsigned char c : std::string_view(" \t\r\n=>/<\"'")) ends[c] = true;
    return ends;
}();

// The bytes where a run of character data may end: "<", "&" and the quotes.
constexpr std::array<bool, 256> kMayEndText = [] {
    std::array<bool, 256> ends{};
    for (const unsigned char c : std::string_view("<&\"'")) ends[c] = true;
    return ends;
}();

}  // namespace

class XmlReader {
    // Bounds the recursion: no description nests anywhere near this deep.
    static constexpr int kDeepestNesting = 64;

public:
    explicit XmlReader(std::string_view document) : text_(document) {}

    XmlDocument Document() {
        SkipMisc();
        result_.root_ = &Element();
        SkipMisc();
        if (position_ != text_.size()) Fail("text after the root element");
        return std::move(result_);
    }

private:
    // what, then the text it concerns and a closing. The message is built by
    // appending: GCC 12 warns, wrongly, of overlapping copies (-Wrestrict) in
    // "literal" + std::string(...) once inlined.
    [[noreturn]] void Fail(std::string_view what, std::string_view concerning = {},
                           std::string_view closing = {}) const {
        std::string message("XML: ");
        message.append(what).append(concerning).append(closing);
        message.append(" at byte ").append(std::to_string(position_));
        throw EXmlError(message);
    }

    bool StartsWith(std::string_view prefix) const {
        // Most looks fail at the first byte: that is tested before the rest.
        return text_.size() - position_ >= prefix.size() && text_[position_] == prefix.front() &&
               std::memcmp(text_.data() + position_, prefix.data(), prefix.size()) == 0;
    }

    void Expect(std::string_view prefix) {
        if (!StartsWith(prefix)) Fail("expected \"", prefix, "\"");
        position_ += prefix.size();
    }

    void SkipPast(std::string_view end) {
        const auto found = text_.find(end, position_);
        if (found == std::string_view::npos) Fail("missing \"", end, "\"");
        position_ = found + end.size();
    }

    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    // The byte loops below keep the position in a local: the bytes they read
    // are chars, which may alias any member, so a member would be stored back
    // at every step.
    void SkipSpace() {
        std::size_t at = position_;
        while (at < text_.size() && IsSpace(text_[at])) ++at;
        position_ = at;
    }

    // Spaces, comments, processing instructions and a document type.
    void SkipMisc() {
        for (;;) {
            SkipSpace();
            if (StartsWith("<?")) {
                SkipPast("?>");
            } else if (StartsWith("<!--")) {
                SkipPast("-->");
            } else if (StartsWith("<!DOCTYPE")) {
                SkipPast(">");
            } else {
                return;
            }
        }
    }

    std::string_view Name() {
        const auto start = position_;
        std::size_t at = start;
        while (at < text_.size() && !kEndsName[static_cast<unsigned char>(text_[at])]) ++at;
        position_ = at;
        if (position_ == start) Fail("expected a name");
        return text_.substr(start, position_ - start);
    }

    // Reads the name of an end tag, true when it is `name`. The usual match
    // is one comparison; anything else is read as Name reads it, for the same
    // error at the same byte.
    bool EndName(std::string_view name) {
        const std::size_t after = position_ + name.size();
        if (StartsWith(name) && (after == text_.size() || kEndsName[static_cast<unsigned char>(text_[after])])) {
            position_ = after;
            return true;
        }
        return Name() == name;
    }

    // The end of the plain run from the position: the next `end` or "&", or
    // the document's end.
    std::size_t PlainRunEnd(char end) const {
        std::size_t at = position_;
        for (;;) {
            while (at < text_.size() && !kMayEndText[static_cast<unsigned char>(text_[at])]) ++at;
            if (at == text_.size() || text_[at] == end || text_[at] == '&') return at;
            ++at;  // a quote in text, or "<" or the other quote in a value
        }
    }

    // Character data up to the next `end` ("<", or the quote ending an
    // attribute). Most runs hold no reference: they are returned as views of
    // the document. A run with one is decoded into `decoded` (cleared first),
    // and the view is of that.
    std::string_view CharacterData(char end, std::string& decoded) {
        const std::size_t start = position_;
        position_ = PlainRunEnd(end);
        if (position_ == text_.size() || text_[position_] != '&') return text_.substr(start, position_ - start);
        decoded.assign(text_.substr(start, position_ - start));
        // A reference may run past `end` (to its ";"), so the end is looked
        // for afresh after each one, as a byte-by-byte reading would.
        while (position_ < text_.size() && text_[position_] != end) {
            if (text_[position_] == '&') {
                Entity(decoded);
            } else {
                const std::size_t run = position_;
                position_ = PlainRunEnd(end);
                decoded.append(text_.substr(run, position_ - run));
            }
        }
        return decoded;
    }

    void Entity(std::string& decoded) {
        const auto end = text_.find(';', position_);
        if (end == std::string_view::npos || end - position_ > 12) Fail("bad entity");
        const std::string_view name = text_.substr(position_ + 1, end - position_ - 1);
        position_ = end + 1;
        if (name == "amp") return decoded.push_back('&');
        if (name == "lt") return decoded.push_back('<');
        if (name == "gt") return decoded.push_back('>');
        if (name == "quot") return decoded.push_back('"');
        if (name == "apos") return decoded.push_back('\'');
        if (name.size() >= 2 && name[0] == '#') {
            const bool hexadecimal = name[1] == 'x';
            std::uint32_t code = 0;
            for (const char c : name.substr(hexadecimal ? 2 : 1)) {
                int digit = -1;
                if (c >= '0' && c <= '9') digit = c - '0';
                else if (hexadecimal && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
                else if (hexadecimal && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
                if (digit < 0 || code > 0x10FFFF) Fail("bad character reference");
                code = code * (hexadecimal ? 16 : 10) + static_cast<std::uint32_t>(digit);
            }
            if (code == 0 || code > 0x10FFFF) Fail("bad character reference");
            return AppendUtf8(decoded, code);
        }
        Fail("unknown entity");
    }

    // Keeps decoded text for the document's lifetime. Each byte of the
    // document is the character data of at most one element or attribute,
    // and decoding never lengthens text, so one block the document's size
    // holds it all.
    std::string_view Keep(std::string_view text) {
        if (!result_.decoded_) result_.decoded_ = std::make_unique_for_overwrite<char[]>(text_.size());
        assert(kept_ + text.size() <= text_.size());
        char* const kept = result_.decoded_.get() + kept_;
        std::memcpy(kept, text.data(), text.size());
        kept_ += text.size();
        return {kept, text.size()};
    }

    XmlElement& Element() {
        if (depth_ == kDeepestNesting) Fail("elements nested too deeply");
        struct Nesting {
            int& depth;
            ~Nesting() { --depth; }
        } nesting{++depth_};
        Expect("<");
        XmlElement& element = NewElement();
        element.Name = Name();
        const bool hasContent = StartTagAttributes();
        element.Attributes = KeepAttributes();
        if (hasContent) Content(element);
        return element;
    }

    // The attributes of a start tag, up to its end. Returns false for an
    // empty-element tag ("/>"), which has no content and no end tag.
    bool StartTagAttributes() {
        attributes_.clear();
        for (;;) {
            SkipSpace();
            if (StartsWith("/>")) {
                position_ += 2;
                return false;
            }
            if (StartsWith(">")) {
                ++position_;
                return true;
            }
            Attribute();
        }
    }

    void Attribute() {
        const std::string_view name = Name();
        SkipSpace();
        Expect("=");
        SkipSpace();
        if (position_ >= text_.size() || (text_[position_] != '"' && text_[position_] != '\''))
            Fail("expected a quoted value");
        const char quote = text_[position_++];
        std::string_view value = CharacterData(quote, scratch_);
        Expect(std::string_view(&quote, 1));
        if (value.data() == scratch_.data()) value = Keep(value);
        AddAttribute(name, value);
    }

    // Character data, CDATA sections and child elements up to the end tag;
    // comments and processing instructions are skipped.
    void Content(XmlElement& element) {
        // The text is a view of the document while it is one plain run, as
        // in nearly every element; otherwise it is composed in the block of
        // this depth, which keeps its capacity from element to element.
        std::string& composed = composing_[static_cast<std::size_t>(depth_ - 1)];
        bool isComposed = false;
        const auto add = [&](std::string_view run) {
            if (run.empty()) return;
            if (!isComposed && element.Text.empty() && run.data() != scratch_.data()) {
                element.Text = run;
                return;
            }
            if (!isComposed) composed.assign(element.Text);
            isComposed = true;
            composed.append(run);
        };
        for (;;) {
            add(CharacterData('<', scratch_));
            if (position_ >= text_.size()) Fail("unclosed element ", element.Name);
            if (StartsWith("</")) {
                EndTag(element.Name);
                if (isComposed) element.Text = Keep(composed);
                return;
            }
            if (StartsWith("<!--")) {
                SkipPast("-->");
            } else if (StartsWith("<![CDATA[")) {
                add(CdataSection());
            } else if (StartsWith("<?")) {
                SkipPast("?>");
            } else {
                AppendChild(element.Children, Element());
            }
        }
    }

    void EndTag(std::string_view name) {
        position_ += 2;
        if (!EndName(name)) Fail("mismatched end of ", name);
        SkipSpace();
        Expect(">");
    }

    std::string_view CdataSection() {
        position_ += 9;
        const auto end = text_.find("]]>", position_);
        if (end == std::string_view::npos) Fail("unclosed CDATA");
        const std::string_view data = text_.substr(position_, end - position_);
        position_ = end + 3;
        return data;
    }

    static void AppendChild(XmlChildren& children, XmlElement& child) {
        if (children.last_ == nullptr) {
            children.first_ = &child;
        } else {
            children.last_->NextSibling = &child;
        }
        children.last_ = &child;
        ++children.size_;
    }

    // Blocks double from 16 elements to 256: a small document takes little,
    // a large one few blocks.
    XmlElement& NewElement() {
        if (elementsLeft_ == 0) {
            elementBlockSize_ = std::min<std::size_t>(256, elementBlockSize_ * 2);
            result_.elementBlocks_.push_back(std::make_unique<XmlElement[]>(elementBlockSize_));
            elementsLeft_ = elementBlockSize_;
        }
        return result_.elementBlocks_.back()[elementBlockSize_ - elementsLeft_--];
    }

    // A name stored twice keeps one entry, holding the last value.
    void AddAttribute(std::string_view name, std::string_view value) {
        for (XmlAttribute& attribute : attributes_) {
            if (attribute.Name == name) {
                attribute.Value = value;
                return;
            }
        }
        attributes_.push_back({name, value});
    }

    // Moves the element's attributes into a block of the document.
    std::span<const XmlAttribute> KeepAttributes() {
        if (attributes_.empty()) return {};
        if (attributesLeft_ < attributes_.size()) {
            // Blocks double from 16 attributes to 256, as element blocks do.
            attributeBlockSize_ = std::min<std::size_t>(256, attributeBlockSize_ * 2);
            const std::size_t size = std::max(attributeBlockSize_, attributes_.size());
            result_.attributeBlocks_.push_back(std::make_unique<XmlAttribute[]>(size));
            nextAttribute_ = result_.attributeBlocks_.back().get();
            attributesLeft_ = size;
        }
        XmlAttribute* const kept = nextAttribute_;
        std::copy(attributes_.begin(), attributes_.end(), kept);
        nextAttribute_ += attributes_.size();
        attributesLeft_ -= attributes_.size();
        return {kept, attributes_.size()};
    }

    std::string_view text_;
    std::size_t position_ = 0;
    int depth_ = 0;
    XmlDocument result_;
    std::size_t kept_ = 0;  // bytes of decoded text kept so far
    std::string scratch_;   // the last run that held a reference
    std::size_t elementBlockSize_ = 8;  // of the last element block
    std::size_t elementsLeft_ = 0;      // in the last element block
    std::vector<XmlAttribute> attributes_;  // of the element being read
    XmlAttribute* nextAttribute_ = nullptr;
    std::size_t attributeBlockSize_ = 8;  // of the last attribute block, at least
    std::size_t attributesLeft_ = 0;  // in the last attribute block
    std::array<std::string, kDeepestNesting> composing_;  // an element's text, at each depth
};

XmlDocument ReadXml(std::string_view document) {
    return XmlReader(document).Document();
}

}  // namespace kalkulacka
