/*
 * Chooses a tip by the current phase, checks that it is due, and shows it through a routine that
 * also takes it off again. The waits between tips live in `ControlTipData` and are changed from
 * here by reference. `Start` must have run before a check, since it fetches that object.
 */
#include "game/input/control_tip_ui.h"

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "game/core/game_state.h"
#include "game/frame/game_tuning.h"
#include "game/frame/script_localization.h"
#include "game/input/multi_controller_button.h"

namespace tarnwick {

using KnowledgeType = ControlTipData::KnowledgeType;

void ControlTipUI::Start() {
    animator = GetComponent<Animator>();
    animator->SetBool("On", false);
    Hide(true);
    controlTipData = GameState::Instance().controlTips.get();
}

bool ControlTipUI::CheckForTips() {
    namespace texts = ScriptLocalization::InGameText;
    if (currentPhase == GamePhase::PLACE)
        return CheckFor(KnowledgeType::ROTATE, controlTipData->roundsTillNextBuildRound,
                        texts::tipShoulderButtonRotate());
    if (currentPhase == GamePhase::PLAY)
        return CheckFor(KnowledgeType::SPRINT, controlTipData->roundsTillNextRunRound, texts::tipHoldXToRun());
    return false;
}

bool ControlTipUI::CheckFor(KnowledgeType type, int& roundsToWait, std::string text) {
    // With 2 rounds to wait, two checks only count down and the third asks whether a hint is due.
    if (roundsToWait > 0) {
        --roundsToWait;
        return false;
    }
    if (!controlTipData->AskForHint(type, showDebugMessages)) return false;
    DisplayMessage(std::move(text), type);
    roundsToWait = GameTuning::Instance().roundsBetweenHints;
    return true;
}

void ControlTipUI::DisplayMessage(std::string text, KnowledgeType type) {
    if (isShowingTip) return;
    tipText->text = tipTextShadow->text = std::move(text);

    const bool rotate = type == KnowledgeType::ROTATE;
    multiControllerButton1->inputKey = rotate ? InputKey::RotateLeft : InputKey::Sprint;
    multiControllerButton2->inputKey = InputKey::RotateRight;
    // Rotating has a button for each direction, sprinting just one, so the second is hidden for
    // it.
    multiControllerButton2->SceneObject().SetActive(rotate);
    StartRoutine(ShowTip(type));
}

Routine ControlTipUI::ShowTip(KnowledgeType type) {
    isShowingTip = true;
    Show();
    animator->SetBool("On", true);

    const GameTuning& tuning = GameTuning::Instance();
    float shownFor = 0;
    // With a least time of 2 and a full time of 6, the tip stays for 2 seconds regardless, then
    // until 6 unless the phase ends or the players have used the control enough.
    while (shownFor < tuning.hintMinDisplayTime ||
           (shownFor < tuning.hintDisplayTime && !phaseEnded && controlTipData->AskForHint(type))) {
        shownFor += Time::Delta();
        co_await NextFrame();
    }

    // Left standing until now, so that a phase which ended during the least time still cuts the
    // tip short.
    phaseEnded = false;
    animator->SetBool("On", false);
    isShowingTip = false;
}

}  // namespace tarnwick
