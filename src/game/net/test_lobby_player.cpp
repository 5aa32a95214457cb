/*
 * Moves a marker by the arrow keys on the machine that drives it, which is one with authority or
 * one whose marker was never spawned. Elsewhere Update returns before it reads a key.
 */
#include "game/net/test_lobby_player.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"

namespace tarnwick {
namespace {

float Axis(KeyCode negative, KeyCode positive) {
    // Opposite keys held together give 1 - 1 = 0, so the marker stays still.
    return (Input::GetKey(positive) ? 1.0f : 0.0f) - (Input::GetKey(negative) ? 1.0f : 0.0f);
}

}  // namespace

// One that is never spawned is this machine's alone.
bool TestLobbyPlayer::Drives() const { return HasAuthority() || NetID() == 0; }

void TestLobbyPlayer::Start() {
    if (Drives()) SceneObject().SetName(SceneObject().Name() + "_Owner");
}

void TestLobbyPlayer::Update() {
    if (!Drives()) return;
    const Vec2 push{Axis(KeyCode::LeftArrow, KeyCode::RightArrow), Axis(KeyCode::DownArrow, KeyCode::UpArrow)};
    if (push == Vec2{}) return;
    SceneObject().Translate(push * (kSpeed * Time::Delta()));
}

}  // namespace tarnwick
