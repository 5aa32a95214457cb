/*
 * Owns the object trees and drives each component from Awake to OnDestroy. Inherit passes the
 * active and dormant flags down a tree and collects the components affected, and Refresh turns the
 * new flags into hook calls. Running components enter sorted lists that RunHook walks once per
 * pass. Destruction marks a whole tree, runs its last hooks, expires it and parks the memory in
 * the graveyard until FinishFrame.
 */
#include "engine/scene/world.h"

#include <array>
#include <tuple>

namespace tarnwick {
namespace {

// The item must be in `owner`: the search result is used without a test.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owner, const T& item) {
    const auto entry = std::find_if(owner.begin(), owner.end(), [&](const auto& e) { return e.get() == &item; });
    std::unique_ptr<T> taken = std::move(*entry);
    owner.erase(entry);
    return taken;
}

std::vector<Ref<GameObject>> RefsTo(const World::Objects& objects) {
    std::vector<Ref<GameObject>> refs;
    for (const auto& object : objects) refs.emplace_back(object.get());
    return refs;
}

}  // namespace

// Copies its sort keys, so entries can still be ordered after their component is gone. Equal
// execution orders fall back on age: number 4 goes before number 9.
struct World::Listed {
    int order;
    std::uint64_t creationNumber;
    Ref<Component> component;

    explicit Listed(Component& listed)
        : order(listed.ExecutionOrder()), creationNumber(listed.life.creationNumber), component(listed) {}

    bool operator<(const Listed& other) const {
        return std::tie(order, creationNumber) < std::tie(other.order, other.creationNumber);
    }
};

/// Newcomers wait in `joining` for the next pass, so a list never changes while it is walked.
struct World::HookList {
    std::vector<Listed> members;
    std::vector<Listed> joining;
};

struct World::State {
    struct Doomed {
        Ref<Object> target;
        double time;
    };

    Objects roots;
    Objects prototypes;
    std::vector<Listed> waitingToStart;
    // Indexed by the numeric value of Component::Hook.
    std::array<HookList, 3> hookLists;
    std::vector<Doomed> doomed;
    std::vector<std::unique_ptr<Object>> graveyard;
    std::uint64_t componentsCreated = 0;
    bool buildingScene = false;
};

World::State& World::Get() {
    // Made first so that the handle table outlives the objects that a program leaves behind.
    static const Object anchor;
    static State state;
    return state;
}

World::Objects& World::Roots() { return Get().roots; }

bool World::IsPrototype(const GameObject& object) {
    const Objects& prototypes = Get().prototypes;
    return object.dormant && !object.parent &&
           std::any_of(prototypes.begin(), prototypes.end(), [&](const auto& p) { return p.get() == &object; });
}

World::Objects& World::OwnerOfRoot(const GameObject& root) { return IsPrototype(root) ? Get().prototypes : Roots(); }

std::uint64_t World::NextCreationNumber() { return ++Get().componentsCreated; }

GameObject& World::AddRoot(std::string name) {
    GameObject& root = *Roots().emplace_back(std::make_unique<GameObject>(std::move(name)));
    // During a scene build a new root sleeps until BuildScene releases it; at other times it is
    // live at once.
    root.underConstruction = root.dormant = Get().buildingScene;
    return root;
}

// Keeps the object dormant while it is filled, so no hook meets a half-built one. If the builder
// throws, the partial object is destroyed and the exception goes on to the caller.
void World::Construct(GameObject& object, const std::function<void(GameObject&)>& build) {
    object.underConstruction = object.dormant = true;
    try {
        build(object);
    } catch (...) {
        DestroyNow({object});
        throw;
    }
}

