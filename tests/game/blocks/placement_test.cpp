/*
 * Checks when a held piece may be put down, what placing does to it, and how it behaves once a run
 * starts. A piece typically begins in Hold(), where its sensors judge its position, is placed by
 * Put() or Place(), turns solid when PLAY begins, and can come back in hand through Lift(). The
 * sensors learn of their neighbours during steps, so the answer of CanPlace() depends on which
 * steps have run since the piece was moved or lifted. Phases, pauses and resets arrive as events
 * that reach all the pieces in a test, and this is how several tests compare a living piece with a
 * destroyed one.
 */
#include <functional>

#include "content/items/item_table.h"
#include "content/items/piece_builder.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/attachment_indicator.h"
#include "game/blocks/check_colliding.h"
#include "game/blocks/multipiece_block.h"
#include "game/blocks/pickable_block.h"
#include "game/character/collision_tag.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"
#include "game/frame/game_tuning.h"
#include "support/piece_fixture.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using PlacementTest = PieceTest;

// Triggers are left out, so a piece that has only trigger colliders at the point does not count as
// solid there.
bool SolidAt(Vec2 point) { return !Physics::OverlapPoint(point, {.triggers = false}).empty(); }

TEST_F(PlacementTest, FlushNeighboursFitAndOverlappingOrOutOfBoundsOnesDoNot) {
    Put("BrickCorner", {5, 5});
    Put("SpikeBall", {-3, 3});
    const std::pair<Vec2, bool> cases[] = {
        {{-2, 0}, true}, {{-2, -1}, false}, {{1, -1}, true},  {{5, 5}, true},  {{4, 5}, false},
        {{6, 4}, false}, {{7, 4}, true},    {{-3, 3}, false}, {{-3, 4}, true}, {{25, 0}, false},
    };
    // One crate is carried through all the positions, so each answer must replace the last. It
    // fits at (5, 5), where BrickCorner itself was put, because that piece leaves the cell free;
    // (4, 5) and (6, 4) are covered, and (7, 4) is flush beside it.
    Placeable& crate = Hold("Crate", {0, 10});
    const GameTuning& tuning = GameTuning::Instance();
    for (const auto& [position, fits] : cases) {
        MoveTo(crate, position);
        EXPECT_EQ(crate.CanPlace(), fits) << position.x << ", " << position.y;
        crate.Tint();
        EXPECT_EQ(crate.artSprites[0]->color, fits ? tuning.neutralColor : tuning.negativeColor);
    }
}

TEST_F(PlacementTest, ARefusedPieceNamesTheFirstRuleThatItBreaks) {
    using enum PlacementRefusal;
    Put("SpikeBall", {-3, 3});
    // This plank is the support under the Honey case at (10, 6). Since it takes no glue, the
    // refusal is WrongSupport and not NeedsSupport. The wire at (25, 10) shows the order of the
    // rules: x = 25 puts a crate outside the area, yet the wire is refused for its missing support
    // first.
    Put("LongPlank", {10.5f, 5}).attachableWithGlue = false;
    const std::tuple<const char*, Vec2, PlacementRefusal> cases[] = {
        {"Crate", {-3, 4}, None},
        {"Crate", {-3, 3}, Overlaps},
        {"Crate", {-2, -1}, Overlaps},
        {"Crate", {25, 0}, OutsideArea},
        {"BarbedWire", {-5, 0}, None},
        {"BarbedWire", {5, 10}, NeedsSupport},
        {"BarbedWire", {25, 10}, NeedsSupport},
        {"Honey", {-5, 0}, None},
        {"Honey", {10, 6}, WrongSupport},
    };
    for (const auto& [item, position, refusal] : cases) {
        Placeable& held = Hold(item, position);
        EXPECT_EQ(held.WhyRefused(), refusal) << item << " at " << position.x << ", " << position.y;
        EXPECT_EQ(held.CanPlace(), refusal == None) << item << " at " << position.x << ", " << position.y;
        held.DestroySelf(true, false, false);
        RunSteps(1);
    }
}

TEST_F(PlacementTest, APieceInAnotherHandIsNoObstacleAndStaysUnderJudgement) {
    Put("Crate", {3, 3});
    Placeable& held = Hold("Crate", {5, 5});
    // The second crate shares its cell with the first, which is still in hand and so does not
    // block it.
    EXPECT_TRUE(Hold("Crate", {5, 5}).CanPlace());

    GameEventManager::SendEvent(TurnOffCheckColliders());
    MoveTo(held, {3, 3});
    // The event must not stop a held piece from noticing the crate placed at (3, 3).
    EXPECT_FALSE(held.CanPlace());
}

