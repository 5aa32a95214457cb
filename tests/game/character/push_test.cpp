/*
 * Checks two forces that throw a standing character: the blow of a moving collider and the blast
 * of an explosion. HeightAfterBlow stages one mallet strike and returns the highest point of the
 * feet, which the first test compares for different centres of mass.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/character/collider_hitting_character.h"
#include "game/character/mod_explosion_character_force.h"
#include "game/frame/modifiers.h"
#include "support/character_fixture.h"

namespace tarnwick {
namespace {

struct PushTest : CharacterTest {
    PushTest() { AddFloor(); }

    /// Slides a mallet to the right into a standing character, and answers how high that threw it.
    float HeightAfterBlow(float x, Vec2 centerOfMass, bool ignoreCom) {
        const Character& character = AddPlayer({x, 0});
        GameObject& mallet = GameObject::Create("Mallet");
        mallet.SetPosition(Vec2(x - 2, 0.6f));
        mallet.AddComponent<Rigidbody>(BodyType::Kinematic);
        mallet.AddComponent<BoxCollider>(Vec2(1, 1));
        auto& hitter = mallet.AddComponent<ColliderHittingCharacter>();
        hitter.centerOfMass = mallet.AddChild("Center", centerOfMass);
        hitter.ignoreCom = ignoreCom;
        hitter.strength = 10;
        hitter.extraUp = 15;

        float highest = 0;
        for (int step = 0; step < 30; ++step) {
            // Thirty steps of 0.06 carry the mallet 1.8 units, from x - 2 to x - 0.2, and so into
            // the character.
            mallet.Translate({0.06f, 0});
            RunSteps();
            highest = std::max(highest, FeetOf(character).y);
        }
        return highest;
    }
};

TEST_F(PushTest, AColliderStrikesOnlyWhatLiesAheadOfItsCentreOfMass) {
    EXPECT_GT(HeightAfterBlow(-40, {0, 0}, false), 0.5f);
    // The centre starts at -2 + 5 = 3, beyond the character at 0, who therefore lies behind it and
    // is spared. With ignoreCom the same layout strikes. The three blows are 40 units apart
    // because earlier mallets and characters stay in the scene.
    EXPECT_LT(HeightAfterBlow(0, {5, 0}, false), 0.1f);
    EXPECT_GT(HeightAfterBlow(40, {5, 0}, true), 0.5f);
}

TEST_F(PushTest, ABlastThrowsACharacterUpAndAway) {
    const Character& character = AddPlayer({1, 0});
    RunSteps(5);
    Rules().projectileExplosionMode = 2;
    auto& blast = Spawn<ModExplosionCharacterForce>();
    blast.centerOfMass = blast.SceneObject();
    blast.strength = 6;
    blast.extraUp = 10;
    AddCircleTrigger(blast.SceneObject(), 2);

    RunSteps(8);
    EXPECT_GT(FeetOf(character).x, 1.5f);
    EXPECT_GT(FeetOf(character).y, 0.5f);
}

}  // namespace
}  // namespace tarnwick
