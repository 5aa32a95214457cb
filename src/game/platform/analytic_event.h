#pragma once

#include <string>
#include <string_view>

#include "game/core/animals.h"
#include "game/core/background_type.h"
#include "game/core/game_mode.h"
#include "game/core/level_name.h"
#include "game/core/level_types.h"
#include "game/core/lobby_tags.h"

namespace tarnwick {

class GameRulePreset;
class Modifiers;

/// The moments that the game reports. On this platform they go nowhere.
class AnalyticEvent {
public:
    using Guid = std::string_view;

    enum class JoinMethod { LIST, CODE, INVITE, MANUAL, DISCORD };
    enum class SocialLink { Announcement, Update, FunReport, BugReport, Twitter, Discord, Reddit, Shop, Twitch };
    enum class ShareSite { Twitter, Reddit };

    static void GameStartEvent(const std::string& /*language*/) {}
    static void GameQuitEvent(float /*runtime*/) {}
    static void LinkClickedEvent(SocialLink, const std::string& /*url*/) {}

    static void CharacterPickedEvent(Guid, Animals, int /*outfits*/, int /*handicap*/) {}
    static void MatchEndHostEvent(Guid, int /*pointSpread*/, int /*playersKicked*/, int /*playersQuit*/,
                                  float /*duration*/, int /*rounds*/, bool /*complete*/) {}
    static void MatchEndClientEvent(Guid, float /*globalCamTime*/, float /*localCamTime*/) {}
    static void PlayerRankingEvent(Guid, int /*rank*/, int /*score*/, double /*skillMean*/, double /*skillStdDev*/) {}

    static void LevelSharedEvent(ShareSite) {}

    static void CharacterUnlockedEvent(Animals, float /*totalPlaytime*/) {}
    static void LevelUnlockedEvent(LevelName, float /*totalPlaytime*/) {}
    static void OutfitUnlocked(Animals, int /*outfit*/, int /*totalOutfits*/, float /*totalPlaytime*/) {}
    static void ProgressResetEvent(float /*totalPlaytime*/, bool /*hadCheated*/) {}
};

}  // namespace tarnwick
