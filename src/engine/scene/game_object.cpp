/*
 * Builds and edits the tree of scene objects, and searches it by path of names or by component
 * class. Ownership runs downwards through the unique_ptr lists, with World holding the roots,
 * while `parent` is a plain back pointer that has to change together with those lists. Edits that
 * affect activity or attach a component end in World::Refresh, after the object's own fields are
 * set. Component searches pass one untyped cast through walks up or down the tree, and the
 * templates in the header restore the type. Contact masks are worked out on demand from the hook
 * bits of the components.
 */
#include "engine/scene/game_object.h"

#include <typeindex>
#include <unordered_map>

#include "engine/scene/world.h"

namespace tarnwick {
namespace {

/// The first name of a path, and the rest.
std::pair<std::string_view, std::string_view> SplitPath(std::string_view path) {
    // "Hub/Portals/Farm" gives "Hub" and "Portals/Farm"; "Farm" gives "Farm" and an empty rest,
    // which tells Follow that it has arrived. Both are views into the caller's text.
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) return {path, {}};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

/// The object at a path whose first name is that of `object`.
GameObject* Follow(GameObject& object, std::string_view path, Search search) {
    const auto [first, rest] = SplitPath(path);
    if (object.Name() != first || (search == Search::ActiveOnly && !object.ActiveSelf())) return nullptr;
    if (rest.empty()) return &object;
    // Siblings may share a name, so a child that matches the first name but not the rest does not
    // end the search.
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (GameObject* found = Follow(object.Child(i), rest, search)) return found;
    }
    return nullptr;
}

// Tries the path at this object before its children, so the first match in depth-first order wins.
// An inactive object ends its whole branch.
GameObject* FollowFromAnyDepth(GameObject& object, std::string_view path) {
    if (!object.ActiveSelf()) return nullptr;
    GameObject* found = Follow(object, path, Search::ActiveOnly);
    for (int i = 0; !found && i < object.ChildCount(); ++i) found = FollowFromAnyDepth(object.Child(i), path);
    return found;
}

bool Includes(Search search, const GameObject& object) {
    return search == Search::IncludeInactive || object.ActiveInHierarchy();
}

}  // namespace

GameObject::GameObject(std::string name) : name(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name) { return World::AddRoot(std::move(name)); }

Ref<GameObject> GameObject::Find(std::string_view path) {
    for (const auto& root : World::Roots()) {
        // The leading slash is cut off, as it would otherwise make the first name empty.
        GameObject* found =
            path.starts_with('/') ? Follow(*root, path.substr(1), Search::ActiveOnly) : FollowFromAnyDepth(*root, path);
        if (found) return found;
    }
    return nullptr;
}

std::string GameObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

void GameObject::SetLayer(int value) {
    if (value < 0 || value > 31) throw std::out_of_range("a layer is a number from 0 to 31");
    // The exchange stores the new layer before watchers hear of it, and writing the same layer
    // again tells nobody.
    if (std::exchange(layer, value) != value) TellWatchers(ObjectChange::Layer);
}

void GameObject::SetLayerRecursively(int value) {
    SetLayer(value);
    for (const auto& child : children) child->SetLayerRecursively(value);
}

void GameObject::SetActive(bool active) {
    if (std::exchange(activeSelf, active) != active) World::Refresh(*this);
}

void GameObject::MakePersistent() { Root().persistent = true; }

GameObject& GameObject::AddChild(std::string childName, Vec2 position) {
    GameObject& child = *children.emplace_back(std::make_unique<GameObject>(std::move(childName)));
    child.parent = this;
    // A newly built object has layer 0, is active and is not dormant, so it takes these from its
    // parent here.
    child.layer = layer;
    child.activeInHierarchy = activeInHierarchy;
    child.dormant = dormant;
    child.localPosition = WithZ(position);
    return child;
}

GameObject& GameObject::Root() const { return parent ? parent->Root() : const_cast<GameObject&>(*this); }

bool GameObject::SetParent(Ref<GameObject> newParent, Keep keep) {
    GameObject* const target = newParent.Get();
    if (target == parent) return true;
    if (dying || (target && target->dying)) return false;
    // Moving A below its own descendant would cut both off from the roots in a ring that owns
    // itself. The test also catches A below A.
    if (target && target->IsAtOrBelow(*this)) {
        Log::Error("{} cannot go below {}, which is part of it", name, target->name);
        return false;
    }

    // Read while the old parent still applies; once `parent` changes, the same calls would answer
    // for the new place.
    const Vec3 position = Position();
    const float rotation = Rotation();
    const Vec3 scale = WorldScale();

    auto& from = Siblings();
    const auto entry = from.begin() + SiblingIndex();
    // Ownership is taken out before the erase, which would otherwise destroy this object in the
    // middle of its own method.
    std::unique_ptr<GameObject> self = std::move(*entry);
    from.erase(entry);
    // Only the root's flag is ever read. An object that becomes a root therefore takes over the
    // answer of its old root, and one that gets a parent drops its own flag. This has to come
    // before `parent` changes, since IsPersistent climbs through it.
    persistent = !target && IsPersistent();
    parent = target;
    (target ? target->children : World::Roots()).push_back(std::move(self));

    // The cached pose still belongs to the old parent, so it is dropped before anything reads or
    // rewrites it. Watchers and World come last and see the finished move.
    InvalidatePose();
    if (keep == Keep::WorldPose) SetWorldPose(position, rotation, scale);
    SkipInterpolation();
    TellParentChanged();
    World::Refresh(*this);
    return true;
}

std::vector<Ref<GameObject>> GameObject::Children() const {
    std::vector<Ref<GameObject>> copy;
    copy.reserve(children.size());
    for (const auto& child : children) copy.emplace_back(child.get());
    return copy;
}