GameObject& World::Build(std::string name, GameObject* parent, const std::function<void(GameObject&)>& build) {
    GameObject& object = parent ? parent->AddChild(std::move(name)) : AddRoot(std::move(name));
    object.layer = 0;
    Construct(object, build);
    // In a scene build, roots stay marked until BuildScene releases them all. An object below a
    // parent needs no mark of its own, as it takes its dormancy from that parent.
    object.underConstruction = Get().buildingScene && !object.parent;
    Refresh(object);
    return object;
}

GameObject& World::BuildPrototype(std::string name, const std::function<void(GameObject&)>& build) {
    GameObject& prototype = *Get().prototypes.emplace_back(std::make_unique<GameObject>(std::move(name)));
    // No Refresh follows, unlike in Build, so the prototype stays dormant and its components do
    // not wake.
    Construct(prototype, build);
    return prototype;
}

void World::BuildScene(const std::function<void()>& build) {
    Get().buildingScene = true;
    Guarded("the builder of a scene", build);
    Get().buildingScene = false;

    // Gathered from all roots before any hook runs, so that execution order holds across the whole
    // scene and not just within each root.
    std::vector<Ref<Component>> built;
    for (const auto& root : Roots()) {
        // A root that the builder moved below another object is released with that one.
        Release(*root);
        Inherit(*root, built);
    }
    RefreshInOrder(built);
}

void World::Release(GameObject& object) {
    object.underConstruction = false;
    for (const auto& child : object.children) Release(*child);
}

void World::Inherit(GameObject& object, std::vector<Ref<Component>>& affected) {
    const GameObject* parent = object.parent;
    const bool active = object.activeSelf && (!parent || parent->activeInHierarchy);
    const bool dormant = object.underConstruction || (parent && parent->dormant);
    // Children take nothing but these two flags from their parent, so if neither changed, nothing
    // below can have changed either.
    if (active == object.activeInHierarchy && dormant == object.dormant) return;
    object.activeInHierarchy = active;
    object.dormant = dormant;
    for (const auto& component : object.components) affected.emplace_back(component.get());
    for (const auto& child : object.children) Inherit(*child, affected);
}

void World::Refresh(GameObject& object) {
    std::vector<Ref<Component>> affected;
    Inherit(object, affected);
    RefreshInOrder(affected);
}

void World::RefreshInOrder(const std::vector<Ref<Component>>& components) {
    std::vector<Listed> ordered;
    ordered.reserve(components.size());
    for (const auto& component : components) ordered.emplace_back(*component);
    std::sort(ordered.begin(), ordered.end());
    for (const Listed& entry : ordered) {
        // A hook of an earlier entry may have destroyed this one.
        if (entry.component) Refresh(*entry.component);
    }
}

void World::Refresh(Component& component) {
    // Any hook may change these flags again, so each is read anew after a call.
    auto& life = component.life;
    const GameObject& object = component.SceneObject();
    const auto live = [&] { return object.activeInHierarchy && !object.dormant && !object.dying && !life.dying; };

    // The flag is set before the call, so a Refresh from inside Awake does not call it again.
    // While the object is not live the exchange is not reached, and Awake stays owed.
    if (live() && !std::exchange(life.awake, true)) {
        object.ForgetContactHearing();  // it may hear contacts that nothing on its object heard before
        component.CallHook(&Component::Awake, "Awake");
    }

    // Worked out after Awake, which may have disabled the component or deactivated its object;
    // OnEnable then does not follow.
    const bool shouldRun = live() && component.enabledFlag;
    if (std::exchange(life.running, shouldRun) != shouldRun) {
        if (!shouldRun) {
            component.CallHook(&Component::OnDisable, "OnDisable");
        } else {
            // A component that has had its Start goes straight back to the hook lists. A new one
            // waits for RunStarts, which lists it.
            if (life.started) {
                Enlist(component);
            } else {
                Get().waitingToStart.emplace_back(component);
            }
            component.CallHook(&Component::OnEnable, "OnEnable");
        }
    }
    // Disabling just the component leaves its routines running; they stop when its object is
    // inactive, dormant or dying, or when it is dying itself.
    if (!live()) component.StopAllRoutines();
}

