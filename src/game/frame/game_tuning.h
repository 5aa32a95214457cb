#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "game/core/animals.h"
#include "game/core/game_mode.h"
#include "game/core/glyph_family.h"
#include "game/core/option_types.h"

namespace tarnwick {

class TuningReader;

/// What designers set, in assets/tuning/GameWideSettings.json, and the player's options that start from it. Main thread
/// only; a new engine reads the asset afresh.
struct GameTuning {
    struct AnimalColors {
        Animals type = Animals::NONE;
        Color mainColor;
        Color secondaryColor;
        float JetpackHue = 0;
        float JetpackSat = 0;
        float JetpackVal = 0;
    };

    // Build and debugging
    std::string versionNumber;        // at least three parts, joined by points
    bool DebugOutsideEditor = false;  // debug aids in a release build
    bool useSecondarySaveFile = false;
    bool UseDebugUnlockPosition = false;
    int DebugUnlockPosition = 0;
    int DebugStutterAmount = 200;
    bool ExhibitionBuild = false;

    // Bounds of the rules. Scores count in fiftieths of a point, and times in seconds.
    GameMode DefaultGameMode = GameMode::FREEPLAY;
    int minMaxScore = 1;
    int maxMaxScore = 100;
    int minMaxTime = 1;
    int maxMaxTime = 100;
    int minMaxRounds = 1;
    int maxMaxRounds = 100;
    int MaxPlaceTime = 60;
    int MaxCreativePieces = 5;
    int minRunTimer = 0;
    int maxRunTimer = 300;
    int minRespawns = 1;
    int maxRespawns = 20;
    int minPointValue = 10;
    int maxPointValue = 100;
    int pointValueIncrement = 10;

    // Matches
    int MaxPlayers = 5;
    int PartyBoxesPerRound = 1;
    int numLastRounds = 3;
    int ComebackStreak = 2;  // losses in a row
    float PlacementWarnTime = 5;
    float partyBoxItemScale = 0;
    float twoPlayerCoinProbability = 0;

    // Colours. A tint of mid-grey leaves art as it is drawn.
    std::vector<Color> PlayerColors;
    std::vector<AnimalColors> characterColors;  // entry 0 is for animal 1
    Color SystemColor = colors::kWhite;
    Color SystemAlertColor = colors::kClear;
    Color neutralColor = colors::kClear;
    Color negativeColor = colors::kClear;   // a piece that cannot be placed
    Color highlightColor = colors::kClear;  // under one cursor, then two, three and more
    Color highlightColor2 = colors::kClear;
    Color highlightColor3 = colors::kClear;
    Color highlightColor4 = colors::kClear;
    Color CharacterHighlightColor = colors::kClear;
    Color CharacterNegativeColor = colors::kClear;
    Color beatColor = colors::kClear;
    Color unbeatColor = colors::kClear;
    Color DisabledXoutColor = colors::kClear;  // the cross over an item that is off
    Color pickableButtonDefaultHoverColor = colors::kClear;
    float ghostAlpha = 0.45f;
    float CantChangeBecauseNotHostAlpha = 0.8f;
    float DisabledObjectAlpha = 0.4f;
    float DisabledObjectInGameAlpha = 0.2f;

    // Items
    float blackholePull = 0;  // negative pulls in
    Curve blackholeRange;     // the share of the pull, by distance
    float blackholeBurstScale = 0;
    float bombExplodeDistanceDelay = 3;
    Curve teleporterTimeCurve;  // seconds, by distance
    Curve boostEffectCurve;     // by the share of the boost that is left
    Curve boostEffectLeftRightCurve;
    float boostEffectDuration = 0.5f;
    float cannonReentryTimeOutPeriod = 0.3f;
    float cannonAirJumpTimeOut = 0.4f;

    // Cameras
    Curve MaxFollowSpeedBasedOnZoomModifier;  // by field of view
    Curve SmoothManualCameraMove;

    // Hints
    int RoundsTillSprintTip = 0;
    int minSprints = 0;
    int RoundsTillRotateTip = 0;
    int minRotates = 0;
    int roundsBetweenHints = 0;
    float hintMinDisplayTime = 0;
    float hintDisplayTime = 0;

    // Interface
    float safeAreaScaleRatio = 1;
    float animationDelay = 0;  // of hovering, before an item starts to move
    float hoverScaledAmount = 0;
    float hoverScaledSpeed = 0;
    float hoverHighlightSpeed = 0;
    float SteamNameHideSpeed = 2;
    float NameBoxTime = 1;
    float messageComponentFadeSpeed = 1;
    std::string FavStarFilled;  // sprite names
    std::string FavStarEmpty;
    bool forcedControllerVisual = false;
    GlyphFamily forcedControllerType = GlyphFamily::KeyboardAndMouse;

    // Chat and emotes
    int maxCharactersPerMessage = 140;
    int maxVisibleMessages = 8;
    float ChatMessagingFadeTime = 5;
    float ChatMessagingFadeSpeed = 1;
    int ChatMessageFontSize = 20;
    float emoteUIDisplayTime = 3;
    float emoteUIFadeSpeed = 1;
    int MaxEmotesPerMinute = 20;

    // Saved levels
    int maxLocalSnapshots = 8192;
    int LevelFullnessScoreLimit = 500;
    int LevelThumbnailWidth = 512;
    int LevelThumbnailHeight = 366;
    ThumbnailFormat LevelThumbnailFormat = ThumbnailFormat::JPG;
    float hardCompletionRate = 0.3f;
    float mediumCompletionRate = 0.7f;

    // Idle players, in seconds
    float AFKThreshold = 10;
    int AFKWarningTime = 10;
    int AFKAutoKickTime = 30;  // 0 is never
    int CurrentLobbyAFKAutoKickTime = 30;

    // The first values of the player's options
    tarnwick::OnlinePlayerNames OnlinePlayerNames = tarnwick::OnlinePlayerNames::AlwaysOff;
    tarnwick::OnlineChatEmotes OnlineChatEmotes = tarnwick::OnlineChatEmotes::ChatAndEmotesOn;
    bool CrossPlatformToggle = true;
    bool enableTwitchVoting = false;
    bool showTwitchChat = false;
    std::string twitchChannelName;
    std::string NetworkAddress = "localhost";
    int NetworkPort = 0;
    int RegionFilterIndex = -1;

    // Placing
    float RadiusModifier = 0.5f;  // how much a piece's distance from the centre weighs in its load

    /// Reads the asset "GameWideSettings" on first use.
    static GameTuning& Instance();

    /// Whether debug keys and logs act: in a debug build, or with DebugOutsideEditor.
    bool DebugAidsEnabled() const;
    static bool PlatformCanDisableCrossPlay() { return false; }
    /// Takes over the idle kick that the main player's save chose.
    void ApplySavedAFKAutoKickTime(int seconds);

    /// The tint of something under so many cursors.
    Color HighlightColor(int cursors) const {
        const Color tints[] = {neutralColor, highlightColor, highlightColor2, highlightColor3, highlightColor4};
        return tints[std::clamp(cursors, 0, 4)];
    }

    void ReadTuning(TuningReader& tuning);
};

}  // namespace tarnwick
