#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

/// Owns the root objects and calls the hooks of their components. For the engine's own use.
class World {
public:
    using Objects = std::vector<std::unique_ptr<GameObject>>;

    /// Persistent ones and those of the active scene, in order.
    static Objects& Roots();

    static GameObject& AddRoot(std::string name);
    /// Makes an object that stays dormant while `build` runs. If that throws, nothing of it is left.
    static GameObject& Build(std::string name, GameObject* parent, const std::function<void(GameObject&)>& build);
    static GameObject& BuildPrototype(std::string name, const std::function<void(GameObject&)>& build);
    /// Keeps every root that `build` makes dormant until it returns.
    static void BuildScene(const std::function<void()>& build);

    /// True for the root of a template's prototype.
    static bool IsPrototype(const GameObject& object);
    /// The list that owns a root.
    static Objects& OwnerOfRoot(const GameObject& root);
    static std::uint64_t NextCreationNumber();

    /// Brings hooks up to date after an active flag, a parent or an enabled flag changed.
    static void Refresh(GameObject& object);
    static void Refresh(Component& component);

    static void DestroyLater(Ref<Object> target, float delay);
    static void DestroyNow(const std::vector<Ref<GameObject>>& objects);
    static void DestroyNow(Component& component);

    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();
    /// Carries out the destructions that are due, and frees what was destroyed.
    static void FinishFrame();

    static void NotifyFocus(bool focused);
    /// Tells every component of the quit, and destroys everything, prototypes too.
    static void Clear();

private:
    friend class Component;
    struct Listed;
    struct HookList;
    struct State;
    static State& Get();

    static void Enlist(Component& component);
    template <Component::Hook hook>
    static void RunHook();
    static void Inherit(GameObject& object, std::vector<Ref<Component>>& affected);
    static void RefreshInOrder(const std::vector<Ref<Component>>& components);
    static void Construct(GameObject& object, const std::function<void(GameObject&)>& build);
    static void Release(GameObject& object);
    static void MarkDying(GameObject& object, std::vector<Ref<Component>>& components);
    static void EndComponents(const std::vector<Ref<Component>>& components);
    static void ExpireTree(GameObject& object);
};

}  // namespace tarnwick
