// SPDX-License-Identifier: MIT
#include "xml_element.h"

#include <cstdint>

namespace kalkulacka {

const XmlElement* XmlElement::Child(std::string_view name) const {
    for (const auto& child : Children) {
        if (child->Name == name) return child.get();
    }
    return nullptr;
}

std::string XmlElement::Attribute(std::string_view name) const {
    const auto found = Attributes.find(name);
    return found == Attributes.end() ? std::string() : found->second;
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

class Reader {
public:
    explicit Reader(std::string_view document) : text_(document) {}

    std::unique_ptr<XmlElement> Document() {
        SkipMisc();
        auto root = Element();
        SkipMisc();
        if (position_ != text_.size()) Fail("text after the root element");
        return root;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw XmlError("XML: " + what + " at byte " + std::to_string(position_));
    }

    bool StartsWith(std::string_view prefix) const {
        return text_.substr(position_).starts_with(prefix);
    }

    void Expect(std::string_view prefix) {
        if (!StartsWith(prefix)) Fail("expected \"" + std::string(prefix) + "\"");
        position_ += prefix.size();
    }

    void SkipPast(std::string_view end) {
        const auto found = text_.find(end, position_);
        if (found == std::string_view::npos) Fail("missing \"" + std::string(end) + "\"");
        position_ = found + end.size();
    }

    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    void SkipSpace() {
        while (position_ < text_.size() && IsSpace(text_[position_])) ++position_;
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

    std::string Name() {
        const auto start = position_;
        while (position_ < text_.size()) {
            const char c = text_[position_];
            if (IsSpace(c) || c == '=' || c == '>' || c == '/' || c == '<' || c == '"' || c == '\'')
                break;
            ++position_;
        }
        if (position_ == start) Fail("expected a name");
        return std::string(text_.substr(start, position_ - start));
    }

    // Character data up to the next "<" (or the quote ending an attribute).
    std::string CharacterData(char end) {
        std::string data;
        while (position_ < text_.size() && text_[position_] != end) {
            if (text_[position_] == '&') {
                data += Entity();
            } else {
                data += text_[position_++];
            }
        }
        return data;
    }

    std::string Entity() {
        const auto end = text_.find(';', position_);
        if (end == std::string_view::npos || end - position_ > 12) Fail("bad entity");
        const std::string_view name = text_.substr(position_ + 1, end - position_ - 1);
        position_ = end + 1;
        if (name == "amp") return "&";
        if (name == "lt") return "<";
        if (name == "gt") return ">";
        if (name == "quot") return "\"";
        if (name == "apos") return "'";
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
            std::string character;
            AppendUtf8(character, code);
            return character;
        }
        Fail("unknown entity");
    }

    std::unique_ptr<XmlElement> Element() {
        // Bounds the recursion: no description nests anywhere near this deep.
        constexpr int deepestNesting = 64;
        if (depth_ == deepestNesting) Fail("elements nested too deeply");
        struct Nesting {
            int& depth;
            ~Nesting() { --depth; }
        } nesting{++depth_};
        Expect("<");
        auto element = std::make_unique<XmlElement>();
        element->Name = Name();
        for (;;) {
            SkipSpace();
            if (StartsWith("/>")) {
                position_ += 2;
                return element;
            }
            if (StartsWith(">")) {
                ++position_;
                break;
            }
            std::string name = Name();
            SkipSpace();
            Expect("=");
            SkipSpace();
            if (position_ >= text_.size() || (text_[position_] != '"' && text_[position_] != '\''))
                Fail("expected a quoted value");
            const char quote = text_[position_++];
            std::string value = CharacterData(quote);
            Expect(std::string_view(&quote, 1));
            element->Attributes[std::move(name)] = std::move(value);
        }
        for (;;) {
            element->Text += CharacterData('<');
            if (position_ >= text_.size()) Fail("unclosed element " + element->Name);
            if (StartsWith("</")) {
                position_ += 2;
                if (Name() != element->Name) Fail("mismatched end of " + element->Name);
                SkipSpace();
                Expect(">");
                return element;
            }
            if (StartsWith("<!--")) {
                SkipPast("-->");
            } else if (StartsWith("<![CDATA[")) {
                position_ += 9;
                const auto end = text_.find("]]>", position_);
                if (end == std::string_view::npos) Fail("unclosed CDATA");
                element->Text += text_.substr(position_, end - position_);
                position_ = end + 3;
            } else if (StartsWith("<?")) {
                SkipPast("?>");
            } else {
                element->Children.push_back(Element());
            }
        }
    }

    std::string_view text_;
    std::size_t position_ = 0;
    int depth_ = 0;
};

}  // namespace

std::unique_ptr<XmlElement> ReadXml(std::string_view document) {
    return Reader(document).Document();
}

}  // namespace kalkulacka
