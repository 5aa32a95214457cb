/*
 * Keeps the main camera's targets in step with the lobby and carries out requests for portals,
 * countdown and sound. StepStartView counts who has chosen and adds or drops the start view
 * bounds; the handlers further down change the same set of targets directly. Camera handlers that
 * name a portal look it up by id and do nothing when the portal, its area or the camera is
 * missing.
 */
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/character/character.h"
#include "game/core/animals.h"
#include "game/hub/level_portal.h"
#include "game/hub/level_select_controller.h"
#include "game/hub/vote_arrow.h"
#include "game/input/zoom_camera.h"
#include "game/match/hot_seat.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/messages.h"
#include "game/net/player.h"
#include "game/net/player_manager.h"
#include "game/net/session_supervisor.h"

namespace tarnwick {
namespace {

using Status = LobbyPlayer::Status;

}  // namespace

// The view of the players who have yet to choose

void LevelSelectController::StepStartView() {
    // Works the answer out afresh on each call and touches a target only when HasTarget disagrees,
    // so it can be called repeatedly without adding anything twice.
    if (!mainCamera || !startViewBounds || !LobbyManager::Instance()) return;
    int present = 0, beyondCursor = 0;
    for (const auto& player : LobbyManager::Instance()->LobbySlots()) {
        if (!player) continue;
        ++present;
        // Back from a match a player's status runs ahead of the animal that it is given again: until that animal is
        // theirs and framed, the start view stays, or the camera would have nothing to follow and show the whole
        // tree house.
        const auto character = player->characterInstance;
        // Relies on the order of Status: everything up to and including CURSOR counts as still
        // choosing.
        if (player->playerStatus <= Status::CURSOR || !character || !character->picked) continue;
        ++beyondCursor;
        // A sitting character counts as having chosen but isn't framed.
        if (!character->sitting && !mainCamera->HasTarget(*character)) mainCamera->AddTarget(*character);
    }
    // With three present and two beyond the cursor the start view stays; at three of three it
    // goes. An empty lobby counts as all chosen, so the bounds aren't held for nobody.
    const bool allChose = present == 0 || beyondCursor == present;
    const bool framed = mainCamera->HasTarget(*startViewBounds);
    if (allChose && framed) mainCamera->RemoveTarget(*startViewBounds);
    if (!allChose && !framed) mainCamera->AddTarget(*startViewBounds);
}

// Custom portals are passed over even when their destination matches; null means that no standard
// portal leads to the level.
Ref<LevelPortal> LevelSelectController::StandardPortalTo(LevelName level) const {
    for (const auto& portal : portals) {
        if (portal && !portal->IsCustom() && portal->destination == level) return portal;
    }
    return nullptr;
}

// Returns null for an unknown id, which each handler below tests before use.
Ref<LevelPortal> LevelSelectController::PortalWithId(PortalID id) const {
    for (const auto& portal : portals) {
        if (portal && portal->portalID == id) return portal;
    }
    return nullptr;
}

void LevelSelectController::OnLockVotes() {
    for (const auto& portal : portals) portal->LockVotes();
}

void LevelSelectController::OnTurnOffArrow(PortalID id) {
    if (const auto portal = PortalWithId(id)) portal->TurnOffAnArrow();
}

void LevelSelectController::OnRemoveCameraTargetLevelPortal(PortalID id) {
    const auto portal = PortalWithId(id);
    if (portal && portal->area && mainCamera) mainCamera->RemoveTarget(*portal->area);
}

void LevelSelectController::OnAddCameraTargetLevelPortal(PortalID id) {
    const auto portal = PortalWithId(id);
    if (portal && portal->area && mainCamera) mainCamera->AddTarget(*portal->area);
}

void LevelSelectController::OnClearCameraTransformTargets() {
    if (mainCamera) mainCamera->ClearTransformTargets();
}

void LevelSelectController::OnStartCountDown(int countFrom, CountdownDisplay::TimerMessage message) {
    if (countDownStart) countDownStart->StartCountDown(countFrom, message, 1);
}

void LevelSelectController::OnCountDownHide() {
    if (countDownStart) countDownStart->Hide(false);
}

// Changes the same target that StepStartView manages, so the effect lasts until a later step finds
// that it disagrees with the players' choices.
void LevelSelectController::OnRemoveStartView() {
    if (mainCamera && startViewBounds) mainCamera->RemoveTarget(*startViewBounds);
}

void LevelSelectController::OnAddStartView() {
    if (mainCamera && startViewBounds) mainCamera->AddTarget(*startViewBounds);
}

void LevelSelectController::OnPlayMusic(const std::string& music) { Audio::PostEvent(music, SceneObject()); }
void LevelSelectController::OnPlaySound(const std::string& sound) { Audio::PostEvent(sound, SceneObject()); }

}  // namespace tarnwick
