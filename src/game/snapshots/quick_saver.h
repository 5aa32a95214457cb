#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/storage/bytes.h"
#include "game/frame/enum_names.h"

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace tarnwick {

/// The store of level snapshots, and the file and XML operations that the game's other formats share with it.
// TODO(snapshots): writing, reading and restoring snapshots, and the list of local ones.
class QuickSaver : public Component {
public:
    // Folders and names (quick_saver_files.cpp)

    static std::string LocalSavesFolder();
    static std::string LocalThumbnailsFolder();
    static std::string RemoteThumbnailsFolder();
    static std::string RuleSavesFolder();
    /// Creates the missing ones; throws FileError.
    static void CheckSaveFolders();

    /// The path itself when it is free, or else the next one with " (n)" after its name; none after 101 tries.
    /// "x.c.snapshot" and "x.v.snapshot" take each other's name. With `existingFiles` the disk is not asked.
    static std::optional<std::string> EnsureUniqueFilename(std::string path, int attempt = 0,
                                                           const std::vector<std::string>* existingFiles = nullptr);
    /// ".c" or ".v" when the name, given without its extension, ends so; else empty.
    static std::string GetLocalSaveExtraSuffix(std::string_view name);
    static std::string GetSnapshotNameWithoutSuffix(std::string_view name);
    /// The bare names of a folder's files that end in `extension`, newest first. Safe on the worker thread.
    static std::vector<std::string> ListFilesNewestFirst(const std::string& folder, std::string_view extension);

    // Documents (quick_saver_xml.cpp). Bytes that begin with "<" are plain text, and all others LZMA.

    /// No declaration, no white space between elements, and empty elements end in " />".
    static std::string GetXmlStringFromDoc(const pugi::xml_document& document);
    /// None for no bytes; throws LzmaError for damaged ones.
    static std::optional<std::string> GetXmlStringFromBytes(ByteView bytes);
    /// Null, with an error line, for text that is not XML.
    static std::unique_ptr<pugi::xml_document> GetXmlDocFromString(std::string_view text);
    static std::unique_ptr<pugi::xml_document> GetXmlDocFromBytes(ByteView bytes);
    static Bytes GetCompressedBytesFromXmlString(std::string_view text);
    static Bytes GetCompressedBytesFromXmlDoc(const pugi::xml_document& document);

    // Attributes (quick_saver_xml.cpp). A missing one reads as the fallback. Malformed text throws
    // Parsing::FormatError, except that ParseAttrInt logs it and gives the fallback.

    static void AddAttribute(pugi::xml_node element, const char* name, const std::string& value);
    static void AddAttribute(pugi::xml_node element, const char* name, const char* value);
    static void AddAttribute(pugi::xml_node element, const char* name, int value);
    static void AddAttribute(pugi::xml_node element, const char* name, float value);
    static void AddAttribute(pugi::xml_node element, const char* name, bool value);

    static std::string ParseAttrStr(const pugi::xml_node& element, const char* name, std::string_view fallback = {});
    static int ParseAttrInt(const pugi::xml_node& element, const char* name, int fallback = 0);
    static int ParseAttrID(const pugi::xml_node& element, const char* name, int fallback = -1);
    static std::int64_t ParseAttrLong(const pugi::xml_node& element, const char* name, std::int64_t fallback = 0);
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
