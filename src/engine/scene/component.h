#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"

namespace tarnwick {

class Collider;
struct Collision;

enum class ContactPhase { Enter, Stay, Exit };

/// A behaviour on a scene object. Its constructor only sets fields: it also runs for prototypes, and before the
/// component has an object. An exception ends the one hook it was thrown in.
class Component : public Object {
public:
    /// For ExecutionOrder. The engine's own components come before kEarly, so they are ready when a behaviour wakes.
    static constexpr int kEngineOrder = -1000;
    static constexpr int kEarly = -100;
    static constexpr int kLate = 100;

    ~Component() override;

    GameObject& SceneObject() const { return *sceneObject; }

    bool IsEnabled() const { return enabledFlag; }
    void SetEnabled(bool value);
    /// True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return life.running; }
    bool HasStarted() const { return life.started; }

    template <class T>
    Ref<T> GetComponent() const {
        return sceneObject->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return sceneObject->GetComponentInChildren<T>(search);
    }
    template <class T>
    Ref<T> GetComponentInParent(Search search = Search::ActiveOnly) const {
        return sceneObject->GetComponentInParent<T>(search);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return sceneObject->GetComponents<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return sceneObject->GetComponentsInChildren<T>(search);
    }

    /// Runs `routine` to its first wait, and on from there until it ends, this component is destroyed or its object is
    /// deactivated. Disabling the component does not stop it. On an inactive object this logs an error instead.
    RoutineHandle StartRoutine(Routine routine);
    /// Calls `action` after `seconds` of game time, as a routine of this component.
    RoutineHandle RunAfter(float seconds, std::function<void()> action);
    void StopAllRoutines();

    /// For the physics step. Contacts reach every woken component that handles them, disabled ones too.
    void ReportTrigger(ContactPhase phase, Collider& other);
    void ReportCollision(ContactPhase phase, const Collision& collision);
    /// Whether those would reach this component now: most components of a touching object hear nothing of it.
    bool HearsTriggers(ContactPhase phase) const { return Hears(HookBit(Hook::Trigger, phase)); }
    bool HearsCollisions(ContactPhase phase) const { return Hears(HookBit(Hook::Collision, phase)); }

protected:
    /// Lower runs earlier within each hook; equal ones run in the order they were created.
    virtual int ExecutionOrder() const { return 0; }

    /// Once, when its object is first active; also for a disabled component.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before its first FixedUpdate, Update or LateUpdate.
    virtual void Start() {}
    /// Also on destruction, unload and quit.
    virtual void OnDisable() {}
    /// Only for a component that woke.
    virtual void OnDestroy() {}

    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    /// Asks for OnObjectChanged, which comes in the middle of the change: note it, and act later.
    void WatchObject();

    enum class Tick { FixedUpdate, Update, LateUpdate };
    /// Takes this component off the calls of an update hook that it overrides but has nothing to do in, or puts it
    /// back on them from the next pass of that hook on.
    void SetTicking(Tick tick, bool ticking);
    /// Takes this component off the reports of one phase of contacts, trigger and collision alike, while it has
    /// nothing to do with them, or puts it back on them from the next report on. What happened while it was off, it
    /// learns from the phases it still hears.
    void SetHearing(ContactPhase phase, bool hearing);
    virtual void OnObjectChanged(ObjectChange /*change*/) {}

private:
    friend class GameObject;
    friend class RoutineRunner;
    friend class World;

    enum class Hook { FixedUpdate, Update, LateUpdate, Trigger, Collision = Trigger + 3 };

    // Each of these defaults takes the component off that hook's list, which is how only overriders come to be visited.
    // They are private so that an override cannot call them by mistake.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnTriggerEnter(Collider& other);
    virtual void OnTriggerStay(Collider& other);
    virtual void OnTriggerExit(Collider& other);
    virtual void OnCollisionEnter(const Collision& collision);
    virtual void OnCollisionStay(const Collision& collision);
    virtual void OnCollisionExit(const Collision& collision);

    static constexpr unsigned HookBit(Hook hook, ContactPhase phase = ContactPhase::Enter) {
        return 1u << (static_cast<int>(hook) + static_cast<int>(phase));
    }
    bool Hears(unsigned hookBit) const {
        return life.awake && !life.dying && !((life.unhandledHooks | life.deafHooks) & hookBit);
    }
    void TurnDownContacts(unsigned hookBit);
    void ReportHookFailure(const char* hookName, const std::exception& error) const;
    void CallHook(void (Component::*hook)(), const char* hookName);

    struct Life {
        std::uint64_t creationNumber = 0;
        unsigned unhandledHooks = 0;
        unsigned idleHooks = 0;  // by SetTicking
        unsigned deafHooks = 0;  // by SetHearing
        unsigned listedHooks = 0;
        bool awake = false;
        bool running = false;
        bool started = false;
        bool dying = false;
        bool watching = false;
        std::vector<RoutineHandle> routines;
    };

    template <class>
    friend struct ComponentCasts;

    GameObject* sceneObject = nullptr;
    bool enabledFlag = true;
    std::uint32_t classNumber = 0;  // given at its first search
    Life life;
};

}  // namespace tarnwick