void World::Enlist(Component& component) {
    auto& life = component.life;
    for (const auto hook : {Component::Hook::FixedUpdate, Component::Hook::Update, Component::Hook::LateUpdate}) {
        const unsigned bit = Component::HookBit(hook);
        // The listed bit stays set until a pass drops the entry, so a component switched off and
        // on between two passes is not listed twice.
        if ((life.listedHooks | life.unhandledHooks | life.idleHooks) & bit) continue;
        life.listedHooks |= bit;
        Get().hookLists[static_cast<int>(hook)].joining.emplace_back(component);
    }
}

void World::RunStarts() {
    // Repeats because a Start can bring in components that need their own Start before the pass
    // begins. The batch is taken out first, so the list can grow meanwhile.
    while (!Get().waitingToStart.empty()) {
        auto batch = std::exchange(Get().waitingToStart, {});
        std::sort(batch.begin(), batch.end());
        for (const Listed& entry : batch) {
            Component* component = entry.component.Get();
            // One that is not running is dropped here, and Refresh queues it again when it next
            // runs. If it was queued twice, the second entry finds `started` set and is skipped.
            if (!component || !component->life.running || std::exchange(component->life.started, true)) continue;
            Enlist(*component);
            component->CallHook(&Component::Start, "Start");
        }
    }
}

template <Component::Hook hook>
void World::RunHook() {
    RunStarts();
    auto& [members, joining] = Get().hookLists[static_cast<int>(hook)];
    if (!joining.empty()) {
        std::sort(joining.begin(), joining.end());
        const auto firstNew = members.insert(members.end(), joining.begin(), joining.end());
        // Both parts are sorted already, so a merge restores the order without sorting all members
        // again.
        std::inplace_merge(members.begin(), firstNew, members.end());
        joining.clear();
    }

    const unsigned bit = Component::HookBit(hook);
    // Marks where the next surviving entry goes. With A, B and C listed and B disabled, A stays, C
    // moves into the second place, and the erase at the end cuts off the rest.
    auto kept = members.begin();
    for (const Listed& entry : members) {
        Component* component = entry.component.Get();
        if (!component) continue;
        if (!component->life.running || ((component->life.unhandledHooks | component->life.idleHooks) & bit)) {
            // Lets Enlist add the component again later.
            component->life.listedHooks &= ~bit;
            continue;
        }
        // Until the first is dropped, every entry stays where it is.
        if (&*kept != &entry) *kept = entry;
        ++kept;
        // Called directly, not through CallHook: this is every pass of every component that ticks.
        try {
            if constexpr (hook == Component::Hook::FixedUpdate) {
                component->FixedUpdate();
            } else if constexpr (hook == Component::Hook::Update) {
                component->Update();
            } else {
                component->LateUpdate();
            }
        } catch (const std::exception& error) {
            constexpr const char* kNames[] = {"FixedUpdate", "Update", "LateUpdate"};
            component->ReportHookFailure(kNames[static_cast<int>(hook)], error);
        }
    }
    members.erase(kept, members.end());
}

void World::RunFixedUpdates() { RunHook<Component::Hook::FixedUpdate>(); }
void World::RunUpdates() { RunHook<Component::Hook::Update>(); }
void World::RunLateUpdates() { RunHook<Component::Hook::LateUpdate>(); }

void World::DestroyLater(Ref<Object> target, float delay) {
    // At time 10 a delay of 2 gives 12. A delay of zero or less gives 0, which is due at the next
    // FinishFrame.
    if (target) Get().doomed.push_back({target, delay > 0 ? Time::PreciseNow() + delay : 0});
}

void World::MarkDying(GameObject& object, std::vector<Ref<Component>>& components) {
    // Marked throughout the tree before any hook runs, which makes Refresh see every component in
    // it as no longer live.
    object.dying = true;
    for (const auto& component : object.components) {
        component->life.dying = true;
        components.emplace_back(component.get());
    }
    for (const auto& child : object.children) MarkDying(*child, components);
}

