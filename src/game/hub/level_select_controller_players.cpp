#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/net/net_host.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "game/blocks/smoke_pool.h"
#include "game/character/character.h"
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
#include "game/hub/usable_prop.h"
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

bool PlayersOnline() { return LobbyManager::Instance() && LobbyManager::Instance()->isInOnlineGame; }

Ref<PlayerJoinIndicator> IndicatorAt(const std::vector<Ref<PlayerJoinIndicator>>& indicators, int index) {
    return index >= 0 && index < static_cast<int>(indicators.size()) ? indicators[static_cast<std::size_t>(index)]
                                                                     : nullptr;
}

bool IsUnlockedInMainSave(Animals animal) {
    const auto& unlocked =
        StatTracker::Instance().GetSaveFileDataForMainUser().Stat<StatBoolArray>("CharactersUnlocked");
    const int index = static_cast<int>(animal);
    return index >= 0 && index < static_cast<int>(unlocked.values.size()) && unlocked.At(index);
}

}  // namespace

// Input

void LevelSelectController::ReceiveEvent(InputEvent& e) {
    if (levelChosen || doorVote.Casting() || !e.Valueb || !e.Changed) return;
    const Ref<Controller> sender = e.Sender;
    if (!sender) return;
    if (Controller::FullScreenComputerIsActive) {
        if (e.Key != InputKey::Accept && e.Key != InputKey::Start) return;
        const auto& animals = sender->GetAssociatedCharacters();
        for (const auto& player : JoinedPlayers) {
            if (!player || !player->IsLocalPlayer() || !player->characterInstance) continue;
            const Ref<Character> character = player->characterInstance;
            if (std::find(animals.begin(), animals.end(), character->AnimalType) == animals.end()) continue;
            if (character->InMenu ||
                (player->playerStatus != Status::CHARACTER && player->playerStatus != Status::READY)) {
                continue;
            }
            PlayerInGameRuleEvent entered(true, player->networkNumber, true);
            GameEventManager::SendEvent(entered);
            return;
        }
        return;
    }

    if (sender->IsKeyboard() && Controller::InputFieldWasActiveRecently()) return;
    if (e.Key != InputKey::Start && e.Key != InputKey::Scoreboard && e.Key != InputKey::Accept &&
        e.Key != InputKey::Esc) {
        return;
    }
    const int mask = sender->GetControlMask();
    for (int slot = 0; slot < static_cast<int>(JoinedPlayers.size()); ++slot) {
        const Ref<LobbyPlayer> player = JoinedPlayers[static_cast<std::size_t>(slot)];
        const bool free = !player || player->playerStatus == Status::INACTIVE;
        if (free && mask == 0) {
            if (e.Key == InputKey::Scoreboard) continue;
            TryAddLocalPlayer(sender);
            return;
        }
        if (!player || mask == 0 || !player->IsLocalPlayer() || !sender->ControlsPlayer(player->localNumber)) continue;
        if (TrySitOnCouch(slot, *player, *sender)) continue;
        if (ToggleRuleBook(*player, e.Key)) return;
    }
}

bool LevelSelectController::TrySitOnCouch(int slot, LobbyPlayer& player, Controller& sender) {
    // Only Accept reaches here with a character at the couch; the rest of the visit goes on either way.
    const Ref<Character> character = player.characterInstance;
    if (!HotSeatCouch || player.playerStatus != Status::CHARACTER || !character || character->InMenu) return false;
    if (!HotSeatCouch->CharacterAtCouch(character)) return false;
    if (!HotSeatCouch->IsSeatAvailable() || playersLeft() < 1 || waitingForCouchPlayerCreation) return true;

    const Ref<Player> local = PlayerManager::Instance().GetPlayer(player.localNumber);
    if (!local) return true;
    waitingForCouchPlayerCreation = true;
    HotSeatCouch->SitPlayer(*local);
    // Players who take turns play party rounds: the switch is turned to party and locked there.
    if (PartyModeSwitch) PartyModeSwitch->SwitchTo(GameMode::PARTY);
    if (PartyModeButton) PartyModeButton->Lock();
    GameState::Instance().UsingHotSeat = true;
    if (const auto indicator = IndicatorAt(PlayerJoinIndicators, slot)) indicator->ReadyEnabled();
    player.SetPlayerStatus(Status::COUCH);

    for (std::size_t k = 0; k < JoinedPlayers.size(); ++k) {
        if (JoinedPlayers[k] && JoinedPlayers[k]->playerStatus != Status::INACTIVE) continue;
        if (const Ref<Player> added = PlayerManager::Instance().AddPlayer(&sender)) {
            added->HotseatPlayer = true;
            sender.AddPlayer(added->Number);
        }
        break;
    }
    return true;
}

