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
        float jetpackHue = 0;
        float jetpackSat = 0;
        float jetpackVal = 0;
    };

    // Build and debugging
    std::string versionNumber;        // at least three parts, joined by points
    bool debugOutsideEditor = false;  // debug aids in a release build
    bool useSecondarySaveFile = false;
    bool useDebugUnlockPosition = false;
    int debugUnlockPosition = 0;
    int debugStutterAmount = 200;
    bool exhibitionBuild = false;

    // Bounds of the rules. Scores count in fiftieths of a point, and times in seconds.
    GameMode defaultGameMode = GameMode::FREEPLAY;
    int minMaxScore = 1;
    int maxMaxScore = 100;
    int minMaxTime = 1;
    int maxMaxTime = 100;
    int minMaxRounds = 1;
    int maxMaxRounds = 100;
    int maxPlaceTime = 60;
    int maxCreativePieces = 5;
    int minRunTimer = 0;
    int maxRunTimer = 300;
    int minRespawns = 1;
    int maxRespawns = 20;
    int minPointValue = 10;
    int maxPointValue = 100;
    int pointValueIncrement = 10;

    // Matches
    int maxPlayers = 5;
    int partyBoxesPerRound = 1;
    int numLastRounds = 3;
    int comebackStreak = 2;  // losses in a row
    float placementWarnTime = 5;
    float partyBoxItemScale = 0;
    float twoPlayerCoinProbability = 0;

    // Colours. A tint of mid-grey leaves art as it is drawn.
    std::vector<Color> playerColors;
    std::vector<AnimalColors> characterColors;  // entry 0 is for animal 1
    Color systemColor = colors::kWhite;
    Color systemAlertColor = colors::kClear;
    Color neutralColor = colors::kClear;
    Color negativeColor = colors::kClear;   // a piece that cannot be placed
    Color highlightColor = colors::kClear;  // under one cursor, then two, three and more
    Color highlightColor2 = colors::kClear;
    Color highlightColor3 = colors::kClear;
    Color highlightColor4 = colors::kClear;
    Color characterHighlightColor = colors::kClear;
    Color characterNegativeColor = colors::kClear;
    Color beatColor = colors::kClear;
    Color unbeatColor = colors::kClear;
    Color disabledXoutColor = colors::kClear;  // the cross over an item that is off
    Color pickableButtonDefaultHoverColor = colors::kClear;
    float ghostAlpha = 0.45f;
    float cantChangeBecauseNotHostAlpha = 0.8f;
    float disabledObjectAlpha = 0.4f;
    float disabledObjectInGameAlpha = 0.2f;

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
    Curve maxFollowSpeedBasedOnZoomModifier;  // by field of view
    Curve smoothManualCameraMove;

    // Hints
    int roundsTillSprintTip = 0;
    int minSprints = 0;
    int roundsTillRotateTip = 0;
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
    float steamNameHideSpeed = 2;
    float nameBoxTime = 1;
    float messageComponentFadeSpeed = 1;
    std::string favStarFilled;  // sprite names
    std::string favStarEmpty;
    bool forcedControllerVisual = false;
    GlyphFamily forcedControllerType = GlyphFamily::KeyboardAndMouse;

    // Chat and emotes
    int maxCharactersPerMessage = 140;
    int maxVisibleMessages = 8;
    float chatMessagingFadeTime = 5;
    float chatMessagingFadeSpeed = 1;
    int chatMessageFontSize = 20;
    float emoteUIDisplayTime = 3;
    float emoteUIFadeSpeed = 1;
    int maxEmotesPerMinute = 20;

    // Saved levels
    int maxLocalSnapshots = 8192;
    int levelFullnessScoreLimit = 500;
    int levelThumbnailWidth = 512;
    int levelThumbnailHeight = 366;
    ThumbnailFormat levelThumbnailFormat = ThumbnailFormat::JPG;
    float hardCompletionRate = 0.3f;
    float mediumCompletionRate = 0.7f;

    // Idle players, in seconds
    float afkThreshold = 10;
    int afkWarningTime = 10;
    int afkAutoKickTime = 30;  // 0 is never
    int currentLobbyAfkAutoKickTime = 30;

    // The first values of the player's options
    tarnwick::OnlinePlayerNames onlinePlayerNames = tarnwick::OnlinePlayerNames::AlwaysOff;
    tarnwick::OnlineChatEmotes onlineChatEmotes = tarnwick::OnlineChatEmotes::ChatAndEmotesOn;
    bool crossPlatformToggle = true;
    bool enableTwitchVoting = false;
    bool showTwitchChat = false;
    std::string twitchChannelName;
    std::string networkAddress = "localhost";
    int networkPort = 0;
    int regionFilterIndex = -1;

    // Placing
    float radiusModifier = 0.5f;  // how much a piece's distance from the centre weighs in its load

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
