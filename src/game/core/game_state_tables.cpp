/*
 * Answers questions about modes, lobby tags and levels from fixed lists and the level facts. Modes
 * and tags are stepped through by one shared helper, while names go through Translate. Level
 * lookups try the facts first, then the numbered prototype levels, and end in a fallback. No
 * session state is read or changed here.
 */
#include "engine/text/localization.h"
#include "game/core/game_mode.h"
#include "game/core/game_state.h"
#include "game/core/lobby_tags.h"
#include "game/core/util_list.h"

namespace tarnwick {
namespace {

// The list must not be empty, since front() serves unlisted values. At either end the index leaves
// the list, and Loop has to bring it back: stepping by -1 from PARTY, at index 0, passes -1.
template <class T>
T Neighbour(const std::vector<T>& list, T current, int step) {
    const int index = IndexOf(list, current);
    return index < 0 ? list.front() : LoopArraysAndLists::Loop(list, index + step);
}

}  // namespace

// The order here is the order of stepping, and membership decides ModeIsAllowed. FREEPLAY and
// CHALLENGE are left out, so stepping from either gives PARTY.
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
    // Reached only by a number cast to GameMode that matches no member, as GameXml::ParseAttrEnum
    // can produce.
    return {};
}

const std::vector<LobbyTags>& GameState::LobbyTagList() {
    static const std::vector kTags{LobbyTags::Fun, LobbyTags::Beginner, LobbyTags::Competitive};
    return kTags;
}

LobbyTags GameState::NextLobbyTag(LobbyTags current) { return Neighbour(LobbyTagList(), current, 1); }
LobbyTags GameState::PreviousLobbyTag(LobbyTags current) { return Neighbour(LobbyTagList(), current, -1); }
std::string GameState::GetLocalizedGameLobbyTagName(LobbyTags tag) {
    // The test is a range, so it depends on the declared order of LobbyTags. It accepts tags that
    // LobbyTagList does not offer.
    const bool known = tag >= LobbyTags::Fun && tag <= LobbyTags::CustomLevels;
    return known ? Translate("Network/Tag/" + EnumName(tag)) : "";
}

std::string GameState::GetLevelSceneName(LevelName level) {
    if (const auto* facts = FactsOf(level)) return facts->scene;
    if (!IsPrototypeLevel(level)) return kHubScene;
    // Prototype scenes are numbered from 1 by distance from PROTOTYPE1: that level gives
    // "Prototype1", and a value two higher gives "Prototype3".
    return fmt::format("Prototype{}", static_cast<int>(level) - static_cast<int>(LevelName::PROTOTYPE1) + 1);
}

LevelName GameState::GetLevelFromSceneName(std::string_view sceneName) {
    for (const LevelFacts& facts : kLevels) {
        if (sceneName == facts.scene) return facts.level;
    }
    // Names are built by GetLevelSceneName, so both directions agree on the spelling. The loop
    // needs the prototype values to be consecutive.
    for (int level = static_cast<int>(LevelName::PROTOTYPE1); level <= static_cast<int>(LevelName::PROTOTYPE6);
         ++level) {
        if (sceneName == GetLevelSceneName(static_cast<LevelName>(level))) return static_cast<LevelName>(level);
    }
    return LevelName::FARM;
}

std::string GameState::GetLevelLocalizedName(LevelName level) {
    if (const auto* facts = FactsOf(level)) return Translate(facts->title);
    return IsPrototypeLevel(level) ? GetLevelSceneName(level) : "default Level name error";
}

std::string GameState::GetLevelLocalizationTerm(LevelName level) {
    const auto* facts = FactsOf(level);
    return facts ? facts->title : "";
}

std::string GameState::GetLevelMusString(LevelName level) {
    if (const auto* facts = FactsOf(level)) return facts->music;
    Log::Info("Trying to get invalid level Music string. Potential Problem");
    // The result is dereferenced without a test, so ROOFTOPS must keep its facts; the same holds
    // for BLANKLEVEL in the ambience lookup.
    return FactsOf(LevelName::ROOFTOPS)->music;
}

std::string GameState::GetLevelAmbienceString(LevelName level) {
    if (const auto* facts = FactsOf(level)) return facts->ambience;
    Log::Info("Trying to get invalid level Ambience string. Potential Problem");
    return FactsOf(LevelName::BLANKLEVEL)->ambience;
}

std::string GameState::GetLocalizationVersionNumber() { return Translate("CurrentVersion"); }

}  // namespace tarnwick
