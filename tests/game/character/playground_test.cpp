/*
 * Plays a real level through simulated SDL events, in turn with the keyboard, a finger on the
 * touch screen and a gamepad. The fixture's constructor enters the playground, spawns one
 * character and ties it to the controller of the device under test. Steer and Hold turn an
 * intention into that device's events, and RunCourse builds on them to drive the character by what
 * physics queries find ahead. Input takes effect as Play advances frames, so a test has to play
 * some before it checks the result.
 */
#include "engine/input/touch_control.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/ui_rect.h"
#include "game/blocks/level.h"
#include "game/character/collision_tag.h"
#include "game/core/game_state.h"
#include "game/core/layers.h"
#include "game/input/touch_controller.h"
#include "game/input/touch_panel.h"
#include "game/net/game_player.h"
#include "game/rules/room_rules.h"
#include "support/character_fixture.h"
#include "support/engine_input_fixture.h"

namespace tarnwick {
namespace {

using namespace sdl_events;

enum class Device { Keys, Touch, Pad };

// PrintToStringParamName builds the test names from this text, so the array must follow the order
// of the enumerators and hold only letters, digits or underscores.
void PrintTo(Device device, std::ostream* out) { *out << std::array{"Keys", "Touch", "Pad"}[static_cast<int>(device)]; }

struct Binding {
    const char* key;
    const char* control;
    const char* padButton;
};
constexpr Binding kJump{"Space", "Jump", "a"};
constexpr Binding kSprint{"Left Shift", "Sprint", "x"};
constexpr Binding kDance{"R", "Inventory", "y"};

/// Plays by nothing but the events of one real device.
class Playground : public WithInput<CharacterTest>, public testing::WithParamInterface<Device> {
public:
    Playground() {
        EnterPlayground();
        if (!TouchPanel::Instance()) Instantiate(Templates::Get("TouchPanel"));
        c = AddPlayer();
        GameObject::FindFirstOfType<Level>()->SpawnCharacter(*c, 0);
        c->Enable();

        // Keys and touch share the touch controller. A pad has a controller of its own, which is
        // there to fetch from the end of the list only after the attach event has been played.
        Ref<Controller> controller = GameState::Instance().touchController;
        if (GetParam() == Device::Pad) {
            AttachPad(0);
            Play(2);
            controller = GameState::Instance().controllers.back();
        }
        controller->AddPlayer(1);
        controller->AddReceiver(c);
        TouchPanel::Instance()->InPLAY();
        TouchPanel::Instance()->SetCharacterControlsVisible(true);
        // JumpHeight takes the height of the feet when it is called as the floor, so the character
        // has to be standing by the time a test begins.
        Play(30);
    }

    // Screen rects count y upwards but finger events count it downwards, so y is flipped within a
    // height of 720: a control centred at y 100 is touched at 620.
    static Vec2 PixelOf(const char* control) {
        const Vec2 point = TouchControl::Find(control)->GetComponent<UiRect>()->ScreenRect().Center();
        return {point.x, 720 - point.y};
    }

    // Takes a direction with y pointing up; a zero vector lets go. The keys cover right and down
    // alone, so any other way just releases both of them.
    void Steer(Vec2 way) {
        if (GetParam() == Device::Keys) {
            Key("D", way.x > 0);
            Key("S", way.y < 0);
        } else if (GetParam() == Device::Pad) {
            TiltPad(0, "leftx", way.x);
            // SDL's vertical stick axis grows downwards, so a way.y of -1, which crouches, becomes
            // a tilt of +1.
            TiltPad(0, "lefty", -way.y);
        } else {
            const Vec2 stick{200, 560};
            // The thumb comes down once, in a frame of its own, and then stays down; later calls
            // just drag it. A way of {1, 0} puts it at (320, 560), and {0, 0} brings it back to
            // (200, 560).
            if (!std::exchange(thumbDown, true)) {
                Finger(1, stick, FingerAction::Down);
                Play();
            }
            Finger(1, stick + Vec2(way.x, -way.y) * 120.0f, FingerAction::Move);
        }
    }

    void Hold(const Binding& binding, bool down) {
        if (GetParam() == Device::Keys) Key(binding.key, down);
        if (GetParam() == Device::Pad) PressPad(0, binding.padButton, down);
        // Buttons use finger 2, because finger 1 may be holding the stick at the same time.
        if (GetParam() == Device::Touch)
            Finger(2, PixelOf(binding.control), down ? FingerAction::Down : FingerAction::Up);
    }

    /// On the screen this button toggles.
    void SetSprint(bool on) {
        // A tap flips the state whatever the value of on, so callers must alternate true and false
        // for touch to agree with the other devices.
        if (GetParam() != Device::Touch) return Hold(kSprint, on);
        Hold(kSprint, true);
        Play(2);
        Hold(kSprint, false);
    }

