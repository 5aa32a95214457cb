/*
 * Checks how honey, ice and springs change the motion of characters that touch them, and how honey
 * joins pieces to one another and to a moving platform. The tests put pieces down from templates,
 * start a run, step the physics and read the modifiers and velocities this leaves on the
 * characters. Where feet are tested, the player is added after StartRun, and Go comes last when
 * the test needs it. The tests about joining call Glue themselves, once the pieces lie in place,
 * and then compare parents and positions.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/can_attach_indicator.h"
#include "game/blocks/honey.h"
#include "game/blocks/honey_piece.h"
#include "game/blocks/honey_sticker.h"
#include "game/blocks/ice.h"
#include "game/blocks/moving_platform.h"
#include "game/blocks/multipiece_block.h"
#include "game/blocks/spring.h"
#include "game/match/glue_rules.h"
#include "rider_fixture.h"

namespace tarnwick {
namespace {

using Surfaces = RiderTest;

Vec2 At(const Placeable& piece) { return piece.SceneObject().Position2D(); }

/// What the match does once a physics step has shown what each glue touches.
void Glue(Placeable& glue) {
    // A failed ASSERT in a void helper returns from the helper alone, so the calling test still
    // goes on to its own checks. The parent is needed because it is the parent, not the glue, that
    // is joined to what the glue touches.
    ASSERT_TRUE(glue.parentPiece);
    for (const auto& touched : glue.GetPiecesAtAttachPoints()) {
        // An attach point with nothing at it gives null, and one may find the glue's own parent,
        // which must not be joined to itself.
        if (touched && touched != glue.parentPiece) TryAttachPlaceables(*touched, *glue.parentPiece, glue, {glue});
    }
}

TEST_F(Surfaces, HoneyHoldsFeetWeakensJumpsAndStringsFollowAJump) {
    AddFloor();
    auto& honey = PutItem<MultipieceBlock>("Honey", {0, 0.5f});
    // Part 1 is the middle of the three, the one under a player at x = 0, so its values are the
    // ones expected on the character.
    auto& middle = dynamic_cast<HoneyPiece&>(*honey.pieceParts.at(1));
    StartRun();
    Character& c = AddPlayer({0, 0.2f});
    Go();
    RunSteps(3);
    EXPECT_FLOAT_EQ(c.groundFrictionModifier, middle.stickiness);
    EXPECT_FLOAT_EQ(c.jumpForceModifier, middle.jumpStickiness);

    Press(c, InputKey::Jump);
    RunSteps(8);
    Release(c, InputKey::Jump);
    const auto strings = honey.GetComponentsInChildren<HoneySticker>();
    EXPECT_GE(strings.size(), 3u);
    // The upper bound is six strings for each of two parts, twelve in all.
    EXPECT_LE(strings.size(), 6u * 2) << "the two parts under the feet";
    for (const auto& string : strings) {
        EXPECT_EQ(string->stickyTarget, &c.SceneObject());
        const float length = string->SceneObject().LocalScale().y;
        EXPECT_GE(length, 0.5f);
        EXPECT_LE(length, 2.5f);
    }
    RunSteps(60);
    EXPECT_TRUE(honey.GetComponentsInChildren<HoneySticker>().empty()) << "they let go";
}

TEST_F(Surfaces, HoneyThatIsNotStickyGivesNothingAndHasNoSurface) {
    AddFloor();
    auto& honey = PutItem<MultipieceBlock>("Honey", {0, 0.5f});
    auto& part = dynamic_cast<HoneyPiece&>(*honey.pieceParts.at(0));
    // Set before StartRun, so that the part enters the run already without its stickiness.
    part.notSticky = true;
    StartRun();
    RunSteps(2);
    EXPECT_TRUE(part.GetPhysicsModifier().empty());
    for (const auto& collider : part.GetComponentsInChildren<Collider>()) {
        // The collider named "Glue" is the one exception and may stay on; every other collider of
        // the part has to be off.
        EXPECT_TRUE(!collider->IsEnabled() || collider->SceneObject().Name() == "Glue")
            << collider->SceneObject().Name();
    }
}

TEST_F(Surfaces, HoneyOnAPlankKeepsItsHoldInARunAndHoneyOnNothingDoesNot) {
    PutItem("LongPlank", {0.5f, 5});
    auto& honey = PutItem<MultipieceBlock>("Honey", {0, 6});
    StartRun();
    for (const auto& part : honey.pieceParts) EXPECT_TRUE(part->RequiredColliderConditionsSatisfied());
    // Lifts part 0 from y = 6 to y = 11, clear of the plank at y = 5, so the same question now
    // gets the other answer.
    honey.pieceParts[0]->SceneObject().Translate({0, 5});
    EXPECT_FALSE(honey.pieceParts[0]->RequiredColliderConditionsSatisfied());
}

TEST_F(Surfaces, HoneyThatALevelLaysOutHoldsFeetAndWeakensJumpsOnlyWhileTouched) {
    AddFloor();
    auto& pool = AddBlock({{-2, 0}, {2, 0.25f}}).AddComponent<Honey>();
    pool.stickiness = 0.6f;
    pool.jumpStickiness = -0.3f;
    StartRun();
    Character& c = AddPlayer({0, 0.25f});
    Go();
    RunSteps(3);
    EXPECT_FLOAT_EQ(c.groundFrictionModifier, 0.6f);
    EXPECT_FLOAT_EQ(c.jumpForceModifier, -0.3f);

    // The pool ends at x = 2, so at x = 6 the feet are on bare floor. Both modifiers must go back
    // to 0 and not keep the last values the honey gave.
    c.SceneObject().SetPosition(Vec2(6, 0.1f));
    RunSteps(3);
    EXPECT_FLOAT_EQ(c.groundFrictionModifier, 0);
    EXPECT_FLOAT_EQ(c.jumpForceModifier, 0);
}

// Honey that a level lays out joins only the level's own pieces.
TEST_F(Surfaces, SetPieceHoneyGoesOnlyOnTheLevelsOwnPieces) {
    Placeable& plank = PutItem("LongPlank", {0.5f, 5});
    // Instantiated directly and marked as picked up, since CanPlace is asked of a piece still in
    // hand.
    auto& honey = *Instantiate(Templates::Get("Honey"), Vec3(0, 6, 0)).GetComponent<MultipieceBlock>();
    honey.SetPickedUp(true);
    honey.EnablePlacement(true);
    RunSteps(2);
    // Asks every part again at each call, so the flags changed below count without another physics
    // step. One part that does not fit makes the whole answer false.
    const auto fits = [&] {
        return std::all_of(honey.pieceParts.begin(), honey.pieceParts.end(),
                           [](const auto& part) { return part->CanPlace(); });
    };
    ASSERT_TRUE(fits()) << "ordinary honey on a player's plank";
    // Honey and plank are ordinary at first and fit; with only the honey a set piece they do not;
    // with both set pieces they fit again.
    for (const auto& part : honey.pieceParts) part->isSetPiece = true;
    EXPECT_FALSE(fits()) << "the level's honey on a player's plank";
    plank.isSetPiece = true;
    EXPECT_TRUE(fits());
    // Being set pieces together is not enough: the plank must also accept glue.
    plank.attachableWithGlue = false;
    EXPECT_FALSE(fits());
}

TEST_F(Surfaces, IceLetsFeetSlide) {
    AddFloor();
    auto& ice = PutItem<MultipieceBlock>("Ice", {0, 0.5f});
    StartRun();
    Character& c = AddPlayer({0, 0.2f});
    Go();
    RunSteps(3);
    const float slickness = dynamic_cast<Ice&>(*ice.pieceParts.at(1)).slickness;
    // Ice works on the same modifier as honey with the opposite sign: a stickiness of 0.6 gives
    // 0.6, a slickness of 0.6 gives -0.6.
    EXPECT_FLOAT_EQ(c.groundFrictionModifier, -slickness);
    EXPECT_FALSE(c.footIceParticleSystem->emissionEnabled);

    Press(c, InputKey::Right);
    RunSteps(20);
    EXPECT_TRUE(c.footIceParticleSystem->emissionEnabled) << "a runner on ice skids in a spray of it";
}

TEST_F(Surfaces, ASpringThrowsWhatLandsOnItsTopAndNothingBesideIt) {
    AddFloor();
    auto& spring = PutItem<Spring>("Spring", {0, 0.5f});
    StartRun();
    Character& jumper = AddPlayer({0, 2.5f});
    Character& leaner = AddPlayer({0.85f, 0});
    float highest = 0;
    for (int step = 0; step < 40; ++step) {
        RunSteps(1);
        // The throw lasts a moment and gravity then eats the speed, so the peak is gathered after
        // each step and not read at the end.
        highest = std::max(highest, jumper.GetComponent<Rigidbody>()->Velocity().y);
        EXPECT_LT(leaner.GetComponent<Rigidbody>()->Velocity().y, 1) << step;
    }
    // For a strength of 20 the bar is 1.25 * 20 * 0.9 = 22.5, a tenth below the full 25.
    EXPECT_GT(highest, 1.25f * spring.strength * 0.9f);
    EXPECT_GT(FeetOf(jumper).y, 2);
}

TEST_F(Surfaces, HoneyGluesWhatIsPutOnItToTheMoverBelow) {
    auto& cart = PutItem<MovingPlatform>("RailPlatform", {0, 3});
    auto& honey = PutItem<MultipieceBlock>("Honey", {0, 4});
    Placeable& crate = PutItem("Crate", {1, 4});
    for (const auto& part : honey.pieceParts) Glue(*part);
    // The crate hangs on the cart itself, not on the honey between them.
    EXPECT_EQ(crate.parentPiece, &cart);

    Run();
    const Vec2 place = At(crate) - At(cart);
    for (int step = 0; step < 300; ++step) {
        RunSteps(1);
        ASSERT_LT(Distance(At(crate) - At(cart), place), 1e-3f) << step;
    }
    // A cart that stood still would pass the loop above, so its own travel is checked too.
    EXPECT_GT(Distance(At(cart), Vec2(0, 3)), 1);
}

TEST_F(Surfaces, AGluedVariantIsCarriedByTheMoverPutOnIt) {
    Placeable& plank = PutItem("ShortPlankGlued", {0.5f, 3});
    EXPECT_EQ(plank.filterOverride.at(0)->name, "ShortPlank");
    auto& cart = PutItem<MovingPlatform>("RailPlatform", {0, 4});
    // The glue is a child of the plank here, so the plank is the parent that gets joined and the
    // cart is what the glue touches.
    Glue(*plank.GetComponentInChildren<HoneyPiece>());
    EXPECT_EQ(plank.parentPiece, &cart);

    Run();
    RunSteps(50);
    // The plank was put down 0.5 to the right of the cart and must keep that offset.
    EXPECT_NEAR(At(plank).x, At(cart).x + 0.5f, 1e-3f);
    EXPECT_GT(At(cart).x, 1);
}

TEST_F(Surfaces, HoneyOnAMoverGlowsWhileItWaitsForSomethingToCarry) {
    PutItem("LongPlank", {0.5f, 0});
    auto& still = PutItem<MultipieceBlock>("Honey", {0, 1});
    auto& cart = PutItem<MovingPlatform>("RailPlatform", {0, 3});
    auto& riding = PutItem<MultipieceBlock>("Honey", {0, 4});
    const auto badge = [](MultipieceBlock& honey, int part) {
        return honey.pieceParts.at(part)->GetComponentInChildren<CanAttachIndicator>(Search::IncludeInactive);
    };
    const auto shown = [](const Ref<CanAttachIndicator>& indicator) {
        return indicator->GetComponent<SpriteRenderer>()->IsEnabled() && indicator->currentAlpha > 0;
    };
    RunFrames(60, 1.0 / 60);
    for (int part = 0; part < 3; ++part) {
        EXPECT_FALSE(shown(badge(still, part))) << "honey on what stays put";
        EXPECT_TRUE(shown(badge(riding, part))) << part;
        EXPECT_FLOAT_EQ(badge(riding, part)->currentAlpha, 1) << "faded in within a second";
    }

    // Once the match has seen what the honey glues, that part no longer waits.
    Placeable& crate = PutItem("Crate", {1, 4});
    auto& right = dynamic_cast<HoneyPiece&>(*riding.pieceParts.at(2));
    Glue(right);
    // Glue makes the join but does not record it on the honey part, so the record is set by hand.
    right.lastReverseAttachment = crate;
    ASSERT_EQ(crate.parentPiece, &cart);
    RunFrames(10, 1.0 / 60);
    EXPECT_FALSE(shown(badge(riding, 2)));
    // Each part waits for itself: the left one has nothing to carry yet and glows on.
    EXPECT_TRUE(shown(badge(riding, 0)));

    Run();
    RunFrames(10, 1.0 / 60);
    EXPECT_FALSE(shown(badge(riding, 0))) << "a run hides it";
}

}  // namespace
}  // namespace tarnwick