Ref<GameObject> GameObject::FindChild(std::string_view path) const {
    for (const auto& child : children) {
        if (GameObject* found = Follow(*child, path, Search::IncludeInactive)) return found;
    }
    return nullptr;
}

bool GameObject::IsAtOrBelow(const GameObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsAtOrBelow(ancestor));
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
    return parent ? parent->children : World::OwnerOfRoot(*this);
}

int GameObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    const auto entry = std::find_if(siblings.begin(), siblings.end(), [this](auto& s) { return s.get() == this; });
    return static_cast<int>(entry - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (dying) return;
    auto& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    // The list holds at least this object, so the upper bound is never below 0.
    const auto to = siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // Rotating shifts the objects in between by one and keeps their order. In A B C D, moving A to
    // 2 gives B C A D, and moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

std::uint32_t ClassNumber(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::uint32_t> numbers;
    // The size is read before the insertion, so the first class gets 1 and 0 stays free to mean
    // "no number yet". A class already present keeps its number.
    return numbers.try_emplace(type, static_cast<std::uint32_t>(numbers.size() + 1)).first->second;
}

Component& GameObject::Attach(std::unique_ptr<Component> added) {
    Component& component = *components.emplace_back(std::move(added));
    ForgetContactHearing();
    // Set before the refresh, because the component may wake in there and its hooks reach the
    // scene through this pointer.
    component.sceneObject = this;
    component.life.creationNumber = World::NextCreationNumber();
    World::Refresh(component);
    return component;
}

void GameObject::TellWatchers(ObjectChange change) const {
    // Spares objects without watchers the walk over their components. OnObjectChanged runs inside
    // that walk, so it must not add or remove components.
    if (!watched) return;
    for (const auto& component : components) {
        if (component->life.watching) component->OnObjectChanged(change);
    }
}

void GameObject::TellParentChanged() {
    TellWatchers(ObjectChange::Parent);
    for (const auto& child : children) child->TellParentChanged();
}

void GameObject::LearnContactHearers() const {
    constexpr int kFirstContactHook = static_cast<int>(Component::Hook::Trigger);
    // The loop below treats the six contact hooks as consecutive bits, triggers first. Hook 4, for
    // instance, is bit 3 + 4 = 7, the Stay phase of a collision.
    static_assert(static_cast<int>(Component::Hook::Collision) == kFirstContactHook + 3);
    contactHearers.fill(0);
    for (std::size_t i = 0; i < components.size(); ++i) {
        const Component::Life& life = components[i]->life;
        if (!life.awake || life.dying) continue;
        // Components from index 63 on share the last bit: number 70 sets bit 63, since a shift by
        // 64 or more is undefined.
        const std::uint64_t bit = std::uint64_t{1} << std::min<std::size_t>(i, 63);
        for (int hook = 0; hook < kContactHooks; ++hook) {
            if (!((life.unhandledHooks | life.deafHooks) & (1u << (kFirstContactHook + hook)))) {
                contactHearers[hook] |= bit;
            }
        }
    }
    contactHearersKnown = true;
}

void* GameObject::FindOwn(Caster cast) const {
    for (const auto& component : components) {
        if (void* found = cast(*component)) return found;
    }
    return nullptr;
}

void* GameObject::FindBelow(Caster cast, Search search) const {
    void* found = FindOwn(cast);
    for (auto child = children.begin(); !found && child != children.end(); ++child) {
        // Testing the child's own flag is enough, as the walk never enters an inactive child. The
        // starting object is searched whatever its state.
        if (search == Search::IncludeInactive || (*child)->activeSelf) found = (*child)->FindBelow(cast, search);
    }
    return found;
}

void* GameObject::FindAbove(Caster cast, Search search) const {
    void* found = FindOwn(cast);
    for (const GameObject* above = parent; !found && above; above = above->parent) {
        // An inactive ancestor is skipped, not a stop: one further up may still be active.
        if (Includes(search, *above)) found = above->FindOwn(cast);
    }
    return found;
}

void GameObject::GatherOwn(Caster cast, std::vector<void*>& found) const {
    for (const auto& component : components) {
        if (void* match = cast(*component)) found.push_back(match);
    }
}

void GameObject::GatherBelow(Caster cast, Search search, std::vector<void*>& found) const {
    GatherOwn(cast, found);
    for (const auto& child : children) {
        if (search == Search::IncludeInactive || child->activeSelf) child->GatherBelow(cast, search, found);
    }
}

std::vector<void*> GameObject::Gather(const GameObject* start, Reach reach, Caster cast, Search search) {
    std::vector<void*> found;
    switch (reach) {
        case Reach::Own: start->GatherOwn(cast, found); break;
        case Reach::Below: start->GatherBelow(cast, search, found); break;
        case Reach::Above:
            for (const GameObject* object = start; object; object = object->parent) {
                if (object == start || Includes(search, *object)) object->GatherOwn(cast, found);
            }
            break;
        case Reach::World:
            for (const auto& root : World::Roots()) {
                // GatherBelow takes the components of its starting object unasked, so an inactive
                // root has to be held back here. `start` is null in this case and is not touched.
                if (Includes(search, *root)) root->GatherBelow(cast, search, found);
            }
            break;
    }
    return found;
}

void Destroy(Ref<GameObject> object, float delay) { World::DestroyLater(object, delay); }
void Destroy(Ref<Component> component, float delay) { World::DestroyLater(component, delay); }

void DestroyImmediate(Ref<GameObject> object) { World::DestroyNow({object}); }

void DestroyImmediate(Ref<Component> component) {
    // The component is passed on by reference, so an absent one has to be dropped before it is
    // dereferenced.
    if (component) World::DestroyNow(*component);
}

}  // namespace tarnwick
