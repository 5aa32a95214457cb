/*
 * Turns the things a zoom camera follows into the rectangle of the level that it should show.
 * Animals and cursors are registered as players, while their points and boxes go into separate
 * lists, and only those two lists are measured. Switching between local and all players changes
 * the points and boxes but leaves the registrations alone. GetFrame measures the lists, applies
 * dead zone, margins, look-ahead, zoom, bounds, book and screen shape in that order, and stores
 * the result in frame. GetFOV and DistanceToFrame read that stored rectangle, so GetFrame has to
 * run first for a current answer.
 */
#include "engine/core/collections.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "game/core/game_state.h"
#include "game/core/notices.h"
#include "game/frame/modifiers.h"
#include "game/input/camera_subjects.h"
#include "game/input/zoom_camera.h"
#include "game/rules/room_rules.h"

namespace tarnwick {
namespace {

/// Where characters wait while they are out of play.
constexpr Vec2 kParkingSpot{-1000, -1000};

bool CameraIsInHub() { return Scenes::ActiveName() == GameState::kHubScene; }

void AnnounceTracking(bool localOnly) {
    using enum Notices::Priority;
    const std::string whom = Translate(localOnly ? "Network/LocalPlayers" : "Network/AllPlayers");
    Notices::Show(Translate("Network/CameraFollows") + " " + whom, 2, CameraIsInHub() ? Hi : Lo, true);
}

/// The middle of a span of `size` that stays between `low` and `high`, or is centred on them if it cannot.
float CentreWithin(float centre, float size, float low, float high) {
    // With limits 0 and 20, a size of 8 keeps the centre between 4 and 16, while a size of 24
    // cannot fit and is centred on 10.
    return size > high - low ? (low + high) / 2 : Clamp(centre, low + size / 2, high - size / 2);
}

// Negative values in moves.min and positive ones in moves.max push the edges outwards: 0 to 10
// moved by -1 and 2 becomes -1 to 12.
Rect WithEdgesMoved(const Rect& box, const Rect& moves) { return {box.min + moves.min, box.max + moves.max}; }

}  // namespace

// The animal is registered even when its point is not to be shown, so that Track can bring the
// point in later.
void ZoomCamera::AddTarget(FramedAnimal& animal) {
    AddUnique(animals, animal);
    if (Shows(animal.FramedAsLocal())) AddTarget(animal.FramedPoint());
    fovFloat = 1;
    ForceFrameUpdate();
}

void ZoomCamera::AddTarget(FramedCursor& cursor) {
    AddUnique(cursors, cursor);
    const Ref<Collider> box = cursor.FramedBox();
    if (box && !CameraIsInHub() && Shows(cursor.FramedAsLocal())) AddTarget(*box);
}

// An animal's point must be listed once only, because MeasureTargets adds up the look-ahead of
// each entry.
void ZoomCamera::AddTarget(GameObject& point) { AddUnique(targets, point); }

void ZoomCamera::AddTarget(Collider& box) { AddUnique(boxes, box); }

void ZoomCamera::RemoveTarget(FramedAnimal& animal) {
    Remove(animals, animal);
    RemoveTarget(animal.FramedPoint());
}

void ZoomCamera::RemoveTarget(FramedCursor& cursor) {
    Remove(cursors, cursor);
    Remove(boxes, cursor.FramedBox());
}

void ZoomCamera::RemoveTarget(GameObject& point) { Remove(targets, point); }

void ZoomCamera::RemoveTarget(Collider& box) { Remove(boxes, box); }

bool ZoomCamera::HasTarget(FramedAnimal& animal) const { return Contains(animals, &animal); }

bool ZoomCamera::HasTarget(FramedCursor& cursor) const { return Contains(cursors, &cursor); }

bool ZoomCamera::HasTarget(GameObject& point) const { return Contains(targets, &point); }

bool ZoomCamera::HasTarget(Collider& box) const { return Contains(boxes, &box); }

// With both measured lists empty, the next GetFrame starts from the whole boundary.
void ZoomCamera::ClearTargets() {
    targets.clear();
    boxes.clear();
    animals.clear();
    cursors.clear();
}

// Looks for a player whose point or box is being measured. Being registered is not enough, since
// Track may have taken the point or box out.
bool ZoomCamera::AnyPlayersTracked() const {
    for (const Ref<FramedAnimal>& animal : animals) {
        if (animal && HasTarget(animal->FramedPoint())) return true;
    }
    for (const Ref<FramedCursor>& cursor : cursors) {
        const Ref<Collider> box = cursor ? cursor->FramedBox() : nullptr;
        if (box && HasTarget(*box)) return true;
    }
    return false;
}

void ZoomCamera::SetLocalOnly(bool value) {
    if (value == localOnly) return;
    localOnly = value;
    // The choice is stored even when there is no current camera to announce it or act on it.
    if (!currentZoomCamera) return;
    AnnounceTracking(value);
    currentZoomCamera->Track(value);
}

bool ZoomCamera::ToggleLocalOnly() {
    SetLocalOnly(!localOnly);
    return localOnly;
}

// Track(true) only takes targets out. Adding everyone first brings back a player who has become
// local since the last check.
void ZoomCamera::RecheckLocalOnly() {
    Track(false);
    if (localOnly && !forceAllPlayers) Track(true);
}

// The player's own choice in localOnly stays untouched, so ending the override returns to it.
void ZoomCamera::ForceShowAllPlayer(bool showAll) {
    forceAllPlayers = showAll;
    Track(localOnly && !showAll);
}

// The two directions are not mirror images: false adds the point or box of each registered player,
// true removes those that are not local and adds nothing. Boxes of cursors are not added in the
// hub.
void ZoomCamera::Track(bool localPlayersOnly) {
    for (const Ref<FramedAnimal>& animal : animals) {
        if (!animal) continue;
        if (!localPlayersOnly) {
            AddTarget(animal->FramedPoint());
        } else if (!animal->FramedAsLocal()) {
            RemoveTarget(animal->FramedPoint());
        }
    }
    for (const Ref<FramedCursor>& cursor : cursors) {
        const Ref<Collider> box = cursor ? cursor->FramedBox() : nullptr;
        if (!box) continue;
        if (!localPlayersOnly) {
            if (!CameraIsInHub()) AddTarget(*box);
        } else if (!cursor->FramedAsLocal()) {
            RemoveTarget(*box);
        }
    }
}

std::optional<ZoomCamera::Extents> ZoomCamera::MeasureTargets() const {
    // Having no targets at all differs from having only parked or destroyed ones: the first shows
    // the whole boundary, the second gives no extents and makes GetFrame keep its last frame.
    if (targets.empty() && boxes.empty()) return Extents{Boundary()};

    std::optional<Extents> extents;
    const auto include = [&](const Rect& box) {
        // The first box seeds the extents, so that the origin is not drawn into the frame by an
        // empty starting rectangle.
        if (!extents) extents = Extents{box};
        extents->box.Encapsulate(box);
    };
    for (const Ref<GameObject>& target : targets) {
        if (!target || target->Position2D() == kParkingSpot) continue;
        include({target->Position2D(), target->Position2D()});
        if (const Ref<FramedAnimal> animal = target->GetComponent<FramedAnimal>()) {
            const Rect look = animal->FramedLookAhead();
            // Look-aheads add up: two animals that each look 1 to the left move the left edge by
            // 2.
            extents->lookAhead.min += look.min;
            extents->lookAhead.max += look.max;
        }
    }
    for (const Ref<Collider>& box : boxes) {
        if (!box) continue;
        include(box->Bounds());
        // Cursors can change the zoom in free play only, and the largest value among them wins.
        if (RoomRules::Instance().gameMode != GameMode::FREEPLAY) continue;
        if (const Ref<FramedCursor> cursor = box->GetComponentInParent<FramedCursor>()) {
            extents->zoom = std::max(extents->zoom, cursor->FramedZoom());
        }
    }
    return extents;
}

// The buffers are shares of the bare size, plus fixed lengths if unitBuffer is set. A leftBuffer
// of 0.1 on a width of 20 moves the left edge out by 2.
Rect ZoomCamera::Margins(Vec2 bareSize) const {
    const Rect shares{-Vec2(leftBuffer, bottomBuffer) * bareSize, Vec2(rightBuffer, topBuffer) * bareSize};
    const Rect units{{-unitLeftBuffer, -unitBottomBuffer}, {unitRightBuffer, unitTopBuffer}};
    return unitBuffer ? WithEdgesMoved(shares, units) : shares;
}

void ZoomCamera::MakeRoomForBook(Rect& edges, float overhang) const {
    const float besideBook = Screen::Aspect() - inventoryAspectRatio;
    if (besideBook <= 0) return;
    // Widens the edges until the part of the screen beside the book holds the old width. With an
    // aspect of 1.8, a book of 0.6 and a width of 12, the total must be 12 * 1.8 / 1.2 = 18, so 6
    // is added. Space already gained through the dead zone, the overhang, is taken off.
    const float extra = edges.Width() * Screen::Aspect() / besideBook - (overhang + edges.Width());
    if (Modifiers::Instance().CameraFlippedOnX()) {
        edges.max.x += extra;
    } else {
        edges.min.x -= extra;
    }
}

Rect ZoomCamera::Fitted(const Rect& edges, bool adjusted) const {
    Vec2 size = edges.Size();
    if (adjusted) {
        // On a screen narrower than keepsWidthFromAspect the least height grows, so that the least
        // width holds. With 1.6 kept and an aspect of 1.28, a height of 8 becomes 10, and the
        // width is 12.8 either way.
        const float narrowing =
            keepsWidthFromAspect > 0 ? std::max(keepsWidthFromAspect / Screen::Aspect(), 1.0f) : 1.0f;
        const float height = std::max({size.x / Screen::Aspect(), size.y, minFrameHeightSetting * narrowing});
        size = {height * Screen::Aspect(), height};
    }
    const Rect boundary = Boundary();
    Vec2 centre = edges.Center();
    // The room made for the book may reach past the sides of the level, so the horizontal limit is
    // skipped while the book is open.
    if (!inventoryAdjustMode) centre.x = CentreWithin(centre.x, size.x, boundary.min.x, boundary.max.x);
    centre.y = CentreWithin(centre.y, size.y, boundary.min.y, boundary.max.y);
    return Rect::FromCenter(centre, size);
}

Rect ZoomCamera::GetFrame(bool withBuffer, bool adjusted, DeadZoneMode deadZoneMode) {
    const std::optional<Extents> extents = MeasureTargets();
    if (!extents) return frame;  // every target is parked or destroyed: stay on what was framed last

    Rect edges = extents->box;
    float overhang = 0;
    if (deadZoneMode == DeadZoneMode::ForceOn || (deadZoneMode == DeadZoneMode::ACTUAL && useDeadZone)) {
        // Has to be measured before the dead zone is merged in, after which the difference would
        // be 0.
        overhang = std::max(edges.min.x - deadZone.min.x, 0.0f);
        edges.Encapsulate(deadZone);
    }
    // The margins come from the targets' bare size, so a large dead zone does not inflate them.
    if (withBuffer) edges = WithEdgesMoved(edges, Margins(extents->box.Size()));
    edges = WithEdgesMoved(edges, extents->lookAhead);
    edges = Rect::FromCenter(edges.Center(), edges.Size() * extents->zoom);

    const Rect boundary = Boundary();
    edges = {boundary.ClosestPoint(edges.min), boundary.ClosestPoint(edges.max)};
    if (inventoryAdjustMode) MakeRoomForBook(edges, overhang);
    frame = Fitted(edges, adjusted);
    // Both steps run after the fit to the boundary and may reach above it. The second keeps the
    // bottom edge and only adds height, which leaves the headroom won by the first intact.
    if (adjusted) frame = WithWordsClearOfCorner(WithHeadroom(frame));
    return frame;
}

Rect ZoomCamera::WithWordsClearOfCorner(const Rect& view) const {
    if (!wordsMark || !wordsMark->ActiveInHierarchy() || cornerShare <= 0) return view;
    const float line = wordsMark->Position().y + wordsAbove;
    const float room = cornerShare * view.Height();
    const float below = view.max.y - line;
    // Words above the view, or already below the corner's strip, need no change.
    if (below <= 0 || below >= room) return view;
    // As for the headroom: the view widens, its bottom edge staying where the targets put it.
    const float height = (line - view.min.y) / (1 - cornerShare);
    return Rect::FromCenter({view.Center().x, view.min.y + height / 2}, {height * Screen::Aspect(), height});
}

Rect ZoomCamera::WithHeadroom(const Rect& view) const {
    if (!headroomMark || headroomShare <= 0 || headroomShare >= 1) return view;
    const float mark = headroomMark->Position().y;
    if (view.max.y - headroomShare * view.Height() >= mark) return view;
    // Solves for the height at which the mark sits right under the headroom. With the bottom at 0,
    // a height of 10 and a share of 0.2, a mark at 9 is above the line at 8, so the height becomes
    // 9 / 0.8 = 11.25.
    const float height = (mark - view.min.y) / (1 - headroomShare);
    const Vec2 size{height * Screen::Aspect(), height};
    return Rect::FromCenter({view.Center().x, view.min.y + height / 2}, size);
}

float ZoomCamera::GetFOV() const {
    // Position z serves as the distance to the level. It may be negative, hence the absolute value
    // below. A frame without height seen from depth 0 gives 0 / 0, and the camera then keeps its
    // present angle.
    const float angle = 2 * std::atan(frame.Extents().y / SceneObject().Position().z) * fovFloat;
    return std::isnan(angle) ? useCamera->fieldOfView : std::abs(angle) * kRadToDeg;
}

Rect ZoomCamera::GetCameraView() const {
    if (!useCamera) return {};
    const float height = 2 * std::abs(useCamera->HalfHeightAt(SceneObject().Position().z));
    return Rect::FromCenter(SceneObject().Position2D(), {height * useCamera->Aspect(), height});
}

bool ZoomCamera::CameraIsInBounds() const {
    const Rect view = GetCameraView();
    // Two opposite corners are enough, since both rectangles are aligned to the axes.
    return Boundary().Contains(view.min) && Boundary().Contains(view.max);
}

float ZoomCamera::DistanceToFrame() const { return Distance(frame.Center(), SceneObject().Position2D()); }

void ZoomCamera::SetBounds(const Rect& bounds) {
    levelBounds = bounds;
    ForceFrameUpdate();
}

void ZoomCamera::SetFrameSizes(float minFrameHeight) {
    // The scaled height is what gets stored, so callers pass the unscaled one.
    minFrameHeightSetting = minFrameHeight * Modifiers::Instance().CharacterSizeZoomMultiplier();
    UpdateFrameSizes();
}

// Starts from the initial heights each time, so repeated calls do not compound: 4 at a multiplier
// of 1.5 stays 6.
void ZoomCamera::UpdateFrameSizes() {
    const float multiplier = Modifiers::Instance().CharacterSizeZoomMultiplier();
    minFrameHeightMoving = initialMinFrameHeightMoving * multiplier;
    minFrameHeightStill = initialMinFrameHeightStill * multiplier;
}

void ZoomCamera::SetUnitBuffer(float top, float bottom, float left, float right) {
    unitTopBuffer = top;
    unitBottomBuffer = bottom;
    unitLeftBuffer = left;
    unitRightBuffer = right;
}

}  // namespace tarnwick
