#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/resets.h"
#include "game/frame/game_rule_preset.h"
#include "game/frame/game_tuning.h"
#include "game/core/lobby_tags.h"

namespace tarnwick {

class AvailableRegion;
class UnLockInfo;
struct ServerConnectionData;

/// The one settings object of the run: the designers' tuning (GameTuning), the current rules with their points
/// (PointTable), the presets to choose from, and how the next session starts. Main thread only.
class GameSettings : public GameTuning, public PointTable {
public:
    /// The multiplayer layer's record of a relayed match.
    struct MatchInfo {
        std::uint16_t nodeId = 0;
    };

    /// Loads the asset "GameWideSettings" on first use.
    static GameSettings& GetInstance();

    // Volumes, from 0 to 1.
    static inline float Music = 1;
    static inline float Sound = 1;
    static inline bool Debug = true;
    static inline const bool forgetsVolumes = Resets::Add(Resets::Engine, [] {
        Music = Sound = 1;
        Debug = true;
    });

    float RadiusModifier = 0.5f;
    bool newDiagonalMapping = true;
    bool SplashScreenOnce = false;
    bool UseDebugUnlock = false;
    Ref<UnLockInfo> DebugUnlock;

    // The session
    bool StartAsHost = true;
    bool StartLocal = false;
    bool UseEngineRelay = false;
    bool ModeLocked = false;
    bool LockPartyButton = false;
    LobbyTags lobbyTag = LobbyTags::Fun;
    std::optional<MatchInfo> matchInfo;
    std::shared_ptr<AvailableRegion> ClosestRegion;
    std::shared_ptr<AvailableRegion> SelectedRegion;
    std::shared_ptr<ServerConnectionData> RelayServerConnectionData;

    // The current rules. Whoever edits one by hand calls OnRulesDirty.
    GameMode gameMode = GameMode::FREEPLAY;
    GameLimitType gameLimitType = GameLimitType::NONE;
    float PlaceTime = 30;
    bool UsePlaceTimer = true;
    int CreativePiecesPerRound = 1;
    tarnwick::DoublePartyBox DoublePartyBox = tarnwick::DoublePartyBox::TwoPlayers;
    int RunTimerLimit = 0;  // seconds; below 1 is off
    RespawnMode respawnMode = RespawnMode::Off;
    int numRespawns = 3;
    PartyBoxMode partyBoxMode = PartyBoxMode::Standard;
    bool WasUsingCustomRules = false;

    int MaxScore() const { return maxScore; }
    int MaxTime() const { return maxTime; }
    int MaxRounds() const { return maxRounds; }
    // These clamp to the tuning's bounds.
    void SetMaxScore(int value);
    void SetMaxTime(int value);
    void SetMaxRounds(int value);

    // Unlike a preset, the current rules warn about a type of point that they lack.
    bool PointTypeEnabled(pointBlockType type) const;
    bool AlwaysAwardPointType(pointBlockType type) const;
    int PointTypeValue(pointBlockType type) const;
    void SetPointTypeEnabled(pointBlockType type, bool enabled);
    void SetAlwaysAwardPointType(pointBlockType type, bool alwaysAward);
    void SetPointTypeValue(pointBlockType type, int value);

    /// In the hub, or in a mode that plays by the rules: whether they differ from the default preset's.
    bool HaveNonDefaultRules() const;

    // When the modifiers take effect
    void OnGameStart();
    void OnTreehouseStart();
    void ResetModsToDefaults();

    /// Takes over what the main player's save says.
    void ApplySaveFileOverrides();

    // Presets (game_settings_presets.cpp)

    GameRulePreset::Ptr DefaultRuleset;
    /// The premade ones, DefaultRuleset first.
    std::vector<GameRulePreset::Ptr> RulePresets;
    /// The premade ones, then those that players saved.
    std::vector<GameRulePreset::Ptr> rulePresetList;
    /// The current preset's index in that list; -1 once the rules were modified.
    int rulesetInd = 0;

    bool HasDirtyRuleset() const { return rulesetInd == -1; }
    void OnRulesDirty() { rulesetInd = -1; }
    GameRulePreset::Ptr GetRulesetByIndex(int index) const;
    GameRulePreset::Ptr GetCurrentRuleset() const;
    int GetRulesetIndex(const GameRulePreset& preset) const;
    GameRulePreset::Ptr NextPreset() const { return GetRulesetByIndex(NextIndex()); }
    GameRulePreset::Ptr PrevPreset() const { return GetRulesetByIndex(PreviousIndex()); }

