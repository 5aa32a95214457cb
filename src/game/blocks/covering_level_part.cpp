/*
 * Crossfades two copies of one sprite, one in front of the level and one behind it. The front copy
 * fades in over a second when a run starts and out when placing starts. Awake has to create it
 * first, since a fade without it ends at once.
 */
#include "game/blocks/covering_level_part.h"

#include "engine/render/sprite_renderer.h"
#include "game/core/events/match_events.h"
#include "game/core/layers.h"
#include "game/rules/room_rules.h"

namespace tarnwick {

void CoveringLevelPart::Awake() {
    if (freePlayOnly && RoomRules::Instance().gameMode != GameMode::FREEPLAY) return Destroy(Ref<Component>(this));
    GameEventManager::ChangeListener<StartPhaseEvent>(*this, true);

    bottomSprite = GetComponent<SpriteRenderer>();
    if (!bottomSprite) return Log::Error("Could not find bottom sprite.");
    topSprite = AddSprite(SceneObject(), bottomSprite->sprite, {}, sorting::kForegroundBackground);
    topSprite->SceneObject().SetName("Covering Level Part Top Sprite");
    bottomSprite->sortingLayer = sorting::kMainBackground;
    // Until the first fade only the front copy shows.
    bottomSprite->SetEnabled(false);
}

void CoveringLevelPart::HandleEvent(GameEvent& e) {
    const GamePhase phase = e.As<StartPhaseEvent>()->phase;
    if (phase == GamePhase::PLAY) StartRoutine(FadeTopSprite(0, 1, 1));
    if (phase == GamePhase::PLACE) StartRoutine(FadeTopSprite(1, 0, 1));
}

Routine CoveringLevelPart::FadeTopSprite(float alpha0, float alpha1, float duration) {
    if (!topSprite) co_return;
    for (float time = 0; time < duration; time += Time::Delta()) {
        // Every frame, because an earlier fade hides one of them as it ends.
        bottomSprite->SetEnabled(true);
        topSprite->SetEnabled(true);
        topSprite->color.a = Lerp(alpha0, alpha1, time / duration);
        co_await NextFrame();
    }
    // The loop ends before its time reaches the full duration, so the last alpha it sets can fall
    // short of the target.
    topSprite->color.a = alpha1;
    topSprite->SetEnabled(alpha1 != 0);
    bottomSprite->SetEnabled(alpha1 != 1);
}

}  // namespace tarnwick
