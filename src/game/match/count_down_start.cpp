/*
 * Shows a countdown whose pace is set by an animator clip: the clip calls back to lower the
 * number, play the sounds and report the end. StartCountDown fills in the texts, starts the fade
 * and releases the clip through its triggers. Reaching zero sets the "Go" trigger, and `Done` then
 * hides the display and sets `finished`. Hide on its own stops the clip and leaves `finished` as
 * it was, so a caller can tell a cancelled countdown from a completed one.
 */
#include "game/match/count_down_start.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/network_events.h"
#include "game/net/messages.h"
#include "game/rules/room_rules.h"

namespace tarnwick {
namespace {

const char* CountdownWord(CountdownDisplay::TimerMessage message) {
    using enum CountdownDisplay::TimerMessage;
    return message == STARTING ? "InLobby/Starting" : message == VOTING ? "InLobby/Voting" : "InLobby/autoStart";
}

const char* CountdownModeTerm(GameMode mode) {
    switch (mode) {
        case GameMode::FREEPLAY: return "RuleBook/FreePlayText";
        case GameMode::CREATIVE: return "RuleBook/CreativeModeText";
        case GameMode::PARTY: return "RuleBook/PartyModeText";
        case GameMode::CHALLENGE: return "RuleBook/ChallengeModeText";
        default: return nullptr;
    }
}

}  // namespace

void CountdownDisplay::Awake() {
    UIGraphic::Awake();
    Hide(true);
    if (modeText) modeText->SceneObject().SetActive(false);
    GameEventManager::ChangeListener<NetworkMessageReceivedEvent, LanguageChangeEvent>(*this, true);
}

void CountdownDisplay::StartCountDown(int countFrom, TimerMessage message, float timePerCount) {
    num = countFrom;
    number->text = std::to_string(num);
    word->text = Translate(CountdownWord(message));
    UpdateModeText(RoomRules::Instance().gameMode);
    Show();
    fadeInElapsed = 0;
    // Called at once rather than in the next Update, so that the alpha starts from 0 in this
    // frame.
    FadeIn();

    finished = false;
    // The clip is stretched to the wanted pace: a timePerCount of 0.5 gives speed 2. It must not
    // be zero.
    animator->speed = 1 / timePerCount;
    // A "Go" still pending from an earlier countdown could end this one early.
    animator->ResetTrigger("Go");
    animator->SetTrigger("Reset");
    animator->SetBool("CountDown", true);
}

void CountdownDisplay::Update() {
    UIGraphic::Update();
    // Tests whether a fade is running, not its value: an elapsed time of 0 counts as running.
    if (fadeInElapsed) FadeIn();
}

void CountdownDisplay::FadeIn() {
    // A fadeInTime of 0 fails this test, so the alpha goes straight to 1 without a division by
    // zero. Hiding during a fade ends it at 0.
    if (Visible() && *fadeInElapsed < fadeInTime) {
        canvasGroup->alpha = *fadeInElapsed / fadeInTime;
        *fadeInElapsed += Time::Delta();
    } else {
        canvasGroup->alpha = Visible() ? 1 : 0;
        fadeInElapsed.reset();
    }
}

void CountdownDisplay::Hide(bool forceQuickHide) {
    UIGraphic::Hide(forceQuickHide);
    num = kHiddenNumber;
    animator->SetBool("CountDown", false);
}

void CountdownDisplay::SetNumber(int value) {
    num = value;
    if (num > 0) number->text = std::to_string(num);
    if (num != 0) return;
    number->text = Translate("InLobby/Countdown Go");
    animator->SetBool("CountDown", false);
    // Tells the end from a countdown that was called off, which must not come to `Done`.
    animator->SetTrigger("Go");
    Audio::PostEvent(zeroSound, SceneObject());
}

void CountdownDisplay::PlayCountDownSound() {
    if (num >= 1 && num <= 3) Audio::PostEvent(num == 3 ? threeSound : num == 2 ? twoSound : oneSound, SceneObject());
}

void CountdownDisplay::Done() {
    Hide(false);
    finished = true;
}

void CountdownDisplay::UpdateModeText(GameMode mode) {
    if (!modeText) return;
    modeText->SceneObject().SetActive(true);
    // A mode without a term keeps the text that was there.
    if (const char* term = CountdownModeTerm(mode)) modeText->text = Translate(term);
}

void CountdownDisplay::HandleEvent(GameEvent& e) {
    if (const auto* change = MessageOf<MsgSwitchToMode>(e)) {
        UpdateModeText(change->toMode);
    } else if (e.As<LanguageChangeEvent>()) {
        UpdateModeText(RoomRules::Instance().gameMode);
    }
}

}  // namespace tarnwick