    /// Applies the preset and makes it current. An index outside the list throws, and changes nothing.
    GameRulePreset::Ptr ToPreset(int index);
    GameRulePreset::Ptr ToNextPreset() { return ToPreset(NextIndex()); }
    GameRulePreset::Ptr ToPrevPreset() { return ToPreset(PreviousIndex()); }
    GameRulePreset::Ptr ToDefaultPreset() { return ToPreset(0); }
    GameRulePreset::Ptr ToLastPreset() { return ToPreset(Count(rulePresetList) - 1); }
    /// Applies a preset that is in no list, and marks the rules modified.
    void ApplyTemporaryRuleset(const GameRulePreset& preset, bool loadRules, bool loadPoints, bool loadBlocks,
                               bool loadModifiers);

    // These apply a preset or parts of it, and leave `rulesetInd` as it is.
    void PartialLoadPreset(int index, bool loadRules, bool loadPoints, bool loadBlocks, bool loadModifiers);
    void SetAllDefaults() { ReadAllSettings(*DefaultRuleset); }
    void ReadAllSettings(const GameRulePreset& preset) { ReadParts(preset, true, true, true, true); }
    void ReadGameRules(const GameRulePreset& preset);
    void ReadPointSettings(const GameRulePreset& preset) { points = preset.points; }
    void ReadBlockSettings(const GameRulePreset& preset);
    void ReadModifiers(const GameRulePreset& preset) { preset.mods.WriteToModSettings(true); }

    void AddRulePreset(GameRulePreset::Ptr preset, bool applyNow);
    /// Refuses a premade one. Removing the current one keeps its rules, as modified ones.
    void RemoveRulePreset(GameRulePreset::Ptr preset);
    void ResetToPremadeRulesets();

    // The item filter (game_settings_presets.cpp): a block with a FilterOverride has no entry, but those blocks do.

    OrderedMap<Ref<Placeable>, BlockData> itemFilter;

    /// The block table calls this when it wakes.
    static void EnsureItemFilterBuilt();
    /// A block without an entry of its own answers with that of its first override.
    int GetBlockFrequency(int serializeIndex) const;
    /// Does nothing for a block without an entry.
    void SetBlockFrequency(int serializeIndex, int frequency);
    /// How many entries are not switched off.
    int AvailableBlocks() const;

    // Texts (game_settings_texts.cpp). An unknown value gives an empty one.

    static std::string GetPointLimitValueString(int maxScore);
    static std::string GetLengthLimitValueString(GameLimitType limitType, int maxRounds, int maxTime);
    static std::string GetPlacementTimerValueString(bool usePlaceTimer, float placeTime);
    static std::string GetRunTimerValueString(int runTimerLimit);
    static std::string GetDoublePartyBoxValueString(tarnwick::DoublePartyBox value);
    static std::string GetRespawnModeValueString(RespawnMode mode, int count);
    static std::string GetPartyBoxModeValueString(PartyBoxMode mode);
    static std::string ConvertLobbyTag(LobbyTags tag);
    /// A line for each rule that matters here and differs from the default preset; empty when there is none.
    static std::string GetRulesListString(bool inLobby = false);
    std::string CurrentRelayRegionName() const;

    std::string VersionNumber() const { return Debug && DebugOutsideEditor ? VersionNumberDev() : VersionNumberProd(); }
    /// The first three parts.
    std::string VersionNumberProd() const;
    std::string VersionNumberDev() const { return VersionNumberProd() + "d"; }
    /// Up to four parts.
    std::string VersionNumberToShow() const;
    const std::string& FullVersionNumber() const { return versionNumber; }

    static bool PlatformCanDisableCrossPlay() { return false; }
    /// Whether debug keys and logs act: in a debug build, or with DebugOutsideEditor.
    bool DebugAidsEnabled() const { return debugBuild || DebugOutsideEditor; }
    /// Set by the build; tests may pretend to be a release build.
    static bool debugBuild;

private:
    GameSettings();

    void ReadPresetTuning(TuningReader& tuning);
    void ReadParts(const GameRulePreset& preset, bool rules, bool pointValues, bool blocks, bool modifiers);
    int NextIndex() const;
    int PreviousIndex() const;
    /// Warns when the type is missing: "Cannot <action> point type".
    bool HasPointType(pointBlockType type, const char* action) const;

    int maxScore = 0;
    int maxTime = 0;
    int maxRounds = 0;
    bool itemFilterBuilt = false;
};

}  // namespace tarnwick