TEST_F(PlacementTest, APieceLiftedAfterARunJudgesItsPlaceFromItsFirstStepInHand) {
    // Placed, a footprint hears nothing of its neighbours; in hand again it must hear them at once.
    Put("Crate", {3, 3});
    Placeable& lifted = Put("Crate", {5, 5});
    StartPhase(GamePhase::PLAY);
    RunSteps(10);
    StartPhase(GamePhase::PLACE);
    Lift(lifted);
    MoveTo(lifted, {3, 3});
    // This is the telling check: a sensor that still heard nothing would find every place free,
    // and the check at (8, 8) alone would pass.
    EXPECT_FALSE(lifted.CanPlace());
    MoveTo(lifted, {8, 8});
    EXPECT_TRUE(lifted.CanPlace());
}

/// Does something in the middle of the steps' pass of fixed updates, ahead of the sensors.
class MidStep : public Component {
public:
    std::function<void()> action;

private:
    void FixedUpdate() override {
        // The exchange empties the member before the call, so the action runs in one step only,
        // and the function being run stays alive until it returns.
        if (action) std::exchange(action, nullptr)();
    }
};

TEST_F(PlacementTest, ASensorBackOnCountsOnlyWhatItTouchesFromThenOn) {
    // Off, a sensor is not called at each step and keeps what it last touched; back on, between steps or within one,
    // it must forget that at once and be called at every step again.
    Put("Crate", {3, 3});
    for (const bool withinStep : {false, true}) {
        Placeable& piece = Hold("Crate", {3, 3});
        ASSERT_FALSE(piece.CanPlace());
        // The sensor goes off while it touches the crate at (3, 3), and the piece is then moved
        // away. The old contact is therefore wrong by the time the piece is lifted, and would
        // refuse the free place at (8, 8) if it were kept.
        piece.EnablePlaced();
        MoveTo(piece, {8, 8});
        RunSteps(2);
        if (withinStep) {
            // The lift happens inside the single step below, still within this pass of the loop,
            // so the captured reference to the piece is valid when the action runs.
            GameObject::Create("MidStep").AddComponent<MidStep>().action = [&] { Lift(piece); };
        } else {
            Lift(piece);
        }
        RunSteps(1);
        EXPECT_TRUE(piece.CanPlace()) << withinStep;
        MoveTo(piece, {3, 3});
        EXPECT_FALSE(piece.CanPlace()) << withinStep;
        MoveTo(piece, {8, 8});
        EXPECT_TRUE(piece.CanPlace()) << withinStep;
        piece.DestroySelf(true, false, false);
        RunSteps(1);
    }
}

TEST_F(PlacementTest, AnAttachmentMayBeOverlappedButHidesNothingElse) {
    Put("Crate", {4, 5});
    SetCollisionTag(Put("Crate", {5, 5}).SceneObject(), Tag::Attachment);
    // The plank is two cells wide. At 5.5 it covers cells 5 and 6 and meets only the attachment;
    // at 4.5 it covers 4 and 5, so the ordinary crate in 4 must refuse it although the attachment
    // is touched as well.
    Placeable& plank = Hold("ShortPlank", {5.5f, 5});
    EXPECT_TRUE(plank.CanPlace());
    MoveTo(plank, {4.5f, 5});
    EXPECT_FALSE(plank.CanPlace());
}

TEST_F(PlacementTest, EveryItemLiesOnTheGridHoweverItIsTurnedAndHasItsPickable) {
    for (const auto& item : AllItems()) {
        ASSERT_EQ(item->pickableBlock->placeablePrefab, item) << item->name;
        // Identifiers step by ten from one picked piece to the next, which leaves room for ten
        // placeables in an item before its numbers run into those of its neighbour.
        EXPECT_LE(item->GetComponentsInChildren<Placeable>().size(), 10u) << item->name;
        for (const auto& collider : item->GetComponentsInChildren<Collider>()) {
            EXPECT_TRUE(collider->GetComponent<CollisionTag>()) << collider->SceneObject().Path();
        }
    }
    for (const char* name : {"ShortPlank", "StoneBlock", "GardenArch", "BookStack"}) {
        for (const float rotation : {0.0f, 90.0f, 180.0f, 270.0f}) {
            Placeable& piece = Hold(name, {}, rotation);
            piece.SceneObject().SetLocalScale(Vec2(-1, 1));
            // The offset is read after the turn and the mirroring, so that it can take both into
            // account.
            piece.SceneObject().SetPosition(piece.GetTransformedPlacementOffset());
            // Half a cell in from the lower left corner is the centre of a cell, which has whole
            // coordinates on the grid: a corner at -1.5 gives -1. A piece lying half a cell off
            // would miss by 0.5.
            const Vec2 corner = piece.SceneObject().FindChild("Solid")->GetComponent<Collider>()->Bounds().min + 0.5f;
            EXPECT_NEAR(corner.x, Round(corner.x), 0.02f) << name << " at " << rotation;
            EXPECT_NEAR(corner.y, Round(corner.y), 0.02f) << name << " at " << rotation;
        }
    }
}

