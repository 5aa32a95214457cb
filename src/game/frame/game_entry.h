#pragma once

#include <typeinfo>

#include "game/frame/component_base.h"

namespace tarnwick {

class CloudHostHeartBeatComponent;
class CloudRoomComponent;
class CloudServerComponent;
class CoroutineComponent;
class FsmComponent;
class JoystickComponent;
class ManagerCenterComponent;
class ProcedureComponent;
class ResourceComponent;
class TestComponent;
class UIComponent;
class WebRequestComponent;

/// The entry object, born in the scene "Init" and kept for the run. It publishes, starts and updates the frame's
/// components. An exception in one of them ends that pass for those after it.
class GameEntry : public Component {
public:
    // Absent until the entry object has started.
    static inline Ref<ResourceComponent> resource;
    static inline Ref<UIComponent> ui;
    static inline Ref<WebRequestComponent> webRequest;
    static inline Ref<CloudServerComponent> cloudServer;
    static inline Ref<CloudRoomComponent> cloudRoom;
    static inline Ref<CloudHostHeartBeatComponent> cloudHostHeart;
    static inline Ref<JoystickComponent> joystick;
    static inline Ref<FsmComponent> fsm;
    static inline Ref<ProcedureComponent> procedure;
    static inline Ref<ManagerCenterComponent> managerCenter;
    static inline Ref<CoroutineComponent> coroutine;
    static inline Ref<TestComponent> test;

    /// A second component of a class is ignored.
    static void RegisterComponent(ComponentBase& component);

    /// The component of exactly this class; throws std::out_of_range when there is none.
    template <class T>
    static T& GetCoreComponent() {
        return static_cast<T&>(GetCoreComponent(typeid(T)));
    }

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    static ComponentBase& GetCoreComponent(const std::type_info& type);
    static void InitComponents();
    static void StartComponents();
    static void UpdateComponents(float deltaTime, float realDeltaTime);
};

}  // namespace tarnwick