bool LevelSelectController::ToggleRuleBook(LobbyPlayer& player, InputKey key) {
    if (!GameRuleBookInitialized || !GameRuleBook || GameRuleBook->FrozenOnPage) return false;
    if (key != InputKey::Start && key != InputKey::Scoreboard && key != InputKey::Esc) return false;
    if (player.playerStatus == Status::COUCH) return false;

    if (const Ref<PickCursor> cursor = GameRuleBook->GetCursor(player.networkNumber)) {
        GameRuleBook->RemovePlayer(player.networkNumber, player.LocalPlayer ? player.LocalPlayer->controller : nullptr);
        PlayerInGameRuleEvent left(false, player.networkNumber, false);
        GameEventManager::SendEvent(left);
        return true;
    }
    if (LobbyManager::Instance() && LobbyManager::Instance()->HasPlayersLockedForLoad()) {
        Log::Info("No rule book for you -- we are locked for load!!");
        return true;
    }
    const Ref<Character> character = player.characterInstance;
    if (character && character->InMenu && character->GetUseableProp()) {
        character->GetUseableProp()->Release(true);
        return true;
    }
    // Whoever opens the book is in its menu as soon as it opens: only the others count.
    const bool othersInMenus = AnyPlayerInMenuNotProp();
    if (!character || !character->InMenu) {
        PlayerInGameRuleEvent entered(true, player.networkNumber, false);
        GameEventManager::SendEvent(entered);
    }
    if (!othersInMenus && !Controller::InputFieldIsActive() && GameRuleBook->ActiveCursors() == 1) {
        StartRoutine(TurnBookToTablet());
    }
    return true;
}

Routine LevelSelectController::TurnBookToTablet() {
    // The book opens over a frame; a page chosen before that would be turned back.
    co_await NextFrame();
    if (GameRuleBook && GameRuleBook->Visible) GameRuleBook->GotoPage(PageTypes::TabletInterface, false, false);
}

void LevelSelectController::TryAddLocalPlayer(Ref<Controller> controller) {
    if (!controller || controllersRequestingJoinIn.contains(controller)) return;
    if (LobbyManager::Instance()) {
        const auto slots = LobbyManager::Instance()->LobbySlots();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (slots[i]) continue;
            if (const auto indicator = IndicatorAt(PlayerJoinIndicators, static_cast<int>(i)))
                indicator->localJoining();
            break;
        }
    }
    controllersRequestingJoinIn.insert(controller);
    AddLocalPlayer(controller);
}

void LevelSelectController::AddLocalPlayer(Ref<Controller> controller) {
    Log::Info("创建本地玩家");
    const Ref<Player> player = PlayerManager::Instance().AddPlayer(controller);
    if (player) controller->AddPlayer(player->Number);
    controllersRequestingJoinIn.erase(controller);
    if (player) StartRoutine(LogAddedPlayer(player));
}

Routine LevelSelectController::LogAddedPlayer(Ref<Player> player) {
    co_await RealSeconds(1);
    if (!player) co_return;
    if (const Ref<LobbyPlayer> lobbyPlayer = player->assocLobbyPlayer) {
        Log::Info("Adding Player Couch Mode\t{}AccountID\t{}STEAMID\t{}", lobbyPlayer->playerName.Get(),
                  lobbyPlayer->AccountID.Get(), lobbyPlayer->platformUniqueID.Get());
        Log::Info("Adding Player Couch Mode Final");
    } else {
        Log::Info("p.AssociatedLobbyPlayer is NULL");
    }
}

// Cursors

