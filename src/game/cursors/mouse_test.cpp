/*
 * Puts its object at the mouse's point on the camera's plane in each frame and logs the last
 * hovered item on a left click; the physics step hands the hover on through `hovering` and
 * `lastHoveredPick`.
 */
#include "game/cursors/mouse_test.h"

#include "engine/core/collections.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/blocks/i_pickable.h"
#include "game/core/game_state.h"

namespace tarnwick {

void MouseTest::Start() { GameState::Instance(); }

void MouseTest::Update() {
    if (hovering && Input::GetMouseButtonDown(0)) OnAccept();
    if (const Ref<Camera> camera = Camera::Main()) {
        SceneObject().SetPosition(camera->ScreenToPlanePoint(Input::MousePosition()));
    }
}

void MouseTest::FixedUpdate() {
    Cursor::FixedUpdate();
    const Ref<IPickable> hovered = std::exchange(hoveredPick, nullptr);
    hovering = static_cast<bool>(hovered);
    if (!hovered) return;
    // A step without a hover returns above and keeps `lastHoveredPick`, so coming back to the same
    // item is silent.
    if (std::exchange(lastHoveredPick, hovered) != hovered) hovered->PlayHoverSound();
    Remove(hovered->hoveredCursors, this);
}

void MouseTest::OnAccept() {
    if (lastHoveredPick) Log::Info("You clicked {}", lastHoveredPick->Name());
}

}  // namespace tarnwick
