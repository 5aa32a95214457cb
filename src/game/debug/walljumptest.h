#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/input/input_key.h"

namespace tarnwick {

class Character;

/// For developers: plays one scripted run of a character into a wall of two planks, the same every time, so that how
/// the character snags on the wall can be watched again after each change to its movement. WallSnag runs right, jumps
/// once into the wall and stops; DiagonalSnag runs, jumps and then taps jump every step against the wall for a while.
class WallJumpTest : public Component {
public:
    enum class TestType { WallSnag, DiagonalSnag };

    TestType testType = TestType::WallSnag;
    Template plankPrefab;
    /// Set to start a run; the rig clears it.
    bool runTest = false;
    Ref<Character> character;
    bool continuousCollision = false;
    std::array<Ref<GameObject>, 2> planks;

    // Seconds that each phase lasts.
    float wallSnagPhase0Time = 0.5f, wallSnagPhase1Time = 0.62f, wallSnagPhase2Time = 1;
    float diagSnagPhase0Time = 0.5f, diagSnagPhase1Time = 0.5f, diagSnagPhase2Time = 0.5f;
    static constexpr float kDiagonalTapping = 5;  // seconds of phase 2 in a DiagonalSnag run

    static constexpr std::array<Vec2, 2> kPlankPositions{{{15.5f, -13.5f}, {15.5f, -18.5f}}};
    Vec3 startPos{17, -4, 0};

    // The run as it goes: the phase (0 wait, 1 run, 2 at the wall) and the seconds into it.
    bool testRunning = false;
    float timer = 0;
    int phase = 0;

private:
    void Start() override;
    void FixedUpdate() override;

    void BeginRun();
    void EndRun();
    /// Holds or lets go of one of the character's controls, as its controller would.
    void Hold(InputKey key, bool down);

    bool jumpHeld = false, rightHeld = false, sprintHeld = false;
};

}  // namespace tarnwick
