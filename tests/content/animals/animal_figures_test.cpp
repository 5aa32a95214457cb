/*
 * Checks that the animator's parameters lead to the right drawing of an animal, and that sprite
 * lookups cope with placeholders and unknown animals. The fixture wires the character states to a
 * sheep's figure; a test steers the animator, lets frames run and then compares the figure's frame
 * and sprite with the move it expects. The lookup test needs no animator and reads the sprite
 * manager directly.
 */
#include "content/animals/animal_figures.h"

#include "content/animals/animal_designs.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "game/character/anim_state.h"
#include "game/character/animal_figure.h"
#include "game/core/character_sprite_manager.h"
#include "support/engine_fixture.h"

namespace tarnwick {
namespace {

using enum AnimState;
using enum SecondaryAnimState;

class CharacterStatesTest : public EngineTest {
public:
    // Runs after the members below are set up. The animator has to be declared before the figure,
    // which is added to a child of the animator's object.
    CharacterStatesTest() {
        AddCharacterStates(animator, figure).OnEnter([this] { ++longFalls; });
    }

    // Sets all three parameters on each call, so nothing carries over from an earlier pose, then
    // runs frames so that the animator can react.
    void Steer(AnimState state, SecondaryAnimState secondary = NONE, float verticalSpeed = 0) {
        animator.SetInteger("State", static_cast<int>(state));
        animator.SetInteger("SecondaryState", static_cast<int>(secondary));
        animator.SetFloat("VerticalDirFloat", verticalSpeed);
        RunFrames();
    }
    // The frame number alone could be right while the renderer still holds an old picture, so both
    // are compared.
    bool Shows(AnimalMove move) const {
        return FramesOf(move).Contains(figure.frame) && figure.body->sprite == figure.animationSet->body[figure.frame];
    }

    Animator& animator = Spawn<Animator>();
    AnimalFigure& figure = AddAnimalFigure(animator.SceneObject().AddChild("Body"), Animals::SHEEP);
    int longFalls = 0;
};

// The table also fixes which parameter wins: a crouch overrides a jump, but not sitting or death.
// In a plain jump the vertical speed chooses between rising, floating and falling.
TEST_F(CharacterStatesTest, EveryPoseIsReachedFromEveryOtherWithinAFrame) {
    const struct {
        AnimState state;
        SecondaryAnimState secondary;
        float verticalSpeed;
        AnimalMove move;
    } poses[] = {
        {IDLE, NONE, 0, AnimalMove::Idle},     {IDLE, LOOKUP, 0, AnimalMove::LookUp},
        {IDLE, CROUCH, 0, AnimalMove::Crouch}, {JUMP, CROUCH, 9, AnimalMove::Crouch},
        {WALK, NONE, 0, AnimalMove::Walk},     {RUN, NONE, 0, AnimalMove::Run},
        {SIT, CROUCH, 0, AnimalMove::Sit},     {JUMP, NONE, 19, AnimalMove::Rise},
        {JUMP, NONE, 0, AnimalMove::Float},    {JUMP, NONE, -19, AnimalMove::Fall},
        {SLIDE, NONE, -9, AnimalMove::Slide},  {WIN, LOOKUP, 0, AnimalMove::Dance},
        {DIE, CROUCH, 0, AnimalMove::Dead},    {DIE, DEADFALL, -9, AnimalMove::DeadFall},
    };
    // Fourteen poses give 196 ordered pairs, each pose following itself included.
    for (const auto& from : poses) {
        for (const auto& to : poses) {
            Steer(from.state, from.secondary, from.verticalSpeed);
            // Leaves a turn pending or under way, which must not hold up the next pose.
            if (from.move == AnimalMove::Walk) animator.SetTrigger("Flip");
            Steer(to.state, to.secondary, to.verticalSpeed);
            EXPECT_TRUE(Shows(to.move)) << "pose " << &to - poses << " after " << &from - poses;
        }
    }
}

TEST_F(CharacterStatesTest, ADeathShowsItsJoltBeforeTheBodyLies) {
    for (const char* trigger : {"DeathTrigger", "DeathTriggerForce"}) {
        Steer(RUN);
        // The trigger is what brings the jolt: in the table above, DIE without one shows the dead
        // body at once.
        animator.SetTrigger(trigger);
        Steer(DIE);
        EXPECT_TRUE(Shows(AnimalMove::Hurt));
        RunSeconds(0.4);
        EXPECT_TRUE(Shows(AnimalMove::Dead));
    }
}

TEST_F(CharacterStatesTest, OnlyALongFallCriesOutAndALandingSquashes) {
    Steer(JUMP, NONE, -20);
    RunSeconds(0.5);
    EXPECT_EQ(longFalls, 0);
    // By now the fall has lasted 3.5 seconds, and the cry must have come once, not once a frame.
    RunSeconds(3);
    EXPECT_EQ(longFalls, 1);

    Steer(IDLE);
    // The squash must show straight after landing and be gone, back to a scale of exactly 1,
    // within 0.3 seconds.
    EXPECT_LT(figure.SceneObject().LocalScale().y, 0.9f);
    RunSeconds(0.3);
    EXPECT_EQ(figure.SceneObject().LocalScale(), Vec3(1));
}

using AnimalSpritesTest = EngineTest;

TEST_F(AnimalSpritesTest, PlaceholdersAreBlankAndStrangersAreLogged) {
    const CharacterSpriteManager& sprites = *AnimalSprites();
    for (const AnimalDesign& design : kAnimalDesigns) {
        EXPECT_THAT(sprites.GetCharacterPortrait(design.animal).Name(), testing::HasSubstr(design.art));
    }

    const auto host = sprites.GetCharacterSprites(Animals::HostUse).value();
    EXPECT_EQ(host.okCursor, sprites.defaultBlankSprite);
    EXPECT_EQ(host.characterSpriteOverride, sprites.characterSpriteOverrides.front());
    EXPECT_FALSE(sprites.GetCharacterSprites(Animals::NONE)->characterSpriteOverride);
    EXPECT_EQ(sprites.GetCharacterDeadIcon(Animals::HostUse), sprites.defaultBlankSprite);
    // Has to stand before the lookups below, which log errors on purpose.
    EXPECT_EQ(Logged("Error getting"), 0);

    EXPECT_FALSE(sprites.GetCharacterPortrait(Animals{14}));
    EXPECT_EQ(sprites.GetZombieColour(Animals{14}), sprites.zombieColors.front());
    EXPECT_FALSE(sprites.GetCharacterSprites(Animals{-1}));
    EXPECT_EQ(Logged("Error getting portrait for character 14"), 2);
    EXPECT_EQ(Logged("Error getting sprite library for character -1"), 1);
}

}  // namespace
}  // namespace tarnwick
