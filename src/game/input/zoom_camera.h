#pragma once

#include <optional>
#include <vector>

#include "engine/core/resets.h"
#include "engine/scene/component.h"
#include "game/core/game_event.h"
#include "game/core/game_phase.h"

namespace tarnwick {

class Animator;
class Camera;
class FramedAnimal;
class FramedCursor;

/// The camera of the hub and of every level. Each physics step it works out the frame, the box that holds all its
/// targets, and moves and zooms until that fills the view.
class ZoomCamera : public Component, public IGameEventListener {
public:
    enum class DeadZoneMode { ACTUAL, ForceOn, ForceOff };

    /// The one that started last.
    static inline Ref<ZoomCamera> currentZoomCamera;
    /// Frame only this device's players. Change it with SetLocalOnly.
    static inline bool localOnly = true;
    /// Real seconds spent following all players, and local ones only.
    static inline float globalCameraTime = 0;
    static inline float localCameraTime = 0;
    static inline const bool forgetsCameraTimes = Resets::Add(Resets::Engine, [] {
        localOnly = true;
        globalCameraTime = localCameraTime = 0;
    });

    Ref<Camera> useCamera;
    Ref<Animator> cameraShaker;
    Ref<GameObject> defaultCenterStart;

    /// Margins around the targets: as shares of their extent, and with `unitBuffer` also in units.
    bool useBuffer = true;
    float topBuffer = 0, bottomBuffer = 0, leftBuffer = 0, rightBuffer = 0;
    bool unitBuffer = false;
    float unitTopBuffer = 0, unitBottomBuffer = 0, unitLeftBuffer = 0, unitRightBuffer = 0;

    /// The least height of the frame. It creeps, by the two speeds a step, to the height for moving or still targets.
    float minFrameHeightSetting = 0;
    /// On a screen narrower than this (width over height), the least frame grows taller so as to keep the width it
    /// has at this shape: a narrow screen shows as much across as this one. 0 keeps the height whatever the shape.
    float keepsWidthFromAspect = 0;
    bool dontAdjustFrameHeight = false;
    float minFrameHeightMoving = 25, minFrameHeightStill = 10;
    float movingToMoveSpeed = 0, movingToStillSpeed = 0;

    bool followTarget = true;
    /// Covers a share of the remaining way each step, instead of moving at MaxFollowSpeed.
    bool smoothFollowCamOn = false;
    float maxFollowSpeed = 0;
    /// The share grows from the least to the most as the way nears DistForMaxApproach. Here z stands for the zoom.
    Vec3 minApproachPercent, maxApproachPercent, distForMaxApproach;

    /// Keeps the middle of the view in the frame, so that cursors can move there without moving the camera.
    bool useDeadZone = false;
    Rect deadZone;

    /// While set, the frame keeps `headroomMark` at least `headroomShare` of its height below its top edge, where the
    /// hints' plate lies: the view rises and widens as needed, its bottom edge staying where the targets put it.
    Ref<GameObject> headroomMark;
    float headroomShare = 0;

    /// A row of words, such as door names, that must not stand under the keys in the screen's top corners, at
    /// `wordsAbove` over the mark, while the mark is active: while the row lies in the frame's top `cornerShare`, the
    /// frame grows upwards until it stands that far below the top. Words above the frame stay out of it.
    Ref<GameObject> wordsMark;
    float wordsAbove = 0;
    float cornerShare = 0;

    /// The frame leaves room for the book, whose width is given in screen heights.
    bool inventoryAdjustMode = false;
    float inventoryAspectRatio = 0.714f;

    /// The player's own zoom, from 0.6 (close) to 1.
    float fovFloat = 1;
    bool manualControls = false;
    bool manualZoom = false;
    GamePhase currentPhase = GamePhase::NONE;

    // Targets: points, boxes, and the players' animals and cursors, which it asks where they are. Those of other
    // devices' players count only while all players are shown.