/// All that go together can still reach each other from OnDisable and OnDestroy.
void World::EndComponents(const std::vector<Ref<Component>>& components) {
    // Two passes, so every OnDisable comes before the first OnDestroy. A component that never woke
    // gets no OnDestroy.
    for (const auto& component : components) {
        if (component) Refresh(*component);
    }
    for (const auto& component : components) {
        if (component && std::exchange(component->life.awake, false))
            component->CallHook(&Component::OnDestroy, "OnDestroy");
    }
}

void World::ExpireTree(GameObject& object) {
    // A child that a last hook added is not dying yet.
    for (const auto& child : object.Children()) {
        if (child && !child->dying) DestroyNow({child});
        if (child) ExpireTree(*child);
    }
    // Expired objects can no longer be reached through a Ref, though their memory lasts until the
    // graveyard is emptied.
    for (const auto& component : object.components) component->Expire();
    object.Expire();
}

void World::DestroyNow(const std::vector<Ref<GameObject>>& objects) {
    std::vector<Ref<GameObject>> marked;
    std::vector<Ref<Component>> components;
    for (const auto& object : objects) {
        // If the list names a parent and then its child, the child was marked with the parent and
        // is skipped here.
        if (!object || object->dying) continue;
        MarkDying(*object, components);
        marked.push_back(object);
    }
    EndComponents(components);
    for (const auto& ref : marked) {
        GameObject* object = ref.Get();
        if (!object) continue;
        ExpireTree(*object);
        // Kept rather than freed, because the call may come from a hook of this very object, which
        // still has to return.
        Get().graveyard.push_back(TakeOut(object->Siblings(), *object));
    }
}

void World::DestroyNow(Component& component) {
    // A second request, perhaps from the component's own OnDisable, does nothing.
    if (std::exchange(component.life.dying, true)) return;
    EndComponents({component});
    component.Expire();
    GameObject& object = component.SceneObject();
    Get().graveyard.push_back(TakeOut(object.components, component));
    object.ForgetContactHearing();  // the components after it have moved up
}

void World::FinishFrame() {
    auto& doomed = Get().doomed;
    // By index: a destruction can ask for further ones.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        if (doomed[i].time > Time::PreciseNow()) continue;
        // A copy, since a destruction that adds to `doomed` may move its entries in memory.
        const Ref<Object> target = doomed[i].target;
        DestroyImmediate(target.As<GameObject>());
        DestroyImmediate(target.As<Component>());
    }
    // Also drops entries whose target was destroyed some other way before its time came.
    std::erase_if(doomed, [](const State::Doomed& entry) { return !entry.target; });
    // Swapped out before it is cleared, so whatever a destructor adds lands in the new list and
    // not in the one being emptied.
    std::exchange(Get().graveyard, {}).clear();
}

void World::NotifyFocus(bool focused) {
    for (const auto& component : GameObject::FindAllOfType<Component>()) {
        if (component) Guarded("OnApplicationFocus", [&] { component->OnApplicationFocus(focused); });
    }
}

void World::Clear() {
    // Runs before anything is destroyed, so the quit hooks can still reach other objects.
    for (const auto& component : GameObject::FindAllOfType<Component>()) {
        if (component) component->CallHook(&Component::OnApplicationQuit, "OnApplicationQuit");
    }
    // A last hook may bring a first-use singleton back to life. That gets a few more rounds, not endless ones.
    for (int round = 0; round < 8 && !Roots().empty(); ++round) DestroyNow(RefsTo(Roots()));
    // The old state dies only after an empty one has replaced it. Prototypes and pending starts go
    // with it, and creation numbers begin at 1 again.
    std::exchange(Get(), {});
}

}  // namespace tarnwick
