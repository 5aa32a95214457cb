/*
 * Ties one networked player to the local player, cursors and character that belong to it on each
 * machine. InitPlayer comes first: on the player's own device it binds the local player and
 * reports to the host by commands, elsewhere it looks the objects up by their net ids. Later
 * assignments run on the host, which changes the object, binds it and then has the clients do
 * their own binding through a client call. The scoreboard's commands reach the level through the
 * roomCommands callbacks, which may be unset.
 */
#include "game/net/game_player.h"

#include "engine/net/net_client.h"
#include "engine/net/net_host.h"
#include "engine/net/net_objects.h"
#include "game/core/events/player_events.h"
#include "game/frame/game_tuning.h"
#include "game/net/emote_wheel.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/peer_limits.h"
#include "game/net/player_manager.h"
#include "game/rules/room_rules.h"

namespace tarnwick {
namespace {

template <class T>
Ref<T> ComponentOf(Ref<GameObject> object) {
    return object ? object->GetComponent<T>() : nullptr;
}

// False without a session, so callers then depend on IsOwnPlayer alone.
bool IsLocalGame() { return LobbyManager::Instance() && !LobbyManager::Instance()->isInOnlineGame; }

}  // namespace

bool GamePlayer::IsLocalPlayer() const {
    if (!initialized) Log::Error("GamePlayer.IsLocalPlayer: GamePlayer was not initialized");
    // In a local game every initialised player counts as local, whoever owns the object.
    return initialized && (IsOwnPlayer() || IsLocalGame());
}

// Start-up

void GamePlayer::Start() {
    SceneObject().MakePersistent();
    StartRoutine(InitPlayer());
}

Routine GamePlayer::InitPlayer() {
    int framesWaited = 0;
    // The host skips this wait altogether. A client waits for another player until
    // initializedByLocalPlayer arrives, but goes straight on for its own.
    for (; !IsServer() && !ReadyForInit(); ++framesWaited) co_await NextFrame();
    if (!IsServer()) Log::Info("Game player {} was ready after {} frames", networkNumber, framesWaited);

    if (!IsOwnPlayer() && !IsLocalGame()) {
        FindGameObjects();
    } else if (BindLocalPlayer()) {
        co_await NextFrame();
        co_await NextFrame();
        // Reached only after BindLocalPlayer succeeded, because AnnounceLocalPlayer reads
        // localPlayer without a check.
        AnnounceLocalPlayer();
    } else {
        Log::Error("Could not find local player for networked game player.");
    }
    // Also after a failure, or the host's start of the match would wait for ever.
    initialized = true;
}

// Finds the local player whose lobby player carries this network number and links the two in both
// directions. The local number is set here at once and also sent to the host. If nobody matches,
// it becomes 0 and localPlayer is left alone.
bool GamePlayer::BindLocalPlayer() {
    for (const auto& player : PlayerManager::Instance().Players()) {
        if (!player->assocLobbyPlayer || player->assocLobbyPlayer->networkNumber != networkNumber) continue;
        localNumber = player->number;
        cmdSetPlayerNumber(player->number);
        localPlayer = player;
        player->SetAssociatedGamePlayer(this);
        Log::Info("Game player associated with local player {}", localNumber);
        return true;
    }
    localNumber = 0;
    return false;
}

void GamePlayer::AnnounceLocalPlayer() {
    const Ref<LobbyPlayer> lobbyPlayer = localPlayer->assocLobbyPlayer;
    if (!lobbyPlayer || !NetClient::IsActive()) return;

    cmdSetPlayerName(lobbyPlayer->playerName);
    cmdSetPlayerHandicap(lobbyPlayer->handicap);
    if (const Ref<EmoteWheel> emotes = lobbyPlayer->emoteSystem.face) {
        emotes->SetGamePlayer(this);
        emotes->ShowPortraitOf(lobbyPlayer->pickedAnimal);
    }
    // From here on BindCursor and BindCharacter pass the controller along; before this they only
    // store the object.
    control = localPlayer->controller;
    // Sent after the name and handicap, because this flag ends the wait in InitPlayer on the other
    // machines.
    cmdSetInitializedByLocalPlayer();
}

// Picks up objects that were assigned before this machine had finished its start-up. An id that
// finds nothing leaves its reference as it was, and a later OnAssignCursor or OnAssignCharacter
// can still fill it.
void GamePlayer::FindGameObjects() {
    if (const auto character = NetObjects::Find<PlayerAnimal>(characterNetID)) {
        characterInstance = character;
        character->SetGamePlayer(this);
    }
    if (const auto cursor = NetObjects::Find<PlayerCursor>(cursorNetID)) {
        cursorInstance = cursor;
        cursor->SetGamePlayer(this);
    }
}

void GamePlayer::RunAfterInitialized(std::function<void()> action) {
    StartRoutine(WaitUntilInitialized(std::move(action)));
}

// Takes the action by value so that the coroutine owns it across frames; a reference could outlive
// the caller's function object.
Routine GamePlayer::WaitUntilInitialized(std::function<void()> action) {
    while (!initialized) co_await NextFrame();
    action();
}

void GamePlayer::HostSetPlayerName(const std::string& name) {
    // A name that fails the check leaves the earlier one standing, but the colour is set either
    // way.
    if (peer_limits::IsLabel(name)) playerName = name;
    // Network numbers count from 1 and the colours from 0, so player 3 takes entry 2. The number
    // must be set before this runs: at() throws for 0.
    playerColor = GameTuning::Instance().playerColors.at(networkNumber - 1);
}

void GamePlayer::HostSetSceneInitDone(bool done) {
    sceneInitDone = done;
    Log::Info("Scene Init {}done for net player {}", done ? "" : "not ", networkNumber);
}

void GamePlayer::HostSetupStartDone() {
    setupStartDone = true;
    Log::Info("Setup Start done for net player {}", networkNumber);
}

// The character and the cursors. Only the player's own device has a controller to give them.

void GamePlayer::BindCursor(PlayerCursor& cursor) {
    if (cursor.PicksFromPartyBox()) {
        // The party box cursor has its own reference, so it never replaces the ordinary cursor,
        // and it gets no controller here.
        partyPickCursor = cursor;
        return;
    }
    cursorInstance = cursor;
    if (control) cursor.SetLocalController(control);
}

void GamePlayer::BindCharacter(PlayerAnimal& character) {
    characterInstance = character;
    if (control) character.SetLocalController(control);
}

void GamePlayer::HostAssignCursor(Ref<GameObject> cursorObject, int number, int playerLocalNumber) {
    const auto cursor = ComponentOf<PlayerCursor>(cursorObject);
    if (!cursor) return;
    cursor->SetNetworkNumber(number);
    // A party box cursor gets the number only: its owner and cursorNetID stay untouched, so
    // FindGameObjects looks up the ordinary cursor alone.
    if (!cursor->PicksFromPartyBox()) {
        NetHost::SetOwner(*cursorObject, OwnerConnection());
        cursorNetID = cursor->NetID();
        cursor->SendLocalPlayerID(playerLocalNumber);
    }
    BindCursor(*cursor);
    rpcAssignCursor(cursorObject, number, playerLocalNumber);
}

void GamePlayer::OnAssignCursor(Ref<GameObject> cursorObject, int number, int /*playerLocalNumber*/) {
    const auto cursor = ComponentOf<PlayerCursor>(cursorObject);
    if (number != networkNumber || !cursor) return;
    cursor->SetGamePlayer(this);
    BindCursor(*cursor);
}

void GamePlayer::HostRemoveCursor() {
    // A copy of the reference, so the cursor stays reachable while it is stripped of number, local
    // id and owner.
    const Ref<PlayerCursor> cursor = cursorInstance.face;
    if (!cursor) return;
    cursor->SetNetworkNumber(0);
    cursor->SendLocalPlayerID(0);
    NetHost::SetOwner(cursor->SceneObject(), kNoConnection);
    rpcRemoveCursor(networkNumber);
    cursorInstance = nullptr;
}

void GamePlayer::OnRemoveCursor(int number) {
    if (number != networkNumber) return;
    cursorInstance = nullptr;
    // Only the player's own device has a localPlayer, which must let go of the cursor too.
    if (localPlayer) localPlayer->SetPlayerCursor(nullptr);
}

void GamePlayer::HostAssignCharacter(Ref<GameObject> characterObject, int number, int playerLocalNumber) {
    const auto character = ComponentOf<PlayerAnimal>(characterObject);
    if (!character) return;
    character->SetNetworkNumber(number);
    BindCharacter(*character);
    NetHost::SetOwner(*characterObject, OwnerConnection());
    // Synced to the clients, so that FindGameObjects can find the character without the client
    // call below.
    characterNetID = character->NetID();
    character->SendLocalPlayerID(playerLocalNumber);
    character->SendPicked(true);
    rpcAssignCharacter(characterObject, number, playerLocalNumber);
}

void GamePlayer::OnAssignCharacter(Ref<GameObject> characterObject, int number, int /*playerLocalNumber*/) {
    const auto character = ComponentOf<PlayerAnimal>(characterObject);
    if (number != networkNumber || !character) return;
    character->SetGamePlayer(this);
    // The colour comes from the synced playerColor, which HostSetPlayerName fills on the host.
    character->SetPlayerColor(playerColor);
    BindCharacter(*character);
}

void GamePlayer::OnKillPlayer(const std::string& cause) {
    if (characterInstance) characterInstance.face->KillCharacter(cause, false, 0, false);
}

// Leaving

void GamePlayer::RemovePlayer() {
    if (!HasAuthority()) return;
    if (localPlayer) localPlayer->loggedOut = true;
    // The host answers this command with rpcRemovePlayer, which leads to OnRemovePlayer on the
    // clients.
    cmdRemovePlayer();
}

void GamePlayer::OnRemovePlayer() { GameEventManager::SendEvent(GamePlayerRemovedEvent(networkNumber)); }

// The challenge's scoreboard

// The board's buttons act for the whole room, so only its owner's machine may press them. The net layer has
// already seen that the command comes from this player's own machine.
static bool MayPressRoomButtons(const char* command, ConnectionId sender) {
    // Without a session nobody passes, and the command is dropped with a warning.
    if (LobbyManager::Instance() && LobbyManager::Instance()->IsRoomOwnerOrHost(sender)) return true;
    Log::Warning("[Net] Dropped {} from connection {}, which does not own the room.", command, sender);
    return false;
}

void GamePlayer::HostRetryButton() {
    if (!MayPressRoomButtons("CmdRetryButton", CommandSender())) return;
    if (roomCommands.retry) roomCommands.retry();
    Log::Error("CmdRetryButton");
}

void GamePlayer::HostLobbyButton() {
    if (!MayPressRoomButtons("CmdLobbyButton", CommandSender())) return;
    Log::Error("CmdLobbyButton");
    if (roomCommands.backToHub) roomCommands.backToHub();
}

void GamePlayer::HostPlayLevelInMode(GameMode mode) {
    if (!MayPressRoomButtons("CmdPlayLevelInMode", CommandSender())) return;
    // The mode is a peer's claim, and only a level being built can be played anew from its book.
    RoomRules& rules = RoomRules::Instance();
    // Going from FREEPLAY to PARTY passes the test below and starts the level. PARTY to CHALLENGE
    // is dropped because nothing is being built, and FREEPLAY to FREEPLAY because nothing would
    // change.
    const bool building = rules.gameMode == GameMode::FREEPLAY || rules.gameMode == GameMode::CREATIVE;
    const bool known = mode == GameMode::FREEPLAY || mode == GameMode::CREATIVE || mode == GameMode::PARTY ||
                       mode == GameMode::CHALLENGE;
    if (!building || !known || mode == rules.gameMode) return;
    // Set before the callback, which plays the level in whatever mode the rules name.
    rules.gameMode = mode;
    if (roomCommands.playBuiltLevel) roomCommands.playBuiltLevel();
}

void GamePlayer::HostPassLeaderboardData(const std::string& noCoinsListJson, const std::string& allCoinsListJson,
                                         const std::string& metadataJson) {
    // The three texts are handed on unread, and dropped if no callback is registered.
    if (roomCommands.passLeaderboards) roomCommands.passLeaderboards(noCoinsListJson, allCoinsListJson, metadataJson);
}

}  // namespace tarnwick
