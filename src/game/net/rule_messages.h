#pragma once

#include <memory>
#include <optional>

namespace tarnwick {

class GameRulePreset;
struct MsgApplyRuleset;
struct MsgGameRuleSet;
struct NetworkMessageReceivedEvent;
enum class TabletRule;

/// The rules that the room's owner sets reach every machine as messages, and each keeps them in its own `RoomRules`,
/// `RulePresets` and `Modifiers`. The tablet's screens keep them through these and show what changed; a machine with no
/// tablet (the dedicated host) keeps them through `Hear`, so that both play by the same rules. Every value comes from a
/// peer, and is brought into its range here.
namespace rule_messages {

/// The top of a piece's frequency steps, which run from 0 (never offered).
constexpr int kTopBlockStep = 9;
int ClampBlockStep(int step);
/// How many piece numbers the default rules list.
int BlockCount();

/// A change that the modifiers' display and the characters follow.
bool IsModifierChange(TabletRule rule);

/// Puts one rule into force, clamped to what this machine can show and play.
void ApplyRule(const MsgGameRuleSet& message);

/// The message that puts the preset, or the parts of it that are asked for, into force on every machine: a built-in
/// preset by its number, any other written out.
MsgApplyRuleset ApplyRulesetMessage(const GameRulePreset& preset, bool loadRules, bool loadPoints, bool loadBlocks,
                                    bool loadMods);

/// What a ruleset message put into force.
struct AppliedRuleset {
    std::shared_ptr<GameRulePreset> preset;
    bool modifiersChanged = false;
};
/// The whole ruleset or parts of it, named as a built-in preset or written out. Nothing when it names no preset that
/// this machine has or can read.
std::optional<AppliedRuleset> ApplyRuleset(const MsgApplyRuleset& message);

/// The pieces' frequencies; false for any other message.
bool ApplyBlockFrequencies(const NetworkMessageReceivedEvent& received);

/// One rule as every machine hears it: true when it was put into force here, which the room's owner, who sent it,
/// has done already.
bool HearRule(const MsgGameRuleSet& message);

/// Every rule message, as the tablet's screens hear them.
void Hear(const NetworkMessageReceivedEvent& received);

}  // namespace rule_messages
}  // namespace tarnwick