    // Returns the peak over 60 frames, measured from where the feet started. With framesHeld at 4
    // the button goes up before the fifth frame is played; a value of 60 or more would leave it
    // pressed.
    float JumpHeight(int framesHeld) {
        const float floor = FeetOf(*c).y;
        float top = floor;
        Hold(kJump, true);
        for (int frame = 0; frame < 60; ++frame) {
            if (frame == framesHeld) Hold(kJump, false);
            Play();
            top = std::max(top, FeetOf(*c).y);
        }
        return top - floor;
    }

    // Gives up after 1200 frames. The condition is asked again for the answer, so it must bear
    // repeated calls.
    bool PlayUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 1200 && !done(); ++frame) Play();
        return done();
    }

    /// Whether the way to the right is anything but plain floor.
    bool ObstacleAhead() const {
        const QueryFilter level{MaskOf(layers::kFixed)};
        const Vec2 feet = FeetOf(*c);
        for (const auto& ahead : Physics::OverlapBox({feet + Vec2(0.6f, 0.7f), {1.2f, 1.2f}}, level)) {
            if (HasAny(CollisionTag::Of(*ahead), Tag::Solid | Tag::Hazard)) return true;
        }
        // Missing ground counts as an obstacle too: the ray starts 0.1 above the feet and a little
        // ahead, and finds no level collider within one unit below, as at the edge of a pit.
        return !Physics::Raycast(feet + Vec2(0.2f, 0.1f), {0, -1}, 1, level);
    }

    /// Runs right, and jumps at every obstacle and off every wall.
    bool RunCourse(const std::function<bool()>& done) {
        Steer({1, 0});
        bool held = false;
        const bool arrived = PlayUntil([&] {
            // A held button stays down while the jump lasts, and a released one goes down on a
            // wall or before an obstacle. The release in between gives the next jump a fresh
            // press.
            const bool wanted = held ? c->jumping || c->jumpDown : c->onWall || (c->onGround && ObstacleAhead());
            if (std::exchange(held, wanted) != wanted) {
                Hold(kJump, wanted);
                Play(2);  // no finger is faster
            }
            return done();
        });
        // The next run assumes a released button, so it is let go here. The steering is left
        // pointing right.
        if (held) Hold(kJump, false);
        return arrived;
    }

    Ref<Character> c;
    bool thumbDown = false;
};

TEST_P(Playground, EveryMoveCanBeMade) {
    EXPECT_NEAR(JumpHeight(4), 2, 0.3f);
    EXPECT_NEAR(JumpHeight(40), 3.25f, 0.1f);

    Steer({0, -1});
    Play(10);
    EXPECT_EQ(c->secondaryAnim, SecondaryAnimState::CROUCH);
    Steer({0, 0});
    Hold(kDance, true);
    Play(10);
    EXPECT_TRUE(c->dancing);
    Hold(kDance, false);

    Steer({1, 0});
    Play(15);
    // Running reaches 6 and sprinting 1.6 times that, 9.6.
    EXPECT_FLOAT_EQ(c->Velocity().x, 6);
    SetSprint(true);
    Play(10);
    EXPECT_FLOAT_EQ(c->Velocity().x, 9.6f);
    SetSprint(false);
    Play(5);
    EXPECT_FALSE(c->sprinting);
}

TEST_P(Playground, AFallCostsALifeAndTheNextRunReachesTheGoal) {
    RoomRules::Instance().respawnMode = RespawnMode::LivesPerRound;
    c->associatedGamePlayer->lives = 1;
    ASSERT_TRUE(RunCourse([&] { return c->onGround && FeetOf(*c).x > 9; }));
    // RunCourse no longer jumps but the character is still steered right, so it runs on into the
    // fall that the test wants.
    ASSERT_TRUE(PlayUntil([&] { return c->dying.Get(); }));
    EXPECT_EQ(c->lastDeath, "Falling");
    ASSERT_TRUE(PlayUntil([&] { return c->associatedGamePlayer->lives == 0; }));
    EXPECT_LT(FeetOf(*c).x, 3);

    // The last cliff is six cells high, so only wall jumps lead up to the goal.
    EXPECT_TRUE(RunCourse([&] { return c->success || c->dying; }));
    // Success and death both end the run, so the recorded cause tells them apart, and the position
    // shows how far a failed run came.
    EXPECT_EQ(c->lastDeath, "Won") << "at " << FeetOf(*c).x;
}

INSTANTIATE_TEST_SUITE_P(By, Playground, testing::Values(Device::Keys, Device::Touch, Device::Pad),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tarnwick
