/*
 * Checks casts and overlap queries, first against small scenes whose answers can be worked out by
 * hand, then against a second way of getting the answer: the shape test of Box2D for figures, and
 * plain rectangle comparisons for a crowd of boxes. Most queries are made without running a step,
 * so they must see writes at once. The random tests use fixed seeds and print the case, distance
 * or round, so a failure can be met again.
 */
#include <cmath>
#include <random>

#include "engine/physics/figure.h"
#include "physics_fixture.h"

namespace tarnwick {
namespace {

using Queries = PhysicsTest;
using testing::ElementsAre;
using testing::IsEmpty;

// Puts a space behind each name, the last one too, which is why the expected strings end in one.
std::string Names(const std::vector<CastHit>& hits) {
    std::string names;
    for (const CastHit& hit : hits) names += hit.collider->SceneObject().Name() + " ";
    return names;
}

TEST_F(Queries, CastsComeNearestFirstAndHeedTheirFilter) {
    // Made roughly from far to near, so an answer in the order of making would fail.
    Solid("far", {9, 0}).SceneObject().SetLayer(20);
    Trigger("zone", {6, 0});
    Solid("near", {3, 0});
    Solid("around", {0, 0});
    // Begins at a height of 0.5, beside the path of the ray and of the small box, so it must never
    // be named.
    Solid("aside", {5, 1});

    const struct {
        QueryFilter filter;
        float length;
        const char* names;
    } cases[] = {
        {{}, INFINITY, "around near zone far "},
        {{}, 4, "around near "},
        {{}, 0, "around "},
        {{.triggers = false}, 20, "around near far "},
        {{.startInside = false}, 20, "near zone far "},
        {{.layers = MaskOf(20)}, 20, "far "},
    };
    for (const auto& [filter, length, names] : cases) {
        EXPECT_EQ(Names(Physics::RaycastAll({0, 0}, {7, 0}, length, filter)), names);
        EXPECT_EQ(Names(Physics::BoxCastAll({{0, 0}, {0.25f, 0.25f}}, {7, 0}, length, filter)), names);
    }
    EXPECT_EQ(Physics::Raycast({0, 0}, {1, 0}).distance, 0);
}

TEST_F(Queries, HitsSayWhereAndFromWhichSide) {
    Solid("wall", {5, 0}, {1, 10});
    // The wall's near face is at 4.5. The distance is in world units although the direction is 2
    // long, and the fraction is taken of the length: 4.5 / 9 = 0.5.
    const CastHit ray = Physics::Raycast({0, 1}, {2, 0}, 9);
    EXPECT_FLOAT_EQ(ray.distance, 4.5f);
    EXPECT_FLOAT_EQ(ray.fraction, 0.5f);
    EXPECT_THAT(ray.point, IsNear(Vec2(4.5f, 1)));
    EXPECT_THAT(ray.normal, IsNear(Vec2(-1, 0)));

    const CastHit box = Physics::BoxCast({{0, 1}, {2, 2}, 45}, {1, 0}, 1000);
    // A box of side 2 turned by 45 degrees leads with a corner, half a diagonal or about 1.41
    // ahead of its centre, so the centre stops near 3.09 while the point lies on the wall.
    EXPECT_THAT(box.centroid, IsNear(Vec2(4.5f - std::sqrt(2.0f), 1)));
    EXPECT_THAT(box.point, IsNear(Vec2(4.5f, 1)));
    EXPECT_THAT(box.normal, IsNear(Vec2(-1, 0)));
}

TEST_F(Queries, SeeEveryWriteWithoutAStep) {
    GameObject& parent = ObjectAt("parent", {0, 0});
    parent.AddComponent<Rigidbody>(BodyType::Kinematic);
    // The child stands at 2 and its box is offset by 1, so the box is centred on (3, 0).
    auto& box = parent.AddChild("child", {2, 0}).AddComponent<BoxCollider>(Vec2(1, 1), Vec2(1, 0));
    const auto isAt = [&](Vec2 point) { return !Physics::OverlapPoint(point).empty(); };
    EXPECT_TRUE(isAt({3, 0}));

    parent.SetPosition(Vec2(0, 10));
    EXPECT_TRUE(isAt({3, 10}) && !isAt({3, 0}));
    parent.SetLocalScale(Vec2(-2, 1));
    // Mirrored and doubled: the centre goes from 3 to -6 and the width to 2, so the box spans -7
    // to -5.
    EXPECT_TRUE(isAt({-6.9f, 10}) && !isAt({-7.1f, 10}));
    parent.SetRotation(90);
    // The quarter turn takes (-6, 0) to (0, -6) from the parent at height 10. The box is centred
    // on (0, 4), 1 wide and 2 high, so a ray from the origin meets it at 3.
    EXPECT_TRUE(isAt({0.4f, 3.1f}) && !isAt({0.6f, 3.1f}));
    EXPECT_NEAR(Physics::Raycast({0, 0}, {0, 1}).distance, 3, 1e-4f);

    box.SetEnabled(false);
    EXPECT_FALSE(isAt({0, 4}));
    // The bounds are still answered, and up to date, while the collider is off and not to be found
    // by queries.
    EXPECT_EQ(box.Bounds(), Rect::FromCenter({0, 4}, {1, 2}));
}

TEST_F(Queries, ConcaveAndRoundOutlinesAreTrueToTheirShape) {
    auto& cup = ObjectAt("cup", {0, 0})
                    .AddComponent<PolygonCollider>(std::vector<Vec2>{
                        {0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}, {1.5f, 0}, {0, 0}});
    // Falls into the notch and lands on its floor at 1. A filled-in outline would stop the ray at
    // the rim, 2 below the start.
    EXPECT_NEAR(Physics::Raycast({1.5f, 5}, {0, -1}).distance, 4, 1e-4f);
    EXPECT_TRUE(cup.ContainsPoint({0.5f, 2.5f}) && cup.ContainsPoint({2.5f, 2.5f}) && cup.ContainsPoint({1.6f, 0.1f}));
    // The notch's walls are 0.5 to either side of the centre, between the two radii tried.
    EXPECT_THAT(Physics::OverlapCircle({1.5f, 2}, 0.45f), IsEmpty());
    EXPECT_THAT(Physics::OverlapCircle({1.5f, 2}, 0.55f), ElementsAre(&cup));

    auto& pill = Solid("pill", {10, 0}, {2, 4});
    pill.SetCornerRadius(1);
    EXPECT_TRUE(pill.ContainsPoint({10.95f, 0}) && pill.ContainsPoint({10, -1.95f}));
    // Within the 2 by 4 box but outside its rounded corner: (10.8, 1.8) is about 1.13 from the
    // corner's centre at (10, 1), more than the radius of 1.
    EXPECT_FALSE(pill.ContainsPoint({10.8f, 1.8f}));
    EXPECT_EQ(pill.Bounds(), Rect::FromCenter({10, 0}, {2, 4}));
}

TEST_F(Queries, BoxesOverlapWithinTheirSkinsAndAColliderCanAskWhileOff) {
    // Leaves a gap of 0.015 to the unit box at the origin, which the skins bridge; the gap of 0.05
    // on the other side they do not.
    auto& close = Solid("close", {1.015f, 0});
    Solid("clear", {-1.05f, 0});
    auto& probe = Trigger("probe", {0, 0});
    EXPECT_THAT(Physics::OverlapBox({{0, 0}, {1, 1}}), ElementsAre(&close, &probe));
    // A collider does not find itself, unlike the free box above that lies in the same place.
    EXPECT_THAT(Physics::OverlapCollider(probe), ElementsAre(&close));
    probe.SetEnabled(false);
    EXPECT_THAT(Physics::OverlapCollider(probe), ElementsAre(&close));
}

// Overlaps may settle an easy case early, but must always give the exact test's answer.
TEST_F(Queries, AFigureOverlapsAnotherExactlyWhereTheirShapesDo) {
    const std::vector<ConvexShape> outlines[] = {
        {{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}}},
        {{{{-2, -0.1f}, {2, -0.1f}, {2, 0.1f}, {-2, 0.1f}}}},
        {{{{0, 0}}, 0.4f}},
        {{{{-1, 0}, {1, 0.3f}}}},
        {{{{0, 0}, {1, 0}, {1, 0.3f}, {0, 0.3f}}}, {{{0, 0.3f}, {0.3f, 0.3f}, {0.3f, 1}, {0, 1}}}},
        {{{{0, -0.6f}, {0.6f, 0.6f}, {-0.6f, 0.6f}}}},
    };
    std::mt19937 random(11);
    std::uniform_real_distribution<float> offset(-2, 2), turn(0, 2 * b2_pi);
    int overlapping = 0, cases = 0;
    for (const auto& oneOutline : outlines) {
        for (const auto& otherOutline : outlines) {
            Figure one(oneOutline), other(otherOutline);
            for (int i = 0; i < 300; ++i, ++cases) {
                one.frame.Set({offset(random) / 4, 0}, i % 3 ? 0 : turn(random));
                // A third lie exactly side by side, where only the skins meet.
                other.frame.Set(i % 3 == 1 ? b2Vec2(1 + 2 * kSkin, 0) : b2Vec2(offset(random), offset(random)),
                                i % 3 ? 0 : turn(random));
                // The answer to compare with: two figures overlap if any shape of one overlaps any
                // shape of the other, tried pair by pair.
                bool exact = false;
                for (int a = 0; a < one.ShapeCount(); ++a) {
                    for (int b = 0; b < other.ShapeCount(); ++b) {
                        exact = exact || b2TestOverlap(&one.Shape(a), 0, &other.Shape(b), 0, one.frame, other.frame);
                    }
                }
                overlapping += exact;
                ASSERT_EQ(one.Overlaps(other), exact) << cases;
            }
        }
    }
    // Guards the random placing: if nearly all cases gave the same answer, agreement would show
    // little.
    EXPECT_GT(overlapping, cases / 5);
    EXPECT_LT(overlapping, cases * 4 / 5);

