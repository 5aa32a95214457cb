#include "engine/core/collections.h"
#include "engine/core/time.h"
#include "engine/net/position_smoother.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/blocks/multipiece_block.h"
#include "game/character/collision_tag.h"
#include "game/core/game_state.h"
#include "game/cursors/cursor.h"
#include "game/frame/modifiers.h"
#include "game/input/pad_controller.h"
#include "game/input/touch_controller.h"
#include "game/input/zoom_camera.h"
#include "game/net/lobby_manager.h"
#include "game/net/player.h"

namespace tarnwick {
namespace {

bool IsHoverable(Ref<Placeable> piece) { return piece && !piece->pickedUp && !piece->permanent && !piece->isProtected; }

/// The parts of a block that cannot be separated are handled as one.
Ref<Placeable> WholePieceOf(Ref<Placeable> piece) {
    const Ref<MultipiecePart> part = piece.As<MultipiecePart>();
    const Ref<GameObject> parent = piece->SceneObject().Parent();
    if (!part || !parent || !part->mainBlock || part->mainBlock->separable) return piece;
    const Ref<Placeable> whole = parent->GetComponentInParent<Placeable>();
    return whole ? whole : piece;
}

}  // namespace

Ref<Collider> Cursor::FramedBox() const { return boundingBox; }

void Cursor::SetBounds(Ref<Collider> collider) {
    boundingCollider = collider;
    boundary = collider->Bounds();
}

void Cursor::ClampToBoundary(const Rect& bounds) {
    if (bounds.Size() != Vec2()) SceneObject().SetLocalPosition(bounds.ClosestPoint(XY(SceneObject().LocalPosition())));
}

/// Every cursor of this device's players that no pad steers follows its one touch point.
void Cursor::ResolvePointer() {
    if (screenPositionController && useCamera) return;
    if (InOnlineGame() && !LobbyManager::Instance()->IsLocalNetworkNumber(networkNumber)) return;
    if (!screenPositionController) screenPositionController = GameState::Instance().touchController;
    if (!useCamera) useCamera = Camera::Main();
}

bool Cursor::PointsWithMouse() const {
    const auto touch = screenPositionController.As<TouchController>();
    return touch && touch->PointsWithMouse();
}

Ref<PadController> Cursor::SteeringPad() const {
    if (InOnlineGame() && !LobbyManager::Instance()->IsLocalNetworkNumber(networkNumber)) return nullptr;
    const Ref<Player> player = FindLocalPlayer();
    return player && player->controller ? player->controller.As<PadController>() : nullptr;
}

bool Cursor::MoveToTouchPoint() {
    ResolvePointer();
    if (const Ref<PadController> pad = SteeringPad(); pad && useCamera) {
        MoveWithPad(*pad);
        return true;
    }
    if (!useScreenPosition || !screenPositionController || !useCamera) return false;

    GameObject& object = SceneObject();
    const Vec2 point = XY(useCamera->ScreenToPlanePoint(screenPositionController->GetVector(true)));
    const Vec2 boxOffset = boundingBox->Offset() * XY(object.WorldScale());
    object.SetPosition(WithZ(point - boxOffset + OffsetFromTouchPoint()));
    if (const auto zoom = useCamera->GetComponent<ZoomCamera>()) ClampToBoundary(zoom->GetBounds());
    return true;
}

/// The pad moves the cursor across the screen at the same pace whatever the camera's zoom, and keeps it in its area:
/// the one it was given, in its parent's space, or else the camera's.
void Cursor::MoveWithPad(const PadController& pad) {
    constexpr float kScreenHeightsPerSecond = 0.9f;
    if (std::exchange(padMovedInFrame, Time::FrameCount()) == Time::FrameCount()) return;

    GameObject& object = SceneObject();
    const Vec3 here = object.Position();
    const Vec2 step = pad.PointerDirection() * kScreenHeightsPerSecond * Screen::Size().y * Time::UnscaledDelta();
    if (step != Vec2()) {
        const Vec2 there = XY(useCamera->ScreenToPlanePoint(XY(useCamera->WorldToScreenPoint(here)) + step, here.z));
        object.SetPosition(WithZ(there, here.z));
    }
    // Unlike a touch point, a pad has no screen's edge to stop at: even the placement cursor, which a touch point may
    // take anywhere, is held in its area, and in view as a pointer is.
    const auto zoom = useCamera->GetComponent<ZoomCamera>();
    Cursor::ClampToBoundary(boundary.Size() != Vec2() || !zoom ? boundary : zoom->GetBounds());
    const Vec3 onScreen = useCamera->WorldToScreenPoint(object.Position());
    const Vec2 inView{std::clamp(onScreen.x, 0.0f, Screen::Size().x), std::clamp(onScreen.y, 0.0f, Screen::Size().y)};
    if (inView != XY(onScreen)) object.SetPosition(WithZ(XY(useCamera->ScreenToPlanePoint(inView, here.z)), here.z));
}

/// The other machines see it appear there, and not slide over from where it last was.
void Cursor::JumpToTouchPoint() {
    if (!MoveToTouchPoint()) return;
    screenPositionController->SetPreciseCursor(true);
    const auto smoother = GetComponent<PositionSmoother>();
    if (smoother && IsOwner()) smoother->Teleport(SceneObject().Position());
}

void Cursor::FollowCameraFlip() {
    const Modifiers& modifiers = Modifiers::Instance();
    const Vec3 scale = SceneObject().LocalScale();
    const Vec2 upright{std::abs(scale.x) * (modifiers.CameraFlippedOnX() ? -1 : 1),
                       std::abs(scale.y) * (modifiers.CameraFlippedOnY() ? -1 : 1)};
    if (upright != XY(scale)) SceneObject().SetLocalScale(upright);
}

bool Cursor::HoverState() const { return static_cast<bool>(hoveredPiece); }

bool Cursor::HoverStatePick() const { return static_cast<bool>(hoveredPick); }

Ref<Placeable> Cursor::PotentialHoverPiece(const Collider& collider) const {
    if (disabled || frozen) return nullptr;
    if (HasAny(CollisionTag::Of(collider), Tag::NoPhysicModifier | Tag::StartProtection)) return nullptr;
    const Ref<Placeable> piece = collider.GetComponentInParent<Placeable>();
    return IsHoverable(piece) ? piece : nullptr;
}

void Cursor::CheckHoveredPieceAdd(Ref<Placeable> piece) {
    if (!IsHoverable(piece)) return;
    if (hoveredPiece && hoveredPiece != piece) {
        if (piece->parentPiece != hoveredPiece) return;
        LeaveHoveredPiece();
    }
    hoveredPiece = WholePieceOf(piece);
    AddUnique(hoveredPiece->hoveredCursors, this);
    hoveredPiece->Tint();
}

void Cursor::LeaveHoveredPiece() {
    const Ref<Placeable> piece = std::exchange(hoveredPiece, nullptr);
    if (!piece) return;
    Remove(piece->hoveredCursors, this);
    piece->Tint();
}

}  // namespace tarnwick
