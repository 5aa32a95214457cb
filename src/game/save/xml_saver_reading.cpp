/*
 * Parses a save's XML and copies it into a profile. Load fills the shared document, and
 * Deserialize hands its root to a SaveReader, which dispatches on element names and converts the
 * texts. Unknown settings and statistics are logged and passed over, while values that cannot be
 * converted throw and end the reading at that point. Values are stored as they are met, so a
 * caller that needs all or nothing must pass a spare profile.
 */
#include <cmath>
#include <pugixml.hpp>

#include "engine/core/log.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "game/core/parsing.h"
#include "game/save/achievement_checker.h"
#include "game/save/save_file_data.h"
#include "game/save/save_layout.h"
#include "game/save/xml_saver.h"

namespace tarnwick {
namespace {

using pugi::xml_node;

// Gives nodes without a name a printable one, so that stray comments and texts fall through the
// name tests and show up in the warnings. The view points into the document and lasts no longer
// than its node.
std::string_view NameOf(xml_node node) {
    if (node.type() == pugi::node_element) return node.name();
    return node.type() == pugi::node_comment ? "#comment" : "#text";
}

// Takes the first text child alone: in "12<!-- x -->3" it is "12". An element without text gives
// an empty view.
std::string_view TextOf(xml_node node) { return node.text().get(); }

void WarnUnknown(std::string_view path, std::string_view name) {
    Log::Warning("Unknown serialized field: {}{}", path, name);
}

template <class Value>
Value Require(std::optional<Value> value, std::string_view text, std::string_view expected) {
    // The error quotes the text as the save has it, before any change of decimal point.
    if (!value) throw Parsing::FormatError(text, expected);
    return *value;
}

int ToInt(std::string_view text) { return Require(ParseInt(text), text, "a whole number"); }
bool ToBool(std::string_view text) { return Require(ParseBool(text), text, "True or False"); }

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    for (const KeyCode key : KeyboardKeys()) {
        if (KeyName(key) == name) return key;
    }
    // "None" is tested apart from the keyboard's keys, so an unbound action reads back whether or
    // not that list contains it.
    return name == "None" ? std::optional(KeyCode::None) : std::nullopt;
}

/// A number, or else a member's name.
template <class E>
E ToEnum(std::string_view text, std::optional<E> (*fromName)(std::string_view)) {
    // A number is taken as it stands, whether or not a member has that value. Names are tried
    // afterwards.
    if (const auto number = ParseInt(text)) return static_cast<E>(*number);
    if (const auto named = fromName(Trim(text))) return *named;
    // Not a Parsing::FormatError: that one tells the caller that another decimal point might help,
    // which is no use for a name.
    throw std::invalid_argument(fmt::format("\"{}\" is not a known name", text));
}

std::string RequiredAttribute(xml_node node, const char* name) {
    // An attribute that is present but empty passes; just a missing one throws.
    if (const auto attribute = node.attribute(name)) return attribute.value();
    throw std::invalid_argument(fmt::format("\"{}\" lacks the attribute \"{}\"", node.name(), name));
}

void AddOnce(auto& map, const std::string& key, auto value) {
    // emplace leaves an existing entry alone and reports false, so a repeated key is refused
    // instead of silently losing one of its two values.
    if (!map.emplace(key, value).second) throw std::invalid_argument(fmt::format("\"{}\" is listed twice", key));
}

// Walks the document once for one profile. It keeps a reference to that profile, which therefore
// has to outlive it.
class SaveReader {
public:
    SaveReader(SaveFileData& save, char decimalPoint) : save(save), decimalPoint(decimalPoint) {}

    // Sections may come in any order, and one that is absent leaves its part of the profile as it
    // was. Other names, such as the "extra" element that Serialize writes, are skipped without a
    // warning. With no root at all the loop has nothing to visit and the profile stays unchanged.
    void Read(xml_node root) {
        ReadDate(root.attribute("creationDate").value(), save.creationDate);
        ReadDate(root.attribute("lastSaveDate").value(), save.lastSaveDate);
        for (const xml_node node : root.children()) {
            const std::string_view name = NameOf(node);
            if (name == "settings") ReadSettings(node);
            if (name == "stats") ReadStats(node);
            if (name == "unlocks") ReadGroup(node, SaveLayout::Unlocks(), "unlocks\\");
            if (name == "snapshotCodeHistory") ReadCodeHistory(node);
            if (name == "favoriteSnapshots") ReadFavorites(node);
            if (name == "snapshotSequenceNumbers") ReadSequenceNumbers(node);
            if (name == "localSnapshotCodes") ReadLocalCodes(node);
            if (name == "portalSnapshotEntries") ReadPortals(node);
        }
    }

private:
    static void ReadDate(std::string_view text, std::string& date) {
        // A missing attribute reads as empty text, so the profile keeps its own date.
        if (!text.empty()) date = text;
    }

