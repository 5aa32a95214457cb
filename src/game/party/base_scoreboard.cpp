/*
 * Brings a scoreboard into view and takes it away through animator flags. Show and Hide exchange
 * the `showing` flag, so sounds and touch requests are handled only on a real change, while a
 * repeated call still updates the flags set before that test. Start records the scale from which
 * Show sizes the board.
 */
#include "game/party/base_scoreboard.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/screen.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"
#include "game/frame/game_entry.h"
#include "game/frame/ui_component.h"
#include "game/input/touch_panel.h"

namespace tarnwick {
namespace {

constexpr float kRatio16by9 = 1.7777778f;

void ClearScoreboardRequest() {
    if (TouchPanel::Instance()) TouchPanel::Instance()->isShowScoreBoard = false;
}

}  // namespace

void BaseScoreboard::Awake() {
    animator = GetComponent<Animator>();
    // `showing` is still false here, so Hide returns before it plays a sound or sends an event.
    Hide(false, true);
}

void BaseScoreboard::Start() {
    ChangeListener(true);
    initialScale = SceneObject().LocalScale();
}

void BaseScoreboard::ChangeListener(bool adding) { GameEventManager::ChangeListener<SpecialUIEvent>(*this, adding); }

void BaseScoreboard::HandleEvent(GameEvent& e) {
    const auto* request = e.As<SpecialUIEvent>();
    if (request && request->specialUiType == SpecialUIEvent::SpecialUI::SCOREBOARDDELAY)
        StartRoutine(DelayScoreboard());
}

Routine BaseScoreboard::DelayScoreboard() {
    animator->SetBool("DelayScoreboard", true);
    co_await RealSeconds(scoreboardDelay);
    animator->SetBool("DelayScoreboard", false);
}

void BaseScoreboard::Show(bool gameShowing) {
    gameShowingScore = gameShowing;
    animator->SetBool("Faded", !gameShowing);
    actuallyHidden = false;
    if (std::exchange(showing, true)) return;

    animator->SetBool("OnScreen", true);
    Audio::PostEvent(showAudioEvent, SceneObject());
    ClearScoreboardRequest();
    // A screen narrower than 16:9 shrinks the board: at 4:3, 1.333 / 1.778 gives 0.75 of its
    // scale. Wider screens are capped at 1. Starting from `initialScale` keeps repeated showings
    // from compounding the factor.
    SceneObject().SetLocalScale(initialScale * std::min(Screen::Aspect() / kRatio16by9, 1.0f));
}

void BaseScoreboard::Hide(bool afterTally, bool allLocal) {
    gameShowingScore = false;
    actuallyVisible = false;
    if (GameEntry::ui) GameEntry::ui->SetWindowCanvasGroupAlpha(UIWindowId::UICommonWindow, 1);
    if (!std::exchange(showing, false)) return;

    animator->SetBool("OnScreen", false);
    Audio::PostEvent(hideAudioEvent, SceneObject());
    ClearScoreboardRequest();
    if (allLocal) GameEventManager::SendEvent(ScoreboardEvent(false, afterTally));
}

}  // namespace tarnwick