TEST_F(PlacementTest, IdentifiersEncodeThePickerAndFollowTheHighestSeen) {
    Placeable::SetInitialSequenceID(344);
    auto& wire = static_cast<MultipieceBlock&>(ItemNamed("BarbedWire").InstantiateFromPrototype());
    wire.GenerateIDOnPick(wire.id, 2);
    // The picker counts millions and the sequence number tens: 2 * 1'000'000 + 346 * 10. The parts
    // take the digits after it, so the part at index 2 ends in 3, and its original sequence number
    // is still 346.
    EXPECT_EQ(wire.id, 2'003'460);
    EXPECT_EQ(wire.pieceParts[2]->id, 2'003'463);
    EXPECT_EQ(wire.pieceParts[2]->GetOriginalSequenceID(), 346);

    // The identifier is set by hand to one far above the counter. The next piece must be numbered
    // beyond it, or two pieces could end up sharing an identifier.
    Instantiate(Templates::Get("Crate"), nullptr, [](GameObject& root) { root.GetComponent<Placeable>()->id = 5000; });
    EXPECT_EQ(Hold("Crate", {}).id, 5002);
}

TEST_F(PlacementTest, PlacingSnapsHalfTurnsToEvenAndEnablingDropsAnySize) {
    for (const auto& [held, placed] : {std::pair{44, 0}, {46, 90}, {45, 0}, {135, 180}, {225, 180}}) {
        Placeable& crate = Hold("Crate", {5, 5}, static_cast<float>(held));
        crate.Place(1);
        // Rotations snap to quarter turns, with ties going to the even one: 45 is 0.5 turns and
        // gives 0, 135 is 1.5 and gives 180, and 225 is 2.5 and gives 180 too.
        EXPECT_EQ(crate.originalRotation, placed) << held;
    }
    // A flat axis comes with a peer's message or a snapshot.
    for (const auto& [given, kept] :
         {std::pair{Vec3(-2, 0, 3), Vec3(-1, 1, 1)}, {Vec3(0.5f, -0.0f, -1e-30f), Vec3(1, 1, -1)}}) {
        Placeable& crate = Hold("Crate", {5, 5});
        crate.SceneObject().SetLocalScale(given);
        crate.Enable();
        // Each axis keeps only its sign. Zero and negative zero both become 1, while even -1e-30
        // is negative enough to become -1.
        EXPECT_EQ(crate.SceneObject().LocalScale(), kept) << given.x << " " << given.y << " " << given.z;
    }
}

TEST_F(PlacementTest, APieceIsSolidOnlyInPlayAndADestroyedOneStaysOff) {
    Placeable& crate = Put("Crate", {5, 5});
    Placeable& doomed = Put("Crate", {7, 5});
    EXPECT_FALSE(SolidAt({5, 5}));

    GameEventManager::SendEvent(StartPhaseEvent(GamePhase::PLAY));
    doomed.DestroySelf(false, true, false);
    // The second call must have no effect of its own: the sound is counted once below.
    doomed.DestroySelf(false, true, false);
    RunSteps(2);
    EXPECT_TRUE(SolidAt({5, 5}));
    EXPECT_FALSE(SolidAt({7, 5}));
    EXPECT_EQ(Audio::TimesPosted("SFX_Pieces_Destroyed"), 1);

    // A new PLACE phase must not bring the destroyed piece back, neither its art nor its claim on
    // the cell at (7, 5).
    StartPhase(GamePhase::PLACE);
    EXPECT_TRUE(crate.artSprites[0]->IsEnabled());
    EXPECT_FALSE(doomed.artSprites[0]->IsEnabled());
    EXPECT_TRUE(Hold("Crate", {7, 5}).CanPlace());
}

// Gives the ending of each part's sprite name, in the order of the parts: what follows the last
// underscore, or the whole name if it has none, since npos + 1 wraps to 0.
std::vector<std::string> SpritesOf(const MultipieceBlock& block) {
    std::vector<std::string> names;
    for (const auto& part : block.pieceParts) {
        const std::string& name = part->partSprite->sprite.Name();
        names.push_back(name.substr(name.rfind('_') + 1));
    }
    return names;
}

