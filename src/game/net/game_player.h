#pragma once

#include <functional>
#include <string>

#include "engine/core/resets.h"
#include "engine/net/net_component.h"
#include "game/core/animals.h"
#include "game/core/game_mode.h"
#include "game/core/game_phase.h"
#include "game/net/player_animal.h"
#include "game/net/player_cursor.h"

namespace tarnwick {

class Controller;
class Player;

/// What the room's commands do in the level, which lies above the session; the content fills these in as it
/// registers the game.
struct RoomCommands {
    /// The challenge board's "Retry".
    void (*retry)() = nullptr;
    /// Its "Lobby": back to the tree house.
    void (*backToHub)() = nullptr;
    /// The level being built, played anew in the mode that the rules now name.
    void (*playBuiltLevel)() = nullptr;
    /// The challenge's leaderboards, handed on to every machine.
    void (*passLeaderboards)(const std::string& noCoinsListJson, const std::string& allCoinsListJson,
                             const std::string& metadataJson) = nullptr;
};

/// One player in a level. The host fills it from the lobby player; it ties that player to a character and cursors on
/// every machine, and carries the reports on which the host's start of the match waits.
class GamePlayer : public NetComponent {
public:
    static inline RoomCommands roomCommands;
    static inline const bool forgetsRoomCommands = Resets::Add(Resets::Engine, [] { roomCommands = {}; });

    Synced<NetId> characterNetID{*this};
    Synced<NetId> cursorNetID{*this};
    Synced<int> networkNumber{*this};
    Synced<int> localNumber{*this};
    Synced<Animals> pickedAnimal{*this};
    Synced<std::string> playerName{*this};
    SyncedList<int> characterOutfitsList{*this, "characterOutfitsList"};
    Synced<Color> playerColor{*this, colors::kClear};
    Synced<GamePhase> inPhase{*this};
    Synced<int> handicap{*this, 1};  // percent
    Synced<bool> initializedByLocalPlayer{*this};

    CursorRef cursorInstance;
    PartyPickCursorRef partyPickCursor;
    AnimalRef characterInstance;
    bool initialized = false;
    bool wasKicked = false;
    int turnOrder = 0;
    int lives = 0;

    // On the player's own device only.
    Ref<Player> localPlayer;
    Ref<Controller> control;

    // On the host only: what the player's device has reported.
    bool sceneInitDone = false;
    bool setupStartDone = false;
    GamePhase currentFreePlayPhase{};

    /// False, with an error line, until it is initialised.
    bool IsLocalPlayer() const;
    bool IsWearingSkin() const { return characterOutfitsList.Count() > 3 && characterOutfitsList[3] != -1; }
    bool ReadyForInit() const { return initializedByLocalPlayer || IsOwnPlayer(); }
    void SetInPhase(GamePhase phase) { cmdSetInPhase(phase); }
    /// At once when the start-up is done.
    void RunAfterInitialized(std::function<void()> action);
    /// On the player's own device: signs them out, and has every machine raise GamePlayerRemovedEvent.
    void RemovePlayer();

private:
    void Start() override;

    Routine InitPlayer();
    Routine WaitUntilInitialized(std::function<void()> action);
    bool BindLocalPlayer();
    void AnnounceLocalPlayer();
    void FindGameObjects();
    void BindCursor(PlayerCursor& cursor);
    void BindCharacter(PlayerAnimal& character);

    // Host... runs on the host for a command, On... on every client for a client call.
    void HostAssignCursor(Ref<GameObject> cursorObject, int number, int playerLocalNumber);
    void HostRemoveCursor();
    void HostAssignCharacter(Ref<GameObject> characterObject, int number, int playerLocalNumber);
    void HostSetPlayerName(const std::string& name);
    void HostSetSceneInitDone(bool done);
    void HostSetupStartDone();
    void HostSetInitialized() { initializedByLocalPlayer = true; }
    void HostSetFreePlayPhase(GamePhase phase) { currentFreePlayPhase = phase; }
    void HostRetryButton();
    void HostLobbyButton();
    /// The room owner's "Play" in the book of a level built at one's own pace.
    void HostPlayLevelInMode(GameMode mode);
    void HostPassLeaderboardData(const std::string& noCoinsListJson, const std::string& allCoinsListJson,
                                 const std::string& metadataJson);
    void OnAssignCursor(Ref<GameObject> cursorObject, int number, int playerLocalNumber);
    void OnRemoveCursor(int number);
    void OnAssignCharacter(Ref<GameObject> characterObject, int number, int playerLocalNumber);
    void OnRemovePlayer();
    void OnKillPlayer(const std::string& cause);

public:
    ClientCall<&GamePlayer::OnAssignCursor> rpcAssignCursor{*this, "RpcAssignCursor"};
    ClientCall<&GamePlayer::OnRemoveCursor> rpcRemoveCursor{*this, "RpcRemoveCursor"};
    ClientCall<&GamePlayer::OnAssignCharacter> rpcAssignCharacter{*this, "RpcAssignCharacter"};
    ClientCall<&GamePlayer::OnRemovePlayer> rpcRemovePlayer{*this, "RpcRemovePlayer"};
    ClientCall<&GamePlayer::OnKillPlayer> rpcKillPlayer{*this, "RpcKillPlayer"};

    Command<&GamePlayer::inPhase> cmdSetInPhase{*this, "CmdSetInPhase"};
    Command<&GamePlayer::localNumber> cmdSetPlayerNumber{*this, "CmdSetPlayerNumber"};
    Command<&GamePlayer::HostAssignCursor> cmdAssignCursor{*this, "CmdAssignCursor"};
    Command<&GamePlayer::HostRemoveCursor> cmdRemoveCursor{*this, "CmdRemoveCursor"};
    Command<&GamePlayer::HostAssignCharacter> cmdAssignCharacter{*this, "CmdAssignCharacter"};
    Command<&GamePlayer::HostSetPlayerName> cmdSetPlayerName{*this, "CmdSetPlayerName"};
    Command<&GamePlayer::handicap> cmdSetPlayerHandicap{*this, "CmdSetPlayerHandicap"};
    Command<&GamePlayer::HostSetSceneInitDone> cmdSetSceneInitDone{*this, "CmdSetSceneInitDone"};
    Command<&GamePlayer::HostSetupStartDone> cmdSetupStartDone{*this, "CmdSetupStartDone"};
    Command<&GamePlayer::HostSetInitialized> cmdSetInitializedByLocalPlayer{*this, "CmdSetInitializedByLocalPlayer"};
    Command<&GamePlayer::HostSetFreePlayPhase> cmdSetCurrentFreePlayPhase{*this, "CmdSetCurrentFreePlayPhase"};
    Command<&GamePlayer::rpcRemovePlayer> cmdRemovePlayer{*this, "CmdRemovePlayer"};
    Command<&GamePlayer::HostRetryButton> cmdRetryButton{*this, "CmdRetryButton"};
    Command<&GamePlayer::HostLobbyButton> cmdLobbyButton{*this, "CmdLobbyButton"};
    Command<&GamePlayer::HostPassLeaderboardData> cmdPassLeaderboardData{*this, "CmdPassLeaderboardData"};
    Command<&GamePlayer::HostPlayLevelInMode> cmdPlayLevelInMode{*this, "CmdPlayLevelInMode"};
};

}  // namespace tarnwick
