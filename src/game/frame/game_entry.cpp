/*
 * Keeps the registry of components and runs them through their stages. They register as they wake;
 * Start then publishes them all, checks the slots and calls OnStart, and Update passes on the
 * frame times. Each pass walks a copy of the registry, so a component may register during it
 * without upsetting the loop, and joins from the next pass.
 */
#include "game/frame/game_entry.h"

#include <stdexcept>
#include <vector>

#include "engine/core/log.h"
#include "sdk/analytics_sdk.h"

namespace tarnwick {
namespace {

/// In the order they registered, and one of a class.
std::vector<Ref<ComponentBase>> frameComponents;

ComponentBase* FindFrameComponent(const std::type_info& type) {
    for (const auto& entry : frameComponents) {
        // The match is on the exact class: a derived component is not found under its base.
        // Entries whose component is gone are skipped.
        if (ComponentBase* component = entry.Get(); component && typeid(*component) == type) return component;
    }
    return nullptr;
}

// The entry object is built with every component that has a slot.
void Require(const auto& slot, const char* name) {
    if (!slot) throw std::out_of_range(fmt::format("no tarnwick::{} has registered", name));
}

}  // namespace

void GameEntry::RegisterComponent(ComponentBase& component) {
    // A second component of the same class is dropped without a message, and so gets no Publish,
    // OnStart or OnUpdate from here.
    if (!FindFrameComponent(typeid(component))) frameComponents.emplace_back(component);
}

ComponentBase& GameEntry::GetCoreComponent(const std::type_info& type) {
    if (ComponentBase* component = FindFrameComponent(type)) return *component;
    throw std::out_of_range("no " + TypeName(type) + " has registered");
}

// The entry object has to outlive scene changes, as its components serve the whole run.
void GameEntry::Awake() { SceneObject().MakePersistent(); }

void GameEntry::Start() {
    AnalyticsSdk::PreInit(AnalyticsSdk::AppKey(), AnalyticsSdk::kChannel);
    InitComponents();
    StartComponents();
}

void GameEntry::Update() { UpdateComponents(Time::Delta(), Time::UnscaledDelta()); }

void GameEntry::InitComponents() {
    for (const auto& component : std::vector(frameComponents)) {
        if (component) component->Publish();
    }
    // The checks follow the whole loop because each component fills its own slot. The first empty
    // one throws, which stops Start before any OnStart is called.
    Require(resource, "ResourceComponent");
    Require(ui, "UIComponent");
    Require(webRequest, "WebRequestComponent");
    Require(cloudServer, "CloudServerComponent");
    Require(cloudRoom, "CloudRoomComponent");
    Require(cloudHostHeart, "CloudHostHeartBeatComponent");
    Require(joystick, "JoystickComponent");
    Require(fsm, "FsmComponent");
    Require(procedure, "ProcedureComponent");
    Require(managerCenter, "ManagerCenterComponent");
    Require(coroutine, "CoroutineComponent");
    Require(test, "TestComponent");
    Log::Info("Components set up");
}

void GameEntry::StartComponents() {
    // The slots are filled by now, so an OnStart may use other components whatever the order of
    // registration.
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
