#pragma once

#include <string>
#include <string_view>

#include "engine/core/collections.h"

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace tarnwick {

class SaveFileData;

/// Turns a profile into the save's XML document and back. Main thread only.
class XMLSaver {
public:
    /// Compact, and with no declaration.
    static std::string GetSaveText(const SaveFileData& saveFileData);
    /// Builds the current document.
    static void Serialize(const SaveFileData& saveFileData);

    /// Makes `xml` the current document and fills the profile from it; what the document lacks keeps its value.
    /// Malformed XML throws before the profile is touched. A bad value throws where it is met, with the profile partly
    /// filled: a Parsing::FormatError when it is a number, which another `decimalPoint` might then read.
    static void Load(std::string_view xml, SaveFileData& saveFileData, char decimalPoint = '.');
    static void Deserialize(SaveFileData& saveFileData, char decimalPoint = '.');

    /// Appends an element that holds only a text.
    static pugi::xml_node CreateSimpleNode(pugi::xml_node parent, const char* nodeName, const std::string& value);

    // Free-form values that are written under "extra". Loading does not read them back.
    static void WriteExtraData(const std::string& key, std::string value);

private:
    static pugi::xml_document xmlDoc;
    static OrderedMap<std::string, std::string> extraData;
    static const bool forgetsDocument;
};

}  // namespace tarnwick