TEST_F(PlacementTest, AHeldWireOrCoatShowsWhereItHoldsOnUntilItFindsSomethingAndOnceItIsPlacedNoMore) {
    for (const char* item : {"BarbedWire", "Ice"}) {
        Placeable& held = Hold(item, {5, 10});
        const auto indicator = held.GetComponentInChildren<AttachmentIndicator>();
        ASSERT_TRUE(indicator) << item;
        const SpriteRenderer& mark = *indicator->GetComponent<SpriteRenderer>();
        RunFrames(1);
        EXPECT_TRUE(static_cast<bool>(mark.sprite)) << item << ": nothing to hold on to in the air";
        MoveTo(held, {-5, 0});
        RunFrames(1);
        ASSERT_TRUE(held.CanPlace()) << item;
        EXPECT_FALSE(static_cast<bool>(mark.sprite)) << item << ": it can hold on here";
        Put(held);
        // Back in the air, where the mark showed while the piece was in hand. Now that it is
        // placed, the mark must stay away.
        MoveTo(held, {-5, 10});
        RunFrames(1);
        EXPECT_FALSE(indicator->IsEnabled()) << item;
        EXPECT_FALSE(static_cast<bool>(mark.sprite)) << item;
        held.DestroySelf(true, false, false);
        RunSteps(1);
    }
}

TEST_F(PlacementTest, PartsStandWhereTheyFindSupportAndAreDrawnInRuns) {
    const auto wireAt = [&](Vec2 position) -> MultipieceBlock& {
        return static_cast<MultipieceBlock&>(Put("BarbedWire", position));
    };
    EXPECT_FALSE(Hold("BarbedWire", {5, 10}).CanPlace());
    EXPECT_THAT(SpritesOf(wireAt({-5, 0})), ElementsAre("left", "center", "right"));

    Put("ShortPlank", {4.5f, 2});
    Put("Crate", {6, 2});
    // The wire's parts stand at x = 4, 5 and 6. The first two share the plank and form a run with
    // a left and a right end; the third stands on the crate, so it is drawn single even though it
    // is next to them.
    EXPECT_THAT(SpritesOf(wireAt({5, 3})), ElementsAre("left", "right", "single"));

    Put("GardenArch", {5, 6.5f}, 180);
    MultipieceBlock& broken = wireAt({5, 8});
    // Part2 finds no support and is left out with a log line, but the wire is still placed with
    // the other two.
    EXPECT_THAT(SpritesOf(broken), ElementsAre("left", "right"));
    EXPECT_EQ(Logged("Part Part2 can't be placed"), 1);

    // A block has nothing left to stand for once all its parts are destroyed, so it must mark
    // itself as well.
    for (const auto& part : broken.pieceParts) part->DestroySelf(false, false, false);
    RunFrames();
    EXPECT_TRUE(broken.markedForDestruction);
}

/// Counts what it is asked to do.
struct Actor : ActiveBlock {
    int acts = 0, activations = 0, resets = 0;
    void Act(float) override { ++acts; }
    void Activate() override { ++activations; }
    void Reset() override { ++resets; }
};

const Template kActor("Actor", [](GameObject& root) { AddSolidPiece<Actor>(root, "Actor", Cells(1, 1), {}); });

TEST_F(PlacementTest, AnActingPieceActsEachStepOfARunUnlessPaused) {
    auto& actor = static_cast<Actor&>(Put(Hold(kActor, {5, 5})));
    StartPhase(GamePhase::PLAY);
    actor.SetActive(true);
    // The piece has been reset and activated once by now, but it acts only when a step runs.
    EXPECT_EQ(std::tuple(actor.acts, actor.activations, actor.resets), std::tuple(0, 1, 1));

    RunSteps(3);
    GameEventManager::SendEvent(PauseEvent(true, 1));
    RunSteps(3);
    GameEventManager::SendEvent(PauseEvent(false, 1));
    RunSteps(1);
    StartPhase(GamePhase::PLACE);
    // Three steps before the pause and one after it make 4; the paused steps add nothing.
    EXPECT_EQ(actor.acts, 4);
}

TEST_F(PlacementTest, ALevelResetRestartsActingPiecesButNotDestroyedOnes) {
    auto& actor = static_cast<Actor&>(Put(Hold(kActor, {5, 5})));
    auto& destroyed = static_cast<Actor&>(Put(Hold(kActor, {7, 5})));
    StartPhase(GamePhase::PLAY);
    destroyed.DestroySelf(false, false, false);

    GameEventManager::SendEvent(LevelResetEvent());
    // The restart takes two steps: the piece is inactive after the first and running again after
    // the second, with both counters at 2.
    RunSteps(1);
    EXPECT_FALSE(actor.Active());
    RunSteps(1);
    EXPECT_EQ(std::pair(actor.activations, actor.resets), std::pair(2, 2));
    EXPECT_FALSE(destroyed.Active() || SolidAt({7, 5}));
}

}  // namespace
}  // namespace tarnwick
