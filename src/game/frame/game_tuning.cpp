#include "game/frame/game_tuning.h"

#include <memory>

#include "engine/core/resets.h"
#include "game/core/debug_switches.h"
#include "game/frame/tuning_reader.h"

namespace tarnwick {
namespace {

std::unique_ptr<GameTuning> gameTuning;
const bool forgetsGameTuning = Resets::Add(Resets::Engine, [] { gameTuning.reset(); });

}  // namespace

GameTuning& GameTuning::Instance() {
    if (!gameTuning) {
        auto tuning = std::make_unique<GameTuning>();
        TuningReader::ReadAsset("GameWideSettings", [&tuning](TuningReader& reader) { tuning->ReadTuning(reader); });
        gameTuning = std::move(tuning);
    }
    return *gameTuning;
}

bool GameTuning::DebugAidsEnabled() const { return DebugSwitches::Instance().debugBuild || DebugOutsideEditor; }

void GameTuning::ApplySavedAFKAutoKickTime(int seconds) {
    AFKAutoKickTime = seconds;
    CurrentLobbyAFKAutoKickTime = AFKAutoKickTime;
}

void GameTuning::ReadTuning(TuningReader& tuning) {
    tuning.Read("versionNumber", versionNumber);
    tuning.Read("DebugOutsideEditor", DebugOutsideEditor);
    tuning.Read("useSecondarySaveFile", useSecondarySaveFile);
    tuning.Read("UseDebugUnlockPosition", UseDebugUnlockPosition);
    tuning.Read("DebugUnlockPosition", DebugUnlockPosition);
    tuning.Read("DebugStutterAmount", DebugStutterAmount);
    tuning.Read("ExhibitionBuild", ExhibitionBuild);

    tuning.Read("DefaultGameMode", DefaultGameMode);
    tuning.Read("minMaxScore", minMaxScore);
    tuning.Read("maxMaxScore", maxMaxScore);
    tuning.Read("minMaxTime", minMaxTime);
    tuning.Read("maxMaxTime", maxMaxTime);
    tuning.Read("minMaxRounds", minMaxRounds);
    tuning.Read("maxMaxRounds", maxMaxRounds);
    tuning.Read("MaxPlaceTime", MaxPlaceTime);
    tuning.Read("MaxCreativePieces", MaxCreativePieces);
    tuning.Read("minRunTimer", minRunTimer);
    tuning.Read("maxRunTimer", maxRunTimer);
    tuning.Read("minRespawns", minRespawns);
    tuning.Read("maxRespawns", maxRespawns);
    tuning.Read("minPointValue", minPointValue);
    tuning.Read("maxPointValue", maxPointValue);
    tuning.Read("pointValueIncrement", pointValueIncrement);

    tuning.Read("MaxPlayers", MaxPlayers);
    tuning.Read("PartyBoxesPerRound", PartyBoxesPerRound);
    tuning.Read("numLastRounds", numLastRounds);
    tuning.Read("ComebackStreak", ComebackStreak);
    tuning.Read("PlacementWarnTime", PlacementWarnTime);
    tuning.Read("partyBoxItemScale", partyBoxItemScale);
    tuning.Read("twoPlayerCoinProbability", twoPlayerCoinProbability);

    tuning.Read("PlayerColors", PlayerColors);
    tuning.Read("SystemColor", SystemColor);
    tuning.Read("SystemAlertColor", SystemAlertColor);
    tuning.Read("neutralColor", neutralColor);
    tuning.Read("negativeColor", negativeColor);
    tuning.Read("highlightColor", highlightColor);
    tuning.Read("highlightColor2", highlightColor2);
    tuning.Read("highlightColor3", highlightColor3);
    tuning.Read("highlightColor4", highlightColor4);
    tuning.Read("CharacterHighlightColor", CharacterHighlightColor);
    tuning.Read("CharacterNegativeColor", CharacterNegativeColor);
    tuning.Read("beatColor", beatColor);
    tuning.Read("unbeatColor", unbeatColor);
    tuning.Read("DiabledXoutColor", DisabledXoutColor);
    tuning.Read("pickableButtonDefaultHoverColor", pickableButtonDefaultHoverColor);
    tuning.Read("ghostAlpha", ghostAlpha);
    tuning.Read("CantChangeBecauseNotHostAlpha", CantChangeBecauseNotHostAlpha);
    tuning.Read("DisabledObjectAlpha", DisabledObjectAlpha);
    tuning.Read("DisabledObjectInGameAlpha", DisabledObjectInGameAlpha);

    tuning.Read("blackholePull", blackholePull);
    tuning.Read("blackholeRange", blackholeRange);
    tuning.Read("blackholeBurstScale", blackholeBurstScale);
    tuning.Read("bombExplodeDistanceDelay", bombExplodeDistanceDelay);
    tuning.Read("teleporterTimeCurve", teleporterTimeCurve);
    tuning.Read("boostEffectCurve", boostEffectCurve);
    tuning.Read("boostEffectLeftRightCurve", boostEffectLeftRightCurve);
    tuning.Read("boostEffectDuration", boostEffectDuration);
    tuning.Read("cannonRentryTimeOutPeriod", cannonReentryTimeOutPeriod);
    tuning.Read("cannonAirJumpTimeOut", cannonAirJumpTimeOut);

    tuning.Read("MaxFollowSpeedBasedOnZoomModifier", MaxFollowSpeedBasedOnZoomModifier);
    tuning.Read("SmoothManualCameraMove", SmoothManualCameraMove);

    tuning.Read("RoundsTillSprintTip", RoundsTillSprintTip);
    tuning.Read("minSprints", minSprints);
    tuning.Read("RoundsTillRotateTip", RoundsTillRotateTip);
    tuning.Read("minRotates", minRotates);
    tuning.Read("roundsBetweenHints", roundsBetweenHints);
    tuning.Read("hintMinDisplayTime", hintMinDisplayTime);
    tuning.Read("hintDisplayTime", hintDisplayTime);

    tuning.Read("safeAreaScaleRatio", safeAreaScaleRatio);
    tuning.Read("animationDelay", animationDelay);
    tuning.Read("hoverScaledAmount", hoverScaledAmount);
    tuning.Read("hoverScaledSpeed", hoverScaledSpeed);
    tuning.Read("hoverHighlightSpeed", hoverHighlightSpeed);
    tuning.Read("SteamNameHideSpeed", SteamNameHideSpeed);
    tuning.Read("NameBoxTime", NameBoxTime);
    tuning.Read("messageComponentFadeSpeed", messageComponentFadeSpeed);
    tuning.Read("FavStarFilled", FavStarFilled);
    tuning.Read("FavStarEmpty", FavStarEmpty);
    tuning.Read("forcedControllerVisual", forcedControllerVisual);
    tuning.Read("forcedControllerType", forcedControllerType);

    tuning.Read("maxCharactersPerMessage", maxCharactersPerMessage);
    tuning.Read("maxVisibleMessages", maxVisibleMessages);
    tuning.Read("ChatMessagingFadeTime", ChatMessagingFadeTime);
    tuning.Read("ChatMessagingFadeSpeed", ChatMessagingFadeSpeed);
    tuning.Read("ChatMessageFontSize", ChatMessageFontSize);
    tuning.Read("emoteUIDisplayTime", emoteUIDisplayTime);
    tuning.Read("emoteUIFadeSpeed", emoteUIFadeSpeed);
    tuning.Read("MaxEmotesPerMinute", MaxEmotesPerMinute);

    tuning.Read("maxLocalSnapshots", maxLocalSnapshots);
    tuning.Read("LevelFullnessScoreLimit", LevelFullnessScoreLimit);
    tuning.Read("LevelThumbnailWidth", LevelThumbnailWidth);
    tuning.Read("LevelThumbnailHeight", LevelThumbnailHeight);
    tuning.Read("LevelThumbnailFormat", LevelThumbnailFormat);
    tuning.Read("hardCompletionRate", hardCompletionRate);
    tuning.Read("mediumCompletionRate", mediumCompletionRate);

    tuning.Read("AFKThreshold", AFKThreshold);
    tuning.Read("AFKWarningTime", AFKWarningTime);
    tuning.Read("AFKAutoKickTime", AFKAutoKickTime);
    tuning.Read("CurrentLobbyAFKAutoKickTime", CurrentLobbyAFKAutoKickTime);

    tuning.Read("OnlinePlayerNames", OnlinePlayerNames);
    tuning.Read("OnlineChatEmotes", OnlineChatEmotes);
    tuning.Read("CrossPlatformToggle", CrossPlatformToggle);
    tuning.Read("enableTwitchVoting", enableTwitchVoting);
    tuning.Read("showTwitchChat", showTwitchChat);
    tuning.Read("twitchChannelName", twitchChannelName);
    tuning.Read("NetworkAddress", NetworkAddress);
    tuning.Read("NetworkPort", NetworkPort);
    tuning.Read("RegionFilterIndex", RegionFilterIndex);

    tuning.ReadEach("characterColors", [this](TuningReader& entry) {
        AnimalColors& animal = characterColors.emplace_back();
        entry.Read("type", animal.type);
        entry.Read("mainColor", animal.mainColor);
        entry.Read("secondaryColor", animal.secondaryColor);
        entry.Read("JetpackHue", animal.JetpackHue);
        entry.Read("JetpackSat", animal.JetpackSat);
        entry.Read("JetpackVal", animal.JetpackVal);
    });
}

}  // namespace tarnwick