void LevelSelectController::DoCreateCursorForPlayer(Ref<GameObject> lobbyPlayerObject, bool showCursor) {
    StartRoutine(createCursorForPlayer(lobbyPlayerObject, showCursor));
}

Routine LevelSelectController::createCursorForPlayer(Ref<GameObject> lobbyPlayerObject, bool showCursor) {
    if (!lobbyPlayerObject) {
        Log::Warning("Lobby player with netid {} hasn't spawned yet.", 0);
        co_return;
    }
    while (lobbyPlayerObject && (!lobbyPlayerObject->GetComponent<LobbyPlayer>() ||
                                 lobbyPlayerObject->GetComponent<LobbyPlayer>()->localNumber == 0)) {
        co_await NextFrame();
    }
    if (!lobbyPlayerObject || !CursorTemplate) co_return;
    const Ref<LobbyPlayer> player = lobbyPlayerObject->GetComponent<LobbyPlayer>();
    const std::size_t slot = static_cast<std::size_t>(player->networkNumber - 1);
    const Vec3 at = slot < CursorSpawnPoint.size() ? CursorSpawnPoint[slot] : Vec3{};
    const Ref<LobbyCursor> cursor = Instantiate(CursorTemplate, at).GetComponent<LobbyCursor>();
    cursor->networkNumber = player->networkNumber;
    cursor->localNumber = player->localNumber;
    cursor->SetColor(player->PlayerColor);
    cursor->SetBounds(CameraBounds);
    if (MainCamera) cursor->UseCamera = MainCamera->useCamera;
    if (showCursor) {
        player->SetPlayerStatus(Status::CURSOR);
    } else {
        cursor->Disable(false, false);
    }
    NetHost::Spawn(cursor->SceneObject(), player->OwnerConnection());
    Audio::PostEvent("UI_Lobby_Cursor_Creation_Poof", cursor->SceneObject());

    while (cursor && cursor->NetID() == 0) co_await NextFrame();
    if (!cursor || !player) co_return;
    player->CmdAssignCursor(cursor->SceneObject(), player->networkNumber, player->localNumber);
    if (NetHost::Spawn(cursor->SceneObject(), player->OwnerConnection())) {
        Log::Info("Spawning lobby cursor");
    } else {
        Log::Error("Lobby Cursor not spawned!");
    }
    if (player->IsLocalPlayer() && player->LocalPlayer && player->LocalPlayer->controller) {
        cursor->SetLocalController(player->LocalPlayer->controller);
    }
}

Routine LevelSelectController::setupLobbyCursor(Ref<GameObject> lobbyCursorObject) {
    while (lobbyCursorObject && (!lobbyCursorObject->GetComponent<LobbyCursor>() ||
                                 !lobbyCursorObject->GetComponent<LobbyCursor>()->AssociatedLobbyPlayer)) {
        co_await NextFrame();
    }
    if (!lobbyCursorObject) co_return;
    const Ref<LobbyCursor> cursor = lobbyCursorObject->GetComponent<LobbyCursor>();
    cursor->SetBounds(CameraBounds);
    const int number = cursor->networkNumber;
    if (const auto indicator = IndicatorAt(PlayerJoinIndicators, number - 1)) {
        indicator->setTintColor(cursor->CursorColor());
        indicator->ChooseCharacterEnabled(true);
        if (!(PlayersOnline() && number == 1)) indicator->SceneObject().SetActive(true);
    }
    const Ref<LobbyPlayer> player = cursor->AssociatedLobbyPlayer;
    while (player && !player->Initialized) co_await NextFrame();
    if (!cursor || !player) co_return;
    if (player->IsLocalPlayer()) {
        if (const Ref<Player> local = PlayerManager::Instance().GetPlayer(player->localNumber)) {
            cursor->LocalPlayer = local;
            if (MainCamera) cursor->UseCamera = MainCamera->useCamera;
            local->SetPlayerCursor(cursor);
        }
    }
    if (MainCamera && !cursor->disabled) MainCamera->AddTarget(*cursor);
}

