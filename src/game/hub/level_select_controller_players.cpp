/*
 * Turns controller presses into lobby seats, and seats into cursors, characters and join
 * indicators. A press from a controller without players goes to players.TryAdd;
 * CreateCursorForPlayer then spawns a cursor and SetupLobbyCursor ties it to its player, indicator
 * and camera. SetupController gives a player back the animal already associated with its
 * controller, while OnResetCharacter undoes a pick and returns the player to the cursor. They
 * share the start points, through which characters are looked up, the indicators, the hot seat
 * couch and the main camera. Network numbers start at one and indicators at zero, so most code
 * here subtracts one before it looks up an indicator.
 */
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/net/net_host.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "game/character/character.h"
#include "game/character/smoke_pool.h"
#include "game/character/usable_prop.h"
#include "game/core/enum_names.h"
#include "game/core/events/character_events.h"
#include "game/core/events/menu_events.h"
#include "game/core/game_mode.h"
#include "game/core/game_state.h"
#include "game/cursors/inventory_book.h"
#include "game/cursors/lobby_cursor.h"
#include "game/cursors/pick_cursor.h"
#include "game/hub/button_slide.h"
#include "game/hub/level_select_controller.h"
#include "game/hub/lobby_start_point.h"
#include "game/hub/party_mode_toggle.h"
#include "game/input/controller.h"
#include "game/input/controller_monitor.h"
#include "game/input/zoom_camera.h"
#include "game/match/game_control.h"
#include "game/match/hot_seat.h"
#include "game/match/hotseat_message.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/player.h"
#include "game/net/player_join_indicator.h"
#include "game/net/player_manager.h"
#include "game/save/save_file_data.h"
#include "game/save/stat.h"
#include "game/save/stat_tracker.h"