    // With ',' as the decimal point "0,5" becomes "0.5". A text that already has a point is not
    // altered by that, so "0.5" still reads as one half.
    std::string WithPoint(std::string_view text) const { return ReplaceAll(text, {&decimalPoint, 1}, "."); }

    // Not Parsing's, which refuses the NaN and infinities that a save may hold.
    float ToFloat(std::string_view text) const { return Require(ParseFloat(WithPoint(text)), text, "a number"); }

    double ToSkill(std::string_view text, double fallback) const {
        const double skill = Require(ParseDouble(WithPoint(text)), text, "a number");
        // A NaN is replaced by the default, not by the value the profile held before. Infinities
        // pass through.
        return std::isnan(skill) ? fallback : skill;
    }

    void ReadSettings(xml_node settings) {
        for (const xml_node node : settings.children()) {
            const std::string_view name = NameOf(node);
            const std::string_view text = TextOf(node);
            if (name == "sound") {
                save.soundVolume = ToFloat(text);
            } else if (name == "music") {
                save.musicVolume = ToFloat(text);
            } else if (name == "vsync") {
                // Any number but 1 means off. A word such as "True" is no number and throws.
                save.vSync = ToInt(text) == 1;
            } else if (name == "backgroundAudio") {
                save.backgroundAudio = ToBool(text);
            } else if (name == "hideVersion") {
                save.hideVersion = ToBool(text);
            } else if (name == "AFKAutoKickTime") {
                save.afkAutoKickTime = ToInt(text);
            } else if (name == "CrossPlatformToggle") {
                save.crossPlatformToggle = ToBool(text);
            } else if (name == "language") {
                // An empty element sets an empty language, which is not the same as leaving it
                // unset.
                save.language = text;
            } else if (name == "keyboard") {
                ReadKeyboard(node);
            } else {
                WarnUnknown("settings\\", name);
            }
        }
    }

    void ReadKeyboard(xml_node keyboard) {
        for (const xml_node list : keyboard.children()) {
            const std::string_view name = NameOf(list);
            if (name != "bindings" && name != "altBindings") {
                WarnUnknown("settings\\keyboard\\", name);
                continue;
            }
            // Bindings are applied one by one on top of the profile's present ones, so an action
            // that the save does not list keeps its key.
            for (const xml_node binding : list.children()) ReadBinding(binding, name);
        }
    }

    void ReadBinding(xml_node binding, std::string_view listName) {
        // Stricter than the other lists: even a comment between two bindings ends the load,
        // because the parser is told to keep comments.
        if (binding.type() != pugi::node_element) throw std::invalid_argument("A binding is not an element");
        for (const auto attribute : binding.attributes()) {
            if (attribute.name() != std::string_view("inputkey")) {
                WarnUnknown(fmt::format("settings\\keyboard\\{}.", listName), attribute.name());
                continue;
            }
            const InputKey action = ToEnum(attribute.value(), EnumFromName<InputKey>);
            // Leaves before the key is converted, so the text of such a binding is not checked.
            if (action == InputKey::NoKey) return;
            const KeyCode key = ToEnum(TextOf(binding), KeyCodeFromName);
            // The first inputkey attribute settles the binding and ends the loop. An element
            // without one binds nothing.
            return listName == "bindings" ? save.SetKeyBinding(action, key) : save.SetAltKeyBinding(action, key);
        }
    }

    // Compares contents, not pointers, and the first match wins. The result points into the rows,
    // so they must live as long as it is used; null means no such row.
    static auto FindByElement(const auto& rows, std::string_view name) -> decltype(rows.data()) {
        for (const auto& row : rows) {
            if (row.element == name) return &row;
        }
        return nullptr;
    }

    void ReadStats(xml_node stats) {
        for (const xml_node node : stats.children()) {
            const std::string_view name = NameOf(node);
            // The two skill values sit beside the groups and not inside one, so they are tried
            // once the layout has no match.
            if (const auto* group = FindByElement(SaveLayout::StatGroups(), name)) {
                ReadGroup(node, *group, fmt::format("stats\\{}\\", name));
            } else if (name == "SkillMean") {
                save.skillMean = ToSkill(TextOf(node), SaveFileData::kDefaultSkillMean);
            } else if (name == "SkillStdDev") {
                save.skillStdDev = ToSkill(TextOf(node), SaveFileData::kDefaultSkillStdDev);
            } else {
                WarnUnknown("stats\\", name);
            }
        }
    }

    // Mirrors SerializeGroup: a field with an entry name holds a list, any other holds its value
    // as text. The path serves the warnings alone.
    void ReadGroup(xml_node element, const SaveLayout::Group& group, const std::string& path) {
        for (const xml_node node : element.children()) {
            const SaveLayout::Field* field = FindByElement(group.fields, NameOf(node));
            if (!field) {
                WarnUnknown(path, NameOf(node));
            } else if (field->entry) {
                ReadEntries(node, *field, field->namedInWarnings ? path + field->element + "\\" : path);
            } else {
                SetStat(*field, TextOf(node));
            }
        }
    }

