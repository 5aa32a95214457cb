/*
 * Posts the sound events of every listed animal in each of its forms, to catch names that have no
 * sound and loops that nothing stops.
 */
#include "engine/audio/audio.h"
#include "support/engine_fixture.h"

namespace tarnwick {
namespace {

using AnimalSoundsTest = EngineTest;

TEST_F(AnimalSoundsTest, NoDeedIsSilentAndEveryLoopEnds) {
    GameObject& body = GameObject::Create("Body");
    for (const std::string animal :
         {"Brimble", "Quandor", "Sheep", "Raccoon", "Chameleon", "Squirrel", "Robot", "RegularBunny", "Elephant",
          "Monkey", "RobotMonkey", "Snake", "HoverboardSnake", "Hippo", "Turtle"}) {
        // These names carry no form, so they are posted once for each animal.
        for (const char* deed : {"_Falling", "_Drown_In_Lava", "_GameStart_Drop", "_StepOnPartyModeButton",
                                 "_Respawn_Normal", "_Respawn_Ghost", "_Respawn_Zombie"}) {
            Audio::PostEvent("SFX_" + animal + deed, body);
        }
        for (const char* form : {"", "_Ghost", "_Zombie"}) {
            for (const char* deed :
                 {"_Jump", "_WallJump", "_Land", "_Crouch", "_Lookup", "_FlipOnGround", "_HitObject", "_Hurt",
                  "_CatchFlag", "_Agony_Jump", "_Agony_Land", "_Falling_To_Death", "_Drown_To_Death", "_Move_Start",
                  "_Sprint_Start", "_Dance_Start", "_WallSlideStart"}) {
                Audio::PostEvent("SFX_" + animal + form + deed, body);
            }
            // Four of the events above are named as starts, but three loops are expected to be
            // running.
            EXPECT_EQ(Audio::PlayingLoops().size(), 3u) << animal << form;
            for (const char* end : {"_Move_Stop", "_Sprint_Stop", "_Dance_Stop", "_WallSlideStop"}) {
                // The stop names leave out the form, so the same four events must end the loops of
                // the plain, ghost and zombie voices alike.
                Audio::PostEvent("SFX_" + animal + end, body);
            }
            EXPECT_THAT(Audio::PlayingLoops(), testing::IsEmpty()) << animal << form;
        }
    }
    // Covers every event posted above, about 70 for each animal.
    EXPECT_THAT(Audio::EventsWithoutSound(), testing::IsEmpty());
}

}  // namespace
}  // namespace tarnwick
