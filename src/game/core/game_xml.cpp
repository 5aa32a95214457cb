/*
 * Turns XML documents into compact text or LZMA bytes and back, and reads and writes typed
 * attributes. Saving runs pugixml's raw output through a small character filter that adjusts it to
 * the game's own form. Loading looks at the first byte to choose between plain text and unpacking,
 * then parses. The attribute writers all end in the C string overload, while the readers take the
 * fallback only when the attribute is absent.
 */
#include "game/core/game_xml.h"

#include <pugixml.hpp>

#include "engine/core/log.h"
#include "engine/storage/lzma.h"
#include "engine/text/numbers.h"
#include "game/core/parsing.h"

namespace tarnwick {
namespace {

/// Collects the library's unindented output. That has "/>" where our files have " />", and leaves ">" unescaped in
/// attribute values.
class CompactWriter : public pugi::xml_writer {
public:
    std::string text;

    // The library may deliver its output in several pieces, even splitting a tag, so the tag and
    // quote states are members that survive from call to call.
    void write(const void* data, std::size_t size) override {
        for (const char c : std::string_view(static_cast<const char*>(data), size)) Put(c);
    }

private:
    // Follows tags and quotes to tell a closing ">" from one inside a value. For <a b="1>2"/> the
    // first ">" falls between quotes and becomes &gt;, while the last follows "/" and gets a space
    // put before that slash: <a b="1&gt;2" />.
    void Put(char c) {
        if (c == '<') inTag = true;
        // Quotes in element text do not count. Those within a value arrive escaped as &quot;, so
        // each bare quote in a tag opens or closes a value.
        if (c == '"' && inTag) inValue = !inValue;
        if (c != '>') {
            text += c;
        } else if (inValue) {
            text += "&gt;";
        } else {
            // Being in a tag means that its "<" was already added, so text is not empty and back()
            // is valid.
            if (inTag && text.back() == '/') text.insert(text.size() - 1, " ");
            text += c;
            inTag = false;
        }
    }

    bool inTag = false;
    bool inValue = false;
};

template <class T>
T Require(std::optional<T> value, std::string_view text, std::string_view expected) {
    if (!value) throw Parsing::FormatError(text, expected);
    return *value;
}

}  // namespace

std::string GameXml::GetXmlStringFromDoc(const pugi::xml_document& document) {
    CompactWriter writer;
    document.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    // The move is needed because a member of a local object would otherwise be copied on return.
    return std::move(writer.text);
}

std::optional<std::string> GameXml::GetXmlStringFromBytes(ByteView bytes, std::size_t maxBytes) {
    if (bytes.empty()) return std::nullopt;
    if (bytes.front() == '<') return std::string(AsText(bytes));
    return std::string(AsText(Lzma::Decompress(bytes, maxBytes)));
}

std::unique_ptr<pugi::xml_document> GameXml::GetXmlDocFromString(std::string_view text) {
    auto document = std::make_unique<pugi::xml_document>();
    // load_buffer works on its own copy, so the document may outlive the text. The default options
    // drop comments and text nodes of white space alone.
    const auto result = document->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        Log::Error("Error reading XML string: {}", result.description());
        return nullptr;
    }
    return document;
}

// Null can mean no bytes or unreadable XML; damaged LZMA data throws instead.
std::unique_ptr<pugi::xml_document> GameXml::GetXmlDocFromBytes(ByteView bytes) {
    const auto text = GetXmlStringFromBytes(bytes);
    return text ? GetXmlDocFromString(*text) : nullptr;
}

Bytes GameXml::GetCompressedBytesFromXmlString(std::string_view text) { return Lzma::Compress(AsBytes(text)); }

Bytes GameXml::GetCompressedBytesFromXmlDoc(const pugi::xml_document& document) {
    return GetCompressedBytesFromXmlString(GetXmlStringFromDoc(document));
}

// This overload also keeps string literals off the bool one, which a pointer would prefer to
// std::string.
void GameXml::AddAttribute(pugi::xml_node element, const char* name, const char* value) {
    element.append_attribute(name).set_value(value);
}

void GameXml::AddAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    AddAttribute(element, name, value.c_str());
}

void GameXml::AddAttribute(pugi::xml_node element, const char* name, int value) {
    AddAttribute(element, name, std::to_string(value));
}

void GameXml::AddAttribute(pugi::xml_node element, const char* name, float value) {
    AddAttribute(element, name, FloatToText(value));
}

void GameXml::AddAttribute(pugi::xml_node element, const char* name, bool value) {
    AddAttribute(element, name, BoolToText(value));
}

std::string GameXml::ParseAttrStr(const pugi::xml_node& element, const char* name, std::string_view fallback) {
    const auto attribute = element.attribute(name);
    // An attribute that is present but empty gives an empty string, not the fallback.
    return std::string(attribute ? attribute.value() : fallback);
}

int GameXml::ParseAttrInt(const pugi::xml_node& element, const char* name, int fallback) {
    const auto attribute = element.attribute(name);
    if (!attribute) return fallback;

    const auto value = ParseInt(attribute.value());
    if (!value) Log::Error("ParseAttrInt ({}): {} is not a 32-bit integer", attribute.value(), name);
    return value.value_or(fallback);
}

int GameXml::ParseAttrID(const pugi::xml_node& element, const char* name, int fallback) {
    return ParseAttrInt(element, name, fallback);
}

float GameXml::ParseAttrFloat(const pugi::xml_node& element, const char* name, float fallback) {
    const auto attribute = element.attribute(name);
    return attribute ? Parsing::ParseFloat(attribute.value()) : fallback;
}

bool GameXml::ParseAttrBool(const pugi::xml_node& element, const char* name, bool fallback) {
    const auto attribute = element.attribute(name);
    return attribute ? Require(ParseBool(attribute.value()), attribute.value(), "True or False") : fallback;
}

// Serves ParseAttrEnum once no member's name has matched. The number is not checked against the
// members: "2" read as a GameMode gives PARTY, and "9" gives a value with no name.
int GameXml::ParseMemberNumber(std::string_view text) { return Require(ParseInt(text), text, "a known value"); }

}  // namespace tarnwick