void LevelSelectController::HideCursor(Ref<Cursor> cursor, bool sound) {
    if (!cursor) return;
    if (MainCamera) {
        MainCamera->RemoveTarget(*cursor);
        MainCamera->unitBuffer = true;
        MainCamera->SetFrameSizes(CameraHeight);
    }
    cursor->Disable(sound, false);
}

void LevelSelectController::ShowHotseatMessageForPlayer(Ref<LobbyPlayer> lobbyPlayer) {
    if (!lobbyPlayer || !lobbyPlayer->LocalPlayer || !HotseatPlayerMessage || !HotSeatCouch) return;
    const Ref<Player> player = lobbyPlayer->LocalPlayer;
    if (!player->HotseatPlayer) return;
    HotseatPlayerMessage->ShowMessage(*player, HotSeatCouch->GetAllPlayersWithController(player->controller),
                                      HotSeatMessageTime, playersLeft() > 0);
}

// Characters

std::vector<Ref<Character>> LevelSelectController::EnumerateCharacters() const {
    std::vector<Ref<Character>> characters;
    for (const auto& point : StartingPoints) {
        if (const auto character = point ? point->GetCharacter() : nullptr) characters.push_back(character);
    }
    return characters;
}

Ref<LobbyStartPoint> LevelSelectController::StartPointOf(Animals animal) const {
    for (const auto& point : StartingPoints) {
        if (point && point->AssociatedCharacter == animal) return point;
    }
    return nullptr;
}

bool LevelSelectController::IsCharacterTaken(Animals animal) const {
    const auto character = GetCharacterFromAnimal(animal);
    return character && character->picked;
}

Ref<Character> LevelSelectController::GetCharacterFromAnimal(Animals animal) const {
    for (const auto& character : EnumerateCharacters()) {
        if (character->AnimalType == animal) return character;
    }
    return nullptr;
}

Ref<Character> LevelSelectController::GetCharacterFromNetworkNumber(int networkNumber) const {
    for (const auto& character : EnumerateCharacters()) {
        if (character->networkNumber == networkNumber) return character;
    }
    return nullptr;
}

void LevelSelectController::RefreshCharacterPosition() {
    for (const auto& point : StartingPoints) {
        const auto character = point ? point->GetCharacter() : nullptr;
        if (character && !character->AssociatedLobbyPlayer)
            character->PositionCharacter(point->SceneObject().Position());
    }
}

bool LevelSelectController::AnyPlayerInMenuNotProp() const {
    if (!LobbyManager::Instance()) return false;
    for (const auto& player : LobbyManager::Instance()->LobbySlots()) {
        const Ref<Character> character = player ? player->characterInstance : nullptr;
        if (!character || !character->InMenu) continue;
        const Ref<UsableProp> prop = character->GetUseableProp();
        if (!prop || prop->characterUsing != character) return true;
    }
    return false;
}

