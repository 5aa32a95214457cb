/*
 * Drives the item page of a hosted tablet through its click handlers and compares the page's
 * entries and labels with the block frequency messages that come back over the network. The
 * fixture opens the page the way a host reaches it: the tablet goes to the rules screen, then into
 * the block settings. The tests then set probabilities on the entries, press the page's buttons
 * and let time pass, because a change is sent with a delay rather than at the press.
 */
#include <gtest/gtest.h>

#include "engine/scene/template.h"
#include "game/blocks/placeable.h"
#include "game/blocks/placeable_order_for_tablet_ui.h"
#include "game/rules/rule_presets.h"
#include "game/tablet/tablet.h"
#include "game/tablet/tablet_block_list.h"
#include "game/tablet/tablet_button.h"
#include "game/tablet/tablet_rules_screen.h"
#include "game/tablet/tablet_text_label.h"
#include "support/hosted_fixture.h"

namespace tarnwick {
namespace {

/// The item page of a host's tablet, which hears its own messages come back.
class BlockList : public HostedTest {
protected:
    void SetUp() override {
        HostLocally();
        RulePresets::Instance().ToDefaultPreset();
        tablet = Instantiate<Tablet>(Templates::Get("RuleTablet"));
        RunFrames(2);
        list = tablet->rulesScreen->tabletBlockList;
        list->Initialize(false);
        tablet->GotoScreen(*tablet->rulesScreen);
        tablet->rulesScreen->EnterSubdialog(tablet->rulesScreen->blockSettingsSubdialog);
        RunSeconds(1);
        // The log starts last, so messages that arrive while the session and page are set up are
        // not counted by SentSteps.
        messages = std::make_unique<EventLog<NetworkMessageReceivedEvent>>();
    }

    // Rebuilt from the whole log on each call and never cleared, so the counts in a test add up:
    // one message after the first wait, two after the page turn.
    std::vector<MsgSetBlockFrequency> SentSteps() const {
        std::vector<MsgSetBlockFrequency> sent;
        for (const auto& e : messages->events) {
            if (const auto* one = e.Read<MsgSetBlockFrequency>()) sent.push_back(*one);
        }
        return sent;
    }

    // Adds no frequency message of its own: after SetAll(2) and five presses the log is expected
    // to hold a single one.
    void SetAll(int step) {
        for (const auto& entry : list->tabletBlocks) entry->SetProbability(step, false);
    }

    Ref<Tablet> tablet;
    Ref<TabletBlockList> list;
    std::unique_ptr<EventLog<NetworkMessageReceivedEvent>> messages;
};

TEST_F(BlockList, ThePageListsItsItemsInTheOrderItKeepsAndNoSetPieces) {
    const auto order = list->GetComponent<PlaceableOrderForTabletUi>();
    ASSERT_TRUE(order);
    ASSERT_EQ(order->blocks.size(), list->tabletBlocks.size());
    // Keeps the loop below from passing on an empty or nearly empty list.
    ASSERT_GT(order->blocks.size(), 20u);
    for (std::size_t i = 0; i < order->blocks.size(); ++i) {
        EXPECT_EQ(list->tabletBlocks[i]->block, order->blocks[i]) << i;
        EXPECT_FALSE(order->blocks[i]->isSetPiece) << order->blocks[i]->name;
    }
}

TEST_F(BlockList, QuickChangesGoOutTogetherAndAPendingOneLeavesWithItsPage) {
    ASSERT_GT(list->NumPages(), 1);
    TabletBlock& first = *list->tabletBlocks.front();
    SetAll(2);
    list->Select(Ref<TabletBlock>(first));
    for (int press = 0; press < 5; ++press) {
        list->OnClickEverythingPlus();
        RunFrames(2);
    }
    // Starting from 2, five presses give 7. Waiting 0.4 s outlasts the 0.3 s delay, so the presses
    // arrive as one message with the final value.
    RunSeconds(0.4);
    ASSERT_EQ(SentSteps().size(), 1u);
    EXPECT_EQ(SentSteps()[0].blockIndex, first.blockIndex);
    EXPECT_EQ(SentSteps()[0].frequency, 7);

    // Turning the page switches the entry off before its 0.3 s are up: the change goes then.
    list->OnClickEverythingMinus();
    list->OnClickNextPage();
    RunFrames(3);
    ASSERT_EQ(SentSteps().size(), 2u);
    EXPECT_EQ(SentSteps()[1].frequency, 6);
    // Long enough for a delay that was still running to send the same change again.
    RunSeconds(0.5);
    EXPECT_EQ(SentSteps().size(), 2u) << "and only once";
}

TEST_F(BlockList, SharesAreOfTheWholeWeightAndHiddenBlocksLeaveThePages) {
    SetAll(0);
    TabletBlock& only = *list->tabletBlocks.back();
    // The last entry is now the only one with weight, 9 of 9, so it reads 100.0%. Once the first
    // also has 9, each holds 9 of 18, or 50.0%. An entry with no weight shows an empty text, not
    // 0.0%.
    only.SetProbability(9, false);
    list->ShowAdvancedProbabilities(true);
    EXPECT_EQ(only.advancedPercentText->GetText(), "100.0%");
    EXPECT_EQ(list->tabletBlocks.front()->advancedPercentText->GetText(), "");
    list->tabletBlocks.front()->SetProbability(9, false);
    list->RefreshAdvancedProbabilities();
    EXPECT_EQ(only.advancedPercentText->GetText(), "50.0%");

    list->OnClickToggleHideDisabled();
    EXPECT_EQ(list->DisplayedCount(), 2);
    EXPECT_EQ(list->NumPages(), 1);
    EXPECT_TRUE(only.SceneObject().ActiveSelf()) << "the gap closes up to the first page";
    EXPECT_EQ(list->hideDisabledButtonText->GetText(), "Show those off");

    // With every block off there is no page at all.
    list->Select(Ref<TabletBlock>(only));
    list->OnClickFilterNone();
    list->Select(list->tabletBlocks.front());
    list->OnClickFilterNone();
    EXPECT_EQ(list->NumPages(), 0);
    EXPECT_EQ(list->pageLabel->GetText(), "");
    EXPECT_FALSE(list->nextButton->SceneObject().ActiveSelf());
    EXPECT_FALSE(list->prevButton->SceneObject().ActiveSelf());

    list->OnClickToggleHideDisabled();
    // Coming back from zero pages must land on a page that exists.
    EXPECT_EQ(list->CurrentPage(), 0);
    EXPECT_GT(list->NumPages(), 1);
    EXPECT_TRUE(list->tabletBlocks.front()->SceneObject().ActiveSelf());
    EXPECT_EQ(list->hideDisabledButtonText->GetText(), "Hide those off");
}

}  // namespace
}  // namespace tarnwick
