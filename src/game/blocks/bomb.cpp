/*
 * The animator sets the pace: Place starts the fuse, Update waits for the "Explode" state and
 * calls OnExplode, and FinishExplode ends it. The pieces to destroy come from the killzone's list
 * as it stands at the blast. From Place until the end of the blast, placed stays false.
 */
#include "game/blocks/bomb.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/bomb_killzone.h"
#include "game/blocks/check_colliding.h"
#include "game/core/events/piece_events.h"
#include "game/frame/game_tuning.h"
#include "game/input/zoom_camera.h"

namespace tarnwick {
namespace {

/// The blast runs outward: pieces near the bomb go first.
constexpr float kFarthestDelay = 0.6f;
// Random time on top of the distance delay, so pieces equally far away do not all go at once.
constexpr float kDelayScatter = 0.2f;

}  // namespace

void Bomb::Awake() {
    Placeable::Awake();
    bombArmed = false;
}

void Bomb::OnDestroy() {
    if (killzone) killzone->Reset();
    Placeable::OnDestroy();
}

void Bomb::SetKillzoneOn(bool on) {
    if (killzone) killzone->killzoneCollider->SetEnabled(on);
}

void Bomb::Update() {
    // The state lasts for many frames; bombExploded, set first thing in OnExplode, makes the blast
    // happen once.
    if (bombAnimator->IsInState("Explode") && !bombExploded) OnExplode();
    if (bombAnimator->IsInState("Done") && !disabled) placed = true;
}

void Bomb::EnablePlacement(bool showGuides) {
    Placeable::EnablePlacement(showGuides);
    SetKillzoneOn(true);
    for (const auto& check : placementCollidersNew) check->Disable();
    bombArmed = true;
}

// The flags are dropped, since the placement event is sent by FinishExplode.
void Bomb::Place(int playerNumber, bool, bool) { Place(playerNumber); }

void Bomb::Place(int playerNumber) {
    placedByPlayerNumber = playerNumber;
    placed = false;
    SetPickedUp(false);
    // A killzone does not add protected pieces, so no other bomb's area can newly list what this
    // one has claimed.
    for (const auto& object : killzone->inBlastZone) {
        if (!object) continue;
        if (const auto piece = object->GetComponent<Placeable>(); piece && !piece->inDestructible)
            piece->isProtected = true;
    }
    if (!bombArmed) return;
    bombAnimator->SetBool("Placed", true);
    Audio::PostEvent(fuseSoundString, SceneObject());
}

void Bomb::OnExplode() {
    bombExploded = true;
    const float farthest = GameTuning::Instance().bombExplodeDistanceDelay;
    // RemoveBlock erases from inBlastZone during the loop, so the loop walks a copy.
    for (const auto& object : std::vector(killzone->inBlastZone)) {
        if (!object) continue;
        const auto piece = object->GetComponent<Placeable>();
        if (!piece || piece->inDestructible || !piece->InteractableInCurrentMode()) continue;
        // Damageable pieces only take damage here: they get no destroy event and stay on the list.
        if (piece->damageable) {
            piece->AddBombDamage(999999);
            continue;
        }
        GameEventManager::SendEvent(DestroyPieceEvent(piece, placedByPlayerNumber));
        killzone->RemoveBlock(*piece);
        // At half the farthest distance the delay is 0.3 plus up to 0.2. Beyond the farthest it
        // stays at 0.6 plus the scatter.
        const float distance = Distance(object->Position2D(), SceneObject().Position2D());
        const float delay =
            Lerp(0.0f, kFarthestDelay, Clamp01(distance / farthest)) + Random::Range(0.0f, kDelayScatter);
        piece->DestroySelfIn(false, true, delay);
    }
}

void Bomb::ExplodeSound() {
    if (ZoomCamera::currentZoomCamera) ZoomCamera::currentZoomCamera->ShakeCamera();
    Audio::PostEvent(explodeSoundString, SceneObject());
}

void Bomb::FinishExplode() {
    if (bombSprite) bombSprite->SetEnabled(false);
    for (const auto& collider : GetComponentsInChildren<Collider>()) collider->SetEnabled(false);
    bombArmed = false;
    placed = true;
    DestroySelf(false, true, true);
    GameEventManager::SendEvent(PiecePlacedEvent(placedByPlayerNumber, this));
}

void Bomb::Enable() {
    Placeable::Enable();
    SetKillzoneOn(true);
    bombArmed = true;
    // Lets Update set off the next blast.
    bombExploded = false;
}

void Bomb::Disable() {
    Placeable::Disable();
    bombAnimator->SetBool("Placed", false);
    // Untints the listed pieces, which would otherwise keep the colour.
    if (killzone) killzone->Reset();
    SetKillzoneOn(false);
}

}  // namespace tarnwick
