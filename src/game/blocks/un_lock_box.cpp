/*
 * Carries a box through three flags: popped, landed and moving. A touch pops it, which saves the
 * unlock and lets the body fall; a collision, a pit or the running out of poppedTimer then sets
 * landed, and FlyToCentre sets moving and starts the one flight to the camera. The callbacks check
 * these flags first, since triggers, collisions and Update can each try to end the same fall.
 * Pausing and the return to place mode also read them to decide what to restore or remove.
 */
#include "game/blocks/un_lock_box.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/blocks/collider_mode_control.h"
#include "game/character/collision_tag.h"
#include "game/core/events/menu_events.h"
#include "game/core/game_state.h"
#include "game/input/zoom_camera.h"
#include "game/net/lobby_player.h"
#include "game/net/player.h"
#include "game/net/player_manager.h"
#include "game/save/save_file_data.h"
#include "game/save/stat.h"
#include "game/save/stat_tracker.h"
#include "game/save/unlock_info.h"

namespace tarnwick {
namespace {

bool Holds(const Collider& other, Tag tags) {
    const Ref<CollisionTag> tag = other.GetComponent<CollisionTag>();
    return tag && tag->ContainsAnyTag(tags);
}

void DelayScoreboard() {
    SpecialUIEvent delay(SpecialUIEvent::SpecialUI::SCOREBOARDDELAY);
    GameEventManager::SendEvent(delay);
}

}  // namespace

void UnLockBox::Start() {
    if (!animator) animator = GetComponentInChildren<Animator>();
    if (!rb) rb = GetComponent<Rigidbody>();
    zoomCamera = ZoomCamera::currentZoomCamera;
    placed = true;
    if (currentUnLockInfo) SetupUnlockTextAndImage(*currentUnLockInfo);
}

void UnLockBox::SetupUnlockTextAndImage(UnLockInfo& unlock) {
    currentUnLockInfo = unlock;
    if (upperText) upperText->text = unlock.GetTextStrings(1);
    if (lowerText) lowerText->text = unlock.GetTextStrings(0);
    if (steamNameText) steamNameText->text = unlock.GetSteamNameString();
    if (unlockImage) {
        unlockImage->sprite = unlock.itemSprite;
        const Vec2 size = unlock.itemSprite.Size();
        if (pictureFrame.x > 0 && pictureFrame.y > 0 && size.x > 0 && size.y > 0) {
            // The smaller ratio keeps the whole picture inside without stretching it: a 4 by 2
            // sprite in a 2 by 2 frame gives min(0.5, 1) = 0.5, so it is drawn 2 by 1.
            const float fit = std::min(pictureFrame.x / size.x, pictureFrame.y / size.y);
            unlockImage->SceneObject().SetLocalScale(Vec3(fit, fit, 1.0f));
        }
    }
}

void UnLockBox::OnTriggerEnter(Collider& other) {
    if (popped) {
        // After the pop only a pit matters here, and only while the box is still falling.
        if (!landed && !moving && Holds(other, Tag::Deathpit)) FlyToCentre();
        return;
    }
    if (Active() && Holds(other, Tag::Player | Tag::Hazard)) Pop();
}

void UnLockBox::Pop() {
    // Once: a second touch in the same step, or a fall, must not hand the unlock out again.
    if (popped) return;
    popped = true;
    if (animator) animator->SetTrigger("Pop");
    if (rb) {
        rb->type = BodyType::Dynamic;
        rb->gravityScale = gravitySpeed;
    }
    for (const auto& control : allColliderControls) {
        if (control) control->Disable();
    }
    if (box) box->SetEnabled(true);
    if (zoomCamera) zoomCamera->AddTarget(SceneObject());
    // Saved at the pop and not at the landing, so a box that ToPlaceMode destroys in mid-fall has
    // already been recorded.
    WriteUnlock();
}

void UnLockBox::WriteUnlock() const {
    // A box whose unlock is not local still pops and falls, but writes nothing here.
    if (!currentUnLockInfo || !currentUnLockInfo->isLocal) return;
    const UnLockInfo& unlock = *currentUnLockInfo;
    StatTracker& tracker = StatTracker::Instance();
    const Ref<SaveFileData> save = tracker.GetSaveFileDataForLocalPlayer(unlock.forPlayerLocalNumber, false);
    if (!save) return;
    const int animal = static_cast<int>(unlock.associatedCharacter);
    switch (unlock.unlockType) {
        case UnlockType::Level:
            save->Stat<StatBoolArray>("LevelsUnlocked").Set(static_cast<int>(unlock.associatedLevel), true);
            save->Stat<StatCount>("GamesSinceLastLevelUnlocked").Set(-1);
            break;
        case UnlockType::Outfit:
            // Adds this outfit's bits to the animal's mask, keeping those already unlocked: 0b001
            // with 0b100 gives 0b101.
            save->Stat<StatCountArray>("OutfitsUnlocked").OrValue(animal, unlock.OutfitMaskNumber());
            break;
        case UnlockType::Character:
            save->Stat<StatBoolArray>("CharactersUnlocked").Set(animal, true);
            save->Stat<StatCount>("GamesSinceLastCharacterLevelUnlocked").Set(0);
            break;
    }
    if (const Ref<Player> player = PlayerManager::Instance().GetPlayer(unlock.forPlayerLocalNumber)) {
        if (player->assocLobbyPlayer) GameState::Instance().guaranteedUnlocks[player->assocLobbyPlayer] = false;
    }
    unlock.SendUnlockedAnalytic();
    tracker.SaveGameForAllUsers();
}

void UnLockBox::Update() {
    if (!popped || landed) return;
    // Counts from the pop, so with the default of 7 a box that touches nothing for seven seconds
    // gives up falling.
    poppedTimer -= Time::Delta();
    if (poppedTimer >= 0) return;
    landed = true;
    if (!moving) FlyToCentre();
}

void UnLockBox::OnCollisionEnter(const Collision& collision) {
    if (!popped || landed) return;
    if (Holds(collision.other, Tag::Solid | Tag::Hazard)) {
        landed = true;
        Audio::PostEvent("SFX_UnlockBox_HitGround", SceneObject());
        if (animator) animator->SetTrigger("Open");
        if (rb) {
            // Kinematic and still, so it stays where it landed; the zero velocity matters because
            // a kinematic body keeps moving at the velocity it has.
            rb->type = BodyType::Kinematic;
            rb->gravityScale = 0;
            rb->SetVelocity({0, 0});
        }
        DelayScoreboard();
    }
    if (!moving && Holds(collision.other, Tag::Deathpit)) FlyToCentre();
}

void UnLockBox::FlyToCentre() {
    // One flight: a box in a pit that the timer also gives up on must not start a second.
    if (moving) return;
    moving = true;
    landed = true;
    DelayScoreboard();
    StartRoutine(ToCenterScreen());
}

Routine UnLockBox::ToCenterScreen() {
    if (rb) {
        rb->type = BodyType::Kinematic;
        rb->gravityScale = 0;
        rb->SetVelocity({0, 0});
    }
    // The start is fixed but the target is read afresh each frame, so the flight ends at the
    // camera even if that moves meanwhile.
    const Vec3 start = SceneObject().Position();
    const auto eye = [this] {
        return zoomCamera && zoomCamera->useCamera ? zoomCamera->useCamera->SceneObject().Position() : Vec3{};
    };
    float timer = 0;
    while (timer < centerInCameraTime) {
        const float u = timer / centerInCameraTime;
        const Vec3 target = eye();
        // Without keys the easing is linear: one second into a flight of 2, from x = 10 to a
        // camera at 0, u is 0.5 and x is 5.
        const float ex = x.keys.empty() ? u : x.Evaluate(u);
        const float ey = y.keys.empty() ? u : y.Evaluate(u);
        SceneObject().SetPosition(Vec3{start.x + (target.x - start.x) * ex,
                                       start.y + (target.y + belowCenterY * sizeScaleMod - start.y) * ey, start.z});
        if (!paused) timer += Time::UnscaledDelta();
        co_await NextFrame();
    }
    if (animator) animator->SetTrigger("OpenCenter");
    // The timer carries on from the flight, so with the defaults the box holds its place for 10 -
    // 2 = 8 seconds, not 10.
    while (timer < removeFromSceneTime) {
        const Vec3 target = eye();
        SceneObject().SetPosition(Vec3{target.x, target.y + belowCenterY * sizeScaleMod, start.z});
        if (!paused) timer += Time::Delta();
        co_await NextFrame();
    }
    if (zoomCamera) zoomCamera->RemoveTarget(SceneObject());
}

void UnLockBox::Pause() {
    ActiveBlock::Pause();
    if (animator) animator->speed = 0;
    if (popped && !moving && rb) {
        // Taken before the velocity is cleared, so that Unpause can resume the fall at the same
        // speed.
        prePauseVelocity = rb->Velocity();
        rb->type = BodyType::Kinematic;
        rb->SetVelocity({0, 0});
    }
}

void UnLockBox::Unpause() {
    ActiveBlock::Unpause();
    if (animator) animator->speed = 1;
    // A landed box is left out, or unpausing would make it dynamic again and it could be knocked
    // off its spot.
    if (popped && !moving && !landed && rb) {
        rb->type = BodyType::Dynamic;
        rb->SetVelocity(prePauseVelocity);
    }
}

void UnLockBox::ToPlaceMode(bool enableSelection) {
    ActiveBlock::ToPlaceMode(enableSelection);
    if (!popped) return;
    if (zoomCamera) zoomCamera->RemoveTarget(SceneObject());
    Destroy(SceneObject());
}

void UnLockBox::RemoveCameraTarget() {
    if (zoomCamera) zoomCamera->RemoveTarget(SceneObject());
    Destroy(SceneObject(), 1);
}

}  // namespace tarnwick
