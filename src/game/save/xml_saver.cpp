/*
 * Builds a save's XML from a profile, in one static document that reading also uses. Serialize
 * empties that document and appends settings, statistics, unlocks, extra values and snapshot lists
 * under a single root; GetSaveText then turns it into text. Statistics and unlocks are driven by
 * the SaveLayout tables, which the reader walks too, so a field added there is both written and
 * read. The extra values come from static state, not from the profile.
 */
#include "game/save/xml_saver.h"

#include <pugixml.hpp>

#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/text/numbers.h"
#include "game/core/game_xml.h"
#include "game/frame/version.h"
#include "game/save/save_file_data.h"
#include "game/save/save_layout.h"

namespace tarnwick {
namespace {

using pugi::xml_node;
using Attributes = std::initializer_list<std::pair<const char*, std::string>>;

void SetAttributes(xml_node element, Attributes attributes) {
    // pugixml copies the name and the value, so temporary strings are fine here.
    for (const auto& [name, value] : attributes) element.append_attribute(name) = value.c_str();
}

void AppendValue(xml_node parent, const char* name, const std::string& text, Attributes attributes = {}) {
    SetAttributes(XMLSaver::CreateSimpleNode(parent, name, text), attributes);
}

// The index matters to the array types alone. SaveReader::SetStat holds the matching switch for
// reading, and the two must agree on how each type is written.
std::string StatText(const SaveFileData& save, const SaveLayout::Field& field, int index = 0) {
    using enum StatBase::StatType;
    switch (field.type) {
        case Float: return FloatToText(save.Stat<StatFloat>(field.stat).value);
        case Bool: return BoolToText(save.Stat<StatBool>(field.stat).value);
        case CountArray: return std::to_string(save.Stat<StatCountArray>(field.stat).At(index));
        case FloatArray: return FloatToText(save.Stat<StatFloatArray>(field.stat).At(index));
        case BoolArray: return BoolToText(save.Stat<StatBoolArray>(field.stat).At(index));
        default: return std::to_string(save.Stat<StatCount>(field.stat).count);
    }
}

// A field with an entry name becomes a list: an element without text, and in it one entry per
// index. A count of 3 gives entries numbered 0, 1 and 2.
void SerializeGroup(xml_node parent, const SaveLayout::Group& group, const SaveFileData& save) {
    xml_node element = parent.append_child(group.element);
    for (const SaveLayout::Field& field : group.fields) {
        const xml_node child =
            XMLSaver::CreateSimpleNode(element, field.element, field.entry ? "" : StatText(save, field));
        // The loop does not look at the entry name, so a field without one needs an index count of
        // 0.
        for (int i = 0; i < field.index.count; ++i) {
            AppendValue(child, field.entry, StatText(save, field, i), {{field.index.attribute, std::to_string(i)}});
        }
    }
}

// The grid is taken by value, so sorting leaves the profile's own order alone and the output does
// not depend on that order.
void SerializeBindings(xml_node list, SaveFileData::KeyGrid grid) {
    std::sort(grid.begin(), grid.end());
    for (const auto& [action, key] : grid) {
        // The action is written by name and the key by number; ToEnum on the reading side takes
        // either form.
        AppendValue(list, "binding", std::to_string(key), {{"inputkey", EnumName(static_cast<InputKey>(action))}});
    }
}

void SerializeSettings(xml_node settings, const SaveFileData& save) {
    AppendValue(settings, "sound", FloatToText(save.soundVolume));
    AppendValue(settings, "music", FloatToText(save.musicVolume));
    // Unlike the other switches this one is a number, and the reader parses it as such.
    AppendValue(settings, "vsync", save.vSync ? "1" : "0");
    AppendValue(settings, "backgroundAudio", BoolToText(save.backgroundAudio));
    AppendValue(settings, "hideVersion", BoolToText(save.hideVersion));
    AppendValue(settings, "AFKAutoKickTime", std::to_string(save.afkAutoKickTime));
    AppendValue(settings, "CrossPlatformToggle", BoolToText(save.crossPlatformToggle));
    // An unset language leaves no element, so loading the save keeps whatever language the profile
    // already has.
    if (save.language) AppendValue(settings, "language", *save.language);
    xml_node keyboard = settings.append_child("keyboard");
    SerializeBindings(keyboard.append_child("bindings"), save.defaultKeys);
    SerializeBindings(keyboard.append_child("altBindings"), save.defaultAltKeys);
}

void SerializeStats(xml_node stats, const SaveFileData& save) {
    for (const SaveLayout::Group& group : SaveLayout::StatGroups()) SerializeGroup(stats, group, save);
    AppendValue(stats, "SkillMean", DoubleToText(save.skillMean));
    AppendValue(stats, "SkillStdDev", DoubleToText(save.skillStdDev));
}

void SerializeSharing(xml_node root, const SaveFileData& save) {
    xml_node list = root.append_child("snapshotCodeHistory");
    for (const auto& [type, code, name] : save.recentSnapshotEntries) {
        // The type goes out as a number because ReadCodeHistory parses it with ToInt, which takes
        // no names.
        AppendValue(list, "code", "",
                    {{"value", code}, {"type", std::to_string(static_cast<int>(type))}, {"name", name}});
    }
    list = root.append_child("favoriteSnapshots");
    for (const auto& [name, code] : save.favoriteSnapshots) {
        AppendValue(list, "favorite", "", {{"code", code}, {"name", name}});
    }
    list = root.append_child("snapshotSequenceNumbers");
    for (const auto& [scene, number] : save.snapshotSequenceNumbers) {
        AppendValue(list, "snapshotSequenceNumber", "", {{"sceneName", scene}, {"number", std::to_string(number)}});
    }
    list = root.append_child("localSnapshotCodes");
    for (const auto& [filename, code] : save.localSnapshotCodes) {
        AppendValue(list, "localSnapshotCode", "", {{"filename", filename}, {"code", code}});
    }
    list = root.append_child("portalSnapshotEntries");
    for (const auto& portal : save.portalSnapshotEntries) {
        AppendValue(list, "portalSnapshotEntry", "", {{"name", portal.name}, {"code", portal.code}});
    }
}

}  // namespace

// Each Serialize or Load replaces the contents, so a node kept from an earlier call must not be
// used afterwards.
pugi::xml_document XMLSaver::xmlDoc;
OrderedMap<std::string, std::string> XMLSaver::extraData;
// The initializer registers the reset; the flag exists to run it at start-up. Without the reset,
// extra values from before it would turn up in later saves.
const bool XMLSaver::forgetsDocument = Resets::Add(Resets::Engine, [] {
    xmlDoc.reset();
    extraData.Clear();
});

std::string XMLSaver::GetSaveText(const SaveFileData& saveFileData) {
    Serialize(saveFileData);
    return GameXml::GetXmlStringFromDoc(xmlDoc);
}

// Leaves the result as the current document, so a Deserialize right after it would read this
// profile's values.
void XMLSaver::Serialize(const SaveFileData& saveFileData) {
    // Without this a second call would append another root, and the reader would still take the
    // first.
    xmlDoc.reset();
    xml_node root = xmlDoc.append_child("TWKSave");
    // The creation date is carried over from the profile, while the last save date is the present
    // moment; the profile itself stays unchanged.
    SetAttributes(root, {{"version", VersionNumber()},
                         {"creationDate", saveFileData.creationDate},
                         {"lastSaveDate", SaveLayout::DateNow()}});
    SerializeSettings(root.append_child("settings"), saveFileData);
    SerializeStats(root.append_child("stats"), saveFileData);
    // The reader looks for this group under the literal name "unlocks", so the layout's element
    // name has to stay the same.
    SerializeGroup(root, SaveLayout::Unlocks(), saveFileData);
    const xml_node extra = root.append_child("extra");
    // Each key becomes an element name and pugixml does not check it, so it must be a valid XML
    // name or the text will not parse again.
    for (const auto& [key, value] : extraData) AppendValue(extra, key.c_str(), value);
    SerializeSharing(root, saveFileData);
}

xml_node XMLSaver::CreateSimpleNode(xml_node parent, const char* nodeName, const std::string& value) {
    xml_node node = parent.append_child(nodeName);
    // An empty value adds no text node. It reads back as an empty string all the same.
    if (!value.empty()) node.text() = value.c_str();
    return node;
}

// A second value for the same key replaces the first.
void XMLSaver::WriteExtraData(const std::string& key, std::string value) { extraData[key] = std::move(value); }

}  // namespace tarnwick