void LevelSelectController::setupController(LobbyPlayer& lobbyPlayer) {
    const Ref<Player> local = lobbyPlayer.LocalPlayer;
    const Ref<Controller> controller = local ? local->controller : nullptr;
    if (!controller) return;
    if (!controller->ControlsPlayer(lobbyPlayer.localNumber)) controller->AddPlayer(lobbyPlayer.localNumber);

    const bool couch = lobbyPlayer.playerStatus == Status::COUCH;
    const auto& animals = controller->GetAssociatedCharacters();
    const int slot = lobbyPlayer.networkNumber - 1;
    for (auto it = animals.rbegin(); it != animals.rend(); ++it) {
        const Animals animal = *it;
        if (animal == Animals::NONE || animal != lobbyPlayer.PickedAnimal) continue;
        Log::Info("Setting up {}", EnumName(animal));
        if (MainCamera) MainCamera->SetFrameSizes(CameraHeight);
        lobbyPlayer.SetPlayerStatus(couch ? Status::COUCH : Status::CHARACTER);
        const Ref<Character> character = GetCharacterFromAnimal(animal);
        if (!character) continue;
        local->SetPlayerCharacter(character);
        if (const auto cursor = lobbyPlayer.cursorInstance.As<LobbyCursor>()) {
            cursor->Picked = character;
            if (MainCamera) cursor->UseCamera = MainCamera->useCamera;
            controller->AddReceiver(cursor.As<InputReceiver>());
        }
        lobbyPlayer.CmdAssignCharacter(character->NetID(), lobbyPlayer.networkNumber, lobbyPlayer.localNumber, true);
        lobbyPlayer.DoCharacterPickedEvent(animal, lobbyPlayer.cursorNetID, false);
        character->SetOutfitsFromArray(lobbyPlayer.characterOutfitsList.Items());
        const auto indicator = IndicatorAt(PlayerJoinIndicators, slot);
        if (character->Enabled() || couch) {
            character->Enable(true);
            character->SetPickedImmediate(true);
            character->setRaycastsEnabled(true);
            character->SetPlayerColor(lobbyPlayer.PlayerColor);
            if (indicator) {
                indicator->setAnimalName(animal, lobbyPlayer.IsWearingSkin());
                indicator->PickLevelEnabled();
            }
        } else {
            if (indicator) indicator->ChooseCharacterEnabled();
            lobbyPlayer.UnpickCharacter();
        }
        if (indicator) indicator->setTintColor(lobbyPlayer.PlayerColor);
        if (couch && HotSeatCouch) {
            HotSeatCouch->SitPlayer(*local);
            GameState::Instance().UsingHotSeat = true;
            if (PartyModeButton) PartyModeButton->Lock();
            lobbyPlayer.SetPlayerStatus(Status::COUCH);
            if (indicator) indicator->ReadyEnabled();
        }
    }
    GameControl::MoveHostCharacterToLevelFarmPosition();
    ShowIndicators();
}

void LevelSelectController::ShowIndicators() {
    for (int i = 0; i < static_cast<int>(PlayerJoinIndicators.size()); ++i) {
        const auto indicator = PlayerJoinIndicators[static_cast<std::size_t>(i)];
        if (!indicator) continue;
        if (PlayersOnline()) {
            indicator->SceneObject().SetActive(i != 0);
        } else if (i > 0) {
            indicator->SceneObject().SetActive(indicator->animal.Get() != Animals::NONE);
        }
    }
}

void LevelSelectController::ResetCharacter(Ref<GameObject> characterObject, Ref<GameObject> lobbyPlayerObject) {
    RpcResetCharacter(characterObject, lobbyPlayerObject);
}

void LevelSelectController::OnResetCharacter(Ref<GameObject> characterObject, Ref<GameObject> lobbyPlayerObject) {
    const Ref<Character> character = characterObject ? characterObject->GetComponent<Character>() : nullptr;
    if (!character) return;
    const Ref<LobbyStartPoint> point = StartPointOf(character->AnimalType);
    if (point && IsUnlockedInMainSave(character->AnimalType)) {
        character->Enable(false);
        character->PositionCharacter(point->SceneObject().Position());
        character->SetPickedImmediate(false);
        character->setRaycastsEnabled(false);
        if (character->HasAuthority()) {
            character->networkNumber = 0;
            character->localNumber = 0;
        }
        Audio::PostEvent("UI_Lobby_Cursor_Creation_Poof", character->SceneObject());
        Audio::SetSwitch("Character", EnumName(character->AnimalType.Get()), character->SceneObject());
        SmokePool::Instance().SpawnSmoke(SmokePool::SmokeType::POOF, character->SceneObject().Position(), 0.5f,
                                         colors::kWhite);
    } else {
        character->Disable(false);
    }
    Audio::PostEvent("UI_Lobby_Character_UnSelected", character->SceneObject());

    const Ref<LobbyPlayer> player = lobbyPlayerObject ? lobbyPlayerObject->GetComponent<LobbyPlayer>() : nullptr;
    if (!player) return;
    CharacterVoteEvent unvote(false, player->NetID(), character->NetID());
    GameEventManager::SendEvent(unvote);
    if (const auto indicator = IndicatorAt(PlayerJoinIndicators, player->networkNumber - 1)) {
        indicator->ChooseCharacterEnabled();
    }
    player->SetPlayerStatus(Status::CURSOR);
    if (const Ref<Player> local = player->LocalPlayer) {
        if (local->controller) local->controller->AssociateCharacter(Animals::NONE, player->localNumber);
        local->SetPlayerCharacter(nullptr);
    }
    if (const auto cursor = player->cursorInstance.As<LobbyCursor>()) {
        cursor->InGame = false;
        cursor->Enable();
    }
    if (!player->IsLocalPlayer() && player->HasAuthority()) player->CmdRemoveCharacter();
    player->OnCharUnpickedConfirmed();
}

