/*
 * Holds the rules in force in one object, made on first use, and copies presets into it whole or
 * in parts. Rules, points and modifiers are there from the start, but the item filter has to wait
 * until TakePieces has brought the pieces; the methods that read or set frequencies call
 * EnsureItemFilterBuilt first. A frequency is found by going from the block number to the piece's
 * name and from there to the filter's entry.
 */
#include "game/rules/room_rules.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/core/time.h"
#include "game/core/game_state.h"
#include "game/frame/game_tuning.h"
#include "game/frame/modifiers.h"
#include "game/rules/rule_fields.h"
#include "game/rules/rule_presets.h"

namespace tarnwick {
namespace {

// The rules of the run; a new engine takes the default preset's afresh.
std::unique_ptr<RoomRules> roomRules;
// The pieces and the item filter go with the object, so the filter stays empty until TakePieces is
// called again.
const bool forgetsRoomRules = Resets::Add(Resets::Engine, [] { roomRules.reset(); });

}  // namespace

RoomRules& RoomRules::Instance() {
    if (!roomRules) roomRules.reset(new RoomRules);
    return *roomRules;
}

// The blocks must stay out here: reading them calls EnsureItemFilterBuilt, which asks for
// Instance() while roomRules is still null, and that would construct another RoomRules without
// end.
RoomRules::RoomRules() { ReadParts(*RulePresets::Instance().defaultRuleset, true, true, /*blocks=*/false, true); }

void RoomRules::SetMaxScore(int value) {
    const GameTuning& bounds = GameTuning::Instance();
    maxScore = Clamp(value, bounds.minMaxScore, bounds.maxMaxScore);
}

void RoomRules::SetMaxTime(int value) {
    const GameTuning& bounds = GameTuning::Instance();
    maxTime = Clamp(value, bounds.minMaxTime, bounds.maxMaxTime);
}

void RoomRules::SetMaxRounds(int value) {
    const GameTuning& bounds = GameTuning::Instance();
    maxRounds = Clamp(value, bounds.minMaxRounds, bounds.maxMaxRounds);
}

// The callers rely on the result to reach points.At only for a type that has an entry. The action
// is put into the log sentence as it stands.
bool RoomRules::HasPointType(PointBlockType type, const char* action) const {
    if (points.Contains(type)) return true;
    Log::Warning(
        "Cannot {} point type: {}. Type does not exist in dictionary. If this is not one of the unused types, verify "
        "that the points are being set up properly.",
        action, EnumName(type));
    return false;
}

bool RoomRules::PointTypeEnabled(PointBlockType type) const {
    return HasPointType(type, "check") && points.At(type).enabled;
}

bool RoomRules::AlwaysAwardPointType(PointBlockType type) const {
    return HasPointType(type, "check") && points.At(type).alwaysAward;
}

int RoomRules::PointTypeValue(PointBlockType type) const {
    // A missing type is worth the tuning's minimum here, where PointTable would answer 0.
    return HasPointType(type, "get value of") ? points.At(type).value : GameTuning::Instance().minPointValue;
}

void RoomRules::SetPointTypeEnabled(PointBlockType type, bool enabled) {
    if (HasPointType(type, "enable")) points.At(type).enabled = enabled;
}

void RoomRules::SetAlwaysAwardPointType(PointBlockType type, bool alwaysAward) {
    if (HasPointType(type, "modify")) points.At(type).alwaysAward = alwaysAward;
}

void RoomRules::SetPointTypeValue(PointBlockType type, int value) {
    if (HasPointType(type, "change value of")) points.At(type).value = value;
}

bool RoomRules::HaveNonDefaultRules() const {
    const bool inHub = GameState::Place().inHub;
    const bool rulesMatter = inHub || gameMode == GameMode::CREATIVE || gameMode == GameMode::PARTY;
    return rulesMatter && !RulePresets::Instance().defaultRuleset->IsCurrentlyApplied(true, false, false, false);
}

void RoomRules::OnGameStart() {
    Modifiers& modifiers = Modifiers::Instance();
    modifiers.modsApplied = true;
    Time::SetScale(modifiers.GameSpeed());
}

void RoomRules::OnTreehouseStart() {
    Modifiers& modifiers = Modifiers::Instance();
    modifiers.modsApplied = modifiers.modsPreview;
    // Without a current preset the modifiers stay as they are.
    if (const auto preset = RulePresets::Instance().GetCurrentRuleset()) ReadModifiers(*preset);
    // The scale is set last, because ReadModifiers may just have changed the modifiers that the
    // speed comes from.
    Time::SetScale(modifiers.GameSpeed());
}

// These defaults are those of a newly made ModSource, not the modifiers of the default preset.
void RoomRules::ResetModsToDefaults() { ModSource().WriteToModSettings(true); }

void RoomRules::SetAllDefaults() { ReadAllSettings(*RulePresets::Instance().defaultRuleset); }

void RoomRules::ReadParts(const GameRulePreset& preset, bool rules, bool pointValues, bool blocks, bool modifiers) {
    if (rules) ReadGameRules(preset);
    if (pointValues) ReadPointSettings(preset);
    if (blocks) ReadBlockSettings(preset);
    if (modifiers) ReadModifiers(preset);
}

void RoomRules::ReadGameRules(const GameRulePreset& preset) {
    // The score, time and round limits go in through their clamping setters; the other fields are
    // copied as the preset holds them.
    for (const RuleField& field : RuleField::All()) field.put(preset, *this);
    wasUsingCustomRules = false;
}

void RoomRules::ReadBlockSettings(const GameRulePreset& preset) {
    EnsureItemFilterBuilt();
    for (const BlockData& entry : preset.blocks) {
        // Entries are matched by name and only the frequency is taken. A block that the filter
        // lacks is skipped, and a filter entry that the preset lacks keeps its frequency.
        if (BlockData* current = itemFilter.Find(entry.piece.name)) current->frequency = entry.frequency;
    }
}

void RoomRules::TakePieces(std::vector<NumberedPiece> pieces) {
    RoomRules& rules = Instance();
    rules.pieces = std::move(pieces);
    // A flag of its own, so that an empty list still counts as handed over.
    rules.piecesTaken = true;
    EnsureItemFilterBuilt();
}

void RoomRules::EnsureItemFilterBuilt() {
    RoomRules& rules = Instance();
    // The filter is built once per object; a later TakePieces replaces the pieces but not the
    // entries.
    if (rules.itemFilterBuilt) return;
    if (!rules.piecesTaken) {
        Log::Warning(
            "Error: Could not build item filter because Placeable Metadata List has not been instantiated yet.");
        return;
    }

    rules.itemFilterBuilt = true;
    rules.wasUsingCustomRules = false;
    for (const NumberedPiece& piece : rules.pieces) {
        if (piece.kind.name.empty()) continue;
        // A piece with two carriers adds two entries, under the carriers' names and none under its
        // own; a piece without carriers adds itself. Both arms of the choice give a temporary
        // vector, which the loop keeps alive.
        for (const PieceKind& carrier : piece.carriers.empty() ? std::vector{piece.kind} : piece.carriers) {
            if (!carrier.name.empty()) rules.itemFilter[carrier.name] = BlockData(carrier);
        }
    }
    for (const auto& preset : RulePresets::Instance().premade) preset->FillPremadeBlocks();
}

const NumberedPiece* RoomRules::PieceOfNumber(int serializeIndex) const {
    if (serializeIndex < 0 || serializeIndex >= Count(pieces)) return nullptr;
    const NumberedPiece& piece = pieces[static_cast<std::size_t>(serializeIndex)];
    return piece.kind.name.empty() ? nullptr : &piece;
}

// The first match counts. An empty name would match the first number without a piece, so
// WriteBlocks leaves such entries out before asking.
int RoomRules::NumberOfPiece(std::string_view name) const {
    for (int number = 0; number < Count(pieces); ++number) {
        if (pieces[static_cast<std::size_t>(number)].kind.name == name) return number;
    }
    return -1;
}

int RoomRules::GetBlockFrequency(int serializeIndex) const {
    EnsureItemFilterBuilt();
    const NumberedPiece* piece = PieceOfNumber(serializeIndex);
    if (!piece) {
        Log::Error("Could not get block frequency for serialize index {}", serializeIndex);
        return 0;
    }
    const BlockData* entry = itemFilter.Find(piece->kind.name);
    // Only the first carrier answers, even when the others have different frequencies.
    if (!entry && !piece->carriers.empty()) entry = itemFilter.Find(piece->carriers.front().name);
    return entry ? entry->frequency : 0;
}

void RoomRules::SetBlockFrequency(int serializeIndex, int frequency) {
    EnsureItemFilterBuilt();
    const NumberedPiece* piece = PieceOfNumber(serializeIndex);
    if (BlockData* entry = piece ? itemFilter.Find(piece->kind.name) : nullptr) entry->frequency = frequency;
}

int RoomRules::AvailableBlocks() const {
    int available = 0;
    // Enabled() counts as 0 or 1 in the sum.
    for (const auto& [block, entry] : itemFilter) available += entry.Enabled();
    return available;
}

}  // namespace tarnwick