    // Where two shapes part, found by halving on the exact test, and a few floats either side of it: boxes side by
    // side and corner to corner, discs beside boxes and discs.
    const auto exactly = [](const Figure& one, const Figure& other) {
        return b2TestOverlap(&one.Shape(0), 0, &other.Shape(0), 0, one.frame, other.frame);
    };
    for (const auto* oneOutline : {&outlines[0], &outlines[2]}) {
        for (const auto* otherOutline : {&outlines[0], &outlines[1], &outlines[2]}) {
            // Each direction has length 1, so the distance tried is the distance between the two
            // origins.
            for (const b2Vec2 way : {b2Vec2(1, 0), b2Vec2(0, -1), b2Vec2(0.6f, 0.8f), b2Vec2(-0.8f, 0.6f)}) {
                Figure one(*oneOutline), other(*otherOutline);
                one.frame.Set({0.25f, -0.5f}, 0);
                // Near always overlaps and far is always apart, starting from the same place and 5
                // units away. Sixty halvings use up the precision of a float, leaving the two as
                // neighbours.
                float near = 0, far = 5;
                for (int i = 0; i < 60; ++i) {
                    const float middle = (near + far) / 2;
                    other.frame.Set(one.frame.p + middle * way, 0);
                    (exactly(one, other) ? near : far) = middle;
                }
                float distance = near;
                // Goes back 40 floats, so that the walk begins on the overlapping side.
                for (int i = 0; i < 40; ++i) distance = std::nextafter(distance, 0.0f);
                for (int i = 0; i < 80; ++i, distance = std::nextafter(distance, far)) {
                    other.frame.Set(one.frame.p + distance * way, 0);
                    ASSERT_EQ(one.Overlaps(other), exactly(one, other)) << distance;
                }
            }
        }
    }
}

// Colliders are kept in cells; wherever they lie and go, however long or far, a query and a step find just what they
// reach. Edges fall on quarters and the searches' edges and rays between them, so each pair is clearly apart or across.
TEST_F(Queries, CollidersAreFoundWhereverTheyLieAndGo) {
    std::mt19937 random(7);
    const auto pick = [&](int count) { return static_cast<int>(random() % count); };
    const auto somewhere = [&] { return Vec2(pick(200), pick(200)) * 0.5f - 50.0f; };
    // Up to those that span many cells, or too many to be kept in cells at all.
    const Vec2 sizes[] = {{0.5f, 0.5f}, {1.5f, 2.5f}, {4.5f, 0.5f}, {9.5f, 9.5f}, {0.5f, 150.5f}};
    std::vector<BoxCollider*> colliders;
    // Every third is a solid: solids meet triggers, and not one another without a body.
    for (int i = 0; i < 60; ++i) {
        const std::string name = "c" + std::to_string(i);
        // The size is always passed, since default arguments are lost when a function is picked
        // this way.
        colliders.push_back(&(i % 3 ? Trigger : Solid)(name, somewhere(), sizes[pick(5)]));
    }
    const auto rectOf = [](const BoxCollider& collider) {
        return Rect::FromCenter(collider.SceneObject().Position2D(), collider.Size());
    };
    // Goes through the colliders in the order of making, the order in which overlap queries are
    // expected to answer.
    const auto reaching = [&](const auto& reaches) {
        std::vector<Ref<Collider>> found;
        for (BoxCollider* collider : colliders) {
            if (collider->IsEnabled() && reaches(rectOf(*collider))) found.emplace_back(collider);
        }
        return found;
    };

    for (int round = 0; round < 30; ++round) {
        for (int i = 0; i < 12; ++i) {
            BoxCollider& collider = *colliders[pick(60)];
            GameObject& object = collider.SceneObject();
            switch (pick(5)) {
                case 0: object.SetPosition(object.Position2D() + Vec2(pick(5) - 2, pick(5) - 2) * 0.5f); break;
                case 1: object.SetPosition(somewhere()); break;
                // So far out that floats are 1/128 apart, which still holds quarters exactly.
                case 2: object.SetPosition(somewhere() + Vec2(1e5f, -1e5f)); break;
                case 3: collider.SetSize(sizes[pick(5)]); break;
                default: collider.SetEnabled(!collider.IsEnabled());
            }
        }
        for (int i = 0; i < 5; ++i) {
            // The extra eighth puts the search's edges between the quarters. Either side may be 0,
            // which searches a line or a point.
            const Rect area = Rect::FromCenter(somewhere() + 0.125f, Vec2(pick(20), pick(20)) * 0.5f);
            EXPECT_EQ(Physics::OverlapBox({area.Center(), area.Size()}),
                      reaching([&](const Rect& rect) { return rect.Overlaps(area); }))
                << "round " << round;
        }
        const float height = somewhere().y + 0.125f;
        std::vector<Ref<Collider>> crossed;
        for (const CastHit& hit : Physics::RaycastAll({-5000, height}, {1, 0}, 10000)) crossed.push_back(hit.collider);
        // Hits come by distance, the expected list by making. Shorter names go first, so c9 comes
        // before c10 and the numbers are in order.
        std::sort(crossed.begin(), crossed.end(), [](const auto& a, const auto& b) {
            return a->SceneObject().Name().size() != b->SceneObject().Name().size()
                       ? a->SceneObject().Name().size() < b->SceneObject().Name().size()
                       : a->SceneObject().Name() < b->SceneObject().Name();
        });
        EXPECT_EQ(crossed, reaching([&](const Rect& rect) {
                      // The ray runs from -5000 to 5000, which leaves out the colliders sent far
                      // away.
                      return rect.min.y < height && height < rect.max.y && rect.max.x > -5000 && rect.min.x < 5000;
                  }))
            << "round " << round;

        RunSteps();
        for (BoxCollider* one : colliders) {
            for (BoxCollider* other : colliders) {
                // Each pair is asked both ways round, so touching must be mutual. Two solids count
                // as apart even where they overlap.
                const bool overlap = one != other && one->IsEnabled() && other->IsEnabled() &&
                                     (one->IsTrigger() || other->IsTrigger()) && rectOf(*one).Overlaps(rectOf(*other));
                ASSERT_EQ(one->IsTouching(*other), overlap)
                    << one->SceneObject().Name() << " and " << other->SceneObject().Name() << ", round " << round;
            }
        }
    }
}

}  // namespace
}  // namespace tarnwick