void LevelSelectController::OnLobbyPlayerObjectDestroyed(LobbyPlayer& lobbyPlayer) {
    doorVote.OnCharacterVote(&lobbyPlayer, false);
    if (!IsServer()) return;
    const Ref<Player> local = lobbyPlayer.LocalPlayer;
    const Ref<Controller> controller = local ? local->controller : nullptr;
    const auto& monitor = ControllerMonitor::Instance();
    if (lobbyPlayer.IsLocalPlayer() && controller && monitor.IsMainController(controller) && HotSeatCouch &&
        HotSeatCouch->PlayersWithController(controller) <= 1) {
        requestTransitionToMainMenu = true;
    }
    if (const Ref<Character> character = lobbyPlayer.characterInstance) {
        if (character->OwnerConnection() != kNoConnection) NetHost::SetOwner(character->SceneObject(), kNoConnection);
        RpcResetCharacter(character->SceneObject(), lobbyPlayer.SceneObject());
    }
    if (!controller || !HotSeatCouch) return;
    const int next = controller->GetLastPlayerNumberAfter(lobbyPlayer.localNumber);
    if (next < 1 || next == lobbyPlayer.localNumber) return;
    const Ref<Player> seated = PlayerManager::Instance().GetPlayer(next);
    const Ref<LobbyPlayer> seatedLobby = seated ? seated->assocLobbyPlayer : nullptr;
    if (!seatedLobby || seatedLobby->playerStatus != Status::COUCH) return;
    HotSeatCouch->UnsitPlayer(*seated);
    if (const auto indicator = IndicatorAt(PlayerJoinIndicators, seatedLobby->networkNumber - 1))
        indicator->PickLevelEnabled();
    seatedLobby->SetPlayerStatus(Status::CHARACTER);
    if (HotSeatCouch->GetSeatsTaken() == 0) {
        if (PartyModeButton) PartyModeButton->Unlock();
        GameState::Instance().UsingHotSeat = false;
    }
}

void LevelSelectController::OnPlayerPickedCharacter(int playerNumber, Animals animal, Color color, bool hotseat) {
    // A character that waits on its start point feels for no ground; from now on it walks.
    if (const auto character = GetCharacterFromAnimal(animal)) character->setRaycastsEnabled(true);
    const auto indicator = IndicatorAt(PlayerJoinIndicators, playerNumber);
    if (!indicator) return;
    if (!hotseat) indicator->PickLevelEnabled();
    const Ref<LobbyPlayer> player = FindLobbyPlayer(playerNumber + 1);
    indicator->setAnimalName(animal, player && player->IsWearingSkin());
    indicator->setTintColor(color);
}

void LevelSelectController::OnRemovePlayer(int index) {
    const auto indicator = IndicatorAt(PlayerJoinIndicators, index);
    if (!indicator) return;
    indicator->PressEnabled();
    indicator->setTintColor(colors::kWhite);
    if (!PlayersOnline()) indicator->SceneObject().SetActive(false);
}

void LevelSelectController::OnMagicSmokePoof(Vec3 position, Color color, int /*layer*/) {
    SmokePool::Instance().SpawnSmoke(SmokePool::SmokeType::POOF, position, 1, color);
    Audio::PostEvent("UI_Lobby_Cursor_Disappear_Poof", SceneObject());
}

void LevelSelectController::setClientCharacterUnlocks() {
    for (const auto& point : StartingPoints) {
        const auto character = point ? point->GetCharacter() : nullptr;
        if (!character || point->AssociatedCharacter == Animals::HOST_USE) continue;
        const bool unlocked = (unlockedCharacters.Get() >> static_cast<int>(point->AssociatedCharacter)) & 1;
        unlocked ? character->Enable(true) : character->Disable(false);
    }
}

}  // namespace tarnwick
