/*
 * Sets the opacity of three sets of canvas groups from one level between 0 and 1. Phase changes
 * start a routine that moves the level over time, and Apply spreads it over the groups by game
 * mode. A screenshot hides them for a while without touching the stored level.
 */
#include "game/tablet/canvas_group_fader.h"

#include "engine/ui/canvas_group.h"
#include "game/core/events/match_events.h"
#include "game/core/events/piece_events.h"
#include "game/rules/room_rules.h"

namespace tarnwick {
namespace {

constexpr float kPhaseFadeTime = 1;

void SetGroupAlphas(const std::vector<Ref<CanvasGroup>>& groups, float alpha) {
    for (const auto& group : groups) group->alpha = alpha;
}

}  // namespace

void CanvasGroupFader::Awake() {
    GameEventManager::ChangeListener<StartPhaseEvent, PrepareBlankLevelForScreenShot>(*this, true);
}

void CanvasGroupFader::HandleEvent(GameEvent& e) {
    if (const auto* start = e.As<StartPhaseEvent>()) {
        if (start->phase == GamePhase::PLAY) FadeTo(0);
        if (start->phase == GamePhase::PLACE && RoomRules::Instance().gameMode != GameMode::CHALLENGE) FadeTo(1);
    } else if (const auto* screenShot = e.As<PrepareBlankLevelForScreenShot>()) {
        // currentAlpha stays as it was, so the end of the screenshot can bring it back.
        Apply(screenShot->hidden ? 0 : currentAlpha);
    }
}

void CanvasGroupFader::FadeTo(float level) {
    // Two running fades would overwrite each other. The new one starts from the level reached, say
    // 0.4, so nothing jumps.
    fade.Stop();
    fade = StartRoutine(Fade(currentAlpha, level));
}

Routine CanvasGroupFader::Fade(float from, float to) {
    for (float timer = 0; timer < kPhaseFadeTime; timer += Time::UnscaledDelta()) {
        currentAlpha = Lerp(from, to, timer / kPhaseFadeTime);
        Apply(currentAlpha);
        co_await NextFrame();
    }
    // The loop ends short of the full time, so the exact end is set here.
    currentAlpha = to;
    Apply(to);
}

void CanvasGroupFader::Apply(float level) {
    // In free play a level of 0.25 gives 0.25 and 0.75; elsewhere these are 0 and 1.
    const float blankLevel = RoomRules::Instance().gameMode == GameMode::FREEPLAY ? level : 0;
    SetGroupAlphas(canvasGroups, level);
    SetGroupAlphas(canvasGroupsBlankLevelOnly, blankLevel);
    SetGroupAlphas(invertedCanvasGroups, 1 - blankLevel);
}

}  // namespace tarnwick
