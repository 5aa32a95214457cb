/*
 * Keeps a Box2D world in line with the game objects and carries each physics step through it.
 * Changes wait: the Invalidate methods put bodies and colliders on stale lists, which Sync works
 * off later, bodies before colliders. Solid colliders get Box2D fixtures and triggers get none,
 * but both are filed by their bounds, in a grid or, when vast, in a plain list. A step syncs,
 * solves, reads the contacts, writes the motion back to the objects, syncs again and then reports
 * touches. Fixtures hold the address of their collider's proxy, so they must be gone before the
 * proxy is.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/core/collections.h"
#include "engine/physics/rigidbody.h"

namespace tarnwick {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Made by the first Get and again by the first one after a Reset, with all layers meeting once
// more.
std::unique_ptr<PhysicsWorld> instance;

/// A number that is safe to hand to Box2D.
float Limited(float value, float low = -kWorldLimit) { return std::isnan(value) ? 0 : Clamp(value, low, kWorldLimit); }

b2Vec2 Limited(Vec2 value) { return {Limited(value.x), Limited(value.y)}; }

void MoveTo(b2Body& body, const GameObject& object) {
    body.SetTransform(Limited(object.Position2D()), object.Rotation() * kDegToRad);
}

/// Rounding makes the way from a collider to its body differ a little wherever the two move together.
bool NearlyEqual(const Affine& a, const Affine& b) {
    // Adds up how far both axes and the origin differ, leaving out depth, so a change in turn,
    // scale or place can each exceed the limit alone.
    return Distance(a.xAxis, b.xAxis) + Distance(a.yAxis, b.yAxis) + Distance(XY(a.origin), XY(b.origin)) < 1e-4f;
}

// A root has depth 0, its child 1. ApplyMotion orders its moves by this.
int Depth(const GameObject& object) { return object.Parent() ? 1 + Depth(*object.Parent()) : 0; }

/// Box2D derives mass from area, and forgets a given one whenever a fixture comes or goes.
void ApplyMass(b2Body& body, float mass) {
    // An equal mass means that no fixture came or went since the last call, so the work below is
    // spared.
    if (body.GetType() != b2_dynamicBody || body.GetMass() == mass) return;
    const b2AABB extent = SolidExtent(body);
    // For a box this is its exact inertia per unit of mass: a 2 by 2 box has half sizes 1 and 1,
    // so 2 / 3, the same as (4 + 4) / 12. The floor keeps a body without fixtures, whose extent is
    // 0, from having none.
    const float spread = std::max(extent.GetExtents().LengthSquared() / 3, 0.01f);
    b2MassData data;
    data.mass = mass;
    data.center = body.IsFixedRotation() ? b2Vec2(0, 0) : extent.GetCenter();
    // Box2D wants the inertia about the body's origin and takes mass times the squared distance of
    // the centre off again. What is left must be above 0, so the factor lies slightly over 1 to
    // outweigh rounding when the centre is far off.
    data.I = mass * (spread + 1.001f * data.center.LengthSquared());
    body.SetMassData(&data);
}

}  // namespace

// The extent is in the body's own frame, as the shapes are measured with an identity transform. A
// body without fixtures gives an empty box at the origin.
b2AABB SolidExtent(b2Body& body) {
    b2AABB extent{{0, 0}, {0, 0}};
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2AABB box;
        fixture->GetShape()->ComputeAABB(&box, b2Transform({0, 0}, b2Rot(0)), 0);
        // The first box replaces the starting one, which would otherwise pull the origin in: a
        // lone shape from x = 3 to 4 must not give 0 to 4.
        extent.Combine(fixture == body.GetFixtureList() ? box : extent, box);
    }
    return extent;
}

PhysicsWorld& PhysicsWorld::Get() {
    if (!instance) instance = std::make_unique<PhysicsWorld>();
    return *instance;
}

void PhysicsWorld::Reset() { instance.reset(); }

PhysicsWorld::PhysicsWorld() : world(ToBox2D(Physics::kGravity)) {
    matrix.fill(kAllLayers);
    world.SetContactFilter(this);
    world.SetContactListener(this);
}

// Builds nothing yet: the proxy is only marked, and the next Sync gives it its figure, fixtures
// and place.
void PhysicsWorld::Add(Collider& collider) {
    if (collider.proxy) return;
    collider.proxy = std::make_unique<ColliderProxy>(collider, collider.serial);
    Invalidate(*collider.proxy, Stale::All);
}

void PhysicsWorld::Remove(Collider& collider) {
    // Taken out first: whoever hears of the exits may query the world, or switch this collider on again.
    const std::unique_ptr<ColliderProxy> proxy = std::move(collider.proxy);
    if (!proxy) return;
    // Box2D destroys a fixture's contacts along with it, so no later step can reach this proxy
    // through one. The loop below ends because Report takes each touch off the proxy's list. The
    // ended touch itself stays in the world's list until the next ReportTouches.
    DropFixtures(*proxy);
    Unplace(*proxy);
    while (!proxy->touches.empty()) Report(*proxy->touches.front(), ContactPhase::Exit);
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body.simulated) return;
    b2BodyDef definition;
    // A body of a Rigidbody is never static, since DropFixtures takes a static holder for a
    // collider's own and destroys it. PrepareForStep picks between kinematic and dynamic.
    definition.type = b2_kinematicBody;
    body.simulated = world.CreateBody(&definition);
    body.settled = false;
    bodies.push_back(&body);
    Invalidate(body);
    InvalidateCollidersBelow(body.SceneObject());
}

void PhysicsWorld::Remove(Rigidbody& body) {
    if (!body.simulated) return;
    // Each pass drops all fixtures of one collider and clears its holder, so that no proxy still
    // points to the body when it is destroyed.
    while (b2Fixture* fixture = body.simulated->GetFixtureList()) {
        auto& proxy = *reinterpret_cast<ColliderProxy*>(fixture->GetUserData().pointer);
        DropFixtures(proxy);
        Invalidate(proxy, Stale::All);
    }
    world.DestroyBody(body.simulated);
    body.simulated = nullptr;
    std::erase(bodies, &body);
    // Triggers have no fixtures, so the loop above misses them, yet they too may be attached to
    // this body.
    InvalidateCollidersBelow(body.SceneObject());
}

// A proxy is queued once, when it first turns stale. Staleness only rises until Refresh clears it,
// so a lesser change cannot hide that a full rebuild is due. This relies on the order of the Stale
// values.
void PhysicsWorld::Invalidate(ColliderProxy& proxy, Stale stale) {
    if (proxy.stale == Stale::No) staleColliders.emplace_back(proxy.collider);
    proxy.stale = std::max(proxy.stale, stale);
}

void PhysicsWorld::Invalidate(Rigidbody& body) {
    if (!body.poseStale) staleBodies.emplace_back(body);
    body.poseStale = true;
}

void PhysicsWorld::InvalidateCollidersBelow(const GameObject& object) {
    for (const auto& collider : object.GetComponentsInChildren<Collider>()) {
        if (collider) collider->Reshape();
    }
}

// Bodies go first, so that fixtures built by Refresh enter Box2D at their body's new pose. Entries
// may be empty or switched off by now, and are passed over.
void PhysicsWorld::Sync() {
    for (const auto& body : staleBodies) {
        if (!body) continue;
        body->poseStale = false;
        if (body->simulated) MoveTo(*body->simulated, body->SceneObject());
    }
    staleBodies.clear();

    for (const auto& collider : staleColliders) {
        if (collider && collider->proxy && collider->proxy->stale != Stale::No) Refresh(*collider->proxy);
    }
    staleColliders.clear();
}

// Works out the figure in the frame of its anchor, which is the attached body's object or else the
// collider's own. If only the anchor moved, that figure still fits, and its fixtures and their
// contacts are kept.
void PhysicsWorld::Refresh(ColliderProxy& proxy) {
    const GameObject& object = proxy.collider.SceneObject();
    if (proxy.stale == Stale::All) {
        DropFixtures(proxy);
        const Ref<Rigidbody> bodyBefore = proxy.body;
        proxy.body = proxy.collider.AttachedBody();
        if (proxy.body && !proxy.body->simulated) proxy.body = nullptr;
        // Another body's object is another party that may hear what the collider's touches stay.
        if (!(proxy.body == bodyBefore)) {
            // With 0, StaysQuiet says no, and the next step asks the listeners again.
            for (Touch* touch : proxy.touches) touch->quietAt = 0;
        }
    }

    const GameObject& anchor = proxy.body ? proxy.body->SceneObject() : object;
    Affine fromAnchor = object.WorldMatrix();
    fromAnchor.origin -= anchor.Position();
    // Takes the anchor's place and turn out of the object's matrix but leaves scale in, as a Box2D
    // body has none. With the anchor at (10, 0) turned by 90 degrees, an object at (10, 2) has the
    // offset (0, 2), which becomes (2, 0).
    const Affine toFigure = Affine::FromPose({}, -anchor.Rotation(), {1, 1}) * fromAnchor;
    if (proxy.stale == Stale::All || !NearlyEqual(toFigure, proxy.toFigure)) {
        proxy.toFigure = toFigure;
        proxy.figure = Figure(proxy.collider.Outline(toFigure));
        BuildFixtures(proxy);
    } else if (proxy.holder && !proxy.body) {
        // The holder is the collider's own static body here. One that belongs to a Rigidbody is
        // moved by Sync.
        MoveTo(*proxy.holder, object);
    }
    proxy.figure.frame.Set(Limited(anchor.Position2D()), anchor.Rotation() * kDegToRad);
    proxy.bounds = proxy.figure.Bounds();
    Place(proxy);
    // Has FindTriggerOverlaps look around this collider, queued once however often it is refreshed
    // before then.
    if (!proxy.needsSearch) collidersToSearch.emplace_back(proxy.collider);
    proxy.needsSearch = true;
    proxy.stale = Stale::No;
}

void PhysicsWorld::Place(ColliderProxy& proxy) {
    // Wider than any piece, and far narrower than a level.
    constexpr float kVastArea = 100;  // square units
    const bool trigger = proxy.collider.IsTrigger();
    const b2Vec2 size = proxy.bounds.upperBound - proxy.bounds.lowerBound;
    // A figure of 20 by 10 covers 200 and is vast, while one of 5 by 5 goes to the grid if it fits
    // there.
    const bool isVast = size.x * size.y > kVastArea || !ColliderGrid::Fits(proxy.bounds);
    // Must come before the flag below changes, because Unplace uses the old flag to find the list
    // or grid that holds the proxy.
    if (proxy.vast != isVast || proxy.inTriggerGrid != trigger) Unplace(proxy);
    proxy.inTriggerGrid = trigger;
    if (isVast) {
        if (!std::exchange(proxy.vast, true)) vast[trigger].push_back(&proxy);
    } else {
        ColliderGrid& grid = grids[trigger];
        proxy.gridCells =
            proxy.gridCells ? grid.Move(proxy, *proxy.gridCells, proxy.bounds) : grid.Insert(proxy, proxy.bounds);
    }
}

void PhysicsWorld::Unplace(ColliderProxy& proxy) {
    if (std::exchange(proxy.vast, false)) std::erase(vast[proxy.inTriggerGrid], &proxy);
    if (proxy.gridCells) grids[proxy.inTriggerGrid].Remove(proxy, *proxy.gridCells);
    proxy.gridCells.reset();
}

void PhysicsWorld::BuildFixtures(ColliderProxy& proxy) {
    DropFixtures(proxy);
    if (proxy.collider.IsTrigger() || proxy.figure.ShapeCount() == 0) return;

    if (proxy.body) {
        proxy.holder = proxy.body->simulated;
    } else {
        // A default definition is static, which marks the body as this collider's own.
        const b2BodyDef scenery;
        proxy.holder = world.CreateBody(&scenery);
        MoveTo(*proxy.holder, proxy.collider.SceneObject());
    }
    b2FixtureDef definition;
    definition.friction = Limited(proxy.collider.Friction(), 0);
    definition.restitution = Limited(proxy.collider.Bounciness(), 0);
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&proxy);
    for (int i = 0; i < proxy.figure.ShapeCount(); ++i) {
        definition.shape = &proxy.figure.Shape(i);
        proxy.fixtures.push_back(proxy.holder->CreateFixture(&definition));
    }
    // The definition leaves density at 0, so CreateFixture does not work out the mass anew. The
    // reset discards the one given for earlier shapes, and ApplyMass sets it again before the next
    // solve.
    proxy.holder->ResetMassData();
}

void PhysicsWorld::DropFixtures(ColliderProxy& proxy) {
    if (!proxy.holder) return;
    for (b2Fixture* fixture : proxy.fixtures) proxy.holder->DestroyFixture(fixture);
    if (proxy.holder->GetType() == b2_staticBody) world.DestroyBody(proxy.holder);
    proxy.fixtures.clear();
    proxy.holder = nullptr;
}

void PhysicsWorld::Step() {
    // Goes first, since touches and searches count as fresh when their stamp equals this number.
    ++step;
    Sync();
    bodiesInMotion.clear();
    for (Rigidbody* body : bodies) {
        if (body->settled && IsAtRest(*body)) continue;
        PrepareForStep(*body);
        bodiesInMotion.push_back(body);
    }
    world.Step(Time::kStep, kVelocityIterations, kPositionIterations);
    // Contacts are read before the Sync below, which may move bodies or destroy fixtures and their
    // contacts.
    FindCollisions();
    ApplyMotion();
    // Brings proxies to where the motion took them, so that the trigger search sees the new poses.
    // Reports come last, as listeners may change anything.
    Sync();
    FindTriggerOverlaps();
    ReportTouches();
}

void PhysicsWorld::PrepareForStep(Rigidbody& body) {
    b2Body& simulated = *body.simulated;
    // A dynamic body whose position is locked is simulated as a kinematic one.
    const bool dynamic = body.type == BodyType::Dynamic && !body.lockPosition;
    simulated.SetType(dynamic ? b2_dynamicBody : b2_kinematicBody);
    if (dynamic) {
        simulated.SetSleepingAllowed(false);
        simulated.SetFixedRotation(body.lockRotation);
        simulated.SetBullet(body.continuous);
        simulated.SetGravityScale(body.targetPosition ? 0 : Limited(body.gravityScale));
        simulated.SetLinearDamping(Limited(body.linearDrag, 0));
        simulated.SetAngularDamping(Limited(body.angularDrag, 0));
        // Comes after the type and the fixed rotation are set, as ApplyMass reads both and Box2D
        // resets the mass when either changes.
        ApplyMass(simulated, std::max(Limited(body.mass), 1e-4f));
    } else {
        simulated.SetSleepingAllowed(true);
    }

    if (body.lockPosition) {
        body.velocity = {0, 0};
        body.targetPosition.reset();
    }
    if (body.lockRotation) body.angularVelocity = 0;

    // A kinematic body without solid colliders (a mover of triggers) meets nothing in Box2D, and ApplyMotion moves
    // it by itself: Box2D holds it at rest and asleep, rather than solve an island of its own for it every step.
    if (!dynamic && !simulated.GetFixtureList()) {
        if (simulated.IsAwake()) simulated.SetAwake(false);
        body.settled = true;
        return;
    }
    Vec2 velocity = body.velocity;
    // The speed that covers the whole way in one step: with a step of 0.02, a target 0.5 away
    // would need 25 units a second.
    if (body.targetPosition) velocity = (*body.targetPosition - body.SceneObject().Position2D()) / Time::kStep;
    float spin = body.angularVelocity;
    if (body.targetRotation) spin = DeltaAngle(body.SceneObject().Rotation(), *body.targetRotation) / Time::kStep;
    simulated.SetLinearVelocity(Limited(velocity));
    simulated.SetAngularVelocity(Limited(spin * kDegToRad));
    // Read back after the zero speeds were handed over, so Step may leave a resting kinematic body
    // out from the next step on. A dynamic one is prepared every time.
    body.settled = !dynamic && simulated.GetLinearVelocity() == b2Vec2(0, 0) && simulated.GetAngularVelocity() == 0;
}

void PhysicsWorld::ApplyMotion() {
    moves.clear();
    for (Rigidbody* body : bodiesInMotion) {
        const b2Body& simulated = *body->simulated;
        GameObject& object = body->SceneObject();
        // Targets hold for one step and are taken even if the body turns out not to move.
        const auto targetPosition = std::exchange(body->targetPosition, std::nullopt);
        const auto targetRotation = std::exchange(body->targetRotation, std::nullopt);

        // Kinematic bodies go children first, so that a parent's move carries them further. Dynamic ones go last and
        // parents first, so that they stay where the solver put them.
        if (simulated.GetType() == b2_dynamicBody) {
            // A speed that merely served to reach a target is not kept as the body's own.
            if (!targetPosition) body->velocity = FromBox2D(simulated.GetLinearVelocity());
            if (!targetRotation) body->angularVelocity = simulated.GetAngularVelocity() * kRadToDeg;
            const Vec2 position = FromBox2D(simulated.GetPosition());
            // Compares with the same product that MoveTo hands over, so an unturned object keeps
            // its exact degrees instead of a value converted twice.
            const bool turned = simulated.GetAngle() != object.Rotation() * kDegToRad;
            if (!turned && position == object.Position2D()) continue;
            const float rotation = turned ? simulated.GetAngle() * kRadToDeg : object.Rotation();
            // Dynamic orders start at 1 and kinematic ones end at 0. Kinematic bodies at depths 2
            // and 0 get -2 and 0, dynamic ones at depths 0 and 1 get 1 and 2, and the moves run in
            // that order.
            moves.push_back({&object, position, rotation, 1 + Depth(object)});
            continue;
        }
        // Nothing that goes before a kinematic body moves its parents, so what it does not change stays as it is.
        const bool goes = targetPosition || body->velocity != Vec2(0);
        const bool turns = targetRotation || body->angularVelocity != 0;
        if (!goes && !turns) continue;
        Move move{&object, std::nullopt, std::nullopt, -Depth(object)};
        if (goes) move.position = targetPosition.value_or(object.Position2D() + body->velocity * Time::kStep);
        if (turns) move.rotation = targetRotation.value_or(object.Rotation() + body->angularVelocity * Time::kStep);
        moves.push_back(move);
    }

    PutInOrder();
    for (const Move& move : moves) {
        if (move.position && *move.position != move.object->Position2D()) move.object->SetPosition(*move.position);
        if (move.rotation && *move.rotation != move.object->Rotation()) move.object->SetRotation(*move.rotation);
    }
}

// A stable sort by order. Orders are depths, so few and small: each move goes straight to its place among them.
void PhysicsWorld::PutInOrder() {
    if (moves.empty()) return;
    const auto [lowest, highest] =
        std::minmax_element(moves.begin(), moves.end(), [](const Move& a, const Move& b) { return a.order < b.order; });
    const int low = lowest->order;
    if (highest->order == low) return;
    // One slot for each order and one more, as counts are kept a slot higher. Orders 0, -1, 1, 0
    // count as 0, 1, 2, 1 and add up to 0, 1, 3, 4, so order -1 starts at place 0, order 0 at 1
    // and order 1 at 3.
    places.assign(static_cast<std::size_t>(highest->order - low) + 2, 0);
    for (const Move& move : moves) ++places[move.order - low + 1];
    for (std::size_t i = 1; i < places.size(); ++i) places[i] += places[i - 1];
    ordered.resize(moves.size());
    for (const Move& move : moves) ordered[places[move.order - low]++] = move;
    // Swapping keeps the memory of both lists for later steps.
    std::swap(moves, ordered);
}

std::vector<ColliderProxy*> PhysicsWorld::Near(const b2AABB& area, const QueryFilter& filter) const {
    std::vector<ColliderProxy*> found;
    VisitNear(area, filter, [&](ColliderProxy* proxy) {
        found.push_back(proxy);
        return true;
    });
    // Sorted by serial, so that the result does not depend on how the proxies are filed.
    std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->serial < b->serial; });
    return found;
}

void PhysicsWorld::SetLayersMeet(int first, int second, bool meet) {
    if (LayersMeet(first, second) == meet) return;
    matrix.at(first) ^= MaskOf(second);
    // A layer paired with itself has a single bit, and flipping it twice would undo the change.
    if (first != second) matrix.at(second) ^= MaskOf(first);

    const b2AABB everywhere{{-INFINITY, -INFINITY}, {INFINITY, INFINITY}};
    // Box2D asks the filter when a contact is made, so existing pairs would go on as they were.
    // Each affected pair has a collider on the first layer, so rebuilding those is enough.
    for (ColliderProxy* proxy : Near(everywhere, {.layers = MaskOf(first)})) Invalidate(*proxy, Stale::All);
}

// One list is enough to look at, as SetIgnored changes both alike.
bool PhysicsWorld::IsIgnored(const Collider& first, const Collider& second) { return Contains(first.ignored, &second); }

void PhysicsWorld::SetIgnored(Collider& first, Collider& second, bool ignore) {
    if (&first == &second || IsIgnored(first, second) == ignore) return;
    for (const auto& [one, other] : {std::pair(&first, &second), std::pair(&second, &first)}) {
        // Also clears out entries whose collider is gone.
        std::erase_if(one->ignored, [other = other](const Ref<Collider>& entry) { return !entry || entry == other; });
        if (ignore) one->ignored.emplace_back(other);
        one->Reshape();
    }
}

}  // namespace tarnwick
