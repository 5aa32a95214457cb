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

    static void JoinMatchEvent(Guid /*lobby*/, JoinMethod, bool /*crossPlatform*/) {}
    static void PlayerLeftTreehouseEvent(Guid /*lobby*/, int /*matchesPlayed*/, float /*timeWaited*/, bool /*kicked*/) {
    }

    static void MatchStartHostEvent(Guid, bool /*online*/, LevelName, GameMode, int /*numPlayers*/,
                                    const std::string& /*levelCode*/, LobbyTags, bool /*twitchIntegration*/) {}
    static void MatchStartClientEvent(Guid, int /*localPlayers*/, float /*globalCamTime*/, float /*localCamTime*/) {}
    static void CharacterPickedEvent(Guid, Animals, int /*outfits*/, int /*handicap*/) {}
    static void MatchModifiersEvent(Guid, const Modifiers&) {}
    static void MatchRulesEvent(Guid, const GameRulePreset&) {}
    static void MatchPointsEvent(Guid, const GameRulePreset&) {}
    static void MatchBlocksEvent(Guid, const GameRulePreset&) {}
    static void MatchEndHostEvent(Guid, int /*pointSpread*/, int /*playersKicked*/, int /*playersQuit*/,
                                  float /*duration*/, int /*rounds*/, bool /*complete*/) {}
    static void MatchEndClientEvent(Guid, float /*globalCamTime*/, float /*localCamTime*/) {}
    static void PlayerRankingEvent(Guid, int /*rank*/, int /*score*/, double /*skillMean*/, double /*skillStdDev*/) {}
    static void PlayerLeftMatchEvent(Guid, int /*playerRank*/, int /*pointSpread*/, bool /*kicked*/) {}

    static void LevelSavedEvent(Guid, LevelTypes /*savedMode*/, bool /*savedOnline*/, bool /*isPublic*/,
                                float /*percentFull*/, BackgroundType, LevelName /*music*/, LevelName /*ambience*/,
                                int /*numCoins*/) {}
    static void LevelModifiersEvent(Guid, const Modifiers&) {}
    static void LevelSharedEvent(ShareSite) {}

    static void CharacterUnlockedEvent(Animals, float /*totalPlaytime*/) {}
    static void LevelUnlockedEvent(LevelName, float /*totalPlaytime*/) {}
    static void OutfitUnlocked(Animals, int /*outfit*/, int /*totalOutfits*/, float /*totalPlaytime*/) {}
    static void CheatCodeUsedEvent(int /*treehouseState*/, float /*totalPlaytime*/) {}
    static void ProgressResetEvent(float /*totalPlaytime*/, bool /*hadCheated*/) {}
};

}  // namespace tarnwick
