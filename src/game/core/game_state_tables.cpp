#include "engine/text/localization.h"
#include "game/core/game_mode.h"
#include "game/core/game_state.h"
#include "game/core/lobby_tags.h"
#include "game/core/util_list.h"

namespace tarnwick {
namespace {

struct LevelFacts {
    const char* scene;
    const char* nameTerm;
    const char* music;
    const char* ambience;
};

/// In the order of LevelName. Sound events are matched exactly, the two that begin with "Mus" too.
constexpr LevelFacts kLevels[LevelCount] = {
    {"Farm", "LevelNames/The Farm", "MUS_Level_Farm", "SFX_Level_Farm_Ambiance"},
    {"Rooftops", "LevelNames/Rooftops", "MUS_Level_Rooftop", "SFX_Level_Rooftops"},
    {"RicketyHouse", "LevelNames/Old House", "MUS_Level_Oldhouse", "SFX_Level_OldHouse"},
    {"Waterfall", "LevelNames/Waterfall", "MUS_Level_WaterFall", "SFX_Level_Waterfall"},
    {"Pyramid", "LevelNames/Desert", "MUS_Level_Pyramid", "SFX_Level_Pyramid"},
    {"WindMill", "LevelNames/Windmill", "MUS_Level_Windmill", "SFX_Level_Windmill"},
    {"MetalPlant", "LevelNames/Metal Plant", "MUS_Level_Metal_Plant", "SFX_Level_Metal_Plant"},
    {"Iceberg", "LevelNames/Iceberg", "MUS_Level_Iceberg", "SFX_Level_Iceberg"},
    {"DanceParty", "LevelNames/Dance Party", "MUS_Level_DanceParty", "SFX_Level_DanceParty"},
    {"Pier", "LevelNames/The Pier", "MUS_Level_Pier", "SFX_Level_Pier"},
    {"BlankLevel", "LevelNames/Blank Level", "MUS_Menu_Start", "SFX_Level_BlankLevel"},
    {"JungleTemple", "LevelNames/Jungle", "MUS_Level_JungleTemple", "SFX_Level_Jungle_Temple"},
    {"Volcano", "LevelNames/Volcano", "MUS_Level_Volcano", "SFX_Level_Volcano"},
    {"CrumblingBridge", "LevelNames/CrumblingBridge", "MUS_Crumbling_Bridge", "SFX_Level_Crumbling_Bridge"},
    {"NuclearPlant", "LevelNames/NuclearPlant", "MUS_Nuclear_Plant", "SFX_Level_Nuclear_Plant"},
    {"TronLevel", "LevelNames/TronLevel", "MUS_Light_Bridge", "SFX_Level_Light_Bridge"},
    {"SpaceLevel", "LevelNames/SpaceLevel", "Mus_Level_Space", "SFX_Level_Space"},
    {"Ballroom", "LevelNames/TheBallroom", "Mus_Level_Ballroom", "SFX_Level_Ballroom"},
    {"RollerCoaster", "LevelNames/RollerCoaster", "MUS_Level_RollerCoaster", "SFX_Level_RollerCoaster"},
    {"Metro", "LevelNames/Metro", "MUS_Level_Subway", "SFX_Level_Subway"},
};

const LevelFacts* FactsOf(LevelName level) {
    const int index = static_cast<int>(level);
    return index >= 0 && index < LevelCount ? &kLevels[index] : nullptr;
}

bool IsPrototypeLevel(LevelName level) { return level >= LevelName::PROTOTYPE1 && level <= LevelName::PROTOTYPE6; }

template <class T>
T Neighbour(const std::vector<T>& list, T current, int step) {
    const int index = IndexOf(list, current);
    return index < 0 ? list.front() : LoopArraysAndLists::Loop(list, index + step);
}

}  // namespace

const std::vector<GameMode>& GameState::ModeList() {
    static const std::vector kModes{GameMode::PARTY, GameMode::CREATIVE};
    return kModes;
}

bool GameState::ModeIsAllowed(GameMode mode) { return Contains(ModeList(), mode); }

// Local and online games offer the same modes, so it makes no difference who asks.
GameMode GameState::NextMode(GameMode current, bool /*isCreateRoom*/) { return Neighbour(ModeList(), current, 1); }
GameMode GameState::PreviousMode(GameMode current, bool /*isCreateRoom*/) { return Neighbour(ModeList(), current, -1); }

std::string GameState::GetLocalizedGameModeName(GameMode mode) {
    switch (mode) {
        case GameMode::FREEPLAY: return Translate("RuleBook/FreePlayText");
        case GameMode::CREATIVE: return Translate("RuleBook/CreativeModeText");
        case GameMode::PARTY: return Translate("RuleBook/PartyModeText");
        case GameMode::CHALLENGE: return Translate("RuleBook/ChallengeModeText");
    }
    return {};
}

const std::vector<LobbyTags>& GameState::LobbyTagList() {
    static const std::vector kTags{LobbyTags::Fun, LobbyTags::Beginner, LobbyTags::Competitive};
    return kTags;
}

bool GameState::LobbyTagIsAllowed(LobbyTags tag) { return Contains(LobbyTagList(), tag); }
LobbyTags GameState::NextLobbyTag(LobbyTags current) { return Neighbour(LobbyTagList(), current, 1); }
LobbyTags GameState::PreviousLobbyTag(LobbyTags current) { return Neighbour(LobbyTagList(), current, -1); }
std::string GameState::GetLocalizedGameLobbyTagName(LobbyTags tag) {
    const bool known = tag >= LobbyTags::Fun && tag <= LobbyTags::CustomLevels;
    return known ? Translate("Network/Tag/" + EnumName(tag)) : "";
}

std::string GameState::GetLevelSceneName(LevelName level) {
    if (const auto* facts = FactsOf(level)) return facts->scene;
    if (!IsPrototypeLevel(level)) return kHubScene;
    return fmt::format("Prototype{}", static_cast<int>(level) - static_cast<int>(LevelName::PROTOTYPE1) + 1);
}

std::string GameState::GetLevelLocalizedName(LevelName level) {
    if (const auto* facts = FactsOf(level)) return Translate(facts->nameTerm);
    return IsPrototypeLevel(level) ? GetLevelSceneName(level) : "default Level name error";
}

std::string GameState::GetLevelLocalizationTerm(LevelName level) {
    const auto* facts = FactsOf(level);
    return facts ? facts->nameTerm : "";
}

std::string GameState::GetLevelMusString(LevelName level) {
    if (const auto* facts = FactsOf(level)) return facts->music;
    Log::Info("Trying to get invalid level Music string. Potential Problem");
    return FactsOf(LevelName::ROOFTOPS)->music;
}

std::string GameState::GetLevelAmbienceString(LevelName level) {
    if (const auto* facts = FactsOf(level)) return facts->ambience;
    Log::Info("Trying to get invalid level Ambience string. Potential Problem");
    return FactsOf(LevelName::BLANKLEVEL)->ambience;
}

std::string GameState::GetLocalizationVersionNumber() { return Translate("CurrentVersion"); }

}  // namespace tarnwick
