/*
 * Edits and displays how often blocks are offered, as one step per block that RoomRules holds and
 * an entry on a paged list mirrors. A step set on an entry passes through SetProbability, which
 * clamps it, redraws the entry and writes the rules. The host hears of it either from the entry,
 * after a short gathering time, or from the page, in one message for all blocks. Incoming messages
 * and refreshed rules move the same entries without sending anything. After a change the page
 * updates the percentages, then which entries are displayed, and ShowPage activates those of the
 * current page.
 */
#include "game/tablet/tablet_block_list.h"
#include "game/core/rarity.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "game/blocks/placeable.h"
#include "game/core/events/network_events.h"
#include "game/net/lobby_manager.h"
#include "game/net/messages.h"
#include "game/rules/room_rules.h"
#include "game/rules/rule_presets.h"
#include "game/tablet/rule_messages.h"
#include "game/tablet/tablet_button.h"
#include "game/tablet/tablet_rules_screen.h"
#include "game/tablet/tablet_text_label.h"

namespace tarnwick {
namespace {

constexpr int kTopStep = rule_messages::kTopBlockStep;
using rule_messages::BlockCount;
int ClampStep(int step) { return rule_messages::ClampBlockStep(step); }

}  // namespace

// An entry

void TabletBlock::Initialize() {
    initialStepValue = StepOfRarity(block->baseRarity);
    currentProbStep = RoomRules::Instance().GetBlockFrequency(blockIndex);
    Refresh();
}

void TabletBlock::Refresh() {
    if (fill) {
        // The cast avoids an integer division: step 3 of 9 fills a third of the bar, where 3 / 9
        // in ints would give 0.
        fill->fillAmount = static_cast<float>(currentProbStep) / kTopStep;
        fill->SceneObject().SetActive(currentProbStep > 0);
    }
    if (stepText) stepText->SetText(currentProbStep > 0 ? std::to_string(currentProbStep) : "");
    if (crossOut) crossOut->SetActive(currentProbStep == 0);
    if (notDefaultOutline) notDefaultOutline->SetActive(currentProbStep != initialStepValue);
}

void TabletBlock::SetSelected(bool selected) {
    if (selectedBorder) selectedBorder->SetActive(selected);
}

// Clamping comes before the comparison, so a further plus on an entry at the top step writes and
// sends nothing. sendNetwork is false where a message brought the step or where the page handles
// many entries at once.
void TabletBlock::SetProbability(int step, bool sendNetwork) {
    step = ClampStep(step);
    if (step == currentProbStep) return;
    currentProbStep = step;
    Refresh();
    OnProbStepChanged(sendNetwork);
}

// Goes round SetProbability, so the step just read is not written back to the rules and no message
// is queued.
void TabletBlock::OnItemFilterRefreshed() {
    const int step = RoomRules::Instance().GetBlockFrequency(blockIndex);
    if (step == currentProbStep) return;
    currentProbStep = step;
    Refresh();
}

void TabletBlock::OnProbStepChanged(bool sendNetwork) {
    // The rules take the step at once even if its message has to wait. SendWholeTable relies on
    // this, as it reads RoomRules and not the entries.
    RoomRules::Instance().SetBlockFrequency(blockIndex, currentProbStep);
    if (!sendNetwork) return;
    shouldSendFrequencyMessage = true;
    if (rulesScreen) rulesScreen->MarkRulesDirty(false);
}

void TabletBlock::Update() {
    constexpr float kGatherSeconds = 0.3f;
    if (!shouldSendFrequencyMessage) return;
    // Later changes do not restart this clock. Going 5, 6, 7, 8 within 0.3 seconds sends one
    // message with step 8, while a longer run of changes still sends at intervals.
    lastFrequencyMessage += Time::UnscaledDelta();
    if (lastFrequencyMessage > kGatherSeconds) SendPendingChange();
}

void TabletBlock::SendPendingChange() {
    // Clearing the flag while reading it sends a change once, although both Update and OnDisable
    // come here.
    if (!std::exchange(shouldSendFrequencyMessage, false)) return;
    lastFrequencyMessage = 0;
    if (LobbyManager::Instance()) SendToHost(MsgSetBlockFrequency{blockIndex, currentProbStep});
}

// The page

void TabletBlockList::Initialize(bool isDisabled) {
    tabletBlocksByIndex.assign(static_cast<std::size_t>(BlockCount()), nullptr);
    for (const auto& entry : tabletBlocks) {
        entry->rulesScreen = rulesScreen;
        entry->disabled = isDisabled;
        entry->Initialize();
        // An entry numbered outside the table, such as the default -1, still appears on the page
        // but EntryOfNumber cannot find it. If two entries share a number, the later one is found.
        if (entry->blockIndex >= 0 && entry->blockIndex < std::ssize(tabletBlocksByIndex)) {
            tabletBlocksByIndex[static_cast<std::size_t>(entry->blockIndex)] = entry;
        }
    }
    ShowPage();
}

Ref<TabletBlock> TabletBlockList::EntryOfNumber(int blockIndex) const {
    if (blockIndex < 0 || blockIndex >= std::ssize(tabletBlocksByIndex)) return nullptr;
    return tabletBlocksByIndex[static_cast<std::size_t>(blockIndex)];
}

void TabletBlockList::OnItemFilterRefreshed() {
    for (const auto& entry : tabletBlocks) entry->OnItemFilterRefreshed();
    RefreshAdvancedProbabilities();
    RefreshHiddenBlocks();
}

void TabletBlockList::PassRuleEvent(const NetworkMessageReceivedEvent& e) {
    if (!rule_messages::ApplyBlockFrequencies(e)) return;
    // The entries show the steps as they came, which the settings have kept brought into range.
    if (const auto* one = e.Read<MsgSetBlockFrequency>()) {
        if (const auto entry = EntryOfNumber(one->blockIndex)) entry->SetProbability(one->frequency, false);
    } else if (const auto* all = e.Read<MsgSetAllBlockFrequencies>()) {
        for (const auto& entry : tabletBlocks) {
            // A frequency of -1 asks for each block's usual step. It has to be caught here, before
            // SetProbability would clamp it like any other number.
            entry->SetProbability(all->frequency == -1 ? entry->initialStepValue : all->frequency, false);
        }
    } else if (const auto* table = e.Read<MsgSendAllBlockFrequencies>()) {
        // A short table leaves the remaining entries as they are, and surplus values are ignored.
        const int count = std::min(static_cast<int>(table->frequencies.size()), BlockCount());
        for (int index = 0; index < count; ++index) {
            const int step = ClampStep(table->frequencies[static_cast<std::size_t>(index)]);
            if (const auto entry = EntryOfNumber(index)) entry->SetProbability(step, false);
        }
    }
    RefreshAdvancedProbabilities();
    RefreshHiddenBlocks();
}

void TabletBlockList::Select(Ref<TabletBlock> entry) {
    if (selected) selected->SetSelected(false);
    // Choosing the chosen entry again clears the choice, which RefreshHiddenBlocks uses to drop
    // it.
    selected = selected == entry ? nullptr : entry;
    if (selected) selected->SetSelected(true);
    if (disabledButtonText) {
        disabledButtonText->SetTerm(selected ? "RuleBook/Presets/Disabled" : "RuleBook/Presets/DisableAll");
    }
}

// A chosen block moves alone and sends its own gathered message; otherwise every entry moves
// silently and one table follows. Differences can be lost at the ends: plus takes steps 8 and 9
// both to 9, and minus then takes both to 8.
void TabletBlockList::StepAll(int step) {
    if (!TabletRulesScreen::IsRulesAuthority()) return;
    if (selected) {
        selected->SetProbability(selected->currentProbStep + step, true);
    } else {
        for (const auto& entry : tabletBlocks) entry->SetProbability(entry->currentProbStep + step, false);
        SendWholeTable();
    }
    RefreshAdvancedProbabilities();
    RefreshHiddenBlocks();
}

void TabletBlockList::OnClickRandomize() {
    if (!TabletRulesScreen::IsRulesAuthority()) return;
    if (selected) {
        selected->SetProbability(Random::Range(0, kTopStep + 1), true);
    } else {
        for (const auto& entry : tabletBlocks) entry->SetProbability(Random::Range(0, kTopStep + 1), false);
        SendWholeTable();
    }
    RefreshAdvancedProbabilities();
    RefreshHiddenBlocks();
}

// Must run after the entries have their new steps, since SetProbability is what puts them into the
// rules. Reading by number also covers blocks without an entry here.
void TabletBlockList::SendWholeTable() {
    if (rulesScreen) rulesScreen->MarkRulesDirty(false);
    if (!LobbyManager::Instance()) return;
    MsgSendAllBlockFrequencies message;
    message.frequencies.assign(static_cast<std::size_t>(BlockCount()), 0);
    for (int index = 0; index < BlockCount(); ++index) {
        message.frequencies[static_cast<std::size_t>(index)] = RoomRules::Instance().GetBlockFrequency(index);
    }
    SendToHost(message);
}

void TabletBlockList::OnClickFilterNone() {
    if (!TabletRulesScreen::IsRulesAuthority()) return;
    if (selected) {
        selected->SetProbability(0, true);
        RefreshAdvancedProbabilities();
        return RefreshHiddenBlocks();
    }
    if (rulesScreen) rulesScreen->MarkRulesDirty(false);
    // In a lobby the entries are left alone here and change when PassRuleEvent gets the message.
    if (LobbyManager::Instance()) return SendToHost(MsgSetAllBlockFrequencies{0});
    // Alone, nobody relays the message back.
    for (const auto& entry : tabletBlocks) entry->SetProbability(0, false);
    RefreshAdvancedProbabilities();
    RefreshHiddenBlocks();
}

void TabletBlockList::OnClickFilterAll() {
    if (!TabletRulesScreen::IsRulesAuthority()) return;
    if (selected) {
        selected->SetProbability(selected->initialStepValue, true);
        RefreshAdvancedProbabilities();
        return RefreshHiddenBlocks();
    }
    if (RulePresets::Instance().defaultRuleset->IsCurrentlyApplied(false, false, true, false)) return;
    if (rulesScreen) rulesScreen->MarkRulesDirty(false);
    if (LobbyManager::Instance()) return SendToHost(MsgSetAllBlockFrequencies{-1});
    for (const auto& entry : tabletBlocks) entry->SetProbability(entry->initialStepValue, false);
    RefreshAdvancedProbabilities();
    RefreshHiddenBlocks();
}

void TabletBlockList::ShowAdvancedProbabilities(bool show) {
    showingAdvancedProbabilities = show;
    for (const auto& entry : tabletBlocks) {
        if (entry->advancedPercentText) entry->advancedPercentText->SceneObject().SetActive(show);
    }
    // While the percentages are hidden their texts are not kept up to date, so they are computed
    // again here.
    RefreshAdvancedProbabilities();
}

void TabletBlockList::RefreshAdvancedProbabilities() {
    if (!showingAdvancedProbabilities) return;
    int sum = 0;
    // The total is needed before any share, hence two passes. It includes entries that are hidden
    // or on other pages.
    for (const auto& entry : tabletBlocks) sum += GetWeightFromStepValue(entry->currentProbStep);
    for (const auto& entry : tabletBlocks) {
        const int weight = GetWeightFromStepValue(entry->currentProbStep);
        if (!entry->advancedPercentText) continue;
        if (sum == 0 || weight == 0) {
            entry->advancedPercentText->SetText("");
            continue;
        }
        // Rounds to tenths of a percent: weight 1 of 3 gives 333 and "33.3%", weight 2 of 3 gives
        // 667 and "66.7%". Each share is rounded by itself, so they need not add up to exactly
        // 100.
        const int tenths = static_cast<int>(std::lround(1000.0 * weight / sum));
        entry->advancedPercentText->SetText(std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "%");
    }
}

// Hiding the blocks that are off

void TabletBlockList::OnClickToggleHideDisabled() {
    hidingDisabledBlocks = !hidingDisabledBlocks;
    if (hideDisabledButtonText) {
        hideDisabledButtonText->SetTerm(hidingDisabledBlocks ? "RuleBook/Presets/ShowDisabled"
                                                             : "RuleBook/Presets/HideDisabled");
    }
    if (hideDisabledButton) {
        // TabletButton plays its sound before it emits the click, so the sound set here is for the
        // next press.
        hideDisabledButton->clickSound =
            hidingDisabledBlocks ? "UI_Tablet_PointsSettings_Disabled_Show" : "UI_Tablet_PointsSettings_Disabled_Hide";
    }
    if (hidingDisabledBlocks) return RefreshHiddenBlocks();
    for (const auto& entry : tabletBlocks) entry->displayedInList = true;
    ShowPage();
}

void TabletBlockList::RefreshHiddenBlocks() {
    if (!hidingDisabledBlocks) return;
    for (const auto& entry : tabletBlocks) entry->displayedInList = entry->currentProbStep > 0;
    // A chosen block that leaves the page is chosen no more.
    if (selected && !selected->displayedInList) Select(selected);
    ShowPage();
}

int TabletBlockList::DisplayedCount() const {
    return static_cast<int>(std::count_if(tabletBlocks.begin(), tabletBlocks.end(),
                                          [](const auto& entry) { return entry->displayedInList; }));
}

// Pages

int TabletBlockList::NumPages() const {
    const int count = DisplayedCount();
    // Rounds up: with 12 a page, 24 entries fill 2 pages and 25 give (25 + 11) / 12 = 3.
    return count == 0 ? 0 : (count + perPage - 1) / perPage;
}

void TabletBlockList::OnClickNextPage() {
    currentPage = std::min(currentPage + 1, NumPages() - 1);
    Audio::PostEvent("UI_Tablet_PointsSettings_Page_Next", SceneObject());
    ShowPage();
}

void TabletBlockList::OnClickPreviousPage() {
    currentPage = std::max(currentPage - 1, 0);
    Audio::PostEvent("UI_Tablet_PointsSettings_Page_Previous", SceneObject());
    ShowPage();
}

void TabletBlockList::ShowPage() {
    const int pages = NumPages();
    // Hiding blocks can leave the current page beyond the end: index 2 becomes 1 when only two
    // pages remain. This also lifts the -1 that OnClickNextPage computes without pages.
    currentPage = Clamp(currentPage, 0, std::max(pages - 1, 0));
    int shown = 0;
    for (const auto& entry : tabletBlocks) {
        // The && skips the increment for entries that are not displayed, so shown counts only
        // those that are. With 12 a page, the thirteenth has 12 / 12 = 1 and falls on the second
        // page.
        const bool onPage = entry->displayedInList && shown++ / perPage == currentPage;
        entry->SceneObject().SetActive(onPage);
    }
    if (pageLabel) pageLabel->SetText(pages ? std::to_string(currentPage + 1) + "/" + std::to_string(pages) : "");
    for (const auto& button : {prevButton, nextButton}) {
        if (button) button->SceneObject().SetActive(pages > 0);
    }
    if (prevButton) prevButton->SetDisabled(currentPage == 0);
    if (nextButton) nextButton->SetDisabled(currentPage >= pages - 1);
}

}  // namespace tarnwick
