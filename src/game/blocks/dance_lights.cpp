/*
 * Shows one light group per run, in turn. Start hides the groups and queues them; each start of
 * PLAY or SUDDENDEATH takes the front group, lights it and puts it at the back, so groups A, B and
 * C show as A, B, C, A. Pausing reaches the current group only.
 */
#include "game/blocks/dance_lights.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"
#include "game/core/game_event_manager.h"

namespace tarnwick {

void DanceLightGroup::Awake() {
    // A list that was filled beforehand is kept; only an empty one collects the sprites below this
    // object.
    if (srs.empty()) {
        for (const auto& sprite : SceneObject().GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive)) {
            srs.emplace_back(sprite);
        }
    }
}

void DanceLightGroup::Activate(bool on) {
    if (animator) animator->SetBool("Enabled", on);
}

void DanceLightGroup::Pause() {
    if (animator) animator->speed = 0;
}

void DanceLightGroup::Unpause() {
    if (animator) animator->speed = 1;
}

void DanceLightSystem::Awake() {
    // Each group wakes, and finds its lamps, before the system puts it away.
    for (const auto& group : danceLightGroups) {
        if (group) group->SceneObject().SetActive(true);
    }
}

void DanceLightSystem::Start() {
    for (const auto& group : danceLightGroups) {
        if (!group) continue;
        group->Activate(false);
        group->SceneObject().SetActive(false);
        danceLights.push_back(group);
    }
    // The group stays at the front of the queue, so the first run lights this same one.
    if (!danceLights.empty()) currentDanceLightGroup = danceLights.front();
    GameEventManager::ChangeListener<StartPhaseEvent>(*this, true);
    GameEventManager::ChangeListener<EndPhaseEvent>(*this, true);
    GameEventManager::ChangeListener<PauseEvent>(*this, true);
}

void DanceLightSystem::OnDestroy() {
    GameEventManager::ChangeListener<StartPhaseEvent>(*this, false);
    GameEventManager::ChangeListener<EndPhaseEvent>(*this, false);
    GameEventManager::ChangeListener<PauseEvent>(*this, false);
}

void DanceLightSystem::StartNewLightSequence() {
    if (danceLights.empty()) return;
    // The old group goes off before the new one comes on. With a single group both are the same
    // object, and the other order would leave it dark.
    if (currentDanceLightGroup) currentDanceLightGroup->SceneObject().SetActive(false);
    currentDanceLightGroup = danceLights.front();
    danceLights.pop_front();
    danceLights.push_back(currentDanceLightGroup);
    if (!currentDanceLightGroup) return;
    currentDanceLightGroup->SceneObject().SetActive(true);
    currentDanceLightGroup->Activate(true);
}

void DanceLightSystem::EnterBuildMode() {
    // Only the animator is told; the object stays active until the next sequence hides it.
    if (currentDanceLightGroup) currentDanceLightGroup->Activate(false);
}

void DanceLightSystem::Pause() {
    if (currentDanceLightGroup) currentDanceLightGroup->Pause();
}

void DanceLightSystem::Unpause() {
    if (currentDanceLightGroup) currentDanceLightGroup->Unpause();
}

void DanceLightSystem::HandleEvent(GameEvent& e) {
    if (const auto* started = e.As<StartPhaseEvent>()) {
        if (started->phase == GamePhase::PLAY || started->phase == GamePhase::SUDDENDEATH) StartNewLightSequence();
    } else if (const auto* ended = e.As<EndPhaseEvent>()) {
        if (ended->phase == GamePhase::PLAY) EnterBuildMode();
    } else if (const auto* pause = e.As<PauseEvent>()) {
        pause->paused ? Pause() : Unpause();
    }
}

}  // namespace tarnwick
