#pragma once

#include "game/input/control_tip_data.h"
#include "game/input/ui_graphic.h"

namespace tarnwick {

class Animator;
class MultiControllerButton;
class Text;

/// The tip that names a control which a player has not found yet. Its owner tells it the phase and asks it to check.
class ControlTipUI : public UIGraphic {
public:
    Ref<Text> tipText;
    Ref<Text> tipTextShadow;
    Ref<MultiControllerButton> multiControllerButton1;
    Ref<MultiControllerButton> multiControllerButton2;
    bool showDebugMessages = false;

    GamePhase currentPhase = GamePhase::NONE;
    /// Ends the tip on screen once it has had its least time.
    bool phaseEnded = false;

    /// Shows the tip of the current phase if one is due.
    bool CheckForTips();
    void DisplayMessage(std::string text, ControlTipData::KnowledgeType type);

private:
    void Start() override;
    bool CheckFor(ControlTipData::KnowledgeType type, int& roundsToWait, std::string text);
    Routine ShowTip(ControlTipData::KnowledgeType type);

    Ref<Animator> animator;
    Ref<ControlTipData> controlTipData;
    bool isShowingTip = false;
};

}  // namespace tarnwick
