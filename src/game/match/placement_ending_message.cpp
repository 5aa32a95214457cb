/*
 * Counts down the seconds left for placing, writes them out and posts a sound for each of the last
 * ones. Show(float, bool) sets the time, Update runs it down by unscaled time, and the pause and
 * scoreboard events stop it through two flags. ShowTopTimeText has to come after that Show, which
 * turns the top text off.
 */
#include "game/match/placement_ending_message.h"

#include "engine/audio/audio.h"
#include "engine/ui/text.h"
#include "game/core/events/match_events.h"
#include "game/core/events/menu_events.h"
#include "game/frame/game_entry.h"
#include "game/frame/ui_component.h"

namespace tarnwick {
namespace {

constexpr int kLastSoundedSeconds = 5;

}  // namespace

// Without these events paused and scoreboard would stay false, and the count would not stop for
// either.
void PlacementEndingMessage::Start() { GameEventManager::ChangeListener<PauseEvent, ScoreboardEvent>(*this, true); }

void PlacementEndingMessage::HandleEvent(GameEvent& e) {
    if (const auto* pause = e.As<PauseEvent>()) paused = pause->paused;
    if (const auto* board = e.As<ScoreboardEvent>()) scoreboard = board->showing;
}

void PlacementEndingMessage::Show(float timeLeft, bool showText) {
    Show();
    // The dial stands where the line of advice is, and matters more now.
    if (GameEntry::ui && GameEntry::ui->GetWindowVisible(UIWindowId::UICommonWindow))
        GameEntry::ui->CloseWindow(UIWindowId::UICommonWindow);
    time = timeLeft;
    timeText->text = std::to_string(CeilToInt(time));
    messageText->SetEnabled(showText);
    // It would stand beside the count with a number of its own.
    timeTextTop->SetEnabled(false);
}

void PlacementEndingMessage::ShowTopTimeText(int timeInt) {
    timeTextTop->SetEnabled(true);
    timeTextTop->text = std::to_string(timeInt);
}

void PlacementEndingMessage::Hide(bool forceQuickHide) {
    UIGraphic::Hide(forceQuickHide);
    timeText->SetEnabled(false);
    timeTextTop->SetEnabled(false);
}

void PlacementEndingMessage::Update() {
    UIGraphic::Update();
    if (time <= 0 || paused || scoreboard) return;
    time = std::max(time - Time::UnscaledDelta(), 0.0f);
    const int seconds = CeilToInt(time);
    timeText->text = std::to_string(seconds);
    // lastInt changes only while the message is visible, and keeps a second from sounding on each
    // of its frames. As time falls from 5.01 to 4.99, the rounded count goes from 6 to 5 and posts
    // UI_Placement_Countdown_05.
    if (!Visible() || std::exchange(lastInt, seconds) == seconds || seconds > kLastSoundedSeconds) return;
    Audio::PostEvent(fmt::format("UI_Placement_Countdown_{:02}", seconds), SceneObject());
}

}  // namespace tarnwick
