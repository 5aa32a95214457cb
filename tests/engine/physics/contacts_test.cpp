/*
 * Checks who hears of a touch, in which order and at which step. The tests place colliders by
 * hand, hang listeners on their objects, run steps and compare the strings the listeners wrote.
 * Taking a log empties it, so such an expectation covers just the steps since the previous take,
 * while a test that reads the log directly leaves it to grow. Trigger and collision callbacks
 * write different words, so a single list shows the kind of touch, its phase and the other party.
 */
#include "physics_fixture.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

// Logs callbacks in the order they arrive, as a word and the name of the other collider's object.
// Triggers write enter, stay and exit; collisions write hit, rest and leave. The points come from
// the latest collision stay, so they are empty until a touch has lasted into a stay.
struct Listener : Component {
    std::vector<std::string> heard;
    std::vector<ContactPoint> points;
    std::function<void(Collider&)> onEnter;

    // Leaves an empty log behind, so a string that turns up in a later expectation must have been
    // written after this call.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }
    void Note(const char* what, const Collider& other) { heard.push_back(what + other.SceneObject().Name()); }

    void OnTriggerEnter(Collider& other) override {
        Note("enter ", other);
        // Runs after the note, because a hook may destroy the other collider: its name has been
        // read by then, and an exit caused by the hook lands behind the enter.
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { Note("stay ", other); }
    void OnTriggerExit(Collider& other) override { Note("exit ", other); }
    void OnCollisionEnter(const Collision& collision) override { Note("hit ", collision.other); }
    void OnCollisionStay(const Collision& collision) override {
        Note("rest ", collision.other);
        points = collision.points;
    }
    void OnCollisionExit(const Collision& collision) override { Note("leave ", collision.other); }
};

Listener& Listen(Component& where) { return where.SceneObject().AddComponent<Listener>(); }

// One that may turn down hearing stays.
struct Picky : Listener {
    // One switch covers trigger stays and collision stays alike: with it off, a rock that lies in
    // a zone and on a floor logs neither.
    void Hear(bool stays) { SetHearing(ContactPhase::Stay, stays); }
};

using Contacts = PhysicsTest;

TEST_F(Contacts, TriggersReportWithoutAnyDynamicBodyInTheOrderOfMaking) {
    // Made first but put out of reach at 9, so it touches the zone later than the other trigger
    // does. That sets the order of making against the order of touching.
    auto& early = Solid("early", {9, 0});
    auto& late = Trigger("late", {0.5f, 0});
    auto& zone = Listen(Trigger("zone", {0, 0}));
    auto& other = Listen(late);
    RunSteps();
    EXPECT_THAT(zone.Take(), ElementsAre("enter late"));
    EXPECT_THAT(other.Take(), ElementsAre("enter zone"));

    // Now spans -1.3 to -0.3 and reaches into the zone, which begins at -0.5, but not as far as
    // the other trigger, which begins at 0. In both steps it is named first, although its touch is
    // the younger one.
    early.SceneObject().SetPosition(Vec2(-0.8f, 0));
    RunSteps(2);
    EXPECT_THAT(zone.Take(), ElementsAre("enter early", "stay late", "stay early", "stay late"));
    EXPECT_TRUE(late.IsTouching(*zone.GetComponent<Collider>()));

    // Its left edge comes to 0.55, a gap of 0.05 from the zone's edge at 0.5. The exit is told
    // before the stay, even though the solid that stays was made earlier.
    late.SceneObject().SetPosition(Vec2(1.05f, 0));
    RunSteps();
    EXPECT_THAT(zone.Take(), ElementsAre("exit late", "stay early"));
}

TEST_F(Contacts, ReachTheBodysObjectButNeverLinkOneBodysOwnColliders) {
    auto& root = Solid("root", {0, 0});
    GiveBody(root, BodyType::Kinematic);
    // Spans 0.3 to 1.3 in height and so overlaps the root's box, which ends at 0.5. Both belong to
    // the same body, so neither log may name the other.
    auto& sensor = AddBoxTrigger(root.SceneObject().AddChild("sensor", {0, 0.8f}), {1, 1});
    auto& atRoot = Listen(root);
    auto& atSensor = Listen(sensor);
    // Begins at a height of 1, within the sensor but clear of the root's box. The root's object
    // hears of it all the same, because it holds the body that the sensor belongs to.
    Solid("ceiling", {0, 1.5f});
    RunSteps();
    EXPECT_THAT(atSensor.heard, ElementsAre("enter ceiling"));
    EXPECT_THAT(atRoot.heard, ElementsAre("enter ceiling"));
}

// A moving body's colliders look around together; each must still be told only of what it reaches itself.
TEST_F(Contacts, EachColliderOfAMovingBodyIsToldOnlyOfWhatItReaches) {
    auto& hull = Solid("hull", {0, 0});
    GiveBody(hull, BodyType::Kinematic);
    // Hull, sensor and keel stand 3 apart, matching the rows of targets at x = 5, so one move of
    // the ship brings each part onto a target of its own.
    GameObject& ship = hull.SceneObject();
    auto& sensor = AddBoxTrigger(ship.AddChild("sensor", {0, 3}), {1, 1});
    auto& keel = ship.AddChild("keel", {0, -3}).AddComponent<BoxCollider>(Vec2{1, 1});
    auto& atShip = Listen(hull);
    auto& atSensor = Listen(sensor);
    auto& atKeel = Listen(keel);
    Trigger("mist", {5, 0});  // only the hull reaches it
    Solid("post", {5, 3});    // only the sensor
    Solid("reef", {5, -3});   // only the keel, and two solids make no trigger touch
    Trigger("buoy", {5, -3});
    RunSteps();
    // The first step is run with the ship still 5 away, so the touches below come from its move
    // and not from the colliders being made.
    EXPECT_THAT(atShip.Take(), ElementsAre());

    ship.SetPosition({5, 0});
    RunSteps();
    EXPECT_THAT(atSensor.Take(), ElementsAre("enter post"));
    EXPECT_THAT(atKeel.Take(), ElementsAre("enter buoy"));
    // The body's object hears for all three parts, in the order the targets were made. The reef is
    // missing because it and the keel are both solid and neither has a dynamic body.
    EXPECT_THAT(atShip.Take(), ElementsAre("enter mist", "enter post", "enter buoy"));

    ship.SetPosition({5, 3});  // the hull onto the post, the keel into the mist, the sensor into the open
    RunSteps();
    EXPECT_THAT(atSensor.Take(), ElementsAre("exit post"));
    // Exits come before enters within a step.
    EXPECT_THAT(atKeel.Take(), ElementsAre("exit buoy", "enter mist"));
    // The mist is left by the hull and entered by the keel in the same step. Touches are kept for
    // pairs of colliders, so the ship hears both an exit and an enter instead of one stay. The
    // hull now lies on the post, but as two solids they report nothing.
    EXPECT_THAT(atShip.Take(), ElementsAre("exit mist", "exit post", "exit buoy", "enter mist"));
}

TEST_F(Contacts, AListenerAddedWhereNothingHeardATouchHearsItsNextStep) {
    auto& zone = Trigger("zone", {-20, 0});
    Solid("rock", {-20, 0});
    // Starts 0.1 above the floor's top at 0 and lands well within the 20 steps below.
    auto& body = GiveBody(Solid("crate", {0, 0.6f}));
    auto& floor = Solid("floor", {0, -0.5f}, {10, 1});
    RunSteps(20);  // both touches are reported to objects whose components have all turned them down

    auto& atZone = Listen(zone);
    auto& atFloor = Listen(floor);
    RunSteps();
    // A stay and no enter: the touch began long before, and a late listener is not told of its
    // beginning afterwards.
    EXPECT_THAT(atZone.Take(), ElementsAre("stay rock"));
    EXPECT_THAT(atFloor.Take(), ElementsAre("rest crate"));
    auto& atCrate = Listen(body);
    RunSteps();
    EXPECT_THAT(atCrate.Take(), ElementsAre("rest floor"));
}

TEST_F(Contacts, AListenerOffStaysStillHearsEntersAndExitsAndHearsStaysAgainOnceBackOn) {
    // Spans 0.5 to 1.5 in height. The rock reaches up to 1.1 at first and to 1 once it lies on the
    // floor, so it is in the zone throughout the fall and the zone's touch never breaks.
    auto& zone = Trigger("zone", {0, 1});
    auto& rock = GiveBody(Solid("rock", {0, 0.6f}));
    Solid("floor", {0, -0.5f}, {10, 1});
    auto& atZone = zone.SceneObject().AddComponent<Picky>();
    auto& atRock = rock.SceneObject().AddComponent<Picky>();
    atZone.Hear(false);
    atRock.Hear(false);
    RunSteps(20);
    // Twenty steps leave one line for each touch, as the stays between are turned down.
    EXPECT_THAT(atZone.Take(), ElementsAre("enter rock"));
    EXPECT_THAT(atRock.Take(), ElementsAre("enter zone", "hit floor"));

    atZone.Hear(true);
    atRock.Hear(true);
    RunSteps();
    EXPECT_THAT(atZone.Take(), ElementsAre("stay rock"));
    // Both stays fall into the same step; which kind comes first is left open here.
    EXPECT_THAT(atRock.Take(), testing::UnorderedElementsAre("stay zone", "rest floor"));

    atZone.Hear(false);
    // Stays are off again when the rock goes, so this shows that the exit does not depend on them.
    rock.SceneObject().SetPosition(Vec2(5, 0.6f));
    RunSteps();
    EXPECT_THAT(atZone.Take(), ElementsAre("exit rock"));
}

// A touch that stays where nobody hears it is not asked again until something may hear: each way of coming to hear,
// on either side or on the body's object above a collider, must still be told at the next step.
TEST_F(Contacts, AStayNobodyHeardReachesWhoeverComesToHearIt) {
    GameObject& cart = ObjectAt("cart", {0, 0});
    cart.AddComponent<Rigidbody>(BodyType::Kinematic);
    // The collider sits on a child while the body sits on the cart, so there are two objects that
    // may hear its touches: the bin itself and the cart above it.
    auto& bin = cart.AddChild("bin").AddComponent<BoxCollider>(Vec2{1, 1});
    auto& atBin = bin.SceneObject().AddComponent<Picky>();
    atBin.Hear(false);
    auto& zone = Trigger("zone", {0, 0});
    GameObject& wagon = ObjectAt("wagon", {20, 0});
    wagon.AddComponent<Rigidbody>(BodyType::Kinematic);
    // Listens from the start but has no collider of its own, so it has nothing to hear until the
    // bin is moved under it near the end.
    auto& atWagon = wagon.AddComponent<Listener>();
    GameObject& pallet = ObjectAt("pallet", {40, 0.6f});
    pallet.AddComponent<Rigidbody>();
    // The same split for a dynamic body: the collider is on the child, and a listener on the
    // pallet has to hear through the body.
    pallet.AddChild("crate").AddComponent<BoxCollider>(Vec2{1, 1});
    auto& floor = Solid("floor", {40, -0.5f}, {10, 1});
    RunSteps(100);  // the crate settles, and every stay has gone unheard for many steps
    EXPECT_THAT(atBin.Take(), ElementsAre("enter zone"));

    const auto quietAgain = [&] { RunSteps(3); };
    // Adds a listener, lets it hear a single step and removes it again. The log is taken before
    // the listener is destroyed, and the quiet steps afterwards let the touch go back to being
    // unheard, so that the next call starts from the same state.
    const auto hearOnce = [&](GameObject& where) {
        auto& listener = where.AddComponent<Listener>();
        RunSteps();
        const auto heard = listener.Take();
        DestroyImmediate(&listener);
        quietAgain();
        return heard;
    };
    // The four calls cover both sides of a trigger touch and both sides of a collision; on the
    // second side of each it is the body's object, above the collider, that comes to hear.
    EXPECT_THAT(hearOnce(zone.SceneObject()), ElementsAre("stay bin"));
    EXPECT_THAT(hearOnce(cart), ElementsAre("stay zone"));
    EXPECT_THAT(hearOnce(floor.SceneObject()), ElementsAre("rest crate"));
    EXPECT_THAT(hearOnce(pallet), ElementsAre("rest floor"));

    atBin.Hear(true);
    RunSteps();
    EXPECT_THAT(atBin.Take(), ElementsAre("stay zone"));
    atBin.Hear(false);
    quietAgain();
    // Clears the log so that the empty one expected at the end speaks for the step after the move
    // alone.
    atBin.Take();

    // Under another body the bin has another party, which heard all along.
    bin.SceneObject().SetParent(&wagon);
    RunSteps();
    // Told as a stay and not as an enter, so the touch outlives the change of body. The bin's own
    // listener keeps silent because its stays are still off.
    EXPECT_THAT(atWagon.Take(), ElementsAre("stay zone"));
    EXPECT_THAT(atBin.Take(), ElementsAre());
}

TEST_F(Contacts, ReachAListenerThatMovedUpOrSitsBehindManyOtherComponents) {
    // Overrides no callback; it just takes up room among an object's components.
    struct Quiet : Component {};
    auto& zone = Trigger("zone", {0, 0});
    auto& crowded = Trigger("crowded", {5, 0});
    Solid("rock", {0, 0});
    Solid("stone", {5, 0});
    // Added before the listener, so that destroying it later changes the listener's place.
    auto& gone = zone.SceneObject().AddComponent<Quiet>();
    auto& atZone = Listen(zone);
    // Puts 70 components ahead of the listener, so it must be found however far back it sits.
    for (int i = 0; i < 70; ++i) crowded.SceneObject().AddComponent<Quiet>();
    auto& atCrowded = Listen(crowded);
    RunSteps();
    EXPECT_THAT(atZone.Take(), ElementsAre("enter rock"));
    EXPECT_THAT(atCrowded.Take(), ElementsAre("enter stone"));

    DestroyImmediate(&gone);  // the listener takes its place among the zone's components
    RunSteps();
    EXPECT_THAT(atZone.Take(), ElementsAre("stay rock"));
    EXPECT_THAT(atCrowded.Take(), ElementsAre("stay stone"));
}

TEST_F(Contacts, ReachAListenerThatAnotherAddedWhileHearingThem) {
    auto& zone = Trigger("zone", {0, 0});
    auto& first = Listen(zone);
    Listener* added = nullptr;
    first.onEnter = [&](Collider&) {
        // The new listener is added in the middle of the very report it is then expected to have
        // heard, so listeners added during a callback are reached by that same callback.
        if (!added) added = &Listen(zone);
    };
    Solid("rock", {0, 0});
    RunSteps();
    ASSERT_NE(added, nullptr);
    EXPECT_THAT(added->Take(), ElementsAre("enter rock"));
}

TEST_F(Contacts, ComeAfterFixedUpdateAndBeforeWaitingRoutines) {
    // Writes the step's other two moments into the same log as the contacts, so that one list
    // shows the order of all three.
    struct Ordered : Listener {
        void FixedUpdate() override { heard.emplace_back("fixed"); }
        Routine Await() {
            co_await NextStep();
            heard.emplace_back("routine");
        }
    };
    Solid("rock", {0, 0});
    auto& zone = Trigger("zone", {0, 0}).SceneObject().AddComponent<Ordered>();
    // Started before the step, so the routine is already waiting when the step begins and resumes
    // within it, after the contacts.
    zone.StartRoutine(zone.Await());
    RunSteps();
    EXPECT_THAT(zone.heard, ElementsAre("fixed", "enter rock", "routine"));
}

TEST_F(Contacts, EndWhenAColliderIsSwitchedOffOrDestroyedButNotByIdleWrites) {
    auto& zone = Listen(Trigger("zone", {0, 0}));
    auto& rock = Solid("rock", {0, 0});
    RunSteps();
    zone.Take();

    // The first two writes set what already holds, and the third changes the size but keeps the
    // overlap. None of them may end the touch and begin it anew, which would show as an exit and
    // an enter.
    rock.SetEnabled(true);
    rock.SetTrigger(false);
    rock.SetSize({1.1f, 1});
    RunSteps();
    EXPECT_THAT(zone.Take(), ElementsAre("stay rock"));

    rock.SetEnabled(false);
    RunSteps();
    rock.SetEnabled(true);
    RunSteps();
    // Does not take effect at once: the log has one more stay before the exit. The steps left over
    // after that must add nothing.
    Destroy(rock.SceneObject());
    RunSteps(3);
    EXPECT_THAT(zone.Take(), ElementsAre("exit rock", "enter rock", "stay rock", "exit rock"));
}

TEST_F(Contacts, ListenersMayDestroyAndCreateWhileReportsGoOut) {
    auto& zone = Listen(Trigger("zone", {0, 0}));
    auto& first = Solid("first", {0, 0});
    auto& second = Solid("second", {0, 0});
    GiveBody(first, BodyType::Kinematic);
    zone.onEnter = [&](Collider& other) {
        // Needed because the hook runs again for the third solid, when the first two are gone and
        // their references must not be used.
        if (other.SceneObject().Name() != "first") return;
        // Destroyed while its own enter is still due in this step. The log below never names it,
        // so a report is dropped when its collider has gone.
        DestroyImmediate(second.SceneObject());
        DestroyImmediate(first.SceneObject());
        Solid("third", {0, 0});
        // The zone and the third solid. Queries made inside a callback already see what was
        // destroyed and created there.
        EXPECT_EQ(Physics::OverlapPoint({0, 0}).size(), 2u);
    };
    RunSteps(2);
    EXPECT_THAT(zone.heard, ElementsAre("enter first", "exit first", "enter third"));
}

TEST_F(Contacts, ARestingBodyGoesOnReportingWithPointsAndNormals) {
    auto& floor = Listen(Solid("floor", {0, -0.5f}, {10, 1}));
    auto& body = GiveBody(Solid("crate", {0, 0.6f}));
    auto& crate = Listen(body);
    RunSteps(200);
    // Long after coming to rest the crate must go on hearing, so the step that follows is looked
    // at by itself.
    EXPECT_EQ(crate.Take().front(), "hit floor");
    RunSteps();
    EXPECT_THAT(crate.Take(), ElementsAre("rest floor"));
    // A box lying flat touches at two points, and their height is that of the floor's top: -0.5 +
    // 0.5 = 0.
    ASSERT_EQ(crate.points.size(), 2u);
    EXPECT_NEAR(crate.points[0].point.y, 0, 0.02f);
    EXPECT_THAT(crate.points[0].normal, IsNear(Vec2(0, 1)));
    // The two sides are given opposite normals, each pointing towards the listener's own collider:
    // up for the crate, down for the floor.
    EXPECT_THAT(floor.points.at(0).normal, IsNear(Vec2(0, -1)));

    body.AddImpulse({0, 8});
    RunSteps(3);
    EXPECT_EQ(crate.heard.back(), "leave floor");
}

TEST_F(Contacts, LayersAndIgnoredPairsPartSolidsAndTriggersThatAlreadyTouch) {
    // Three ways to forbid a pair. The last moves the crate to layer 30, which is kept from layer
    // 17 for the whole test; the second changes layer 31 itself, so the loop has to allow it again
    // each round.
    const std::function<void(Collider&, Collider&)> ways[] = {
        [](Collider& one, Collider& other) { Physics::IgnoreCollision(one, other); },
        [](Collider&, Collider&) { Physics::SetLayersMeet(31, 17, false); },
        [](Collider& one, Collider&) { one.SceneObject().SetLayer(30); },
    };
    Physics::SetLayersMeet(30, 17, false);
    float x = 0;
    for (const auto& part : ways) {
        // Each round builds its scene 20 further on, out of reach of what earlier rounds left
        // behind.
        x += 20;
        Physics::SetLayersMeet(31, 17, true);
        auto& crate = Solid("crate", {x, 0.5f});
        auto& floor = Solid("floor", {x, -0.5f});
        // Reaches 50 up and down, so the crate is still inside it after falling past the floor. A
        // touch that has ended was therefore ended by the ban and not by the fall.
        auto& zone = Trigger("zone", {x, 0}, {1, 100});
        crate.SceneObject().SetLayer(31);
        floor.SceneObject().SetLayer(17);
        zone.SceneObject().SetLayer(17);
        GiveBody(crate);
        RunSteps(20);
        EXPECT_TRUE(crate.IsTouching(floor) && crate.IsTouching(zone));

        part(crate, floor);
        part(crate, zone);
        // Switching the collider off and on must not bring the forbidden touches back.
        crate.SetEnabled(false);
        crate.SetEnabled(true);
        RunSteps(30);
        EXPECT_FALSE(crate.IsTouching(zone)) << x;
        // The crate rested at 0.5 and is now below the floor's centre, which it can reach just by
        // falling through.
        EXPECT_LT(crate.SceneObject().Position().y, -0.5f) << x;
    }
}

TEST_F(Contacts, ARestingOverlapEndsAndReturnsWithTheIgnoredPair) {
    auto& zone = Trigger("zone", {0, 0});
    auto& rock = Solid("rock", {0, 0});
    auto& listener = Listen(zone);
    // Neither collider moves, so the ban alone drives the touch. The first round lifts a ban that
    // was never set and must behave like an ordinary enter.
    for (const bool ignore : {false, true, false}) {
        Physics::IgnoreCollision(rock, zone, ignore);
        RunSteps();
    }
    EXPECT_THAT(listener.heard, ElementsAre("enter rock", "exit rock", "enter rock"));
}

// A lid or a flap moves against its body, so its outline changes in the body's space at every step.
TEST_F(Contacts, APartMovingAgainstItsBodyIsMetWhereverItGoesAndCarriesWhatRestsOnIt) {
    auto& base = GiveBody(Solid("base", {0, -5}), BodyType::Kinematic);
    // Stands at (-8, 0) in the world. Sixteen moves of 0.5 bring it to x = 0, beneath the place
    // where the crate is dropped.
    GameObject& lid = base.SceneObject().AddChild("lid", {-8, 5});
    auto& lidCollider = lid.AddComponent<BoxCollider>(Vec2{2, 0.5f});
    // The body has long come to rest when the lid goes far from where it was first put.
    RunSteps(50);
    for (int i = 0; i < 16; ++i) {
        lid.SetLocalPosition(lid.LocalPosition() + Vec3(0.5f, 0, 0));
        RunSteps();
    }
    auto& crate = GiveBody(Solid("crate", {0, 0.8f}));
    auto& heard = Listen(crate);
    RunSteps(50);
    // The lid is 0.5 high, so its top is at 0.25 and a crate of height 1 rests with its centre at
    // 0.75.
    EXPECT_NEAR(crate.SceneObject().Position().y, 0.75f, 0.02f);

    // Makes 25 small changes with a step after each, then gives the crate 25 steps to settle
    // before its height is read.
    const auto rises = [&](const std::function<void(int)>& move, float to) {
        for (int i = 0; i < 25; ++i) {
            move(i);
            RunSteps();
        }
        RunSteps(25);
        EXPECT_NEAR(crate.SceneObject().Position().y, to, 0.02f);
    };
    rises(
        [&](int i) {
            // 25 times 0.02 lifts the lid by 0.5, from 0.75 to 1.25 for the crate. The angle flips
            // between 1 and 0 degrees, so the outline also turns within the body's space.
            lid.SetLocalPosition(lid.LocalPosition() + Vec3(0, 0.02f, 0));
            lid.SetLocalRotation(i % 2 ? 0 : 1);
        },
        1.25f);
    // The height grows by 25 times 0.04 = 1, half of it upwards, so the crate rises by another
    // 0.5.
    rises([&](int) { lidCollider.SetSize(lidCollider.Size() + Vec2(0, 0.04f)); }, 1.75f);
    const std::vector<std::string> all = heard.Take();
    // A single hit and no leave: through all the moving, turning and growing the touch must count
    // as the same one.
    EXPECT_EQ(std::count(all.begin(), all.end(), "hit lid"), 1);
    EXPECT_EQ(std::count(all.begin(), all.end(), "leave lid"), 0);
    EXPECT_EQ(all.back(), "rest lid");
}

// Triggers that span much of a level are kept apart from the rest, which must not show.
TEST_F(Contacts, ATriggerThatGrowsVastAndShrinksAgainKeepsItsTouchesAndIsStillFound) {
    auto& zone = Trigger("zone", {0, 0});
    auto& listener = Listen(zone);
    Solid("rock", {0, 0});
    Trigger("mark", {3, 0});
    auto& walker = Solid("walker", {40, 0});
    GiveBody(walker, BodyType::Kinematic);
    RunSteps();
    EXPECT_THAT(listener.Take(), ElementsAre("enter rock"));

    // Now spans -30 to 30, which takes in the mark at 3 but not the walker at 40. The rock's touch
    // goes on as a stay.
    zone.SetSize({60, 60});
    RunSteps();
    EXPECT_THAT(listener.Take(), ElementsAre("stay rock", "enter mark"));
    EXPECT_EQ(Physics::OverlapPoint({25, 25}, {.triggers = true}).size(), 1u);
    // The zone is not on layer 3, so a filter has to hold for vast triggers too.
    EXPECT_TRUE(Physics::OverlapPoint({25, 25}, {.layers = MaskOf(3), .triggers = true}).empty());
    EXPECT_TRUE(Physics::Raycast({-40, 20}, {1, 0}, 100, {.triggers = true}));

    walker.SceneObject().SetPosition(Vec2(29, 0));  // a mover finds it
    RunSteps();
    EXPECT_THAT(listener.Take(), ElementsAre("stay rock", "stay mark", "enter walker"));

    // Spans -1 to 1 again: the mark begins at 2.5 and falls out, while the rock stays.
    zone.SetSize({2, 2});
    RunSteps();
    EXPECT_THAT(listener.Take(), ElementsAre("exit mark", "exit walker", "stay rock"));
    EXPECT_TRUE(Physics::OverlapPoint({25, 25}, {.triggers = true}).empty());

    zone.SetSize({80, 80});
    RunSteps();
    // No step follows before the log is taken, so the three exits go out from within this call.
    zone.SetEnabled(false);
    EXPECT_THAT(listener.Take(),
                ElementsAre("stay rock", "enter mark", "enter walker", "exit rock", "exit mark", "exit walker"));
    EXPECT_TRUE(Physics::OverlapPoint({25, 25}, {.triggers = true}).empty());
}

}  // namespace
}  // namespace tarnwick
