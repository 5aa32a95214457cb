/*
 * Loads the designers' values from the tuning asset into one shared object, which is created on
 * first use and dropped when the engine resets. ReadTuning pairs each asset key with a field and
 * can run on any GameTuning. GameSettings derives from this type and fills its own inherited
 * fields from the same asset, so the two objects hold separate values and a change to one does not
 * show in the other. The saved idle kick replaces the loaded one, so it has to be applied after
 * loading.
 */
#include "game/frame/game_tuning.h"

#include <memory>

#include "engine/core/resets.h"
#include "game/core/debug_switches.h"
#include "game/frame/tuning_reader.h"

namespace tarnwick {
namespace {

std::unique_ptr<GameTuning> gameTuning;
// The constant exists for its initialiser, which registers the reset during static initialisation.
// References from Instance end with the object when that reset runs.
const bool forgetsGameTuning = Resets::Add(Resets::Engine, [] { gameTuning.reset(); });

}  // namespace

GameTuning& GameTuning::Instance() {
    if (!gameTuning) {
        // The object is filled while still local and published afterwards. If reading throws,
        // `gameTuning` stays empty and the next call starts over, instead of handing out half-read
        // values.
        auto tuning = std::make_unique<GameTuning>();
        TuningReader::ReadAsset("GameWideSettings", [&tuning](TuningReader& reader) { tuning->ReadTuning(reader); });
        gameTuning = std::move(tuning);
    }
    return *gameTuning;
}

// Either condition is enough, so a release build can turn the aids on through the asset.
bool GameTuning::DebugAidsEnabled() const { return DebugSwitches::Instance().debugBuild || debugOutsideEditor; }

// Sets the player's option and the current lobby's value together: 60 makes both 60, whatever the
// asset gave them. A later ReadTuning on the same object would read over both.
void GameTuning::ApplySavedAFKAutoKickTime(int seconds) {
    afkAutoKickTime = seconds;
    currentLobbyAfkAutoKickTime = afkAutoKickTime;
}

// The strings are the names used in the asset, and many differ from their fields in the case of
// the first letter. Renaming a field leaves its key alone; changing a key needs the same change in
// the asset.
void GameTuning::ReadTuning(TuningReader& tuning) {
    tuning.Read("versionNumber", versionNumber);
    tuning.Read("DebugOutsideEditor", debugOutsideEditor);
    tuning.Read("useSecondarySaveFile", useSecondarySaveFile);
    tuning.Read("UseDebugUnlockPosition", useDebugUnlockPosition);
    tuning.Read("DebugUnlockPosition", debugUnlockPosition);
    tuning.Read("DebugStutterAmount", debugStutterAmount);
    tuning.Read("ExhibitionBuild", exhibitionBuild);

    tuning.Read("DefaultGameMode", defaultGameMode);
    // These three pairs are the limits that SetMaxScore, SetMaxTime and SetMaxRounds clamp to in
    // GameSettings. As scores count in fiftieths, a maximum of 100 stands for two points.
    tuning.Read("minMaxScore", minMaxScore);
    tuning.Read("maxMaxScore", maxMaxScore);
    tuning.Read("minMaxTime", minMaxTime);
    tuning.Read("maxMaxTime", maxMaxTime);
    tuning.Read("minMaxRounds", minMaxRounds);
    tuning.Read("maxMaxRounds", maxMaxRounds);
    tuning.Read("MaxPlaceTime", maxPlaceTime);
    tuning.Read("MaxCreativePieces", maxCreativePieces);
    tuning.Read("minRunTimer", minRunTimer);
    tuning.Read("maxRunTimer", maxRunTimer);
    tuning.Read("minRespawns", minRespawns);
    tuning.Read("maxRespawns", maxRespawns);
    // Besides being the lower bound, this is what GameSettings::PointTypeValue answers for a type
    // that has no entry.
    tuning.Read("minPointValue", minPointValue);
    tuning.Read("maxPointValue", maxPointValue);
    tuning.Read("pointValueIncrement", pointValueIncrement);

    tuning.Read("MaxPlayers", maxPlayers);
    tuning.Read("PartyBoxesPerRound", partyBoxesPerRound);
    tuning.Read("numLastRounds", numLastRounds);
    tuning.Read("ComebackStreak", comebackStreak);
    tuning.Read("PlacementWarnTime", placementWarnTime);
    tuning.Read("partyBoxItemScale", partyBoxItemScale);
    tuning.Read("twoPlayerCoinProbability", twoPlayerCoinProbability);

    tuning.Read("PlayerColors", playerColors);
    tuning.Read("SystemColor", systemColor);
    tuning.Read("SystemAlertColor", systemAlertColor);
    // HighlightColor picks among this colour and the four highlight colours by the number of
    // cursors: 0 gives the neutral one, 1 the first highlight, and 4 or more the fourth. A count
    // below 0 is treated as 0.
    tuning.Read("neutralColor", neutralColor);
    tuning.Read("negativeColor", negativeColor);
    tuning.Read("highlightColor", highlightColor);
    tuning.Read("highlightColor2", highlightColor2);
    tuning.Read("highlightColor3", highlightColor3);
    tuning.Read("highlightColor4", highlightColor4);
    tuning.Read("CharacterHighlightColor", characterHighlightColor);
    tuning.Read("CharacterNegativeColor", characterNegativeColor);
    tuning.Read("beatColor", beatColor);
    tuning.Read("unbeatColor", unbeatColor);
    tuning.Read("DisabledXoutColor", disabledXoutColor);
    tuning.Read("pickableButtonDefaultHoverColor", pickableButtonDefaultHoverColor);
    tuning.Read("ghostAlpha", ghostAlpha);
    tuning.Read("CantChangeBecauseNotHostAlpha", cantChangeBecauseNotHostAlpha);
    tuning.Read("DisabledObjectAlpha", disabledObjectAlpha);
    tuning.Read("DisabledObjectInGameAlpha", disabledObjectInGameAlpha);

    tuning.Read("blackholePull", blackholePull);
    tuning.Read("blackholeRange", blackholeRange);
    tuning.Read("blackholeBurstScale", blackholeBurstScale);
    tuning.Read("bombExplodeDistanceDelay", bombExplodeDistanceDelay);
    tuning.Read("teleporterTimeCurve", teleporterTimeCurve);
    tuning.Read("boostEffectCurve", boostEffectCurve);
    tuning.Read("boostEffectLeftRightCurve", boostEffectLeftRightCurve);
    tuning.Read("boostEffectDuration", boostEffectDuration);
    // This key is spelt unlike its field, and the reader is given the key, so it has to match the
    // asset and not the member.
    tuning.Read("cannonRentryTimeOutPeriod", cannonReentryTimeOutPeriod);
    tuning.Read("cannonAirJumpTimeOut", cannonAirJumpTimeOut);

    tuning.Read("MaxFollowSpeedBasedOnZoomModifier", maxFollowSpeedBasedOnZoomModifier);
    tuning.Read("SmoothManualCameraMove", smoothManualCameraMove);

    tuning.Read("RoundsTillSprintTip", roundsTillSprintTip);
    tuning.Read("minSprints", minSprints);
    tuning.Read("RoundsTillRotateTip", roundsTillRotateTip);
    tuning.Read("minRotates", minRotates);
    tuning.Read("roundsBetweenHints", roundsBetweenHints);
    tuning.Read("hintMinDisplayTime", hintMinDisplayTime);
    tuning.Read("hintDisplayTime", hintDisplayTime);

    tuning.Read("safeAreaScaleRatio", safeAreaScaleRatio);
    tuning.Read("animationDelay", animationDelay);
    tuning.Read("hoverScaledAmount", hoverScaledAmount);
    tuning.Read("hoverScaledSpeed", hoverScaledSpeed);
    tuning.Read("hoverHighlightSpeed", hoverHighlightSpeed);
    tuning.Read("SteamNameHideSpeed", steamNameHideSpeed);
    tuning.Read("NameBoxTime", nameBoxTime);
    tuning.Read("messageComponentFadeSpeed", messageComponentFadeSpeed);
    tuning.Read("FavStarFilled", favStarFilled);
    tuning.Read("FavStarEmpty", favStarEmpty);
    tuning.Read("forcedControllerVisual", forcedControllerVisual);
    tuning.Read("forcedControllerType", forcedControllerType);

    tuning.Read("maxCharactersPerMessage", maxCharactersPerMessage);
    tuning.Read("maxVisibleMessages", maxVisibleMessages);
    tuning.Read("ChatMessagingFadeTime", chatMessagingFadeTime);
    tuning.Read("ChatMessagingFadeSpeed", chatMessagingFadeSpeed);
    tuning.Read("ChatMessageFontSize", chatMessageFontSize);
    tuning.Read("emoteUIDisplayTime", emoteUIDisplayTime);
    tuning.Read("emoteUIFadeSpeed", emoteUIFadeSpeed);
    tuning.Read("MaxEmotesPerMinute", maxEmotesPerMinute);

    tuning.Read("maxLocalSnapshots", maxLocalSnapshots);
    tuning.Read("LevelFullnessScoreLimit", levelFullnessScoreLimit);
    tuning.Read("LevelThumbnailWidth", levelThumbnailWidth);
    tuning.Read("LevelThumbnailHeight", levelThumbnailHeight);
    tuning.Read("LevelThumbnailFormat", levelThumbnailFormat);
    tuning.Read("hardCompletionRate", hardCompletionRate);
    tuning.Read("mediumCompletionRate", mediumCompletionRate);

    tuning.Read("AFKThreshold", afkThreshold);
    tuning.Read("AFKWarningTime", afkWarningTime);
    tuning.Read("AFKAutoKickTime", afkAutoKickTime);
    // Read separately from the option above, so the asset can give the two different values; they
    // become equal once ApplySavedAFKAutoKickTime runs.
    tuning.Read("CurrentLobbyAFKAutoKickTime", currentLobbyAfkAutoKickTime);

    tuning.Read("OnlinePlayerNames", onlinePlayerNames);
    tuning.Read("OnlineChatEmotes", onlineChatEmotes);
    tuning.Read("CrossPlatformToggle", crossPlatformToggle);
    tuning.Read("enableTwitchVoting", enableTwitchVoting);
    tuning.Read("showTwitchChat", showTwitchChat);
    tuning.Read("twitchChannelName", twitchChannelName);
    tuning.Read("NetworkAddress", networkAddress);
    tuning.Read("NetworkPort", networkPort);
    tuning.Read("RegionFilterIndex", regionFilterIndex);

    // Entries are appended in the order of the asset, and that order carries meaning, since entry
    // 0 belongs to animal 1. The list is not emptied first, so this expects a fresh object:
    // reading three entries twice would leave six.
    tuning.ReadEach("characterColors", [this](TuningReader& entry) {
        // The reference stays valid through the reads below, because the list grows only at the
        // start of the next entry.
        AnimalColors& animal = characterColors.emplace_back();
        entry.Read("type", animal.type);
        entry.Read("mainColor", animal.mainColor);
        entry.Read("secondaryColor", animal.secondaryColor);
        entry.Read("JetpackHue", animal.jetpackHue);
        entry.Read("JetpackSat", animal.jetpackSat);
        entry.Read("JetpackVal", animal.jetpackVal);
    });
}

}  // namespace tarnwick
