#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/collections.h"
#include "engine/core/resets.h"
#include "engine/scene/component.h"
#include "game/core/game_mode.h"
#include "game/core/game_phase.h"
#include "game/core/level_name.h"
#include "game/core/lobby_tags.h"
#include "game/core/portal_id.h"

namespace tarnwick {

class ChatDisplay;
class Controller;
class ControlTipData;
class GameState;
class KeyboardInput;
class LobbyPlayer;
class TouchController;
class OnScreenLog;
class UnLockInfo;
struct PlayedSnapshotInfo;

/// Where the session stands, for the folders below the lobby's.
struct SessionPlace {
    Ref<GameObject> lobby;  // the lobby's object; absent while there is no lobby
    bool online = false;    // the lobby plays with other machines over the network
    bool inHub = false;
    bool inMatch = false;
    GamePhase nextPhase = GamePhase::NONE;  // the match's
};

/// What the game state takes from the folders above it. The content layer fills it in as it registers the game
/// (`InstallGameStateServices`); without it the game state is bare: no services on its object, no pieces.
struct GameStateServices {
    /// Hangs the long-lived services on the new object, and lists the pieces.
    void (*setUp)(GameState& state) = nullptr;
    /// In every Update, after the clock.
    void (*eachFrame)(GameState& state) = nullptr;
    /// Every piece of the block table by Name, in the table's order; empty while there is no table.
    std::vector<std::string> (*pieceNames)() = nullptr;
    /// As the game quits.
    void (*quitting)() = nullptr;
    /// Where the session stands.
    SessionPlace (*place)() = nullptr;
    /// The animals of the hub or of the match take up a new size.
    void (*refitCharacters)() = nullptr;
};

/// What outlasts every scene: the controllers, the chat box, and the facts that scenes leave for each other. It also
/// knows the names, scenes and sounds of modes and levels.
class GameState : public Component {
public:
    using GameMode = tarnwick::GameMode;
    using LevelName = tarnwick::LevelName;
    using PortalID = tarnwick::PortalID;

    /// Creates the object "Game State" on first use. Code that can run while the game quits looks at `wasDestroyed`
    /// first.
    static GameState& Instance();

    static inline bool wasDestroyed = false;
    static inline Ref<ChatDisplay> chatSystem;

    static inline bool debugMode = false;
    static inline bool debugModeUi = false;
    static inline const bool forgetsModes =
        Resets::Add(Resets::Engine, [] { wasDestroyed = debugMode = debugModeUi = false; });

    static inline GameStateServices services;
    static inline const bool forgetsServices = Resets::Add(Resets::Engine, [] { services = {}; });

    /// Absent unless a keyboard controller has entered itself here; the game's keys go through the touch controller.
    Ref<KeyboardInput> keyboard;
    Ref<TouchController> touchController;
    /// One for each pad that was ever plugged in.
    std::vector<Ref<Controller>> controllers;
    std::shared_ptr<ControlTipData> controlTips;

    LevelName selectedLevel = LevelName::FARM;
    std::shared_ptr<PlayedSnapshotInfo> currentSnapshotInfo;
    std::string lastLevelPlayed;
    /// What each player is to be granted after the match.
    OrderedMap<Ref<LobbyPlayer>, Ref<UnLockInfo>> nextUnlocks;
    OrderedMap<Ref<LobbyPlayer>, bool> guaranteedUnlocks;
    bool usingHotSeat = false;
    int lastLobbyScore = 0;

    bool paused = false;
    float timeStarted = 0;  // of the current match
    float timeElapsed = 0;  // unscaled seconds while not paused

    Ref<OnScreenLog> onScreenLog;

    /// Hands out the next base of sorting orders for a placed piece: 100, 200, ... 12900, 0, 100, ...
    int CurrentSortOrderNumber();
    void SetCurrentSortOrderNumber(int value);

    // Placements by the piece's Name. Unknown names are ignored, and count 0.
    int GetPieceCount(const std::string& name) const;
    void SetPieceCount(const std::string& name, int value);
    void IncrementPieceCount(const std::string& name) { SetPieceCount(name, GetPieceCount(name) + 1); }
    void ResetPieceCount();
    /// Learns the pieces from the block table, once there is one.
    void ListPieces();

    /// Where the session stands: nowhere while there is no lobby, or no content to ask.
    static SessionPlace Place() { return services.place ? services.place() : SessionPlace{}; }

    static void CleanupBeforeQuit();
    static Routine OpenRedditUrlInASecond();

    static void ToggleDebugMode();
    static void ToggleDebugModeNoSpecialUI();

    // Modes, tags and levels (game_state_tables.cpp). Stepping from a value that is not in its list gives the first.

    static const std::vector<GameMode>& ModeList();
    static bool ModeIsAllowed(GameMode mode);
    static GameMode NextMode(GameMode current, bool isCreateRoom = false);
    static GameMode PreviousMode(GameMode current, bool isCreateRoom = false);
    static std::string GetLocalizedGameModeName(GameMode mode);

    static const std::vector<LobbyTags>& LobbyTagList();
    static LobbyTags NextLobbyTag(LobbyTags current);
    static LobbyTags PreviousLobbyTag(LobbyTags current);
    static std::string GetLocalizedGameLobbyTagName(LobbyTags tag);

    static constexpr const char* kInitScene = "Init";
    static constexpr const char* kMainMenuScene = "MainMenu";
    static constexpr const char* kHubScene = "RudiZerazEzadi";

    /// The hub's for a value that is no level.
    static std::string GetLevelSceneName(LevelName level);
    /// The level of a scene name; the farm for one that names none.
    static LevelName GetLevelFromSceneName(std::string_view sceneName);
    static std::string GetLevelLocalizedName(LevelName level);
    static std::string GetLevelLocalizationTerm(LevelName level);
    static std::string GetLevelMusString(LevelName level);
    static std::string GetLevelAmbienceString(LevelName level);
    static std::string GetLocalizationVersionNumber();

private:
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

    void SetUp();

    std::map<std::string, int> pieceCount;
    int currentSortOrderNumber = 0;
};

}  // namespace tarnwick