namespace tarnwick {
namespace {

using Status = LobbyPlayer::Status;

// A missing lobby manager counts as offline, so callers need no null check of their own.
bool PlayersOnline() { return LobbyManager::Instance() && LobbyManager::Instance()->isInOnlineGame; }

// Gives null for an index outside the list. Callers can therefore pass networkNumber - 1
// unchecked: a number still at 0 becomes -1 and simply finds no indicator.
Ref<PlayerJoinIndicator> IndicatorAt(const std::vector<Ref<PlayerJoinIndicator>>& indicators, int index) {
    return index >= 0 && index < static_cast<int>(indicators.size()) ? indicators[static_cast<std::size_t>(index)]
                                                                     : nullptr;
}

// Asks the main user's save, whichever player the animal is meant for. A value below zero or past
// the end of the stored array counts as locked, so an array shorter than the enum is never read
// out of range.
bool IsUnlockedInMainSave(Animals animal) {
    const auto& unlocked =
        StatTracker::Instance().GetSaveFileDataForMainUser().Stat<StatBoolArray>("CharactersUnlocked");
    const int index = static_cast<int>(animal);
    return index >= 0 && index < static_cast<int>(unlocked.values.size()) && unlocked.At(index);
}

}  // namespace

// Input

void LevelSelectController::ReceiveEvent(InputEvent& e) {
    // An event gets through only with both valueb and changed set. Once a level is chosen or the
    // door vote is casting, presses no longer add players, seat them or reach the rule book.
    if (levelChosen || doorVote.Casting() || !e.valueb || !e.changed) return;
    const Ref<Controller> sender = e.sender;
    if (!sender) return;
    // While the full screen computer is active this branch takes the whole event. It returns even
    // when no player matches, so the same press can't also join someone or open the rule book.
    if (Controller::fullScreenComputerIsActive) {
        if (e.key != InputKey::Accept && e.key != InputKey::Start) return;
        const auto& animals = sender->GetAssociatedCharacters();
        for (const auto& player : players.Joined()) {
            if (!player || !player->IsLocalPlayer() || !player->characterInstance) continue;
            const Ref<Character> character = player->characterInstance;
            // The player is found through the animals associated with the controller, not through
            // its control mask. Several players on one controller can match, and the first one
            // that passes the next test is taken.
            if (std::find(animals.begin(), animals.end(), character->animalType) == animals.end()) continue;
            // Someone already in a menu, or not yet past choosing, is skipped rather than ending
            // the search, so the next player on the same controller still gets a chance.
            if (character->inMenu ||
                (player->playerStatus != Status::CHARACTER && player->playerStatus != Status::READY)) {
                continue;
            }
            PlayerInGameRuleEvent entered(true, player->networkNumber, true);
            GameEventManager::SendEvent(entered);
            // One press lets in one player; the others on a shared controller need a press each.
            return;
        }
        return;
    }

    // A keyboard press soon after an input field was active is dropped, so a key meant for the
    // text doesn't act on the lobby as well.
    if (sender->IsKeyboard() && Controller::InputFieldWasActiveRecently()) return;
    if (e.key != InputKey::Start && e.key != InputKey::Scoreboard && e.key != InputKey::Accept &&
        e.key != InputKey::Esc) {
        return;
    }
    // A mask of 0 means that the controller controls no player yet. That splits the loop below:
    // with 0 it looks for a free slot to join, otherwise it looks for the slots of its own
    // players.
    const int mask = sender->GetControlMask();
    const HubPlayers::Seats& seats = players.Joined();
    for (int slot = 0; slot < static_cast<int>(seats.size()); ++slot) {
        const Ref<LobbyPlayer> player = seats[static_cast<std::size_t>(slot)];
        // A slot is free when it is empty and also when its player object exists but is INACTIVE.
        const bool free = !player || player->playerStatus == Status::INACTIVE;
        if (free && mask == 0) {
            // Scoreboard never joins a player. With a mask of 0 the later slots can't use it
            // either, so the press runs out without effect.
            if (e.key == InputKey::Scoreboard) continue;
            // The free slot proves that there is room, but its index isn't passed on. The return
            // keeps one press from adding a player for each further free slot.
            players.TryAdd(sender);
            return;
        }
        if (!player || mask == 0 || !player->IsLocalPlayer() || !sender->ControlsPlayer(player->localNumber)) continue;
        // Sitting down comes before the rule book: when TrySitOnCouch takes the press, this
        // player's rule book is left alone. The loop then goes on, since the controller may
        // control more slots.
        if (players.TrySitOnCouch(slot, *player, *sender)) continue;
        if (ruleBook.Toggle(*player, e.key)) return;
    }
}

// Cursors

void LevelSelectController::DoCreateCursorForPlayer(Ref<GameObject> lobbyPlayerObject, bool showCursor) {
    // The work waits across frames, so it runs as a routine. Callers can't count on the cursor
    // being there when this returns.
    StartRoutine(CreateCursorForPlayer(lobbyPlayerObject, showCursor));
}

// Waits for the player's local number, spawns the cursor, waits for its net id and then assigns
// it. Either object can vanish while the routine sleeps, so the references are tested again after
// each wait.
Routine LevelSelectController::CreateCursorForPlayer(Ref<GameObject> lobbyPlayerObject, bool showCursor) {
    if (!lobbyPlayerObject) {
        Log::Warning("Lobby player with netid {} hasn't spawned yet.", 0);
        co_return;
    }
    // A local number of 0 means not assigned yet. The number is copied to the cursor below, so
    // going on early would give the cursor 0. The loop also ends if the object is destroyed.
    while (lobbyPlayerObject && (!lobbyPlayerObject->GetComponent<LobbyPlayer>() ||
                                 lobbyPlayerObject->GetComponent<LobbyPlayer>()->localNumber == 0)) {
        co_await NextFrame();
    }
    if (!lobbyPlayerObject || !cursorTemplate) co_return;
    const Ref<LobbyPlayer> player = lobbyPlayerObject->GetComponent<LobbyPlayer>();
    // Network number 2 gives slot 1. A number of 0 gives -1, which wraps to the largest size_t,
    // fails the bounds test on the next line and puts the cursor at the origin instead of reading
    // outside the list.
    const std::size_t slot = static_cast<std::size_t>(player->networkNumber - 1);
    const Vec3 at = slot < cursorSpawnPoint.size() ? cursorSpawnPoint[slot] : Vec3{};
    const Ref<LobbyCursor> cursor = Instantiate(cursorTemplate, at).GetComponent<LobbyCursor>();
    cursor->networkNumber = player->networkNumber;
    cursor->localNumber = player->localNumber;
    cursor->SetColor(player->playerColor);
    cursor->SetBounds(cameraBounds);
    if (mainCamera) cursor->useCamera = mainCamera->useCamera;
    // A shown cursor moves the player to CURSOR. A hidden one leaves the status as it is, so a
    // player who is already further on isn't sent back to choosing.
    if (showCursor) {
        player->SetPlayerStatus(Status::CURSOR);
    } else {
        cursor->Disable(false, false);
    }
    NetHost::Spawn(cursor->SceneObject(), player->OwnerConnection());
    Audio::PostEvent("UI_Lobby_Cursor_Creation_Poof", cursor->SceneObject());

    while (cursor && cursor->NetID() == 0) co_await NextFrame();
    // The assignment below hands over the cursor's scene object and calls on the player, so both
    // must have outlived the wait for the net id.
    if (!cursor || !player) co_return;
    player->cmdAssignCursor(cursor->SceneObject(), player->networkNumber, player->localNumber);
    if (NetHost::Spawn(cursor->SceneObject(), player->OwnerConnection())) {
        Log::Info("Spawning lobby cursor");
    } else {
        Log::Error("Lobby Cursor not spawned!");
    }
    // Input is attached just for a player of this machine who already has a controller; for others
    // the cursor is left without a local one.
    if (player->IsLocalPlayer() && player->localPlayer && player->localPlayer->controller) {
        cursor->SetLocalController(player->localPlayer->controller);
    }
}

// Works in two stages. Once the cursor knows its lobby player, the bounds and the indicator are
// set; the local player and the camera follow after that lobby player is initialized.
Routine LevelSelectController::SetupLobbyCursor(Ref<GameObject> lobbyCursorObject) {
    while (lobbyCursorObject && (!lobbyCursorObject->GetComponent<LobbyCursor>() ||
                                 !lobbyCursorObject->GetComponent<LobbyCursor>()->associatedLobbyPlayer)) {
        co_await NextFrame();
    }
    if (!lobbyCursorObject) co_return;
    const Ref<LobbyCursor> cursor = lobbyCursorObject->GetComponent<LobbyCursor>();
    cursor->SetBounds(cameraBounds);
    const int number = cursor->networkNumber;
    if (const auto indicator = IndicatorAt(playerJoinIndicators, number - 1)) {
        indicator->SetTintColor(cursor->CursorColor());
        indicator->ChooseCharacterEnabled(true);
        // Number 1 has indicator 0, which ShowIndicators keeps hidden online. Activating it here
        // would bring it back.
        if (!(PlayersOnline() && number == 1)) indicator->SceneObject().SetActive(true);
    }
    const Ref<LobbyPlayer> player = cursor->associatedLobbyPlayer;
    while (player && !player->initialized) co_await NextFrame();
    if (!cursor || !player) co_return;
    if (player->IsLocalPlayer()) {
        // The link is made both ways, cursor to player and player to cursor, because each side is
        // reached from the other.
        if (const Ref<Player> local = PlayerManager::Instance().GetPlayer(player->localNumber)) {
            cursor->localPlayer = local;
            if (mainCamera) cursor->useCamera = mainCamera->useCamera;
            local->SetPlayerCursor(cursor);
        }
    }
    // A cursor that was created hidden must not become a target, or the camera would make room for
    // something nobody sees.
    if (mainCamera && !cursor->disabled) mainCamera->AddTarget(*cursor);
}

// Takes the cursor out of the camera's targets before disabling it, so that the view doesn't keep
// framing it, and sets the frame sizes anew from cameraHeight. Without a camera the cursor is
// still disabled.
void LevelSelectController::HideCursor(Ref<PlayerCursor> shown, bool sound) {
    const Ref<Cursor> cursor = shown.As<Cursor>();
    if (!cursor) return;
    if (mainCamera) {
        mainCamera->RemoveTarget(*cursor);
        mainCamera->unitBuffer = true;
        mainCamera->SetFrameSizes(cameraHeight);
    }
    cursor->Disable(sound, false);
}

void LevelSelectController::ShowHotseatMessageForPlayer(Ref<LobbyPlayer> lobbyPlayer) {
    if (!lobbyPlayer || !lobbyPlayer->localPlayer || !hotseatPlayerMessage || !hotSeatCouch) return;
    const Ref<Player> player = lobbyPlayer->localPlayer;
    if (!player->hotseatPlayer) return;
    // Turns are the whole match's: a player on another controller waits for a turn as the couch does.
    const GameState& state = GameState::Instance();
    // A controller counts as playing elsewhere when it isn't this player's own and its mask is not
    // 0. One that is plugged in but controls nobody doesn't make the couch wait.
    const auto playsElsewhere = [&](const Ref<Controller>& controller) {
        return controller && controller != player->controller && controller->GetControlMask() != 0;
    };
    // The touch controller is held apart from the controllers list, so it needs its own test.
    const bool othersTakeTurns =
        std::ranges::any_of(state.controllers, playsElsewhere) || playsElsewhere(state.touchController);
    hotseatPlayerMessage->ShowMessage(*player, hotSeatCouch->GetAllPlayersWithController(player->controller),
                                      hotSeatMessageTime, PlayersLeft() > 0, othersTakeTurns);
}

// Characters

std::vector<Ref<Character>> LevelSelectController::EnumerateCharacters() const {
    // Leaves out missing start points and points without a character, so the result holds no null.
    // The lookups below rely on that and use each entry without a test.
    std::vector<Ref<Character>> characters;
    for (const auto& point : startingPoints) {
        if (const auto character = point ? point->GetCharacter() : nullptr) characters.push_back(character);
    }
    return characters;
}

// Compares the animal that the point is meant for, not the character standing there, so a point is
// found even when its GetCharacter gives null.
Ref<LobbyStartPoint> LevelSelectController::StartPointOf(Animals animal) const {
    for (const auto& point : startingPoints) {
        if (point && point->associatedCharacter == animal) return point;
    }
    return nullptr;
}

// An animal without a character in the lobby counts as not taken.
bool LevelSelectController::IsCharacterTaken(Animals animal) const {
    const auto character = GetCharacterFromAnimal(animal);
    return character && character->picked;
}

Ref<Character> LevelSelectController::GetCharacterFromAnimal(Animals animal) const {
    for (const auto& character : EnumerateCharacters()) {
        if (character->animalType == animal) return character;
    }
    return nullptr;
}

// Returns the first match. OnResetCharacter sets the number of a freed character to 0, so asking
// for 0 can find an unclaimed character rather than a player's.
Ref<Character> LevelSelectController::GetCharacterFromNetworkNumber(int networkNumber) const {
    for (const auto& character : EnumerateCharacters()) {
        if (character->networkNumber == networkNumber) return character;
    }
    return nullptr;
}

void LevelSelectController::RefreshCharacterPosition() {
    for (const auto& point : startingPoints) {
        const auto character = point ? point->GetCharacter() : nullptr;
        // Characters that belong to a lobby player stay where they are; moving them would pull a
        // player back to the start point in mid-walk.
        if (character && !character->associatedLobbyPlayer)
            character->PositionCharacter(point->SceneObject().Position());
    }
}

// Being in a menu because of a prop doesn't count, provided the prop names this same character as
// its user. A prop in use by someone else doesn't excuse the character.
bool LevelSelectController::AnyPlayerInMenuNotProp() const {
    if (!LobbyManager::Instance()) return false;
    for (const auto& player : LobbyManager::Instance()->LobbySlots()) {
        const Ref<Character> character = player ? player->characterInstance : nullptr;
        if (!character || !character->inMenu) continue;
        const Ref<UsableProp> prop = character->GetUseableProp();
        if (!prop || prop->characterUsing != character) return true;
    }
    return false;
}

// Walks the animals associated with the controller and rebuilds cursor, character, indicator and
// couch seat for the one this player picked. Without a controller nothing happens; without a
// matching animal just the farm position and the indicators at the end are refreshed.
void LevelSelectController::SetupController(LobbyPlayer& lobbyPlayer) {
    const Ref<Player> local = lobbyPlayer.localPlayer;
    const Ref<Controller> controller = local ? local->controller : nullptr;
    if (!controller) return;
    if (!controller->ControlsPlayer(lobbyPlayer.localNumber)) controller->AddPlayer(lobbyPlayer.localNumber);

    // Read once before the loop, because the status is written again inside it and the later steps
    // depend on what it was on entry.
    const bool couch = lobbyPlayer.playerStatus == Status::COUCH;
    const auto& animals = controller->GetAssociatedCharacters();
    const int slot = lobbyPlayer.networkNumber - 1;
    for (auto it = animals.rbegin(); it != animals.rend(); ++it) {
        const Animals animal = *it;
        // A shared controller lists the animals of several players, so the others are skipped.
        // NONE is tested on its own: OnResetCharacter associates it after an unpick, and it would
        // equal the pickedAnimal of a player without a pick.
        if (animal == Animals::NONE || animal != lobbyPlayer.pickedAnimal) continue;
        Log::Info("Setting up {}", EnumName(animal));
        if (mainCamera) mainCamera->SetFrameSizes(cameraHeight);
        lobbyPlayer.SetPlayerStatus(couch ? Status::COUCH : Status::CHARACTER);
        const Ref<Character> character = GetCharacterFromAnimal(animal);
        if (!character) continue;
        local->SetPlayerCharacter(character);
        if (const auto cursor = lobbyPlayer.cursorInstance.As<LobbyCursor>()) {
            cursor->picked = character;
            if (mainCamera) cursor->useCamera = mainCamera->useCamera;
            controller->AddReceiver(cursor.As<InputReceiver>());
        }
        lobbyPlayer.cmdAssignCharacter(character->NetID(), lobbyPlayer.networkNumber, lobbyPlayer.localNumber, true);
        lobbyPlayer.DoCharacterPickedEvent(animal, lobbyPlayer.cursorNetID, false);
        character->SetOutfitsFromArray(lobbyPlayer.characterOutfitsList.Items());
        const auto indicator = IndicatorAt(playerJoinIndicators, slot);
        // A couch player's character is enabled whatever its state. For anyone else a disabled
        // character can't be played, so the pick is undone and the indicator goes back to
        // choosing.
        if (character->Enabled() || couch) {
            character->Enable(true);
            character->SetPickedImmediate(true);
            character->SetRaycastsEnabled(true);
            character->SetPlayerColor(lobbyPlayer.playerColor);
            if (indicator) {
                indicator->SetAnimalName(animal, lobbyPlayer.IsWearingSkin());
                indicator->PickLevelEnabled();
            }
        } else {
            if (indicator) indicator->ChooseCharacterEnabled();
            lobbyPlayer.UnpickCharacter();
        }
        if (indicator) indicator->SetTintColor(lobbyPlayer.playerColor);
        // Taking a seat turns on hot seat play and locks the party mode button.
        // OnLobbyPlayerObjectDestroyed reverses both when the last seat empties, so a change on
        // one side needs its match on the other.
        if (couch && hotSeatCouch) {
            hotSeatCouch->SitPlayer(*local);
            GameState::Instance().usingHotSeat = true;
            if (partyModeButton) partyModeButton->Lock();
            lobbyPlayer.SetPlayerStatus(Status::COUCH);
            if (indicator) indicator->ReadyEnabled();
        }
    }
    GameControl::MoveHostCharacterToLevelFarmPosition();
    ShowIndicators();
}

Ref<PlayerJoinIndicator> LevelSelectController::JoinIndicator(int index) const {
    return IndicatorAt(playerJoinIndicators, index);
}

// Online, indicator 0 is hidden and the rest are shown, joined or not. Offline, indicator 0 is
// left as it is and a later one shows once it carries an animal: with NONE on indicator 2, that
// one is hidden.
void LevelSelectController::ShowIndicators() {
    for (int i = 0; i < static_cast<int>(playerJoinIndicators.size()); ++i) {
        const auto indicator = playerJoinIndicators[static_cast<std::size_t>(i)];
        if (!indicator) continue;
        if (PlayersOnline()) {
            indicator->SceneObject().SetActive(i != 0);
        } else if (i > 0) {
            indicator->SceneObject().SetActive(indicator->animal.Get() != Animals::NONE);
        }
    }
}

void LevelSelectController::ResetCharacter(Ref<GameObject> characterObject, Ref<GameObject> lobbyPlayerObject) {
    rpcResetCharacter(characterObject, lobbyPlayerObject);
}

// Resets the character first and the lobby player second. The halves are separate because the
// player's object may be gone by the time this runs, and the character must be freed all the same.
void LevelSelectController::OnResetCharacter(Ref<GameObject> characterObject, Ref<GameObject> lobbyPlayerObject) {
    const Ref<Character> character = characterObject ? characterObject->GetComponent<Character>() : nullptr;
    if (!character) return;
    const Ref<LobbyStartPoint> point = StartPointOf(character->animalType);
    // An unlocked character goes back to its start point to be picked again. One that is locked in
    // the main user's save, or has no start point, is disabled instead.
    if (point && IsUnlockedInMainSave(character->animalType)) {
        character->Enable(false);
        character->PositionCharacter(point->SceneObject().Position());
        character->SetPickedImmediate(false);
        character->SetRaycastsEnabled(false);
        // The numbers are cleared just where this machine has authority over the character. Until
        // they are, GetCharacterFromNetworkNumber still finds it under its old player.
        if (character->HasAuthority()) {
            character->networkNumber = 0;
            character->localNumber = 0;
        }
        Audio::PostEvent("UI_Lobby_Cursor_Creation_Poof", character->SceneObject());
        Audio::SetSwitch("Character", EnumName(character->animalType.Get()), character->SceneObject());
        SmokePool::Instance().SpawnSmoke(SmokePool::SmokeType::POOF, character->SceneObject().Position(), 0.5f,
                                         colors::kWhite);
    } else {
        character->Disable(false);
    }
    Audio::PostEvent("UI_Lobby_Character_UnSelected", character->SceneObject());

    const Ref<LobbyPlayer> player = lobbyPlayerObject ? lobbyPlayerObject->GetComponent<LobbyPlayer>() : nullptr;
    if (!player) return;
    // A vote cast with this character must not outlive the pick, so it is withdrawn while both net
    // ids are at hand.
    CharacterVoteEvent unvote(false, player->NetID(), character->NetID());
    GameEventManager::SendEvent(unvote);
    if (const auto indicator = IndicatorAt(playerJoinIndicators, player->networkNumber - 1)) {
        indicator->ChooseCharacterEnabled();
    }
    player->SetPlayerStatus(Status::CURSOR);
    if (const Ref<Player> local = player->localPlayer) {
        // Replaces the animal with NONE for this local number, so a later SetupController doesn't
        // hand the same character back.
        if (local->controller) local->controller->AssociateCharacter(Animals::NONE, player->localNumber);
        local->SetPlayerCharacter(nullptr);
    }
    if (const auto cursor = player->cursorInstance.As<LobbyCursor>()) {
        cursor->inGame = false;
        cursor->Enable();
    }
    if (!player->IsLocalPlayer() && player->HasAuthority()) player->cmdRemoveCharacter();
    player->OnCharUnpickedConfirmed();
}

// Withdraws the vote on any machine; the rest is the server's work. That is to free the character
// and, if the controller has another player on the couch, to let that one stand up and play.
void LevelSelectController::OnLobbyPlayerObjectDestroyed(LobbyPlayer& lobbyPlayer) {
    doorVote.OnCharacterVote(&lobbyPlayer, false);
    if (!IsServer()) return;
    const Ref<Player> local = lobbyPlayer.localPlayer;
    const Ref<Controller> controller = local ? local->controller : nullptr;
    const auto& monitor = ControllerMonitor::Instance();
    // When the main controller has no second player on the couch, its leaving player takes the
    // session back to the main menu. With two or more counted there, the lobby goes on.
    if (lobbyPlayer.IsLocalPlayer() && controller && monitor.IsMainController(controller) && hotSeatCouch &&
        hotSeatCouch->PlayersWithController(controller) <= 1) {
        requestTransitionToMainMenu = true;
    }
    if (const Ref<Character> character = lobbyPlayer.characterInstance) {
        // Ownership goes back to no connection before the reset is sent, so the freed character
        // isn't left with the player who is leaving.
        if (character->OwnerConnection() != kNoConnection) NetHost::SetOwner(character->SceneObject(), kNoConnection);
        rpcResetCharacter(character->SceneObject(), lobbyPlayer.SceneObject());
    }
    if (!controller || !hotSeatCouch) return;
    // Picks who takes over the controller. If local number 1 leaves and 2 sits on the couch, 2
    // gets up and becomes CHARACTER. A result below 1, or the leaving number itself, means that
    // there is nobody to hand over to.
    const int next = controller->GetLastPlayerNumberAfter(lobbyPlayer.localNumber);
    if (next < 1 || next == lobbyPlayer.localNumber) return;
    const Ref<Player> seated = PlayerManager::Instance().GetPlayer(next);
    const Ref<LobbyPlayer> seatedLobby = seated ? seated->assocLobbyPlayer : nullptr;
    if (!seatedLobby || seatedLobby->playerStatus != Status::COUCH) return;
    hotSeatCouch->UnsitPlayer(*seated);
    if (const auto indicator = IndicatorAt(playerJoinIndicators, seatedLobby->networkNumber - 1))
        indicator->PickLevelEnabled();
    seatedLobby->SetPlayerStatus(Status::CHARACTER);
    // Checked after UnsitPlayer, so the count no longer includes the player who just stood up.
    if (hotSeatCouch->GetSeatsTaken() == 0) {
        if (partyModeButton) partyModeButton->Unlock();
        GameState::Instance().usingHotSeat = false;
    }
}

void LevelSelectController::OnPlayerPickedCharacter(int playerNumber, Animals animal, Color color, bool hotseat) {
    // A character that waits on its start point feels for no ground; from now on it walks.
    if (const auto character = GetCharacterFromAnimal(animal)) character->SetRaycastsEnabled(true);
    const auto indicator = IndicatorAt(playerJoinIndicators, playerNumber);
    if (!indicator) return;
    // A hot seat pick leaves the panel's prompt alone, since SetupController shows couch players
    // as ready instead.
    if (!hotseat) indicator->PickLevelEnabled();
    // Here playerNumber counts from zero, unlike a network number: 0 means indicator 0 and lobby
    // player 1. The player may not be found, and then the name is shown as without a skin.
    const Ref<LobbyPlayer> player = FindLobbyPlayer(playerNumber + 1);
    indicator->SetAnimalName(animal, player && player->IsWearingSkin());
    indicator->SetTintColor(color);
}

// Puts the panel back to its prompt and to white. Online it stays visible for whoever joins next;
// offline it is hidden.
void LevelSelectController::OnRemovePlayer(int index) {
    const auto indicator = IndicatorAt(playerJoinIndicators, index);
    if (!indicator) return;
    indicator->PressEnabled();
    indicator->SetTintColor(colors::kWhite);
    if (!PlayersOnline()) indicator->SceneObject().SetActive(false);
}

void LevelSelectController::OnMagicSmokePoof(Vec3 position, Color color, int /*layer*/) {
    SmokePool::Instance().SpawnSmoke(SmokePool::SmokeType::POOF, position, 1, color);
    Audio::PostEvent("UI_Lobby_Cursor_Disappear_Poof", SceneObject());
}

void LevelSelectController::SetClientCharacterUnlocks() {
    for (const auto& point : startingPoints) {
        const auto character = point ? point->GetCharacter() : nullptr;
        if (!character || point->associatedCharacter == Animals::HostUse) continue;
        // Each animal owns the bit at its enum value. A mask of 5, binary 101, unlocks the animals
        // with values 0 and 2 and disables the others. The value must stay below the width of the
        // mask for the shift to be valid.
        const bool unlocked = (unlockedCharacters.Get() >> static_cast<int>(point->associatedCharacter)) & 1;
        unlocked ? character->Enable(true) : character->Disable(false);
    }
}

}  // namespace tarnwick
