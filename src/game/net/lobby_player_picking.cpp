// A lobby player's hub cursor, and picking an animal and giving it up. The host decides who gets which.

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/net/net_host.h"
#include "engine/net/net_objects.h"
#include "game/core/enum_names.h"
#include "game/input/controller.h"
#include "game/input/zoom_camera.h"
#include "game/net/animal_picking.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/player.h"

namespace tarnwick {
namespace {

// Counted down in unscaled time by `WaitForCursor`, so slowed or stopped game time does not
// stretch the wait.
constexpr float kCursorPatienceSeconds = 20;

// Null in two cases: the content has not filled in the hook, or the hook itself answers null
// outside the hub. Callers test the result before use.
AnimalPicking* PickingHub() { return LobbyPlayer::pickingHub ? LobbyPlayer::pickingHub() : nullptr; }

Ref<ZoomCamera> SessionCamera() {
    return LobbyManager::Instance() ? LobbyManager::Instance()->GetCurrentZoomCamera() : nullptr;
}

}  // namespace

// Binding

Ref<Controller> LobbyPlayer::LocalController() const {
    // Being the local player is not enough: `localPlayer` must be set too. Until then the two Bind
    // methods record the object without handing it a controller.
    return IsLocalPlayer() && localPlayer ? localPlayer->controller : nullptr;
}

// Every copy records the animal, but only the one on the player's own device passes on a
// controller. A null animal simply clears the reference.
void LobbyPlayer::BindCharacter(Ref<PlayerAnimal> character) {
    characterInstance = character;
    if (const auto controller = LocalController(); character && controller) character->SetLocalController(controller);
}

void LobbyPlayer::BindCursor(Ref<PlayerCursor> cursor) {
    cursorInstance = cursor;
    if (const auto controller = LocalController(); cursor && controller) cursor->SetLocalController(controller);
}

// As a child, the cursor outlives the hub with its player.
void LobbyPlayer::AdoptCursor(PlayerCursor& cursor) {
    cursor.SetLobbyPlayer(this);
    cursor.SceneObject().SetParent(SceneObject());
    BindCursor(cursor);
}

// Rebuilds the links from the two synced ids, which `HostAssignCharacter` and `HostAssignCursor`
// write. An id that finds nothing leaves the present reference as it was.
void LobbyPlayer::FindLobbyObjects() {
    if (const auto character = NetObjects::Find<PlayerAnimal>(characterNetID)) {
        character->SetLobbyPlayer(this);
        BindCharacter(character);
    }
    if (const auto cursor = NetObjects::Find<PlayerCursor>(cursorNetID)) AdoptCursor(*cursor);
}

void LobbyPlayer::SetCharacterInstance(AnimalRef character) {
    characterInstance = character;
    // 0 stands for no character. The command leads straight to `rpcSetCharacterInstance`, which
    // goes to the others only, as this copy has already set its reference above.
    if (HasAuthority()) cmdSetCharacterInstance(character ? character.face->NetID() : 0);
}

void LobbyPlayer::OnSetCharacterInstance(NetId id) { BindCharacter(NetObjects::Find<PlayerAnimal>(id)); }

// Drops this copy's references only. The synced ids stay, so `FindLobbyObjects` can bind the same
// objects again.
void LobbyPlayer::OnClearInstances() {
    characterInstance = nullptr;
    cursorInstance = nullptr;
}

// The cursor

void LobbyPlayer::SetCursorInstance(CursorRef cursor) {
    cursorInstance = cursor;
    if (HasAuthority()) cmdSetCursorInstance(cursor ? cursor.face->NetID() : 0);
}

void LobbyPlayer::HostSetCursorInstance(NetId id) {
    if (HasAuthority()) rpcSetCursorInstance(id);
}

void LobbyPlayer::OnSetCursorInstance(NetId id) {
    // Put off until start-up is done. An id other than 0 may also arrive before its object exists
    // here, hence the routine instead of a single lookup.
    RunAfterInitialized([this, id] {
        if (id == 0) {
            cursorInstance = nullptr;
        } else {
            StartRoutine(WaitForCursor(id));
        }
    });
}

Routine LobbyPlayer::WaitForCursor(NetId id) {
    // The lookup comes before the first wait, so an object that is already here is bound without
    // losing a frame. When the time runs out, `cursorInstance` keeps whatever it held.
    for (float timeLeft = kCursorPatienceSeconds; timeLeft >= 0; timeLeft -= Time::UnscaledDelta()) {
        if (const auto object = NetObjects::Find(id)) {
            BindCursor(object->GetComponent<PlayerCursor>());
            co_return;
        }
        co_await NextFrame();
    }
    Log::Error("RpcSetCursorInstance: Could not find local object with id {}", id);
}

void LobbyPlayer::HostAssignCursor(Ref<GameObject> cursorObject, int number, int playerLocalNumber) {
    const Ref<PlayerCursor> cursor = cursorObject ? cursorObject->GetComponent<PlayerCursor>() : nullptr;
    if (!cursor) return;
    cursor->SetNetworkNumber(number);
    SetCursorInstance(cursor);
    NetHost::SetOwner(*cursorObject, OwnerConnection());
    // Synced, so that a copy can find the cursor later through `FindLobbyObjects`, without having
    // received the call below.
    cursorNetID = cursor->NetID();
    cursor->SendLocalPlayerID(playerLocalNumber);
    rpcAssignCursor(cursorObject, number, playerLocalNumber);
}

void LobbyPlayer::OnAssignCursor(Ref<GameObject> cursorObject, int number, int /*playerLocalNumber*/) {
    RunAfterInitialized([this, cursorObject, number] {
        // Tested inside the delayed action, so the comparison uses the number this copy has once
        // its start-up is done, not the one it had when the call arrived.
        if (number != networkNumber) return;
        const Ref<PlayerCursor> cursor = cursorObject ? cursorObject->GetComponent<PlayerCursor>() : nullptr;
        if (!cursor) return Log::Warning("Warning: cursorObj is null");
        SetCursorInstance(cursor);
        AdoptCursor(*cursor);
    });
}

void LobbyPlayer::HostRemoveCursor() {
    // A reference of its own, since `cursorInstance` is cleared before the method ends. The steps
    // undo `HostAssignCursor`: numbers back to 0 and no owning connection.
    const Ref<PlayerCursor> cursor = cursorInstance.face;
    if (!cursor) return;
    cursor->SetNetworkNumber(0);
    cursor->SendLocalPlayerID(0);
    NetHost::SetOwner(cursor->SceneObject(), kNoConnection);
    rpcRemoveCursor(networkNumber);
    SetCursorInstance(nullptr);
}

void LobbyPlayer::OnRemoveCursor(int number) {
    if (number != networkNumber) return;
    SetCursorInstance(nullptr);
    if (localPlayer) localPlayer->SetPlayerCursor(nullptr);
}

// Only brings the cursor into the camera's frame. `UnpickCharacter` calls it directly, so the
// player's device need not wait for the host, and `rpcSwitchToCursor` runs it for the other
// copies.
void LobbyPlayer::SwitchToCursorImmediate() {
    if (const auto camera = SessionCamera(); camera && cursorInstance) cursorInstance.face->AddToFrame(*camera);
}

// Picking

bool LobbyPlayer::MayPick(Animals animal) const {
    // Only `HostUse` is restricted: it needs the host's own player in an online game. The test
    // runs on the asking device and again on the host, where a guest's slot is not the host's own
    // player and so fails.
    if (animal != Animals::HostUse) return true;
    return IsServer() && IsOwnPlayer() && LobbyManager::Instance() && LobbyManager::Instance()->isInOnlineGame;
}

bool LobbyPlayer::RequestPickCharacter(Ref<PlayerAnimal> character) {
    if (!character) return false;
    if (!MayPick(character->Kind())) {
        Log::Info("客户端不能选择主机专属角色");
        return false;
    }
    // One request at a time. `OnRequestPickResponse` clears the first condition,
    // `OnCharUnpickedConfirmed` the second; until then further picks are turned down here without
    // asking the host.
    if (requestedCharacterInstance || characterUnpickRequested) return false;
    requestedCharacterInstance = character;
    Log::Info("Asking for an animal");
    cmdRequestPickCharacter(character->NetID(), character->Kind());
    return true;
}

void LobbyPlayer::HostRequestPickCharacter(NetId characterId, Animals animal) {
    const auto character = NetObjects::Find<PlayerAnimal>(characterId);
    AnimalPicking* const hub = PickingHub();
    // The kind that was sent must match the animal the id finds on the host, so an id that means
    // something else here is refused. Outside the hub there is no list of taken animals, and
    // `IsPicked` alone decides.
    const bool granted = character && character->Kind() == animal && !character->IsPicked() && MayPick(animal) &&
                         !(hub && hub->IsCharacterTaken(animal));
    if (granted) {
        Log::Info("The host gives the animal {}", EnumName(animal));
        cmdAssignCharacter(characterId, networkNumber, localNumber, false);
    }
    // Sent for a refusal as well: without an answer the device would keep its pending request and
    // could never ask again.
    rpcRequestPickResponse(networkNumber, granted);
}

void LobbyPlayer::HostAssignCharacter(NetId characterId, int number, int playerLocalNumber, bool restoreAssignment) {
    if (const auto character = NetObjects::Find<PlayerAnimal>(characterId)) {
        if (!MayPick(character->Kind())) return Log::Info("客户端不能选择主机专属角色");
        characterNetID = characterId;
        character->SetNetworkNumber(number);
        BindCharacter(character);
        character->MarkPicked(true);
        NetHost::SetOwner(character->SceneObject(), OwnerConnection());
        character->SendLocalPlayerID(playerLocalNumber);
        rpcAssignCharacter(characterId, number, playerLocalNumber);
    } else if (NetObjects::Find(characterId)) {
        Log::Error("Trying to assign null character");
    }

    // Also reached when the id found no animal. A character bound earlier is then switched to
    // again; with none, nothing more happens.
    if (!characterInstance) return;
    if (cursorInstance) cursorInstance.face->SendDisable(true, false);
    // Must follow `rpcAssignCharacter`, because `OnSwitchToCharacter` works on the
    // `characterInstance` which that call binds on each copy.
    rpcSwitchToCharacter(restoreAssignment);
}

void LobbyPlayer::OnAssignCharacter(NetId characterId, int number, int /*playerLocalNumber*/) {
    if (number != networkNumber) return;
    if (const auto character = NetObjects::Find<PlayerAnimal>(characterId)) {
        character->SetLobbyPlayer(this);
        BindCharacter(character);
        character->WearOutfits(characterOutfitsList.Items());
        pickedAnimal = character->Kind();
        if (emoteSystem) emoteSystem.face->ShowPortraitOf(pickedAnimal);
    } else {
        Log::Info("Can't find object with netID {}", characterId);
    }
    if (const auto camera = SessionCamera(); camera && characterInstance) characterInstance.face->AddToFrame(*camera);
}

void LobbyPlayer::OnSwitchToCharacter(bool restoreAssignment) {
    const Ref<PlayerAnimal> character = characterInstance.face;
    if (!character) return;
    // A seated animal is unfrozen and seated again instead of entering play. Otherwise a fresh
    // pick makes it jump, while a restored assignment does not.
    if (character->IsSitting()) {
        character->Unfreeze();
        character->SitDown();
    } else {
        character->EnterPlay(true);
        if (!restoreAssignment) character->ForceJump();
    }
    if (const auto camera = SessionCamera()) {
        character->AddToFrame(*camera);
        if (cursorInstance) cursorInstance.face->RemoveFromFrame(*camera);
    }
}

void LobbyPlayer::OnRequestPickResponse(int number, bool granted) {
    if (!IsLocalPlayer() || number != networkNumber) return;
    // Cleared whatever the answer, so that the player can ask for another animal after a refusal.
    const Ref<PlayerAnimal> character = std::exchange(requestedCharacterInstance, nullptr);
    if (!character) return Log::Error("Server response to pick request but no character requested.");

    const auto lobbyCursor = cursorInstance.As<AnimalRequester>();
    if (!granted) {
        if (lobbyCursor) lobbyCursor->OnCharacterPickDenied();
        return;
    }
    if (lobbyCursor) lobbyCursor->OnCharacterPickConfirmed(character);
    if (localPlayer) localPlayer->SetPlayerCharacter(character);
    SetPlayerStatus(Status::CHARACTER);
    // `true` has the host empty the outfit list, so a newly picked animal does not inherit the
    // last one's clothes.
    DoCharacterPickedEvent(character->Kind(), cursorNetID, true);
}

void LobbyPlayer::DoCharacterPickedEvent(Animals animal, NetId /*cursorObjectId*/, bool clearOutfit) {
    Log::Info("Animal picked: {}", EnumName(animal));
    cmdPlayerPickedCharacter(animal, clearOutfit);
    if (AnimalPicking* const hub = PickingHub()) {
        if (localPlayer) hub->ShowHotseatMessageForPlayer(*this);
        if (cursorInstance) hub->HideCursor(cursorInstance.face, false);
    }
    pickedAnimal = animal;
    if (const auto controller = LocalController()) controller->AssociateCharacter(animal, localNumber);
}

void LobbyPlayer::HostPlayerPickedCharacter(Animals animal, bool clearOutfit) {
    if (AnimalPicking* const hub = PickingHub()) {
        // Network numbers count from 1 and the hub's index from 0: player 3 is announced as 2.
        hub->AnnouncePickedCharacter(networkNumber - 1, animal, playerColor, playerStatus == Status::COUCH);
    }
    if (clearOutfit) characterOutfitsList.Clear();
}

// Giving up

void LobbyPlayer::ReceiveEvent(InputEvent& e) {
    if (e.key != InputKey::Suicide || !e.changed) return;
    // The flag rises only on a press that is allowed at that moment. If Back goes down while
    // giving up is barred, holding on does not help: it takes a new press.
    const bool wasHeld = std::exchange(giveUpHeld, e.valueb && MayGiveUp());
    if (giveUpHeld && !wasHeld) StartRoutine(GiveUpWhileHeld());
}

// Asked at the press, on every frame of the hold and once more at its end, so a level vote, an
// opened menu or a change of status in between cancels the hold.
bool LobbyPlayer::MayGiveUp() const {
    if (!cursorInstance || characterUnpickRequested || lockedForLoad) return false;
    const bool runsCharacter = playerStatus == Status::CHARACTER || playerStatus == Status::READY;
    return runsCharacter && characterInstance && !characterInstance.face->InMenu();
}

Routine LobbyPlayer::GiveUpWhileHeld() {
    // The animal's ring fills while Back is held, under words that say what a full ring does.
    const AnimalRef animal = characterInstance;
    const auto show = [&animal](float share) {
        if (animal) animal.face->ShowGiveUpHold(share);
    };
    for (float held = 0; held < kGiveUpHold; held += Time::UnscaledDelta()) {
        // Half the hold, 0.6 of 1.2 seconds, gives a share of 0.5. The first frame would give 0,
        // the value that ends the display, so the share starts at 0.01.
        show(std::max(held / kGiveUpHold, 0.01f));
        co_await NextFrame();
        if (!giveUpHeld || !MayGiveUp()) {
            show(0);
            co_return;
        }
    }
    show(0);
    // Back may still be down here. As `ReceiveEvent` heeds changes alone, a further hold begins
    // only with a new press.
    giveUpHeld = false;
    if (MayGiveUp()) UnpickCharacter();
}

// Goes by the animal the lobby cursor remembers, not by `characterInstance`, and does nothing if
// there is none. The device returns to its cursor at once, then tells the host.
void LobbyPlayer::UnpickCharacter() {
    const auto lobbyCursor = cursorInstance.As<AnimalRequester>();
    const Ref<PlayerAnimal> picked = lobbyCursor ? lobbyCursor->PickedAnimal() : nullptr;
    if (!picked) return;

    // Bars new picks and a second giving up until `OnCharUnpickedConfirmed`.
    characterUnpickRequested = true;
    picked->SetPlayerColor(colors::kWhite);
    if (localPlayer) {
        if (localPlayer->character) localPlayer->character.face->LeavePlay(false);
        localPlayer->SetPlayerCharacter(nullptr);
    }
    SetPlayerStatus(Status::CURSOR);
    SwitchToCursorImmediate();
    cursorInstance.face->EnterPlay();
    Audio::PostEvent("UI_Lobby_Cursor_Creation_Poof", SceneObject());

    // Goes ahead of `cmdRemoveCharacter`: the host's handler needs `characterInstance` to reset
    // the animal in the hub, and the removal clears it.
    cmdSendCharUnpicked(picked->Kind());
    cmdSwitchToCursor();
    cmdRemoveCharacter();
    lobbyCursor->ForgetPickedAnimal();
}

void LobbyPlayer::HostSendCharUnpicked(Animals /*animal*/) {
    AnimalPicking* const hub = PickingHub();
    if (hub && characterInstance) hub->ResetCharacter(characterInstance.face->SceneObject(), SceneObject());
}

// Undoes `HostAssignCharacter`, so that the animal can be granted again. `characterInstance` is
// not cleared here but by `OnRemoveCharacter`, on each copy that the last call reaches.
void LobbyPlayer::HostRemoveCharacter() {
    const Ref<PlayerAnimal> character = characterInstance.face;
    if (!character) return;
    character->SetNetworkNumber(0);
    character->SendLocalPlayerID(0);
    characterOutfitsList.Clear();
    pickedAnimal = Animals::NONE;
    characterNetID = 0;
    NetHost::SetOwner(character->SceneObject(), kNoConnection);
    character->SendPicked(false);
    rpcRemoveCharacter();
}

void LobbyPlayer::OnRemoveCharacter() {
    // Taken and cleared in one step, so a repeated call finds nothing and returns.
    const Ref<PlayerAnimal> character = std::exchange(characterInstance, nullptr).face;
    if (!character) return;
    if (const auto camera = SessionCamera()) {
        character->RemoveFromFrame(*camera);
        if (cursorInstance) cursorInstance.face->RemoveFromFrame(*camera);
    }
    // The animal lives on without this player, so its links back to the player are cut.
    character->SetGamePlayer(nullptr);
    character->SetLobbyPlayer(nullptr);
}

}  // namespace tarnwick
