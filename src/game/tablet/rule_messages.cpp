/*
 * Puts rules that arrive over the network into RoomRules, Modifiers and RulePresets, and packs a
 * preset into the message that carries it. Hear is the way in: it offers a message to
 * ApplyBlockFrequencies first, then looks for a ruleset, a dirty mark and last a single rule,
 * which goes through HearRule to ApplyRule. A machine with authority over the rules passes over
 * dirty marks and most rulesets and single rules, because its own state already holds them.
 * Modifiers are announced with a ModifiersChangedEvent after the new values are in place.
 */
#include "game/tablet/rule_messages.h"

#include <pugixml.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/blocks/placeable.h"
#include "game/core/enum_names.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/network_events.h"
#include "game/core/game_event_manager.h"
#include "game/core/rarity.h"
#include "game/core/session_start.h"
#include "game/frame/game_tuning.h"
#include "game/frame/modifiers.h"
#include "game/net/lobby_manager.h"
#include "game/net/messages.h"
#include "game/rules/game_rule_preset.h"
#include "game/rules/room_rules.h"
#include "game/rules/rule_presets.h"
#include "game/rules/rule_rows.h"
#include "game/tablet/modifier_rows.h"

namespace tarnwick::rule_messages {
namespace {

/// The room's owner sets the rules, and has put them into force before sending them.
bool IsRulesAuthority() {
    // Without a lobby manager there is nobody to take rules from, so the machine counts as its own
    // authority.
    return !LobbyManager::Instance() || LobbyManager::Instance()->IsOnlineHomeOwnerOrOfflineHost();
}

}  // namespace

// A step outside the range moves to the nearer end instead of being refused: -3 becomes 0.
int ClampBlockStep(int step) { return Clamp(step, 0, kTopBlockStep); }

int BlockCount() {
    const auto& preset = RulePresets::Instance().defaultRuleset;
    // Counts 0 while there is no default ruleset, so that a single block index from a peer is then
    // refused and a table writes nothing.
    return preset ? static_cast<int>(preset->blocks.size()) : 0;
}

bool IsModifierChange(TabletRule rule) {
    return RuleRow::Find(rule) || (static_cast<int>(rule) >= 1000 && rule != TabletRule::ModifierForceLobbyModifiers);
}

// Changes this machine's state only; it sends no message and does not ask who has authority, which
// HearRule settles first. Rules with a RuleRow are finished by that row, and the switch sees just
// the rest.
void ApplyRule(const MsgGameRuleSet& message) {
    using enum TabletRule;
    RoomRules& rules = RoomRules::Instance();
    Modifiers& mods = Modifiers::Instance();
    const TabletRule rule = message.newRule;
    if (const RuleRow* row = RuleRow::Find(rule)) return row->Put(rules, {message.value, message.value2});
    switch (rule) {
        case PointValue:
        case PointEnabled: {
            // For the two point rules value picks the point type and value2 carries the setting.
            // The number comes from a peer, so it is checked before the cast, and a type out of
            // range changes nothing.
            if (message.value < 0 || message.value > static_cast<int>(PointBlockType::Fourth)) break;
            const auto type = static_cast<PointBlockType>(message.value);
            if (rule == PointValue) {
                rules.SetPointTypeValue(type, message.value2);
            } else {
                rules.SetPointTypeEnabled(type, message.value2 != 0);
                // value2 has three states here: 0 switches the type off, 1 switches it on, and 2
                // switches it on and also has it always awarded. Going from 2 to 1 therefore
                // clears the second setting.
                rules.SetAlwaysAwardPointType(type, message.value2 == 2);
            }
            break;
        }
        case ModifierPreviewModsInTreehouse:
            mods.modsPreview = message.valueb;
            // The preview reaches the applied modifiers only while a level select controller
            // exists; elsewhere just the preference is stored.
            if (LobbyManager::Instance() && LobbyManager::Instance()->currentLevelSelectController) {
                mods.modsApplied = mods.modsPreview;
            }
            mods.OnModifiersDynamicChange();
            break;
        case ModifierForceLobbyModifiers: mods.forceLobbyModifiers = message.valueb; break;
        default:
            if (const ModifierRow* row = ModifierRow::Find(rule)) {
                // An inverted row stores the opposite of what the message says: valueb true with
                // inverted true sets false. Rows that are not flags take the number as it came. A
                // rule without a row falls through unnoticed.
                row->Set(mods,
                         row->kind == ModifierRow::Kind::Flag ? (message.valueb != row->inverted) : message.value);
                // The stored speed has no effect on the clock until it is handed to Time, so this
                // must follow the Set above.
                if (rule == ModifierGameSpeed) Time::SetScale(mods.GameSpeed());
                if (rule == ModifierRateOfFire || rule == ModifierCharacterSize) mods.OnModifiersDynamicChange();
            }
    }
}

// A premade preset travels as its index alone, which relies on the receiver holding the same list
// in the same order. Any other preset travels as XML with index -1, and that is how ApplyRuleset
// tells the two apart.
MsgApplyRuleset ApplyRulesetMessage(const GameRulePreset& preset, bool loadRules, bool loadPoints, bool loadBlocks,
                                    bool loadMods) {
    MsgApplyRuleset message;
    message.premadeIdx = preset.isPremade ? RulePresets::Instance().GetRulesetIndex(preset) : -1;
    if (!preset.isPremade) message.rulesetXML = preset.GetRulesetXmlString();
    message.applyRules = loadRules;
    message.applyPoints = loadPoints;
    message.applyBlocks = loadBlocks;
    message.applyMods = loadMods;
    return message;
}

// Returns nothing, with the rules as they were, if the index lies past the list, the XML does not
// parse or the loader throws. Otherwise the result holds the preset and whether its modifiers
// differed from those in force.
std::optional<AppliedRuleset> ApplyRuleset(const MsgApplyRuleset& message) {
    RulePresets& presets = RulePresets::Instance();
    const bool all = message.applyRules && message.applyPoints && message.applyBlocks && message.applyMods;
    if (message.premadeIdx >= 0) {
        if (message.premadeIdx >= std::ssize(presets.rulePresetList)) return std::nullopt;
        const auto preset = presets.rulePresetList[static_cast<std::size_t>(message.premadeIdx)];
        // Must be asked before the preset is loaded; afterwards its modifiers would be the current
        // ones and no change would ever be seen.
        const bool modsChange = message.applyMods && !preset->mods.IsCurrentlyApplied();
        if (all) {
            presets.ToPreset(message.premadeIdx);
        } else {
            presets.PartialLoadPreset(message.premadeIdx, message.applyRules, message.applyPoints, message.applyBlocks,
                                      message.applyMods);
        }
        return AppliedRuleset{preset, modsChange};
    }
    pugi::xml_document document;
    if (const auto parsed = document.load_string(message.rulesetXML.c_str()); !parsed) {
        Log::Error("Error reading XML string: {}", parsed.description());
        return std::nullopt;
    }
    // Loading into a fresh preset keeps a text that fails halfway from leaving the room with half
    // its rules.
    auto preset = std::make_shared<GameRulePreset>();
    try {
        preset->LoadRulesetFromXML(document);
    } catch (const std::exception& error) {
        Log::Error("Error reading XML string: {}", error.what());
        return std::nullopt;
    }
    const bool modsChange = message.applyMods && !preset->mods.IsCurrentlyApplied();
    presets.ApplyTemporaryRuleset(*preset, message.applyRules, message.applyPoints, message.applyBlocks,
                                  message.applyMods);
    return AppliedRuleset{preset, modsChange};
}

// Returns true once a frequency message has been stored. False means either another kind of
// message, which Hear goes on to examine, or a block index that does not exist.
bool ApplyBlockFrequencies(const NetworkMessageReceivedEvent& received) {
    RoomRules& rules = RoomRules::Instance();
    // Steps come from peers: each is brought into 0 to 9 on arrival.
    if (const auto* one = received.Read<MsgSetBlockFrequency>()) {
        if (one->blockIndex < 0 || one->blockIndex >= BlockCount()) {
            Log::Error("Received SetBlockFrequency for non-existent block index");
            return false;
        }
        rules.SetBlockFrequency(one->blockIndex, ClampBlockStep(one->frequency));
    } else if (const auto* all = received.Read<MsgSetAllBlockFrequencies>()) {
        // -1 asks for each block's usual frequency, while any other number is one step for all of
        // them.
        const bool usual = all->frequency == -1;
        const auto& blocks = RulePresets::Instance().defaultRuleset->blocks;
        for (int index = 0; index < BlockCount(); ++index) {
            const BlockData& block = blocks[static_cast<std::size_t>(index)];
            const bool any = !block.piece.name.empty();
            // With -1, a block whose piece has no name has no usual step to take, so the -1 is
            // clamped and it gets 0.
            const int step = usual && any ? block.UsualFrequency() : ClampBlockStep(all->frequency);
            rules.SetBlockFrequency(index, step);
        }
    } else if (const auto* table = received.Read<MsgSendAllBlockFrequencies>()) {
        // The lengths may differ: 12 steps for 10 blocks write 10, and 8 steps leave the last two
        // blocks as they were.
        const int count = std::min(static_cast<int>(table->frequencies.size()), BlockCount());
        for (int index = 0; index < count; ++index) {
            rules.SetBlockFrequency(index, ClampBlockStep(table->frequencies[static_cast<std::size_t>(index)]));
        }
    } else {
        return false;
    }
    return true;
}

// Returns whether the rule was applied here. The authority gets false, yet still sends the
// modifier event and, as host, still takes the lobby tag.
bool HearRule(const MsgGameRuleSet& message) {
    using enum TabletRule;
    const TabletRule rule = message.newRule;
    // The kick time goes only to a machine that has just arrived, and holds for the room's owner too.
    if (rule == OnlineSettingsAFKKickTime) GameTuning::Instance().currentLobbyAfkAutoKickTime = message.value;
    const bool applies = rule != None && rule != OnlineSettingsAFKKickTime && !IsRulesAuthority();
    if (applies) ApplyRule(message);
    if (IsModifierChange(rule)) GameEventManager::SendEvent(ModifiersChangedEvent(rule));
    if (rule == LobbyOptionsTag && LobbyManager::Instance() && LobbyManager::Instance()->isHost) {
        SessionStart& start = SessionStart::Instance();
        // Clamped before the cast, so that a number such as 7 becomes 3 and not a value outside
        // the range.
        start.lobbyTag = static_cast<LobbyTags>(Clamp(message.value, 0, 3));
        Log::Info("The room's tag is now {0}", EnumName(start.lobbyTag));
    }
    return applies;
}

void Hear(const NetworkMessageReceivedEvent& received) {
    if (ApplyBlockFrequencies(received)) return;
    if (const auto* ruleset = received.Read<MsgApplyRuleset>()) {
        // What the host sends a machine that has just arrived holds for the room's owner too.
        const bool whole = ruleset->applyRules && ruleset->applyPoints && ruleset->applyBlocks && ruleset->applyMods;
        // The authority takes a ruleset only if it is both temporary and whole; a partial one
        // would otherwise overwrite what it has set itself.
        if (IsRulesAuthority() && !(ruleset->temporary && whole)) return;
        const auto applied = ApplyRuleset(*ruleset);
        if (!applied) return;
        // As the tablet would take them: parts of a preset are rules of the owner's own, and the modifiers act now.
        if (!whole) RulePresets::Instance().OnRulesDirty();
        Modifiers::Instance().OnModifiersDynamicChange();
        // The event waits until the new modifiers act, so that listeners read them and not the old
        // ones. None stands for no single rule.
        if (applied->modifiersChanged) GameEventManager::SendEvent(ModifiersChangedEvent(TabletRule::None));
    } else if (const auto* dirty = received.Read<MsgRulesetDirty>()) {
        // The owner has changed a rule by hand: the rules are no longer a preset's.
        if (dirty->dirty && !IsRulesAuthority()) RulePresets::Instance().OnRulesDirty();
    } else if (const auto* rule = received.Read<MsgGameRuleSet>()) {
        HearRule(*rule);
    }
}

}  // namespace tarnwick::rule_messages
