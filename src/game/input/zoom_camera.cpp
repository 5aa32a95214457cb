/*
 * Steers the camera in two rhythms. Each physics step sets the least frame height, has GetFrame
 * work out the frame, and then moves and zooms towards it, smoothly or at a fixed speed. Each
 * rendered frame reads the keys, refreshes the frame sizes and the dead zone, and adds up the
 * following time. Events only set flags that later steps read. The kept frame links these parts,
 * and has to be worked out before the camera follows or snaps to it.
 */
#include "game/input/zoom_camera.h"

#include <thread>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/input/touch_button.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"
#include "game/core/game_state.h"
#include "game/frame/game_tuning.h"
#include "game/input/camera_distance.h"
#include "game/input/touch_panel.h"

namespace tarnwick {
namespace {

constexpr float kBuildFrameHeight = 25;
constexpr float kZoomStep = 0.2f;
constexpr float kClosestZoom = 0.6f;
constexpr float kDeadZoneShare = 0.7f;
constexpr float kSmoothFollowSpeed = 800;
constexpr float kZipSpeed = 400;
constexpr float kFieldOfViewSlack = 0.2f;  // degrees

// The share grows in a straight line: from 0.1 to 0.5 over a way of 10, a way of 5 gives 0.3. A
// wayForMost of 0 means the most at any distance, and avoids dividing by it.
float ApproachShare(float way, float least, float most, float wayForMost) {
    return wayForMost == 0 ? most : Lerp(least, most, std::abs(way / wayForMost));
}

/// 1, -1, or 0 for both or neither.
float KeyAxis(bool (*read)(KeyCode), KeyCode positive, KeyCode negative) {
    return (read(positive) ? 1.0f : 0.0f) - (read(negative) ? 1.0f : 0.0f);
}

}  // namespace

void ZoomCamera::Awake() {
    initialMinFrameHeightMoving = minFrameHeightMoving;
    initialMinFrameHeightStill = minFrameHeightStill;
}

void ZoomCamera::Start() {
    GetFrame(useBuffer, true, DeadZoneMode::ACTUAL);
    if (!targets.empty()) PlaceAt(frame.Center());
    // Placed last, so a set start point wins over the targets.
    if (defaultCenterStart) PlaceAt(defaultCenterStart->Position2D());
    UpdateFrameSizes();
    height = useCamera->orthographicSize;
    width = height * useCamera->Aspect();
    useCamera->fieldOfView = GetFOV();

    GameEventManager::ChangeListener<NoteBookDisplayEvent, PauseEvent, StartPhaseEvent>(*this, true);
    currentZoomCamera = this;
    if (TouchPanel::Instance()) TouchPanel::Instance()->zoomCamera = this;
}

void ZoomCamera::HandleEvent(GameEvent& e) {
    if (const auto* book = e.As<NoteBookDisplayEvent>()) {
        const bool othersPlayOn = targets.size() > 1 || boxes.size() > 1;
        // The book takes room only when more than one point or box is followed. Once on, the mode
        // survives another opening event even if just one is left, and closing ends it in any
        // case.
        inventoryAdjustMode = book->opened && (othersPlayOn || inventoryAdjustMode);
    } else if (const auto* pause = e.As<PauseEvent>()) {
        paused = pause->paused;
    } else if (const auto* start = e.As<StartPhaseEvent>()) {
        currentPhase = start->phase;
    }
}

void ZoomCamera::FixedUpdate() {
    if (paused || (Time::Scale() < 0.01f && !GameState::debugMode)) return;
    if (!dontAdjustFrameHeight) AdjustFrameHeight();
    GetFrame(useBuffer, true, DeadZoneMode::ACTUAL);
    if (smoothFollowCamOn) {
        FollowSmoothly();
    } else {
        FollowDirectly();
    }
}

// Compares with the sum of the last call and replaces it, so it should run once a step: a second
// call would find the points and boxes at rest. Adding or removing one shifts the sum and so can
// count as movement too.
bool ZoomCamera::TargetsMoved() {
    Vec3 sum;
    for (const Ref<GameObject>& target : targets) {
        if (target) sum += target->Position();
    }
    for (const Ref<Collider>& box : boxes) {
        if (box) sum += box->SceneObject().Position();
    }
    const float moved = Distance(sum, std::exchange(lastSumOfTargets, sum));
    const Vec2 looking = MeasureTargets().value_or(Extents{}).lookAhead.Size();
    return moved > 0.01f || looking.x + looking.y > 0.01f;
}

void ZoomCamera::AdjustFrameHeight() {
    const bool building = currentPhase == GamePhase::PLACE;
    const bool moving = TargetsMoved();
    const float playHeight = moving ? minFrameHeightMoving : minFrameHeightStill;
    // The speeds are amounts per step: from 10 to 25 at 0.5 takes 30 steps. At 0 the height stays
    // as it is.
    minFrameHeightSetting = MoveTowards(minFrameHeightSetting, building ? kBuildFrameHeight : playHeight,
                                        moving ? movingToMoveSpeed : movingToStillSpeed);
    fovSpeed = building ? 2 : 1;
    if (building) Track(true);
}

void ZoomCamera::FollowSmoothly() {
    const float fieldOfViewGap = GetFOV() - useCamera->fieldOfView;
    if (!manualZoom && std::abs(fieldOfViewGap) > kFieldOfViewSlack) {
        const float share = distForMaxApproach.z == 0 ? maxApproachPercent.z : 1;
        const float next = useCamera->fieldOfView + fieldOfViewGap * share * Time::kStep * fovSpeed;
        // A NaN let through once would stay: the gap would be NaN as well, its comparison false,
        // and the zoom never corrected here.
        if (std::isnan(next)) {
            Log::Warning("Tried to set camera FOV to NaN");
        } else {
            useCamera->ZoomInStep(next);
        }
    }

    distance = frame.Center() - SceneObject().Position2D();
    const Vec2 share(ApproachShare(distance.x, minApproachPercent.x, maxApproachPercent.x, distForMaxApproach.x),
                     ApproachShare(distance.y, minApproachPercent.y, maxApproachPercent.y, distForMaxApproach.y));
    // A closer zoom is allowed more speed: 800 at a fovFloat of 1, about 2222 at 0.6.
    maxFollowSpeed = kSmoothFollowSpeed / (fovFloat * fovFloat);
    const float atThisZoom = GameTuning::Instance().maxFollowSpeedBasedOnZoomModifier.Evaluate(useCamera->fieldOfView);
    Vec2 move = ClampLength(distance * share, maxFollowSpeed * atThisZoom * Time::kStep);
    // A share over 1 would carry the camera past the frame and make it swing.
    if (Length(move) > Length(distance)) move = distance;
    if (followTarget && !manualControls && IsFinite(move)) SceneObject().Translate(move);
}

void ZoomCamera::FollowDirectly() {
    // One reach serves both: 0.1 units of way also allows 0.1 radians of zoom, about 5.7 degrees.
    const float reach = maxFollowSpeed * Time::kStep;
    SceneObject().SetPosition(MoveTowards(SceneObject().Position2D(), frame.Center(), reach));
    if (!manualZoom) useCamera->ZoomInStep(MoveTowards(useCamera->fieldOfView, GetFOV(), reach * kRadToDeg));
}

void ZoomCamera::Update() {
    if (TouchPanel::Instance()) manualControls = TouchPanel::Instance()->isCameraFixed;
    UpdateFrameSizes();
    ReadZoomKeys();
    if (GameState::debugMode) {
        ReadDebugKeys();
        if (manualControls || manualZoom) return;
    }
    if (useDeadZone) {
        // Measured with the dead zone off, or it would feed on its own size. A bare frame of 20 by
        // 10 gives a zone of 14 by 7 at a fovFloat of 1.
        const Rect bare = GetFrame(false, true, DeadZoneMode::ForceOff);
        deadZone = Rect::FromCenter(SceneObject().Position2D(), bare.Size() * kDeadZoneShare * fovFloat);
    }
    (localOnly ? localCameraTime : globalCameraTime) += Time::UnscaledDelta();
}

void ZoomCamera::ReadZoomKeys() {
    const auto zoomBy = [this](float step) {
        // From 1 the closer key leads to 0.8, then 0.6, and stays there. The frame is renewed at
        // once to match.
        fovFloat = Clamp(fovFloat + step, kClosestZoom, 1);
        ForceFrameUpdate();
    };
    if (Input::GetKeyDown(KeyCode::N) || TouchButton::StateOf("Plus").wentDown) zoomBy(-kZoomStep);
    if (Input::GetKeyDown(KeyCode::M) || TouchButton::StateOf("Reduce").wentDown) zoomBy(kZoomStep);
}

void ZoomCamera::PlaceAt(Vec2 position) {
    GameObject& object = SceneObject();
    object.SetPosition(position);
    object.SetLocalPosition(WithZ(XY(object.LocalPosition()), -kCameraDistance));
    // Comes after both moves, or the jump could be drawn as a glide.
    object.SkipInterpolation();
}

// Uses the last frame worked out; after a change of targets, ForceFrameUpdate has to come first.
void ZoomCamera::SnapToTarget() {
    PlaceAt(frame.Center());
    useCamera->fieldOfView = GetFOV();
}

// A second zip would take the first one's values for the usual ones and restore those for good.
void ZoomCamera::ZipToTarget(float /*speed*/, float zoomSpeed) {
    if (smoothFollowCamOn && !zip.IsRunning()) zip = StartRoutine(Zip(zoomSpeed));
}

// Shortens the way for the most approach to 0.1, so that nearly any gap counts as far, and puts
// the old value back on arrival. It ends when the distance, which only the smooth following
// writes, is 1 or less; while that following is stopped, the zip waits.
Routine ZoomCamera::Zip(float zoomSpeed) {
    const float usualSpeed = maxFollowSpeed;
    const Vec3 usualWay = std::exchange(distForMaxApproach, {0.1f, 0.1f, zoomSpeed});
    while (Length(distance) > 1) {
        maxFollowSpeed = kZipSpeed;
        co_await NextFrame();
    }
    maxFollowSpeed = usualSpeed;
    distForMaxApproach = usualWay;
}

void ZoomCamera::ShakeCamera() {
    if (!cameraShaker) {
        Log::Info("No Camera Shaker");
        return;
    }
    cameraShaker->SetFloat("Blend", Random::Value());
    // A shake asked for during another starts nothing new, though the blend has already changed.
    if (cameraShaker->IsInState("NoShake")) cameraShaker->SetTrigger("Shake");
}

ZoomCamera::DebugView ZoomCamera::CurrentView() const { return {SceneObject().Position(), useCamera->fieldOfView}; }

void ZoomCamera::ReadDebugKeys() {
    if (Input::GetKeyDown(KeyCode::Minus)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(GameTuning::Instance().debugStutterAmount));
    }
    if (Input::GetKeyDown(KeyCode::Backslash)) {
        manualControls = !manualControls;
        // The panel's flag is copied back every frame.
        if (TouchPanel::Instance()) TouchPanel::Instance()->SetCameraFixed(manualControls);
    }
    if (Input::GetKeyDown(KeyCode::Slash)) manualZoom = !manualZoom;
    if (Input::GetKeyDown(KeyCode::F9)) lastManualView = CurrentView();
    if (Input::GetKeyDown(KeyCode::F10)) {
        if (Length(lastManualView.position) > 0.1f) SceneObject().SetPosition(lastManualView.position);
        if (lastManualView.fieldOfView > 0.1f) useCamera->fieldOfView = lastManualView.fieldOfView;
    }
    if (manualControls) {
        ReadDebugMoveKeys();
    } else if (manualZoom) {
        useCamera->fieldOfView += KeyAxis(Input::GetKey, KeyCode::U, KeyCode::O) * manualControlSpeed / 3;
    }
}

