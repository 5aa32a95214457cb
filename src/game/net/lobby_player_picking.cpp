// A lobby player's hub cursor, and picking an animal and giving it up. The host decides who gets which.

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/net/net_host.h"
#include "engine/net/net_objects.h"
#include "engine/ui/image.h"
#include "game/character/character.h"
#include "game/character/emote_system.h"
#include "game/core/character_sprite_manager.h"
#include "game/core/enum_names.h"
#include "game/cursors/lobby_cursor.h"
#include "game/input/controller.h"
#include "game/input/zoom_camera.h"
#include "game/net/animal_picking.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/player.h"

namespace tarnwick {
namespace {

constexpr float kCursorPatienceSeconds = 20;

AnimalPicking* PickingHub() { return LobbyPlayer::pickingHub ? LobbyPlayer::pickingHub() : nullptr; }

Ref<ZoomCamera> SessionCamera() {
    return LobbyManager::Instance() ? LobbyManager::Instance()->GetCurrentZoomCamera() : nullptr;
}

}  // namespace

// Binding

Ref<Controller> LobbyPlayer::LocalController() const {
    return IsLocalPlayer() && localPlayer ? localPlayer->controller : nullptr;
}

void LobbyPlayer::BindCharacter(Ref<Character> character) {
    characterInstance = character;
    if (const auto controller = LocalController(); character && controller) character->SetLocalController(controller);
}

void LobbyPlayer::BindCursor(Ref<Cursor> cursor) {
    cursorInstance = cursor;
    if (const auto controller = LocalController(); cursor && controller) cursor->SetLocalController(controller);
}

// As a child, the cursor outlives the hub with its player.
void LobbyPlayer::AdoptCursor(Cursor& cursor) {
    cursor.associatedLobbyPlayer = this;
    cursor.SceneObject().SetParent(SceneObject());
    BindCursor(cursor);
}

void LobbyPlayer::FindLobbyObjects() {
    if (const auto character = NetObjects::Find<Character>(characterNetID)) {
        character->associatedLobbyPlayer = this;
        BindCharacter(character);
    }
    if (const auto cursor = NetObjects::Find<Cursor>(cursorNetID)) AdoptCursor(*cursor);
}

void LobbyPlayer::SetCharacterInstance(Ref<Character> character) {
    characterInstance = character;
    if (HasAuthority()) CmdSetCharacterInstance(character ? character->NetID() : 0);
}

void LobbyPlayer::OnSetCharacterInstance(NetId id) { BindCharacter(NetObjects::Find<Character>(id)); }

void LobbyPlayer::OnClearInstances() {
    characterInstance = nullptr;
    cursorInstance = nullptr;
}

// The cursor

void LobbyPlayer::SetCursorInstance(Ref<Cursor> cursor) {
    cursorInstance = cursor;
    if (HasAuthority()) CmdSetCursorInstance(cursor ? cursor->NetID() : 0);
}

void LobbyPlayer::HostSetCursorInstance(NetId id) {
    if (HasAuthority()) RpcSetCursorInstance(id);
}

void LobbyPlayer::OnSetCursorInstance(NetId id) {
    RunAfterInitialized([this, id] {
        if (id == 0) {
            cursorInstance = nullptr;
        } else {
            StartRoutine(WaitForCursor(id));
        }
    });
}

Routine LobbyPlayer::WaitForCursor(NetId id) {
    for (float timeLeft = kCursorPatienceSeconds; timeLeft >= 0; timeLeft -= Time::UnscaledDelta()) {
        if (const auto object = NetObjects::Find(id)) {
            BindCursor(object->GetComponent<Cursor>());
            co_return;
        }
        co_await NextFrame();
    }
    Log::Error("RpcSetCursorInstance: Could not find local object with id {}", id);
}

void LobbyPlayer::HostAssignCursor(Ref<GameObject> cursorObject, int number, int playerLocalNumber) {
    const Ref<Cursor> cursor = cursorObject ? cursorObject->GetComponent<Cursor>() : nullptr;
    if (!cursor) return;
    cursor->networkNumber = number;
    SetCursorInstance(cursor);
    NetHost::SetOwner(*cursorObject, OwnerConnection());
    cursorNetID = cursor->NetID();
    cursor->CmdSetLocalPlayerID(playerLocalNumber);
    RpcAssignCursor(cursorObject, number, playerLocalNumber);
}

void LobbyPlayer::OnAssignCursor(Ref<GameObject> cursorObject, int number, int /*playerLocalNumber*/) {
    RunAfterInitialized([this, cursorObject, number] {
        if (number != networkNumber) return;
        const Ref<Cursor> cursor = cursorObject ? cursorObject->GetComponent<Cursor>() : nullptr;
        if (!cursor) return Log::Warning("Warning: cursorObj is null");
        SetCursorInstance(cursor);
        AdoptCursor(*cursor);
    });
}

void LobbyPlayer::HostRemoveCursor() {
    if (!cursorInstance) return;
    cursorInstance->networkNumber = 0;
    cursorInstance->CmdSetLocalPlayerID(0);
    NetHost::SetOwner(cursorInstance->SceneObject(), kNoConnection);
    RpcRemoveCursor(networkNumber);
    SetCursorInstance(nullptr);
}

void LobbyPlayer::OnRemoveCursor(int number) {
    if (number != networkNumber) return;
    SetCursorInstance(nullptr);
    if (localPlayer) localPlayer->SetPlayerCursor(nullptr);
}

void LobbyPlayer::SwitchToCursorImmediate() {
    if (const auto camera = SessionCamera(); camera && cursorInstance) camera->AddTarget(*cursorInstance);
}

// Picking

bool LobbyPlayer::MayPick(Animals animal) const {
    if (animal != Animals::HOST_USE) return true;
    return IsServer() && IsOwnPlayer() && LobbyManager::Instance() && LobbyManager::Instance()->isInOnlineGame;
}

bool LobbyPlayer::RequestPickCharacter(Ref<Character> character) {
    if (!character) return false;
    if (!MayPick(character->AnimalType)) {
        Log::Info("客户端不能选择主机专属角色");
        return false;
    }
    if (requestedCharacterInstance || characterUnpickRequested) return false;
    requestedCharacterInstance = character;
    Log::Info("Asking for an animal");
    CmdRequestPickCharacter(character->NetID(), character->AnimalType);
    return true;
}

void LobbyPlayer::HostRequestPickCharacter(NetId characterId, Animals animal) {
    const auto character = NetObjects::Find<Character>(characterId);
    AnimalPicking* const hub = PickingHub();
    const bool granted = character && character->AnimalType == animal && !character->picked && MayPick(animal) &&
                         !(hub && hub->IsCharacterTaken(animal));
    if (granted) {
        Log::Info("The host gives the animal {}", EnumName(animal));
        CmdAssignCharacter(characterId, networkNumber, localNumber, false);
    }
    RpcRequestPickResponse(networkNumber, granted);
}

void LobbyPlayer::HostAssignCharacter(NetId characterId, int number, int playerLocalNumber, bool restoreAssignment) {
    if (const auto character = NetObjects::Find<Character>(characterId)) {
        if (!MayPick(character->AnimalType)) return Log::Info("客户端不能选择主机专属角色");
        characterNetID = characterId;
        character->networkNumber = number;
        BindCharacter(character);
        character->picked = true;
        NetHost::SetOwner(character->SceneObject(), OwnerConnection());
        character->CmdSetLocalPlayerID(playerLocalNumber);
        RpcAssignCharacter(characterId, number, playerLocalNumber);
    } else if (NetObjects::Find(characterId)) {
        Log::Error("Trying to assign null character");
    }

    if (!characterInstance) return;
    if (cursorInstance) cursorInstance->CmdDisable(true, false);
    RpcSwitchToCharacter(restoreAssignment);
}

void LobbyPlayer::OnAssignCharacter(NetId characterId, int number, int /*playerLocalNumber*/) {
    if (number != networkNumber) return;
    if (const auto character = NetObjects::Find<Character>(characterId)) {
        character->associatedLobbyPlayer = this;
        BindCharacter(character);
        character->SetOutfitsFromArray(characterOutfitsList.Items());
        PickedAnimal = character->AnimalType;
        if (emoteSystem && emoteSystem->characterPortrait) {
            emoteSystem->characterPortrait->sprite =
                CharacterSpriteManager::Instance()->GetCharaterPortrait(PickedAnimal);
        }
    } else {
        Log::Info("Can't find object with netID {}", characterId);
    }
    if (const auto camera = SessionCamera(); camera && characterInstance) camera->AddTarget(*characterInstance);
}

void LobbyPlayer::OnSwitchToCharacter(bool restoreAssignment) {
    if (!characterInstance) return;
    if (characterInstance->sitting) {
        characterInstance->Unfreeze();
        characterInstance->SitDown();
    } else {
        characterInstance->Enable();
        if (!restoreAssignment) characterInstance->ForceJump();
    }
    if (const auto camera = SessionCamera()) {
        camera->AddTarget(*characterInstance);
        if (cursorInstance) camera->RemoveTarget(*cursorInstance);
    }
}

void LobbyPlayer::OnRequestPickResponse(int number, bool granted) {
    if (!IsLocalPlayer() || number != networkNumber) return;
    const Ref<Character> character = std::exchange(requestedCharacterInstance, nullptr);
    if (!character) return Log::Error("Server response to pick request but no character requested.");

    const auto lobbyCursor = cursorInstance.As<LobbyCursor>();
    if (!granted) {
        if (lobbyCursor) lobbyCursor->OnCharacterPickDenied();
        return;
    }
    if (lobbyCursor) lobbyCursor->OnCharacterPickConfirmed(*character);
    if (localPlayer) localPlayer->SetPlayerCharacter(character);
    SetPlayerStatus(Status::CHARACTER);
    DoCharacterPickedEvent(character->AnimalType, cursorNetID, true);
}

void LobbyPlayer::DoCharacterPickedEvent(Animals animal, NetId /*cursorObjectId*/, bool clearOutfit) {
    Log::Info("Animal picked: {}", EnumName(animal));
    CmdPlayerPickedCharacter(animal, clearOutfit);
    if (AnimalPicking* const hub = PickingHub()) {
        if (localPlayer) hub->ShowHotseatMessageForPlayer(*this);
        if (cursorInstance) hub->HideCursor(*cursorInstance, false);
    }
    PickedAnimal = animal;
    if (const auto controller = LocalController()) controller->AssociateCharacter(animal, localNumber);
}

void LobbyPlayer::HostPlayerPickedCharacter(Animals animal, bool clearOutfit) {
    if (AnimalPicking* const hub = PickingHub()) {
        hub->AnnouncePickedCharacter(networkNumber - 1, animal, PlayerColor, playerStatus == Status::COUCH);
    }
    if (clearOutfit) characterOutfitsList.Clear();
}

// Giving up

void LobbyPlayer::ReceiveEvent(InputEvent& e) {
    if (e.Key != InputKey::Suicide || !e.changed) return;
    const bool wasHeld = std::exchange(giveUpHeld, e.Valueb && MayGiveUp());
    if (giveUpHeld && !wasHeld) StartRoutine(GiveUpWhileHeld());
}

bool LobbyPlayer::MayGiveUp() const {
    if (!cursorInstance || characterUnpickRequested || LockedForLoad) return false;
    const bool runsCharacter = playerStatus == Status::CHARACTER || playerStatus == Status::READY;
    return runsCharacter && characterInstance && !characterInstance->inMenu;
}

Routine LobbyPlayer::GiveUpWhileHeld() {
    for (float held = 0; held < kGiveUpHold; held += Time::UnscaledDelta()) {
        co_await NextFrame();
        if (!giveUpHeld) co_return;
    }
    giveUpHeld = false;
    if (MayGiveUp()) UnpickCharacter();
}

void LobbyPlayer::UnpickCharacter() {
    const auto lobbyCursor = cursorInstance.As<LobbyCursor>();
    const Ref<Character> picked = lobbyCursor ? lobbyCursor->picked : nullptr;
    if (!picked) return;

    characterUnpickRequested = true;
    picked->SetPlayerColor(colors::kWhite);
    if (localPlayer) {
        if (localPlayer->character) localPlayer->character->Disable(false);
        localPlayer->SetPlayerCharacter(nullptr);
    }
    SetPlayerStatus(Status::CURSOR);
    SwitchToCursorImmediate();
    lobbyCursor->Enable();
    Audio::PostEvent("UI_Lobby_Cursor_Creation_Poof", SceneObject());

    CmdSendCharUnpicked(picked->AnimalType);
    CmdSwitchToCursor();
    CmdRemoveCharacter();
    lobbyCursor->picked = nullptr;
}

void LobbyPlayer::HostSendCharUnpicked(Animals /*animal*/) {
    AnimalPicking* const hub = PickingHub();
    if (hub && characterInstance) hub->ResetCharacter(characterInstance->SceneObject(), SceneObject());
}

void LobbyPlayer::HostRemoveCharacter() {
    if (!characterInstance) return;
    characterInstance->networkNumber = 0;
    characterInstance->CmdSetLocalPlayerID(0);
    characterOutfitsList.Clear();
    PickedAnimal = Animals::NONE;
    characterNetID = 0;
    NetHost::SetOwner(characterInstance->SceneObject(), kNoConnection);
    characterInstance->CmdSetPicked(false);
    RpcRemoveCharacter();
}

void LobbyPlayer::OnRemoveCharacter() {
    const Ref<Character> character = std::exchange(characterInstance, nullptr);
    if (!character) return;
    if (const auto camera = SessionCamera()) {
        camera->RemoveTarget(*character);
        if (cursorInstance) camera->RemoveTarget(*cursorInstance);
    }
    character->associatedGamePlayer = nullptr;
    character->associatedLobbyPlayer = nullptr;
}

}  // namespace tarnwick