    void AddTarget(FramedAnimal& animal);
    void AddTarget(FramedCursor& cursor);
    void AddTarget(GameObject& point);
    void AddTarget(Collider& box);
    void RemoveTarget(FramedAnimal& animal);
    void RemoveTarget(FramedCursor& cursor);
    void RemoveTarget(GameObject& point);
    void RemoveTarget(Collider& box);
    bool HasTarget(FramedAnimal& animal) const;
    bool HasTarget(FramedCursor& cursor) const;
    bool HasTarget(GameObject& point) const;
    bool HasTarget(Collider& box) const;
    void ClearTargets();
    void ClearTransformTargets() { targets.clear(); }
    bool AnyPlayersTracked() const;

    static bool LocalOnly() { return localOnly; }
    /// A change is applied to the current camera and announced, or else kept for the next.
    static void SetLocalOnly(bool value);
    static bool ToggleLocalOnly();
    void RecheckLocalOnly();
    void ForceShowAllPlayer(bool showAll);

    // Framing

    /// Also keeps the result as the frame to follow. With `adjusted` it has the screen's shape and its least size.
    Rect GetFrame(bool withBuffer, bool adjusted, DeadZoneMode deadZoneMode);
    void ForceFrameUpdate() { GetFrame(true, true, DeadZoneMode::ACTUAL); }
    float GetFOV() const;
    Rect GetCameraView() const;
    bool CameraIsInBounds() const;
    float DistanceToFrame() const;
    void SetBounds(const Rect& bounds);
    Rect GetBounds() const { return levelBounds; }
    void SetFrameSizes(float minFrameHeight);
    void UpdateFrameSizes();
    /// The level's margins, in units, kept around what is framed.
    void SetUnitBuffer(float top, float bottom, float left, float right);

    // Moving

    void SnapToTarget();
    /// Follows as fast as it may until it is within a unit of the frame. Only while following smoothly.
    void ZipToTarget(float speed, float zoomSpeed);
    void AllowFollow(bool allow) { followTarget = allow; }
    void ShakeCamera();

    float width = 0, height = 0;  // of the camera's orthographic view, at the start

    void HandleEvent(GameEvent& e) override;

private:
    /// What the targets ask to have in view.
    struct Extents {
        Rect box;
        Rect lookAhead;  // how far each edge moves for characters that look around
        float zoom = 1;
    };
    struct DebugView {
        Vec3 position;
        float fieldOfView = 0;
    };

    int ExecutionOrder() const override { return kLate; }
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    bool Shows(bool isLocal) const { return isLocal || !localOnly || forceAllPlayers; }
    void Track(bool localPlayersOnly);

    Rect Boundary() const { return Rect::FromCenter(levelBounds.Center(), levelBounds.Size() / fovFloat); }
    std::optional<Extents> MeasureTargets() const;
    Rect Margins(Vec2 bareSize) const;
    void MakeRoomForBook(Rect& edges, float overhang) const;
    Rect Fitted(const Rect& edges, bool adjusted) const;
    Rect WithHeadroom(const Rect& view) const;
    Rect WithWordsClearOfCorner(const Rect& view) const;

    void PlaceAt(Vec2 position);
    bool TargetsMoved();
    void AdjustFrameHeight();
    void FollowSmoothly();
    void FollowDirectly();
    Routine Zip(float zoomSpeed);
    void ReadZoomKeys();

    void ReadDebugKeys();
    void ReadDebugMoveKeys();
    DebugView CurrentView() const;
    Routine ManualCameraMove();

    std::vector<Ref<GameObject>> targets;
    std::vector<Ref<Collider>> boxes;
    std::vector<Ref<FramedAnimal>> animals;
    std::vector<Ref<FramedCursor>> cursors;
    bool forceAllPlayers = false;

    Rect levelBounds;
    Rect frame;
    bool paused = false;
    float fovSpeed = 1;
    Vec2 distance;  // to the frame, at the last smooth step
    Vec3 lastSumOfTargets;
    float initialMinFrameHeightMoving = 0, initialMinFrameHeightStill = 0;
    RoutineHandle zip;

    float manualControlSpeed = 0.1f;
    float manualMoveTime = 3;
    DebugView lastManualView, manualMoveA, manualMoveB;
    RoutineHandle manualMove;
};

}  // namespace tarnwick
