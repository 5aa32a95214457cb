#include <algorithm>
#include <bit>
#include <optional>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace tarnwick {
namespace {

ColliderProxy& ProxyOf(b2Fixture& fixture) { return *reinterpret_cast<ColliderProxy*>(fixture.GetUserData().pointer); }

/// Calls `tell` for each component of `object` that may hear a report of that kind and phase. A listener may add or
/// take away components as it hears, so each is looked up by its place when its turn comes.
void TellHearers(const GameObject& object, bool trigger, ContactPhase phase, const auto& tell) {
    const int before = object.ComponentCount();
    for (std::uint64_t hearers = object.ContactHearers(trigger, phase); hearers; hearers &= hearers - 1) {
        const int at = std::countr_zero(hearers);
        // The last bit stands for every component from there on.
        const int end = at == 63 ? object.ComponentCount() : at + 1;
        for (int i = at; i < end && i < object.ComponentCount(); ++i) tell(object.ComponentAt(i));
    }
    // One that a listener added hears the rest of the report, as in a walk over all of them.
    for (int i = before; i < object.ComponentCount(); ++i) tell(object.ComponentAt(i));
}

/// One party of a report, held by Refs, since any listener may destroy anything.
struct Party {
    Collider& collider;
    Ref<Rigidbody> body;

    /// Calls `tell` for the components of the collider's object, and then for those of its body's, passing over
    /// those that hear nothing of reports of that kind. Says whether any of them may have heard.
    bool TellListeners(bool trigger, ContactPhase phase, const auto& tell) const {
        const GameObject& object = collider.SceneObject();
        const bool objectHears = object.MayHearContacts(trigger, phase);
        if (objectHears) TellHearers(object, trigger, phase, tell);
        if (!body || &body->SceneObject() == &object || !body->SceneObject().MayHearContacts(trigger, phase)) {
            return objectHears;
        }
        TellHearers(body->SceneObject(), trigger, phase, tell);
        return true;
    }
};

}  // namespace

Touch* ColliderProxy::FindTouch(const ColliderProxy& other, bool trigger) const {
    if (other.touches.size() < touches.size()) return other.FindTouch(*this, trigger);
    for (Touch* touch : touches) {
        if (touch->trigger == trigger && (touch->first == &other || touch->second == &other)) return touch;
    }
    return nullptr;
}

bool PhysicsWorld::Meet(const ColliderProxy& first, const ColliderProxy& second) const {
    const GameObject& firstObject = first.collider.SceneObject();
    const GameObject& secondObject = second.collider.SceneObject();
    if (&firstObject == &secondObject || (first.body && first.body == second.body)) return false;
    return LayersMeet(firstObject.Layer(), secondObject.Layer()) && !IsIgnored(first.collider, second.collider);
}

bool PhysicsWorld::ShouldCollide(b2Fixture* first, b2Fixture* second) {
    return Meet(ProxyOf(*first), ProxyOf(*second));
}

// A disc that slides along a row of boxes grazes the corner of the next one, and would be thrown up by it.
void PhysicsWorld::PreSolve(b2Contact* contact, const b2Manifold*) {
    b2Fixture& first = *contact->GetFixtureA();
    b2Fixture& second = *contact->GetFixtureB();
    if (first.GetType() != b2Shape::e_polygon) return;

    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const Vec2 point = FromBox2D(manifold.points[0]);
    const Vec2 normal = FromBox2D(manifold.normal);
    const auto isRounded = [](b2Fixture& fixture) {
        return ProxyOf(fixture).figure.Shape(0).GetType() == b2Shape::e_circle;
    };
    if ((isRounded(second) && IsBuriedCorner(first, point, normal, ProxyOf(second))) ||
        (isRounded(first) && second.GetType() == b2Shape::e_polygon &&
         IsBuriedCorner(second, point, -normal, ProxyOf(first)))) {
        contact->SetEnabled(false);
    }
}

