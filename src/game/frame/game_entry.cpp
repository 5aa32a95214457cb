#include "game/frame/game_entry.h"

#include <stdexcept>
#include <vector>

#include "game/frame/coroutine_component.h"
#include "game/frame/fsm_component.h"
#include "engine/core/log.h"
#include "game/startup/procedure_component.h"
#include "game/frame/resource_component.h"
#include "game/debug/test_component.h"
#include "game/frame/ui_component.h"
#include "game/input/joystick_component.h"
#include "game/startup/cloud_host_heart_beat_component.h"
#include "game/startup/cloud_room_component.h"
#include "game/startup/cloud_server_component.h"
#include "game/startup/manager_center_component.h"
#include "game/startup/web_request_component.h"
#include "sdk/analytics_sdk.h"

namespace tarnwick {
namespace {

/// In the order they registered, and one of a class.
std::vector<Ref<ComponentBase>> frameComponents;

ComponentBase* FindFrameComponent(const std::type_info& type) {
    for (const auto& entry : frameComponents) {
        if (ComponentBase* component = entry.Get(); component && typeid(*component) == type) return component;
    }
    return nullptr;
}

template <class T>
void Publish(Ref<T>& property) {
    property = GameEntry::GetCoreComponent<T>();
}

}  // namespace

void GameEntry::RegisterComponent(ComponentBase& component) {
    if (!FindFrameComponent(typeid(component))) frameComponents.emplace_back(component);
}

ComponentBase& GameEntry::GetCoreComponent(const std::type_info& type) {
    if (ComponentBase* component = FindFrameComponent(type)) return *component;
    throw std::out_of_range("no " + TypeName(type) + " has registered");
}

void GameEntry::Awake() { SceneObject().MakePersistent(); }

void GameEntry::Start() {
    AnalyticsSdk::PreInit(AnalyticsSdk::AppKey(), AnalyticsSdk::kChannel);
    InitComponents();
    StartComponents();
}

void GameEntry::Update() { UpdateComponents(Time::Delta(), Time::UnscaledDelta()); }

void GameEntry::InitComponents() {
    Publish(Resource);
    Publish(UI);
    Publish(WebRequest);
    Publish(CloudServer);
    Publish(CloudRoom);
    Publish(CloudHostHeart);
    Publish(Joystick);
    Publish(Fsm);
    Publish(Procedure);
    Publish(ManagerCenter);
    Publish(Coroutine);
    Publish(Test);
    Log::Info("Components set up");
}

void GameEntry::StartComponents() {
    for (const auto& component : std::vector(frameComponents)) {
        if (component) component->OnStart();
    }
}

void GameEntry::UpdateComponents(float deltaTime, float realDeltaTime) {
    for (const auto& component : std::vector(frameComponents)) {
        if (component) component->OnUpdate(deltaTime, realDeltaTime);
    }
}

}  // namespace tarnwick
