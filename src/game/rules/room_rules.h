#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/collections.h"
#include "game/core/game_mode.h"
#include "game/core/rule_types.h"
#include "game/rules/game_rule_preset.h"
#include "game/rules/point_table.h"

namespace tarnwick {

/// A numbered kind of piece as the item filter sees it.
struct NumberedPiece {
    PieceKind kind;  // without a name for a number that has no piece
    /// The pieces whose entries of the filter stand for this one; none when it has an entry of its own.
    std::vector<PieceKind> carriers;
};

/// The rules that the room plays by now, with their points and the item filter. The tablet's rule screens and the
/// host's rule messages change them, and the match reads them. Main thread only; a new engine starts from the default
/// preset.
class RoomRules : public PointTable {
public:
    /// Takes the default preset's rules, points and modifiers on first use.
    static RoomRules& Instance();

    // Whoever edits one by hand calls RulePresets::OnRulesDirty.
    GameMode gameMode = GameMode::FREEPLAY;
    GameLimitType gameLimitType = GameLimitType::NONE;
    float placeTime = 30;
    bool usePlaceTimer = true;
    int creativePiecesPerRound = 1;
    tarnwick::DoublePartyBox doublePartyBox = tarnwick::DoublePartyBox::TwoPlayers;
    int runTimerLimit = 0;  // seconds; below 1 is off
    RespawnMode respawnMode = RespawnMode::Off;
    int numRespawns = 3;
    PartyBoxMode partyBoxMode = PartyBoxMode::Standard;
    bool wasUsingCustomRules = false;

    int MaxScore() const { return maxScore; }
    int MaxTime() const { return maxTime; }
    int MaxRounds() const { return maxRounds; }
    // These clamp to the tuning's bounds.
    void SetMaxScore(int value);
    void SetMaxTime(int value);
    void SetMaxRounds(int value);

    // Unlike a preset, the current rules warn about a type of point that they lack.
    bool PointTypeEnabled(PointBlockType type) const;
    bool AlwaysAwardPointType(PointBlockType type) const;
    int PointTypeValue(PointBlockType type) const;
    void SetPointTypeEnabled(PointBlockType type, bool enabled);
    void SetAlwaysAwardPointType(PointBlockType type, bool alwaysAward);
    void SetPointTypeValue(PointBlockType type, int value);

    /// In the hub, or in a mode that plays by the rules: whether they differ from the default preset's.
    bool HaveNonDefaultRules() const;

    // When the modifiers take effect
    void OnGameStart();
    void OnTreehouseStart();
    void ResetModsToDefaults();

    // These take a preset or parts of it, and leave the presets' current index as it is.
    void SetAllDefaults();
    void ReadAllSettings(const GameRulePreset& preset) { ReadParts(preset, true, true, true, true); }
    void ReadParts(const GameRulePreset& preset, bool rules, bool pointValues, bool blocks, bool modifiers);
    void ReadGameRules(const GameRulePreset& preset);
    void ReadPointSettings(const GameRulePreset& preset) { points = preset.points; }
    void ReadBlockSettings(const GameRulePreset& preset);
    void ReadModifiers(const GameRulePreset& preset) { preset.mods.WriteToModSettings(true); }

    // The item filter, by the pieces' names: a piece with carriers has no entry, but its carriers do.

    OrderedMap<std::string, BlockData> itemFilter;

    /// The block table hands over its pieces, by number, as it wakes; the filter is built from them.
    static void TakePieces(std::vector<NumberedPiece> pieces);
    /// By block number; empty until the block table has woken.
    const std::vector<NumberedPiece>& Pieces() const { return pieces; }
    /// The number of the piece with that name, or -1.
    int NumberOfPiece(std::string_view name) const;
    /// A block without an entry of its own answers with that of its first override.
    int GetBlockFrequency(int serializeIndex) const;
    /// Does nothing for a block without an entry.
    void SetBlockFrequency(int serializeIndex, int frequency);
    /// How many entries are not switched off.
    int AvailableBlocks() const;

    // Texts (room_rules_texts.cpp); each rule's own are its row's (rule_rows.h).

    /// A line for each rule that matters here and differs from the default preset; empty when there is none.
    static std::string GetRulesListString(bool inLobby = false);

private:
    RoomRules();

    /// Warns when the type is missing: "Cannot <action> point type".
    bool HasPointType(PointBlockType type, const char* action) const;
    /// Warns, and stays unbuilt, until the block table has handed over its pieces.
    static void EnsureItemFilterBuilt();
    /// Null for a number without a piece.
    const NumberedPiece* PieceOfNumber(int serializeIndex) const;

    int maxScore = 0;
    int maxTime = 0;
    int maxRounds = 0;
    std::vector<NumberedPiece> pieces;
    bool piecesTaken = false;
    bool itemFilterBuilt = false;
};

}  // namespace tarnwick
