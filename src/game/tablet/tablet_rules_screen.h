#pragma once

#include "game/core/game_event.h"
#include "game/core/game_mode.h"
#include "game/core/point_block_type.h"
#include "game/rules/game_rule_preset.h"
#include "game/tablet/tablet_screen.h"

namespace tarnwick {

class TabletBlockList;
class TabletButton;
class TabletCheckbox;
class TabletDisableGroup;
class TabletModalOverlay;
class TabletPresetSelectOverlay;
class TabletPointWidget;
class TabletSimpleScroll;
class TabletSubdialogController;
class TabletTextLabel;
class UiRect;
struct MsgApplyRuleset;
struct MsgGameRuleSet;

/// Shows the rules of the coming matches, and lets the one who decides them change them: the match rules on the main
/// page and the modifiers on their own. It also takes the rules that the others send, so that every machine plays by
/// the same ones; that works unseen too.
class TabletRulesScreen : public TabletScreen, public IGameEventListener {
public:
    /// The card with the preset's name, which turns over when the preset changes.
    Ref<GameObject> rulesetInfoContainer;
    Ref<TabletTextLabel> rulesetNameText;
    Ref<TabletTextLabel> rulesetDescriptionText;
    /// Disabled for whoever may not change the rules.
    std::vector<Ref<TabletDisableGroup>> clientDisableGroups;
    Ref<GameObject> hostControlMessage;
    Ref<TabletSubdialogController> subdialogController;
    Ref<UiRect> mainRulesPageSubdialog;
    Ref<UiRect> modifierSettingsSubdialog;
    Ref<TabletSimpleScroll> modifierSettingsScroller;
    Ref<TabletDisableGroup> modifierDisableGroup;
    Ref<TabletModalOverlay> modalOverlay;
    /// The line of each rule and modifier.
    std::vector<std::pair<TabletRule, Ref<TabletTextLabel>>> lines;
    /// One for each type of point, by type.
    std::vector<Ref<TabletPointWidget>> pointWidgets;
    Ref<UiRect> pointSettingsSubdialog;
    Ref<UiRect> blockSettingsSubdialog;
    Ref<TabletBlockList> tabletBlockList;
    /// Only in the tree house.
    Ref<TabletCheckbox> previewModifiersToggle;
    Ref<TabletCheckbox> forceLobbyModifiersToggle;

    bool rulesDirty = false;

    /// Once; the tablet calls it when it starts.
    void Initialize();
    /// Starts hearing what the others send. The tablet's builder calls it, since a book may keep its tablet switched
    /// off until somebody opens it, and the rules must agree all the same.
    void Listen();
    /// Suits the controls to this machine's rights.
    void DisableUIforClient();
    static bool IsRulesAuthority();

    /// `index` names the type of point for the point rules.
    void UpdateButtonValue(TabletRule rule, int index = 0);
    void UpdateAllRuleButtons();
    void UpdateAllModifierButtons();
    void UpdateAllPointButtons();
    /// Whether the type is as the default rules have it.
    static bool IsPointWidgetDefault(PointBlockType type);
    Ref<TabletPointWidget> PointWidget(PointBlockType type) const;

    // Points count in fiftieths: 50 shows as 1. Only the one who decides the rules may change them.
    void SetPointValue(PointBlockType type, int value);
    void SetPointEnabled(PointBlockType type, bool enabled);
    void SetPointAlwaysAward(PointBlockType type, bool alwaysAward);
    /// On, off, or the other way round when neither is asked for.
    void OnClickPointTypeEnabled(PointBlockType type, bool isEnabled, bool isDisabled);
    /// As the row's plus and minus do.
    void StepPoint(PointBlockType type, bool isPlus);
    void UpdateRulesetText(const GameRulePreset* preset);
    /// Turns the preset's card over to the preset, or to the custom texts without one. Unseen, at once.
    void AnimateChangeToRuleset(const GameRulePreset* preset);

    void MarkRulesDirty(bool force);
    void LoadPreset(int index, bool rules, bool points, bool blocks, bool modifiers);
    void OnPresetLoaded(const GameRulePreset* preset, bool partial);
    void NotifyPresetLoad(int index, bool rules, bool points, bool blocks, bool modifiers);
    void ShowPresetLoadMessage(const GameRulePreset& preset, bool rules, bool points, bool blocks, bool modifiers);
    /// Takes the rules that a peer sent, and shows them.
    void ApplyRulesetFromMessage(const MsgApplyRuleset& message);

    // These open the preset dialog.
    /// After asking, puts every rule back as the default preset has it.
    void OnClickResetRuleset();
    void OnClickLoadRuleset();
    // Each puts one page back as the usual rules have it, and does nothing where it already is.
    void OnClickResetGameRulesPage(Ref<PickCursor> cursor);
    void OnClickResetPointsPage(Ref<PickCursor> cursor);
    void OnClickResetModifiersPage();
    void OnClickAlwaysAwardHint(Ref<PickCursor> cursor);
    void OnClickLobbyModifiersHint(Ref<PickCursor> cursor);
    void OnTogglePreviewModsInTreehouse();
    void OnToggleForceLobbyModifiers();
    /// Keeps the rules in force as a preset of their own, in a file that outlasts the run.
    void OnClickSaveRuleset();
    void OnClickNextPreset(int step);
    void OnClickRandomizeModifiers();
    void OnSelectGameMode(GameMode mode);
    void EnterSubdialog(Ref<UiRect> target);
    void EnterModifierSettings() { EnterSubdialog(modifierSettingsSubdialog); }

    bool OnPressBack(Ref<PickCursor> cursor) override;
    bool OnRotateLeft(Ref<PickCursor> cursor) override;
    bool OnRotateRight(Ref<PickCursor> cursor) override;
    void OnCursorScroll(Vec2 amount) override;
    void OnModalOverlayClosed() override;
    void HandleEvent(GameEvent& e) override;

private:
    void Start() override { Initialize(); }
    void OnDestroy() override;

    void ReceiveRule(const MsgGameRuleSet& message);
    void UpdatePointLine(TabletRule rule, int index);
    void ShowChatLine(const std::string& text);
    Ref<TabletTextLabel> LineOf(TabletRule rule) const;
    Ref<TabletPresetSelectOverlay> PresetOverlay() const;
    static void SetLineModified(TabletTextLabel& label, bool isDefault);
    Routine LockModifiersBriefly();

    struct RulesetTexts {
        std::string name;
        std::string description;
        bool custom = true;
        bool filtered = false;
    };
    static RulesetTexts TextsOf(const GameRulePreset* preset);
    void ShowRulesetTexts(const RulesetTexts& texts);
    Routine TurnRulesetCard(RulesetTexts texts);
    void Update() override;
    void OnDisable() override;
    Routine rulesetNameAnim;
    std::optional<RulesetTexts> pendingTexts;

    bool initialized = false;
    bool listening = false;
    Ref<UiRect> lastEnteredSubdialog;
};

}  // namespace tarnwick