/// Whether `normal` leans off a face of the polygon towards a neighbour that carries that face on.
bool PhysicsWorld::IsBuriedCorner(b2Fixture& polygon, Vec2 corner, Vec2 normal, const ColliderProxy& visitor) const {
    constexpr float kProbeDepth = 0.04f;

    const auto isInNeighbour = [&](b2Vec2 point) {
        bool inside = false;
        VisitNear({point, point}, {.triggers = false}, [&](const ColliderProxy* neighbour) {
            for (const b2Fixture* fixture : neighbour->fixtures) {
                if (fixture != &polygon && fixture->TestPoint(point) && Meet(visitor, *neighbour)) inside = true;
            }
            return !inside;
        });
        return inside;
    };

    const auto& shape = static_cast<const b2PolygonShape&>(*polygon.GetShape());
    bool buried = false;
    for (int i = 0; i < shape.m_count; ++i) {
        const Vec2 face = FromBox2D(polygon.GetBody()->GetWorldVector(shape.m_normals[i]));
        if (Dot(face, normal) < 0.5f) continue;
        const Vec2 lean = normal - face * Dot(face, normal);
        if (Length(lean) < 1e-3f) return false;
        buried = buried || isInNeighbour(ToBox2D(corner + (Normalized(lean) - face) * kProbeDepth));
    }
    return buried;
}

void PhysicsWorld::FindCollisions() {
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        ColliderProxy& first = ProxyOf(*contact->GetFixtureA());
        Touch& touch = See(first, ProxyOf(*contact->GetFixtureB()), false);

        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        const Vec2 normal = FromBox2D(touch.first == &first ? manifold.normal : -manifold.normal);
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
            touch.points.push_back({FromBox2D(manifold.points[i]), normal});
        }
    }
}

// Only colliders that changed look around. An overlap of two that did not change simply lasts.
void PhysicsWorld::FindTriggerOverlaps() {
    // The search around a group of colliders offers what comes close to any of them, so much of what it offers
    // lies clear of each one: a look at the two figures' own boxes, with a margin for the closeness that counts as
    // touching, spares the exact test.
    constexpr float kMargin = 1e-3f;
    const auto boxesMeet = [](const b2AABB& a, const b2AABB& b) {
        return a.lowerBound.x <= b.upperBound.x + kMargin && b.lowerBound.x <= a.upperBound.x + kMargin &&
               a.lowerBound.y <= b.upperBound.y + kMargin && b.lowerBound.y <= a.upperBound.y + kMargin;
    };
    const auto searching = [](const Ref<Collider>& collider) {
        return collider && collider->proxy && collider->proxy->needsSearch;
    };
    // Swapped with last step's emptied list, so that neither grows afresh each step.
    std::vector<Ref<Collider>>& toSearch = searchedColliders;
    toSearch.clear();
    toSearch.swap(collidersToSearch);
    for (std::size_t start = 0; start < toSearch.size();) {
        if (!searching(toSearch[start])) {
            ++start;
            continue;
        }
        // The colliders of one body moved together and lie close: one search around them all
        // serves each of them. Two colliders of one body never meet, so none of them misses another of the group.
        searchGroup.clear();
        ColliderProxy& leader = *toSearch[start]->proxy;
        std::size_t end = start;
        while (end < toSearch.size() && searching(toSearch[end]) &&
               (end == start || (leader.body && toSearch[end]->proxy->body == leader.body))) {
            searchGroup.push_back(toSearch[end++]->proxy.get());
        }
        start = end;

        b2AABB area = leader.bounds;
        LayerMask layers = 0;
        bool anyTrigger = false;
        for (ColliderProxy* proxy : searchGroup) {
            proxy->needsSearch = false;
            proxy->searchedInStep = step;
            area.Combine(proxy->bounds);
            layers |= matrix[proxy->collider.SceneObject().Layer()];
            anyTrigger = anyTrigger || proxy->collider.IsTrigger();
        }

        overlapping.clear();
        const auto meetIfOverlapping = [&](ColliderProxy* other) {
            if (other->searchedInStep == step) return true;
            const bool otherIsTrigger = other->collider.IsTrigger();
            for (std::size_t i = 0; i < searchGroup.size(); ++i) {
                ColliderProxy& proxy = *searchGroup[i];
                if (!(otherIsTrigger || proxy.collider.IsTrigger())) continue;
                if (boxesMeet(proxy.bounds, other->bounds) && Meet(proxy, *other) &&
                    proxy.figure.Overlaps(other->figure)) {
                    overlapping.push_back({i, other});
                }
            }
            return true;
        };
        // Box2D finds the overlaps of two solids, so solids look among the triggers alone.
        // Its margin is wider than theirs by far more than rounding could take from it.
        VisitAround(area, 10 * kMargin, {.layers = layers}, anyTrigger, true, meetIfOverlapping);
        // Touches are met oldest first, which is the order in which a collider that goes away reports its exits.
        std::sort(overlapping.begin(), overlapping.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first < b.first : a.second->serial < b.second->serial;
        });
        for (const auto& [i, other] : overlapping) See(*searchGroup[i], *other, true);
    }
}