void ZoomCamera::ReadDebugMoveKeys() {
    const Vec2 steering(KeyAxis(Input::GetKey, KeyCode::L, KeyCode::J), KeyAxis(Input::GetKey, KeyCode::I, KeyCode::K));
    SceneObject().Translate(steering * manualControlSpeed);
    if (Input::GetKeyDown(KeyCode::LeftBracket)) manualControlSpeed *= 0.9f;
    if (Input::GetKeyDown(KeyCode::RightBracket)) manualControlSpeed *= 1.11111f;

    if (Input::GetKeyDown(KeyCode::Insert)) manualMoveA = CurrentView();
    if (Input::GetKeyDown(KeyCode::Delete)) manualMoveB = CurrentView();
    manualMoveTime += 0.5f * KeyAxis(Input::GetKeyDown, KeyCode::PageUp, KeyCode::PageDown);
    // A length of 0 would end the move before its first round. Stepping down from 0.5 gives 0.1.
    if (manualMoveTime <= 0) manualMoveTime = 0.1f;
    if (!Input::GetKeyDown(KeyCode::Home)) return;
    if (manualMove.IsRunning()) {
        manualMove.Stop();
    } else {
        manualMove = StartRoutine(ManualCameraMove());
    }
}

// Counts real time, so slowed game time does not stretch it. Time is added before the view is set,
// so the last round evaluates the curve at 1 or beyond. The length is read again each round, so a
// change to it takes effect midway.
Routine ZoomCamera::ManualCameraMove() {
    float elapsed = 0;
    while (elapsed < manualMoveTime) {
        elapsed += Time::UnscaledDelta();
        const float along = GameTuning::Instance().smoothManualCameraMove.Evaluate(elapsed / manualMoveTime);
        SceneObject().SetPosition(Lerp(manualMoveA.position, manualMoveB.position, along));
        useCamera->fieldOfView = Lerp(manualMoveA.fieldOfView, manualMoveB.fieldOfView, along);
        co_await NextFrame();
    }
}

}  // namespace tarnwick
