#pragma once

#include "game/character/character.h"
#include "game/character/tag_comparer.h"
#include "game/input/input_key.h"
#include "support/game_fixture.h"

namespace tarnwick {

class Modifiers;

/// A local session with no hub and no match flow, in which characters are played from the test.
class CharacterTest : public GameTest {
public:
    /// How far above the floor the origin of a character of the normal size rests.
    static constexpr float kRestHeight = 0.44f;

    CharacterTest();

    /// With the modifiers applied.
    static Modifiers& Rules();
    static GameObject& AddBlock(const Rect& area, Tag tags = Tag::Solid);
    /// Its top is at height 0.
    static GameObject& AddFloor(float from = -100, float to = 100) { return AddBlock({{from, -1}, {to, 0}}); }
    /// Loads the playground, or another level scene, and makes it the level of the match.
    void EnterPlayground(const std::string& scene = "");

    /// A local player's character, ready to run from a point on the ground. Players are numbered from 1 as they come.
    Character& AddPlayer(Vec2 feet = {0, 0});
    /// Sends what a controller would when that key goes down or up.
    static void Press(Character& character, InputKey key, bool down = true);
    static void Release(Character& character, InputKey key) { Press(character, key, false); }
    static Vec2 FeetOf(const Character& character);

private:
    int players = 0;
};

}  // namespace tarnwick
