#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/storage/bytes.h"
#include "game/core/enum_names.h"

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace tarnwick {

/// The XML that the game writes and reads: snapshots, rule presets, the save and the modifiers alike.
class GameXml {
public:
    /// For a document's file, and for its text once unpacked.
    static constexpr std::size_t kMaxDocumentBytes = std::size_t{20} << 20;

    // Documents. Bytes that begin with "<" are plain text, and all others LZMA.

    /// No declaration, no white space between elements, and empty elements end in " />".
    static std::string GetXmlStringFromDoc(const pugi::xml_document& document);
    /// None for no bytes; throws LzmaError for damaged ones, and for more text than `maxBytes`.
    static std::optional<std::string> GetXmlStringFromBytes(ByteView bytes, std::size_t maxBytes = kMaxDocumentBytes);
    /// Null, with an error line, for text that is not XML.
    static std::unique_ptr<pugi::xml_document> GetXmlDocFromString(std::string_view text);
    static std::unique_ptr<pugi::xml_document> GetXmlDocFromBytes(ByteView bytes);
    static Bytes GetCompressedBytesFromXmlString(std::string_view text);
    static Bytes GetCompressedBytesFromXmlDoc(const pugi::xml_document& document);

    // Attributes. A missing one reads as the fallback. Malformed text throws Parsing::FormatError, except that
    // ParseAttrInt logs it and gives the fallback.

    static void AddAttribute(pugi::xml_node element, const char* name, const std::string& value);
    static void AddAttribute(pugi::xml_node element, const char* name, const char* value);
    static void AddAttribute(pugi::xml_node element, const char* name, int value);
    static void AddAttribute(pugi::xml_node element, const char* name, float value);
    static void AddAttribute(pugi::xml_node element, const char* name, bool value);

    static std::string ParseAttrStr(const pugi::xml_node& element, const char* name, std::string_view fallback = {});
    static int ParseAttrInt(const pugi::xml_node& element, const char* name, int fallback = 0);
    static int ParseAttrID(const pugi::xml_node& element, const char* name, int fallback = -1);
    static float ParseAttrFloat(const pugi::xml_node& element, const char* name, float fallback = 0);
    static bool ParseAttrBool(const pugi::xml_node& element, const char* name, bool fallback = false);

    /// Reads a member's name or a number.
    template <class E>
    static E ParseAttrEnum(const pugi::xml_node& element, const char* name, E fallback) {
        static_assert(std::is_enum_v<E>, "T must be an enum");
        const std::string text = ParseAttrStr(element, name, EnumName(fallback));
        const std::optional<E> member = EnumFromName<E>(text);
        return member ? *member : static_cast<E>(ParseMemberNumber(text));
    }

private:
    static int ParseMemberNumber(std::string_view text);
};

}  // namespace tarnwick