Touch& PhysicsWorld::See(ColliderProxy& one, ColliderProxy& other, bool trigger) {
    Touch* touch = one.FindTouch(other, trigger);
    if (!touch) {
        touch = touches.emplace_back(std::make_unique<Touch>()).get();
        touch->first = one.serial < other.serial ? &one : &other;
        touch->second = one.serial < other.serial ? &other : &one;
        touch->trigger = trigger;
        one.touches.push_back(touch);
        other.touches.push_back(touch);
        touchesAdded = true;
    }
    if (touch->lastSeen != step) touch->points.clear();
    touch->lastSeen = step;
    return *touch;
}

bool PhysicsWorld::Lasts(const Touch& touch) const {
    if (touch.lastSeen == step) return true;
    return touch.trigger && touch.first->searchedInStep != step && touch.second->searchedInStep != step;
}

void PhysicsWorld::ReportTouches() {
    std::erase_if(touches, [](const auto& touch) { return touch->ended; });
    if (std::exchange(touchesAdded, false)) {
        // The touches of earlier steps are in order, and new ones come after them: only those need sorting.
        const auto before = [](const auto& a, const auto& b) {
            return std::pair(a->first->serial, a->second->serial) < std::pair(b->first->serial, b->second->serial);
        };
        const auto unsorted = std::is_sorted_until(touches.begin(), touches.end(), before);
        std::stable_sort(unsorted, touches.end(), before);
        std::inplace_merge(touches.begin(), unsorted, touches.end(), before);
    }

    // Exits go first: whoever steps from one collider of a thing onto another must end up as touching it.
    for (const auto& touch : touches) {
        if (!touch->ended && !Lasts(*touch)) Report(*touch, ContactPhase::Exit);
    }
    // Most touches that stay have nobody on either side to hear it: until something on either side may hear anew,
    // such a touch is not asked again.
    for (const auto& touch : touches) {
        if (touch->ended) continue;
        if (!touch->entered) {
            Report(*touch, ContactPhase::Enter);
        } else if (const std::uint64_t changes = GameObject::ContactHearingChanges(); touch->quietAt != changes) {
            touch->quietAt = StaysQuiet(*touch) || !Report(*touch, ContactPhase::Stay) ? changes : 0;
        }
    }
}

bool PhysicsWorld::StaysQuiet(const Touch& touch) {
    if (touch.quietAt == 0) return false;
    // The parties are those that Report tells: each collider's object, and its body's.
    const auto changedSince = [&](const ColliderProxy& proxy) {
        if (proxy.collider.SceneObject().ContactHearingChangedAt() > touch.quietAt) return true;
        const Rigidbody* body = proxy.body.Get();
        return body && body->SceneObject().ContactHearingChangedAt() > touch.quietAt;
    };
    return !changedSince(*touch.first) && !changedSince(*touch.second);
}

bool PhysicsWorld::Report(Touch& touch, ContactPhase phase) {
    const Party first{touch.first->collider, touch.first->body};
    const Party second{touch.second->collider, touch.second->body};
    const bool exit = phase == ContactPhase::Exit;
    if (exit) {
        std::erase(touch.first->touches, &touch);
        std::erase(touch.second->touches, &touch);
        touch.ended = true;
        touch.points.clear();
        if (!touch.entered) return false;
    }
    touch.entered = true;
    if (touch.trigger) {
        bool heard = false;
        for (const auto& parties : {std::pair(&first, &second), std::pair(&second, &first)}) {
            Collider& other = parties.second->collider;
            heard |= parties.first->TellListeners(true, phase, [&](Component& listener) {
                // Once an earlier listener ended it, all have heard of that.
                if (!touch.ended || exit) listener.ReportTrigger(phase, other);
            });
        }
        return heard;
    }
    const auto tell = [&](const Party& own, const Party& other) {
        std::optional<Collision> collision;  // made for the first listener that hears it
        return own.TellListeners(false, phase, [&](Component& listener) {
            if (touch.ended && !exit) return;  // an earlier listener ended it, and all have heard of that
            if (listener.HearsCollisions(phase)) {
                if (!collision) {
                    collision.emplace(Collision{own.collider, other.collider, touch.points});
                    if (&own == &first) {
                        for (ContactPoint& point : collision->points) point.normal = -point.normal;
                    }
                }
                listener.ReportCollision(phase, *collision);
            }
        });
    };
    const bool firstHeard = tell(first, second);
    return tell(second, first) || firstHeard;
}

}  // namespace tarnwick
