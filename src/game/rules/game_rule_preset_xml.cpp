/*
 * Turns a preset into an XML document and back. Reading takes the root's attributes, then hands
 * each child element to the reader for its name, so the sections may come in whatever order; rules
 * go through the RuleField table, points and blocks through the helpers here. Writing uses the
 * same element names, and both sides have to change together. A Parsing::FormatError thrown on the
 * way ends in FromXml, which logs it and returns null instead of a half-read preset.
 */
#include <pugixml.hpp>
#include <set>

#include "game/core/game_xml.h"
#include "game/core/parsing.h"
#include "game/frame/game_tuning.h"
#include "game/rules/game_rule_preset.h"
#include "game/rules/room_rules.h"
#include "game/rules/rule_fields.h"
#include "game/rules/rule_presets.h"

namespace tarnwick {
namespace {

using pugi::xml_node;

// The fallback passes through the clamp too, so a missing attribute comes out as a bound when the
// fallback lies outside the range.
int ReadClamped(const xml_node& element, const char* name, int fallback, int low, int high) {
    return Clamp(GameXml::ParseAttrInt(element, name, fallback), low, high);
}

void ReadPoints(const xml_node& points, GameRulePreset& preset) {
    const GameTuning& tuning = GameTuning::Instance();
    // A points section replaces the whole table: a type that it leaves out ends up without an
    // entry. A file without the section never gets here and keeps the preset's points.
    preset.points.Clear();
    for (const xml_node& element : points.children()) {
        // pugixml can list text and comments among the children as well.
        if (element.type() != pugi::node_element) continue;

        PointData point;
        point.type = GameXml::ParseAttrEnum(element, "Type", PointBlockType::Win);
        point.alwaysAward = GameXml::ParseAttrBool(element, "AlwaysAward", false);
        point.enabled = GameXml::ParseAttrBool(element, "Enabled", true);
        point.hotseatAllowed = GameXml::ParseAttrBool(element, "HotseatAllowed", true);
        // The fallback depends on the type read above: without the attribute, a Trap point gets
        // false and the other types get true.
        point.requiresWin = GameXml::ParseAttrBool(element, "RequiresWin", point.type != PointBlockType::Trap);
        point.value = ReadClamped(element, "Value", 50, tuning.minPointValue, tuning.maxPointValue);
        // The first element of a type wins; later ones are dropped silently.
        if (!preset.points.Contains(point.type)) preset.points[point.type] = point;
    }
}

void WritePoints(xml_node points, const GameRulePreset& preset) {
    for (const auto& [type, point] : preset.points) {
        const xml_node element = points.append_child("point");
        GameXml::AddAttribute(element, "Type", EnumName(type));
        GameXml::AddAttribute(element, "AlwaysAward", point.alwaysAward);
        GameXml::AddAttribute(element, "Enabled", point.enabled);
        GameXml::AddAttribute(element, "HotseatAllowed", point.hotseatAllowed);
        GameXml::AddAttribute(element, "RequiresWin", point.requiresWin);
        GameXml::AddAttribute(element, "Value", point.value);
    }
}

void ReadBlocks(const xml_node& blocks, GameRulePreset& preset) {
    // The default preset has one entry for each block number, and none while there is no block table.
    preset.blocks = RulePresets::Instance().defaultRuleset->blocks;

    std::set<int> seen;
    for (const xml_node& element : blocks.children()) {
        const int number = GameXml::ParseAttrID(element, "BlockID", -1);
        // A missing BlockID gives -1 and is skipped here, as is a number past the end or one
        // without a piece. The range test has to come before the indexing. With an empty block
        // list, every element is skipped.
        if (number < 0 || number >= Count(preset.blocks) || preset.blocks[number].piece.name.empty()) continue;
        if (!seen.insert(number).second) {
            Log::Error("Duplicate entry in preset data for block ID {}", number);
            continue;
        }
        BlockData& entry = preset.blocks[number];
        // Without the attribute the block goes to its usual frequency, not to the one copied from
        // the default preset.
        entry.frequency = ReadClamped(element, "Frequency", entry.UsualFrequency(), 0, BlockData::maxFrequency);
    }
}

void WriteBlocks(xml_node blocks, const GameRulePreset& preset) {
    for (const BlockData& entry : preset.blocks) {
        if (entry.piece.name.empty()) continue;

        const xml_node element = blocks.append_child("block");
        // The number is looked up by name in the room's pieces. A name not found there is written
        // as -1, which ReadBlocks skips.
        const int number = RoomRules::Instance().NumberOfPiece(entry.piece.name);
        GameXml::AddAttribute(element, "BlockID", number);
        // ReadBlocks doesn't take this attribute; on loading, Frequency alone sets the entry.
        GameXml::AddAttribute(element, "Enabled", entry.Enabled());
        GameXml::AddAttribute(element, "Frequency", entry.frequency);
    }
}

}  // namespace

void GameRulePreset::LoadRulesetFromXML(const pugi::xml_document& document) {
    const xml_node root = document.document_element();
    name = GameXml::ParseAttrStr(root, "Name", "???");
    description = GameXml::ParseAttrStr(root, "Description", "???");
    isPremade = GameXml::ParseAttrBool(root, "Premade", false);
    nameHasLocalization = isPremade;

    for (const xml_node& part : root.children()) {
        // Within the loop this hides the preset's own name. Elements with a name not tested below
        // are ignored.
        const std::string_view name = part.name();
        if (name == "rules") {
            for (const RuleField& field : RuleField::All()) field.read(part, *this);
        }
        if (name == "points") ReadPoints(part, *this);
        if (name == "blocks") ReadBlocks(part, *this);
        if (name == "mods") mods.ReadFromXmlNode(part);
    }
}

GameRulePreset::Ptr GameRulePreset::FromXml(const pugi::xml_document& document) {
    // Only a FormatError becomes null; other exceptions go on to the caller.
    try {
        auto preset = std::make_shared<GameRulePreset>();
        preset->LoadRulesetFromXML(document);
        return preset;
    } catch (const Parsing::FormatError& error) {
        Log::Error("Could not read ruleset: {}", error.what());
        return nullptr;
    }
}

std::unique_ptr<pugi::xml_document> GameRulePreset::GetRulesetXml() const {
    auto document = std::make_unique<pugi::xml_document>();
    xml_node root = document->append_child("Ruleset");
    GameXml::AddAttribute(root, "Name", name);
    GameXml::AddAttribute(root, "Description", description);
    GameXml::AddAttribute(root, "Premade", isPremade);
    GameXml::AddAttribute(root, "saveFormatVersion", "1");
    xml_node rules = root.append_child("rules");
    for (const RuleField& field : RuleField::All()) field.write(*this, rules);
    WritePoints(root.append_child("points"), *this);
    WriteBlocks(root.append_child("blocks"), *this);
    mods.WriteToXmlNode(root.append_child("mods"));
    return document;
}

std::string GameRulePreset::GetRulesetXmlString() const { return GameXml::GetXmlStringFromDoc(*GetRulesetXml()); }

}  // namespace tarnwick
