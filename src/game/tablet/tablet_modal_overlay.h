#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"
#include "game/core/point_block_type.h"
#include "game/core/tablet_rule.h"
#include "game/tablet/data_model.h"

namespace tarnwick {

class CanvasGroup;
class PickCursor;
class ReportForm;
class TabletButton;
class TabletLobbyOptionsScreen;
class TabletOptionsScreen;
class TabletRulesScreen;
class TabletTwitchOptionsScreen;
class TabletTextLabel;
class TabletToggleButtonGroup;

/// The dialog over the tablet that edits one setting. It works on a copy, and changes the game only when the player
/// accepts a changed value. Match rules and modifiers then go to every peer.
class TabletModalOverlay : public Component {
public:
    /// One of the choice buttons, as the rule table fills it.
    struct Choice {
        std::string term;
        int value = 0;
        bool enabled = true;
    };

    /// The kick times that the online options step through; 0 is none.
    static constexpr int afkKickerTimes[] = {30, 60, 90, 120, 0, 15};

    Ref<TabletRulesScreen> rulesScreen;
    Ref<TabletOptionsScreen> optionsScreen;
    /// The online players' screen, whose report the dialog picks a reason for.
    Ref<ReportForm> reportForm;
    Ref<TabletLobbyOptionsScreen> lobbyOptionsScreen;
    Ref<TabletTwitchOptionsScreen> twitchScreen;
    Ref<CanvasGroup> backgroundCanvasGroup;
    Ref<CanvasGroup> multipleChoiceCanvasGroup;
    Ref<TabletTextLabel> titleText;
    Ref<GameObject> plusMinusContainer;
    Ref<TabletTextLabel> plusMinusLabel;
    Ref<GameObject> okButtonContainer;
    Ref<TabletButton> okButton;
    /// A row of buttons that each rule labels itself; button i passes i to OnSelectChoice.
    Ref<GameObject> choiceContainer;
    std::vector<Ref<TabletButton>> choiceButtons;
    /// The toggles of each match rule that has modes, on an object of their own that shows for that rule.
    std::vector<std::pair<TabletRule, Ref<TabletToggleButtonGroup>>> modeToggles;
    Ref<GameObject> simpleMessageContainer;
    Ref<TabletTextLabel> simpleMessageText;

    /// The type of point that the point dialog edits.
    PointBlockType currentPointType = PointBlockType::Win;
    TabletRule currentOverlayType = TabletRule::None;

    void Initialize(TabletRule overlayType, std::function<void()> onClosed);
    /// The terms' texts as title and message.
    void ShowSimpleMessage(const std::string& titleTerm, const std::string& messageTerm,
                           std::function<void()> onClosed);
    /// The actions on an online player: the given buttons' handlers, of which a missing or disabled one is offered
    /// disabled.
    void InitializePlayer(TabletRule overlayType, std::function<void()> onClosed, Ref<TabletButton> button1,
                          Ref<TabletButton> button2, Ref<TabletButton> button3);
    bool IsOpen() const { return isOpen; }
    bool IsOpening() const { return isOpening; }
    const DataModel* Model() const { return dataModel ? &*dataModel : nullptr; }

    void OnClickPlus() { Step(1); }
    void OnClickMinus() { Step(-1); }
    /// The index of the choice button.
    void OnSelectChoice(int index);
    void OnAccept();
    void OnCancel() { Close(); }
    void Close();
    /// Null for a rule without modes.
    Ref<TabletToggleButtonGroup> ModeTogglesOf(TabletRule rule) const;
    /// A match rule's toggle of its mode was pressed.
    void OnModeChange(TabletRule rule);

    /// Sends one rule to the host, which passes it to everybody. Without a session it goes nowhere.
    static void BroadcastRuleChange(TabletRule rule, int value, int value2, bool valueb);

private:
    void Awake() override;
    void Update() override;

    void ResetDialog();
    void ShowChoices(std::vector<Choice> choices, std::optional<int> current);
    void ApplyDataModel();
    void Step(int direction);
    void TransitionDialog(bool in);
    Routine Fade(bool in);

    // The rule table (tablet_modal_rules.cpp)
    void FillRow(TabletRule rule, DataModel& model);
    /// False for a rule without plus and minus.
    bool StepRow(TabletRule rule, DataModel& model, int direction) const;
    std::string ValueText(TabletRule rule, const DataModel& model) const;
    void AcceptRow(TabletRule rule, const DataModel& model);
    std::string choiceKey;

    std::function<void()> onModalClosed;
    std::optional<DataModel> dataModel;
    std::vector<int> choiceValues;
    std::array<Ref<TabletButton>, 3> playerButtons;
    Routine backgroundAnim;
    bool isOpen = false;
    bool isOpening = false;
};

}  // namespace tarnwick