    void ReadEntries(xml_node list, const SaveLayout::Field& field, const std::string& path) {
        for (const xml_node entry : list.children()) {
            if (NameOf(entry) != field.entry) {
                WarnUnknown(path, NameOf(entry));
                continue;
            }
            // The value is stored when the index attribute is met: index 3 with the text "7" sets
            // element 3 to 7. An entry without that attribute changes nothing.
            for (const auto attribute : entry.attributes()) {
                if (attribute.name() == std::string_view(field.index.attribute)) {
                    SetStat(field, TextOf(entry), ToInt(attribute.value()));
                } else {
                    WarnUnknown(path + field.entry + ".", attribute.name());
                }
            }
        }
    }

    // The counterpart of StatText; a type added to one switch needs a case in the other, or it is
    // handled as a plain count.
    void SetStat(const SaveLayout::Field& field, std::string_view text, int index = 0) {
        using enum StatBase::StatType;
        switch (field.type) {
            case Float: return save.Stat<StatFloat>(field.stat).Set(ToFloat(text));
            case Bool: return save.Stat<StatBool>(field.stat).Set(ToBool(text));
            case CountArray: return save.Stat<StatCountArray>(field.stat).Set(index, ToInt(text));
            case FloatArray: return save.Stat<StatFloatArray>(field.stat).Set(index, ToFloat(text));
            case BoolArray: return save.Stat<StatBoolArray>(field.stat).Set(index, ToBool(text));
            default: return save.Stat<StatCount>(field.stat).Set(ToInt(text));
        }
    }

    void ReadCodeHistory(xml_node list) {
        using SnapshotType = SaveFileData::RecentSnapshotEntry::SnapshotType;
        // A list in the save replaces the profile's instead of adding to it, so loading twice does
        // not double the entries. The same holds for the four lists below.
        save.recentSnapshotEntries.clear();
        for (const xml_node node : list.children("code")) {
            const auto type = static_cast<SnapshotType>(ToInt(RequiredAttribute(node, "type")));
            save.recentSnapshotEntries.push_back(
                {type, RequiredAttribute(node, "value"), RequiredAttribute(node, "name")});
        }
    }

    void ReadFavorites(xml_node list) {
        save.favoriteSnapshots.clear();
        for (const xml_node node : list.children("favorite")) {
            // A favourite must have a name, but a missing code is read as an empty one.
            save.favoriteSnapshots.push_back({RequiredAttribute(node, "name"), node.attribute("code").value()});
        }
    }

    void ReadSequenceNumbers(xml_node list) {
        save.snapshotSequenceNumbers.clear();
        for (const xml_node node : list.children("snapshotSequenceNumber")) {
            // Goes through ToInt, so a malformed number is a Parsing::FormatError, whereas a
            // repeated scene is an invalid_argument.
            const int number = ToInt(RequiredAttribute(node, "number"));
            AddOnce(save.snapshotSequenceNumbers, RequiredAttribute(node, "sceneName"), number);
        }
    }

    void ReadLocalCodes(xml_node list) {
        save.localSnapshotCodes.clear();
        for (const xml_node node : list.children("localSnapshotCode")) {
            AddOnce(save.localSnapshotCodes, RequiredAttribute(node, "filename"), RequiredAttribute(node, "code"));
        }
    }

    void ReadPortals(xml_node list) {
        save.portalSnapshotEntries.clear();
        for (const xml_node node : list.children("portalSnapshotEntry")) {
            // "Any" stands in when the attribute is missing. A number is accepted as well as a
            // name.
            const LevelTypes type = ToEnum(node.attribute("levelType").as_string("Any"), EnumFromName<LevelTypes>);
            save.portalSnapshotEntries.push_back(
                {RequiredAttribute(node, "name"), RequiredAttribute(node, "code"), type});
        }
    }

    SaveFileData& save;
    char decimalPoint;
};

}  // namespace

// The document is parsed whole before the profile is touched. pugixml copies the buffer, so the
// caller's text need not outlive the call.
void XMLSaver::Load(std::string_view xml, SaveFileData& saveFileData, char decimalPoint) {
    const auto parsed =
        xmlDoc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_comments, pugi::encoding_utf8);
    if (!parsed) {
        // A failed parse can leave the nodes read so far, and a later Deserialize would take them
        // for a save. Empty text ends up here too, as it has no root element.
        xmlDoc.reset();
        throw std::runtime_error(fmt::format("The XML is malformed: {}", parsed.description()));
    }
    Deserialize(saveFileData, decimalPoint);
    // Has to follow the reading, so that flags raised while the values were being set are cleared
    // as well.
    if (AchievementChecker::PlatformWantsFreshStats()) saveFileData.ClearAllDirtyFlags();
}

// Reads whatever document is current, whether Load parsed it or Serialize built it.
void XMLSaver::Deserialize(SaveFileData& saveFileData, char decimalPoint) {
    SaveReader(saveFileData, decimalPoint).Read(xmlDoc.document_element());
}

}  // namespace tarnwick
