#pragma once

#include "engine/scene/component.h"
#include "game/core/game_event.h"
#include "game/core/rarity.h"

namespace tarnwick {

class Image;
class Placeable;
class TabletButton;
class TabletRulesScreen;
class TabletTextLabel;
struct NetworkMessageReceivedEvent;

/// One kind of block on the frequency page: its picture, a bar of its step, and the mark that it is off.
class TabletBlock : public Component {
public:
    Ref<Placeable> block;
    int blockIndex = -1;
    Ref<TabletButton> button;
    Ref<Image> fill;
    Ref<TabletTextLabel> stepText;
    Ref<TabletTextLabel> advancedPercentText;
    Ref<GameObject> crossOut;
    /// Shown while the step is not the block's usual one.
    Ref<GameObject> notDefaultOutline;
    Ref<GameObject> selectedBorder;
    Ref<TabletRulesScreen> rulesScreen;

    int initialStepValue = 5;
    int currentProbStep = 5;
    /// False while the page hides the blocks that are off and this is one.
    bool displayedInList = true;
    /// On a machine that may not change the rules.
    bool disabled = false;

    void Initialize();
    /// An unchanged step does nothing.
    void SetProbability(int step, bool sendNetwork);
    /// Takes the step from the current rules.
    void OnItemFilterRefreshed();
    void Refresh();
    void SetSelected(bool selected);
    /// Changes are gathered for a moment before they are sent; this sends one that waits at once.
    void SendPendingChange();

private:
    void Update() override;
    /// A change that waits to be sent goes now, or it would be lost.
    void OnDisable() override { SendPendingChange(); }
    void OnProbStepChanged(bool sendNetwork);

    bool shouldSendFrequencyMessage = false;
    /// Unscaled seconds since the first change that is not sent yet.
    float lastFrequencyMessage = 0;
};

/// The rules' page of block frequencies. A frequency is a step from 0 (never offered) to 9. The one who decides the
/// rules changes one chosen block or all at once; everybody's page follows the messages.
class TabletBlockList : public Component {
public:
    std::vector<Ref<TabletBlock>> tabletBlocks;
    /// Entries a page.
    int perPage = 12;
    Ref<TabletButton> prevButton;
    Ref<TabletButton> nextButton;
    Ref<TabletTextLabel> pageLabel;
    /// Says whether the off key turns off the chosen block or all of them.
    Ref<TabletTextLabel> disabledButtonText;
    Ref<TabletButton> hideDisabledButton;
    Ref<TabletTextLabel> hideDisabledButtonText;
    Ref<TabletRulesScreen> rulesScreen;

    void Initialize(bool isDisabled);
    void PassRuleEvent(const NetworkMessageReceivedEvent& e);
    void OnItemFilterRefreshed();
    int CurrentPage() const { return currentPage; }
    int NumPages() const;
    void OnClickNextPage();
    void OnClickPreviousPage();
    void OnClickFilterAll();
    void OnClickFilterNone();
    void OnClickRandomize();
    void OnClickEverythingPlus() { StepAll(1); }
    void OnClickEverythingMinus() { StepAll(-1); }
    void Select(Ref<TabletBlock> entry);
    void ShowAdvancedProbabilities(bool show);
    void RefreshAdvancedProbabilities();
    /// Takes the blocks that are off out of the pages, or puts them all back.
    void OnClickToggleHideDisabled();
    int DisplayedCount() const;

private:
    void StepAll(int step);
    void SendWholeTable();
    void ShowPage();
    /// After steps changed: while blocks that are off are hidden, the pages close their gaps.
    void RefreshHiddenBlocks();
    Ref<TabletBlock> EntryOfNumber(int blockIndex) const;

    std::vector<Ref<TabletBlock>> tabletBlocksByIndex;
    Ref<TabletBlock> selected;
    int currentPage = 0;
    bool showingAdvancedProbabilities = false;
    bool hidingDisabledBlocks = false;
};

}  // namespace tarnwick
