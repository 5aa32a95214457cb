#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/collections.h"
#include "engine/core/ref.h"
#include "game/core/rarity.h"
#include "game/core/rule_types.h"
#include "game/frame/mod_source.h"
#include "game/rules/point_table.h"

namespace pugi {
class xml_document;
}

namespace tarnwick {

class TuningReader;

/// A kind of piece as the rules know it: by the name that the block table, the files and the pieces themselves share.
struct PieceKind {
    std::string name;  // empty for a block number without a piece
    Rarity rarity = Rarity::Normal;
};

/// How often the party box offers a kind of block.
struct BlockData {
    static constexpr int defaultFrequency = 5;
    static constexpr int maxFrequency = 9;

    PieceKind piece;
    int frequency = 0;

    BlockData() = default;
    /// With the frequency that the block's rarity gives.
    explicit BlockData(PieceKind piece) : piece(std::move(piece)), frequency(UsualFrequency()) {}

    int UsualFrequency() const { return StepOfRarity(piece.rarity); }
    bool Enabled() const { return frequency > 0; }
};

/// A named, complete set of match rules, points, block frequencies and modifiers. Premade ones come from the settings
/// asset; those that players save are one ".ruleset" file each.
class GameRulePreset : public PointTable {
public:
    using BlockData = tarnwick::BlockData;
    using PointData = tarnwick::PointData;
    using Ptr = std::shared_ptr<GameRulePreset>;

    std::string name = "Default";
    std::string description = "5 points, 12 rounds, all blocks. No points for failure. No points for cooperation.";
    bool isPremade = false;
    bool nameHasLocalization = false;
    std::string pathToFile;

    int maxScore = 5;
    int maxRounds = 12;
    int maxTime = 60;
    float placeTime = 30;
    bool usePlaceTimer = true;
    tarnwick::GameLimitType gameLimitType = tarnwick::GameLimitType::ROUNDS;
    tarnwick::DoublePartyBox doublePartyBox = tarnwick::DoublePartyBox::TwoPlayers;
    int runTimerLimit = 0;
    int creativePiecesPerRound = 1;
    RespawnMode respawnMode = RespawnMode::Off;
    int numRespawns = 0;
    PartyBoxMode partyBoxMode = PartyBoxMode::Standard;

    /// A premade preset has one entry for each block number, once the item filter is built.
    std::vector<BlockData> blocks;
    ModSource mods;

    /// Its point table has the ten types that can be awarded, all off.
    GameRulePreset();
    static Ptr GetRulesetFromCurrentRules();

    /// The terms of a preset whose name has localization.
    std::string LocalizedName() const { return "RuleBook/Presets/" + name; }
    std::string LocalizedDescription() const { return LocalizedName() + "Description"; }
    /// What players are shown.
    std::string GetNameString() const;
    std::string GetDescriptionString() const;

    void LoadRulesFromSettings();
    bool IsCurrentlyApplied(bool checkRules, bool checkPoints, bool checkBlocks, bool checkMods) const;

    // Premade presets

    void ReadTuning(TuningReader& tuning);
    /// Lists every numbered block, with its usual frequency unless the asset gave this preset another.
    void FillPremadeBlocks();

    // The document (game_rule_preset_xml.cpp)

    /// Clamps what it reads. Throws Parsing::FormatError at a malformed flag, choice or decimal, leaving the preset
    /// half read.
    void LoadRulesetFromXML(const pugi::xml_document& document);
    /// Null, with an error line, for a document that cannot be read.
    static Ptr FromXml(const pugi::xml_document& document);
    std::unique_ptr<pugi::xml_document> GetRulesetXml() const;
    std::string GetRulesetXmlString() const;

    // Files (game_rule_preset_files.cpp)

    /// Appends the saved presets to the working list, newest first, over the next frames.
    static void LoadAllSavedRulesets(bool clearExisting);
    static void LoadRules(const std::string& filename, bool applyOnLoad);
    /// Saves the current rules as a new preset and makes it current. `OnNameSanitized` hears the name used when that is
    /// not the one given, and `OnRulesetCreated` the preset, or null when saving failed.
    static void SaveRules(const std::string& nameInput, const std::string& descriptionInput,
                          const std::function<void(const std::string&)>& onNameSanitized = {},
                          const std::function<void(Ptr)>& onRulesetCreated = {});
    /// Saves the current rules in place of a saved preset, under the name given. The old preset goes only once the new
    /// file is written, so a failed save keeps it; under an unchanged name its file is replaced whole.
    static void OverwriteRules(Ptr old, const std::string& nameInput, const std::string& descriptionInput,
                               const std::function<void(const std::string&)>& onNameSanitized = {},
                               const std::function<void(Ptr)>& onRulesetCreated = {});
    /// Does nothing at all for a premade preset.
    static void DeleteRuleset(Ptr preset, const std::function<void(bool success)>& onFinish = {});

private:
    bool RulesAreCurrent() const;
    bool PointsAreCurrent() const;
    bool BlocksAreCurrent() const;

    OrderedMap<std::string, int> premadeFrequencies;
};

}  // namespace tarnwick
