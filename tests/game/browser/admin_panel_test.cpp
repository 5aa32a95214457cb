/*
 * Checks the moderators' tools against an offline terminal: the text forms of durations and dates,
 * the reading of back-end records, the panel's pages and prompts, the batch list, the report lists
 * and the reports of one level. The plain tests call static functions alone, while the fixture
 * boots a scene, takes the panel from a terminal and presses its buttons by calling their handlers
 * directly. A prompt is opened first, then its field is filled and OK runs the stored action, so
 * the helpers follow that order. The build menu state and the button masks are shared statics,
 * which the fixture puts back at its end.
 */
#include "engine/scene/template.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/browser/admin_batch_management_dialog.h"
#include "game/browser/admin_panel_dialog.h"
#include "game/browser/admin_report_list.h"
#include "game/browser/admin_user_reports_dialog.h"
#include "game/browser/featured_batch_entry.h"
#include "game/browser/level_terminal.h"
#include "game/browser/view_reports_dialog.h"
#include "game/cursors/pickable_button.h"
#include "game/cursors/pickable_button_kinds.h"
#include "game/services/backend_data.h"
#include "game/services/data_record.h"
#include "support/game_fixture.h"

namespace tarnwick {
namespace {

using Panel = AdminPanelDialog;
using Page = AdminPanelDialog::SubDialog;
constexpr std::int64_t kHour = 3600, kDay = 24 * kHour;

// The second unit is the one directly below the largest, not the next that is above zero. So 3661
// s gives "1 h, 1 min" and loses its second, and ten days and 59 s give just "10 d", because the
// hours are zero.
TEST(AdminDates, DurationsShowTheirTwoLargestUnits) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0 s"},
        {59, "59 s"},
        {60, "1 min"},
        {61, "1 min, 1 s"},
        {3600, "1 h"},
        {3660, "1 h, 1 min"},
        {3661, "1 h, 1 min"},
        {7200, "2 h"},
        {86400, "1 d"},
        {90061, "1 d, 1 h"},
        {36 * kHour, "1 d, 12 h"},
        {10 * kDay + 59, "10 d"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Panel::DurationToStringEnglish(seconds), text) << seconds;
}

// Dates are whole seconds counted from 0001/01/01 00:00, so zero is itself a printable date.
// StrToDate and DateToStr are inverses down to the minute.
TEST(AdminDates, ADateIsReadOnlyInItsOneForm) {
    std::int64_t date = -1;
    // The start value of -1 is neither a result nor the zero date, so a call that wrote nothing
    // would show in the next check.
    ASSERT_TRUE(Panel::StrToDate("2024/03/05 07:09", date));
    EXPECT_EQ(Panel::DateToStr(date), "2024/03/05 07:09");
    EXPECT_EQ(date - Panel::kSecondsAtUnixEpoch, 1709622540) << "on the same clock as the Unix epoch";
    ASSERT_TRUE(Panel::StrToDate("2024/02/29 23:59", date));
    // 2024 is a leap year: 23:59 on 29 February plus 60 seconds must carry through minute, hour,
    // day and month to 1 March.
    EXPECT_EQ(Panel::DateToStr(date + 60), "2024/03/01 00:00");
    EXPECT_EQ(Panel::DateToStr(0), "0001/01/01 00:00");
    // Ticks are 100 ns long, so 621'355'968'000'000'000 of them are 62'135'596'800 seconds, the
    // distance from year 1 to 1970.
    EXPECT_EQ(Panel::DateToStr(Panel::DateFromTicks(621'355'968'000'000'000)), "1970/01/01 00:00");
    // The refused texts cover missing leading zeros, other separators, a 29 February in a common
    // year, year 0, hour 24, month 13, trailing characters and no text at all.
    for (const char* bad : {"2024/3/5 7:09", "2024/03/05 7:09", "2024-03-05 07:09", "2023/02/29 10:00",
                            "0000/01/01 00:00", "2024/01/01 24:00", "2024/13/01 00:00", "2024/01/01 00:00Z", ""}) {
        // A nonzero value is put in before each call, so the zero found afterwards must have been
        // written by the refusal.
        date = 5;
        EXPECT_FALSE(Panel::StrToDate(bad, date)) << bad;
        EXPECT_EQ(date, 0) << "a refused date leaves the zero date";
    }
}

// The getters tell two failures apart: a missing key gives an empty value, but a key whose value
// has another kind throws. Code that treats absence as normal therefore still notices an answer of
// the wrong shape.
TEST(AdminRecords, BackEndRecordsReadByKindWithNestedRecordsAndLists) {
    const BackendData answer(std::optional<std::string>(
        R"({"records":[{"recordID":"7","reporterUsername":"Ann","date":638700000000000000,"reportReason":3,"acknowledged":1},
                       {"recordID":"8","date":"yesterday"}],
            "pages":2,"ratio":0.5,"chatLog":["hi","bye"],"ban":{"banned":true}})"));
    const DataRecord record = DataRecord::FromBackendData(answer);
    EXPECT_EQ(record.GetInt("pages"), 2);
    EXPECT_EQ(record.GetDouble("ratio"), 0.5);
    EXPECT_EQ(record.GetStringList("chatLog"), (std::vector<std::string>{"hi", "bye"}));
    ASSERT_TRUE(record.GetRecord("ban"));
    EXPECT_TRUE(record.GetRecord("ban")->GetBoolean("banned"));
    // Missing keys read as nothing; a value of another kind is refused.
    EXPECT_EQ(record.GetString("nothing"), std::nullopt);
    EXPECT_EQ(record.GetLong("nothing"), 0);
    EXPECT_FALSE(record.GetBoolean("nothing"));
    EXPECT_TRUE(record.GetRecordList("nothing").empty());
    // 0.5 is not cut to 0: a fraction asked for as an integer counts as another kind. Likewise the
    // number 2 is not turned into text, and a list of strings is no list of records.
    EXPECT_THROW(record.GetInt("ratio"), DataRecord::WrongKind);
    EXPECT_THROW(record.GetString("pages"), DataRecord::WrongKind);
    EXPECT_THROW(record.GetRecordList("chatLog"), DataRecord::WrongKind);

    const auto rows = record.GetRecordList("records");
    ASSERT_EQ(rows.size(), 2u);
    // The first row lacks a reported user, which stays nullopt and does not spoil the record. The
    // time is the one field shown here to be decisive, since the second row's "yesterday" yields a
    // null pointer.
    const auto report = UserReportData::CreateFromBackendData(rows[0]);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->recordID, "7");
    EXPECT_EQ(report->reporterDisplayName, "Ann");
    EXPECT_EQ(report->reportedDisplayName, std::nullopt);
    EXPECT_EQ(report->reportReason, 3);
    EXPECT_EQ(report->acknowledged, 1);
    // 638'700'000'000'000'000 ticks are 63'870'000'000 seconds since year 1, which is
    // 1'734'403'200 on the Unix clock and so 02:40 on 17 December 2024.
    EXPECT_EQ(AdminUserReportsDialog::TicksToDateText(report->timestamp), "2024/12/17 02:40");
    EXPECT_EQ(UserReportData::CreateFromBackendData(rows[1]), nullptr) << "a time that is no number drops the record";
    EXPECT_EQ(AdminUserReportsDialog::GetReportReasonString(2), "DisruptiveBehavior");
    // A reason number without a name is shown as the number, so a moderator still sees something
    // for it.
    EXPECT_EQ(AdminUserReportsDialog::GetReportReasonString(9), "9");
}

/// The terminal with its moderators' panel, offline: the back end's answers are failures.
struct AdminPanelTest : GameTest {
    // The panel is reached through the terminal's moderation member, so the terminal has to be
    // initialized and run before the panel is taken. The menu state is set before the panel is
    // activated and initialized.
    AdminPanelTest() {
        BootToEmptyScene();
        terminal = &Instantiate<LevelTerminal>(Templates::Get("SecondHubTerminal"));
        terminal->Initialize();
        RunFrames();
        panel = terminal->moderation.panel.Get();
        PickableBuildButton::buildMenuCurrentState = BuildScreenStates::AdminPanelDialog;
        panel->SceneObject().SetActive(true);
        panel->Initialize(terminal);
    }
    // Both values are static and outlive this terminal. An open prompt masks the other buttons, so
    // a mask left behind would block presses in later tests.
    ~AdminPanelTest() override {
        PickableButton::ResetMasks();
        PickableBuildButton::buildMenuCurrentState = BuildScreenStates::LevelCodesTab;
    }

    // Lists the pages whose root object is active, in the fixed order of the table. Comparing the
    // result with a one-element vector thus proves both that the page is up and that the others
    // are down.
    std::vector<Page> Shown() const {
        std::vector<Page> shown;
        const std::pair<Ref<GameObject>, Page> pages[] = {{panel->indexPageRect, Page::IndexPage},
                                                          {panel->listBatchesRect, Page::ListBatches},
                                                          {panel->modalRect, Page::Modal},
                                                          {panel->userReportsDialogRect, Page::UserReports},
                                                          {panel->adminActionLogsRect, Page::AdminActionLogs}};
        for (const auto& [rect, page] : pages) {
            if (rect->ActiveSelf()) shown.push_back(page);
        }
        return shown;
    }
    /// A prompt answered with OK.
    void Answer(const std::string& text) {
        panel->SetModalField(text, "");
        panel->modalOkButton->OnAccept(nullptr);
    }
    // Opens the batch page through its button's handler, as a press would, and hands out the
    // dialog behind it.
    AdminBatchManagementDialog& Batches() {
        panel->OnClickBatchManagement(nullptr);
        return *panel->batchManagementDialog;
    }
    // Goes through two prompts: OK on the name makes the entry and selects it, then the date is
    // asked for that selected entry. The batch page should be open already. The returned reference
    // is the current entry, which later calls or presses may change.
    FeaturedBatchEntry& NewBatch(const std::string& name, const std::string& date) {
        AdminBatchManagementDialog& batches = *panel->batchManagementDialog;
        batches.OnClickAddNewBatch(nullptr);
        Answer(name);
        batches.OnClickPublishAfter(nullptr);
        Answer(date);
        return *batches.currentBatchEntry;
    }
    // Reads the codes from the rows on show, not from the batch's codeList, so tests can compare
    // the display and the data separately.
    std::vector<std::string> Codes() {
        std::vector<std::string> codes;
        for (const auto& row : panel->batchManagementDialog->CodeRows()) codes.push_back(row->code);
        return codes;
    }
    /// The batch list from the top: names, and "|" for the publish line.
    std::vector<std::string> ListOrder() {
        std::vector<std::string> order;
        // The publish line is a child of the same container as the batches. It is recognised by
        // having no FeaturedBatchEntry.
        for (const auto& child : panel->batchManagementDialog->featuredBatchListContainer->Children()) {
            const auto row = child->GetComponent<FeaturedBatchEntry>();
            order.push_back(row ? row->batchName : "|");
        }
        return order;
    }

    LevelTerminal* terminal = nullptr;
    AdminPanelDialog* panel = nullptr;
};

// A prompt hides the page beneath it and remembers it on stateStack. Ending the prompt restores
// page and buttons first and runs the callback last, so a callback may use the page or open
// another prompt.
TEST_F(AdminPanelTest, APromptCoversItsPageAndOkOrBackReturnToItBeforeTheActionRuns) {
    EXPECT_EQ(Shown(), std::vector{Page::IndexPage});
    Batches();
    EXPECT_EQ(Shown(), std::vector{Page::ListBatches});

    std::vector<Page> seenByAction;
    bool buttonsFree = false;
    // The action records what it sees while it runs. Checking only after OnAccept returned could
    // not tell whether the page came back before or after the action.
    const auto action = [&] {
        seenByAction = Shown();
        buttonsFree = panel->batchManagementDialog->featuredCodeMoveUpButton->IsButtonAllowed();
    };
    panel->PopupModalDialogInput(1, "Name?", "Old", "Hint", action, [] {});
    EXPECT_EQ(Shown(), std::vector{Page::Modal});
    EXPECT_FALSE(panel->batchManagementDialog->featuredCodeMoveUpButton->IsButtonAllowed())
        << "only the prompt takes presses";
    EXPECT_TRUE(panel->modalOkButton->IsButtonAllowed());
    EXPECT_EQ(panel->ModalText(), "Old");
    panel->modalOkButton->OnAccept(nullptr);
    EXPECT_EQ(seenByAction, std::vector{Page::ListBatches});
    EXPECT_TRUE(buttonsFree);
    // The prompt's saved state has been taken off although the batch page is still open, so the
    // next Back leaves that page.
    EXPECT_TRUE(panel->stateStack.empty());

    // Back during a prompt ends it as Cancel does: the page returns, its buttons are free, the cancel runs.
    bool cancelled = false;
    panel->PopupModalDialogInput(
        1, "Date?", "", "", [] { ADD_FAILURE() << "OK must not run"; }, [&] { cancelled = true; });
    terminal->moderation.BackOut();
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(Shown(), std::vector{Page::ListBatches});
    EXPECT_TRUE(panel->stateStack.empty());
    EXPECT_TRUE(panel->batchManagementDialog->featuredCodeMoveUpButton->IsButtonAllowed());

    // A prompt without a cancel shows no Cancel button; Back still ends it.
    panel->ShowModalDialog(
        1, "Sure?", false, [] {}, nullptr);
    EXPECT_FALSE(panel->modalCancelButton->SceneObject().ActiveSelf());
    EXPECT_FALSE(panel->modalInputField->SceneObject().ActiveSelf());
    panel->OnBack();
    EXPECT_EQ(Shown(), std::vector{Page::ListBatches});

    panel->OnBack();
    EXPECT_EQ(Shown(), std::vector{Page::IndexPage});
    panel->OnClickViewAdminActionLogs();
    panel->OnBack();
    EXPECT_EQ(Shown(), std::vector{Page::IndexPage});
}

// Follows one dialog through adding, moving, removing, dating and deleting. Most handlers act on
// the current batch or current code, so each step depends on the selection left by the one before.
TEST_F(AdminPanelTest, BatchesKeepTheirCodesInOrderAndThePublishLineWherePublishedOnesBegin) {
    AdminBatchManagementDialog& batches = Batches();
    EXPECT_EQ(ListOrder(), std::vector<std::string>{"|"}) << "no batches: the line stands at the end";

    FeaturedBatchEntry& spring = NewBatch("Spring", "2090/04/01 09:00");
    EXPECT_TRUE(spring.dirty);
    // The text "NULL" is the ID of a batch that the back end has not stored yet. Together with the
    // dirty flag it marks a batch existing only in this dialog.
    EXPECT_EQ(spring.batchID, "NULL");
    EXPECT_EQ(batches.featuredBatchPublishButtonText->text, "2090/04/01 09:00");
    // A bad date changes nothing.
    batches.OnClickPublishAfter(nullptr);
    Answer("2090/4/1 9:00");
    EXPECT_EQ(AdminPanelDialog::DateToStr(spring.publishAfterUTC), "2090/04/01 09:00");

    for (const char* code : {"AAA", "BBB", "BBB", "CCC"}) {
        batches.OnClickAddCode(nullptr);
        Answer(code);
    }
    EXPECT_EQ(Codes(), (std::vector<std::string>{"CCC", "BBB", "BBB", "AAA"})) << "each goes first, twice too";
    EXPECT_EQ(batches.currentBatchCode->code, "CCC");
    batches.OnClickMoveCodeUp(nullptr);
    EXPECT_EQ(Codes().front(), "CCC") << "the first stays first";
    // CCC changes places with the row below it: CCC, BBB, BBB, AAA becomes BBB, CCC, BBB, AAA. The
    // batch's own list is compared here, so moving a row must also change the data.
    batches.OnClickMoveCodeDown(nullptr);
    EXPECT_EQ(spring.codeList, (std::vector<std::string>{"BBB", "CCC", "BBB", "AAA"}));
    // Removing the last row selects the one above it; removing the only one leaves none and hides the buttons.
    batches.SelectCode(batches.CodeRows().back());
    batches.OnClickRemoveCode(nullptr);
    // AAA stood at index 3. After its removal the selection falls to index 2, the new last row,
    // and the removals that follow go on upwards from there.
    EXPECT_EQ(batches.currentBatchCode->SceneObject().SiblingIndex(), 2);
    EXPECT_EQ(spring.codeList, (std::vector<std::string>{"BBB", "CCC", "BBB"}));
    for (int i = 0; i < 3; ++i) batches.OnClickRemoveCode(nullptr);
    EXPECT_TRUE(Codes().empty());
    EXPECT_FALSE(batches.currentBatchCode);
    EXPECT_FALSE(batches.featuredCodeRemoveButton->SceneObject().ActiveSelf());

    NewBatch("Summer", "2090/06/01 09:00");
    // The dates are compared with the real clock: 2090 lies ahead and 2020 behind, which puts the
    // line between Summer and Winter. Winter is also left as the current batch, so the new date
    // and the deletion below apply to it.
    NewBatch("Winter", "2020/01/01 09:00");
    // Rows are made in their order; the line follows the first future batch that a past one follows.
    EXPECT_EQ(ListOrder(), (std::vector<std::string>{"Spring", "Summer", "|", "Winter"}));
    batches.OnClickPublishAfter(nullptr);
    Answer("2095/01/01 00:00");
    EXPECT_EQ(ListOrder(), (std::vector<std::string>{"Spring", "Summer", "Winter", "|"})) << "all waiting: at the end";

    // A batch that was never kept goes at once.
    batches.OnClickDeleteBatch(nullptr);
    EXPECT_EQ(panel->modalPrompt->text, "Are you sure you want to delete the batch \"Winter\"?");
    panel->modalOkButton->OnAccept(nullptr);
    EXPECT_EQ(ListOrder(), (std::vector<std::string>{"Spring", "Summer", "|"}));
    // Deleting the current batch selects no other, so a handler that needs a batch finds none
    // until one is chosen.
    EXPECT_FALSE(batches.currentBatchEntry);
}

// Pages are counted from 0 inside and from 1 on screen. SetPageData takes a wanted page and a page
// count, clamps the page and returns whether the current page changed.
TEST_F(AdminPanelTest, ReportPagesStayWithinTheirCountAndTheBanShowsItsSpan) {
    AdminReportList& list = *panel->userReportsDialog->mainReportList;
    list.Initialize(panel->userReportsDialog);
    // Page 5 of 3 is clamped to index 2, shown as "Page 3/3". Asking for 2 afterwards changes
    // nothing and returns false.
    EXPECT_TRUE(list.SetPageData(5, 3));
    EXPECT_EQ(list.currentPage, 2);
    EXPECT_EQ(list.pageIndicatorText->text, "Page 3/3");
    EXPECT_FALSE(list.SetPageData(2, 3));
    // A list that empties while a later page is open goes back to its one empty page.
    EXPECT_TRUE(list.SetPageData(1, 0));
    EXPECT_EQ(list.currentPage, 0);
    EXPECT_EQ(list.pageIndicatorText->text, "Page 1/1");
    // With no pages at all, the next page is not page -1.
    list.SetPageData(0, 0);
    // A last page computed as count minus one would be -1 for a count of 0. The count is therefore
    // treated as at least one here.
    list.OnClickNextPage(nullptr);
    EXPECT_EQ(list.currentPage, 0);
    list.OnClickPreviousPage(nullptr);
    EXPECT_EQ(list.currentPage, 0);

    list.SetDisplayMode("biggestSubmitters");
    EXPECT_TRUE(list.mostReportHeaderContainer->ActiveSelf());
    EXPECT_FALSE(list.latestReportHeaderContainer->ActiveSelf());
    // Without a mode the list falls back to the latest reports and their header.
    list.SetDisplayMode(std::nullopt);
    EXPECT_TRUE(list.latestReportHeaderContainer->ActiveSelf());

    // The text gives the reports still open before the total: 7 with 2 acknowledged reads "5/7".
    // With none acknowledged both numbers would be equal, so only "7" is shown.
    for (const auto& [acknowledged, shown] : {std::pair{2, "5/7"}, std::pair{0, "7"}}) {
        auto ranked = std::make_shared<MostReportData>();
        ranked->reportCount = 7;
        ranked->acknowledgedReportCount = acknowledged;
        // The list is emptied before each round, because the search below returns the first row it
        // finds.
        list.ClearContents();
        list.AddEntry(ranked);
        const auto row = list.reportListContainer->GetComponentInChildren<AdminMostReportedEntry>();
        ASSERT_TRUE(row);
        EXPECT_EQ(row->reportCountText->text, shown);
    }

    AdminReportList& player = *panel->userReportsDialog->userReportList;
    // The span is given in seconds and kept in hours: 129'600 s become "1 d, 12 h" and a
    // lastBanHours of 36.
    player.SetBanInfo(36 * kHour, "rude");
    EXPECT_EQ(player.banInfoText->text, "Banned for:\n1 d, 12 h\n\nReason:\nrude");
    EXPECT_EQ(player.lastBanHours, 36);
    EXPECT_EQ(player.banButtonText->text, "Update Ban");
    EXPECT_TRUE(player.unbanPlayerButton->SceneObject().ActiveSelf());
    // A span of 0 means a ban without end, not the absence of one. That second case has its own
    // call, ResetBanInfo.
    player.SetBanInfo(0, "for good");
    EXPECT_EQ(player.banInfoText->text, "Banned for:\nPermanent\n\nReason:\nfor good");
    EXPECT_EQ(player.lastBanHours, 0);
    player.ResetBanInfo();
    EXPECT_EQ(player.banInfoText->text, "Not Banned");
    EXPECT_FALSE(player.unbanPlayerButton->SceneObject().ActiveSelf());
}

TEST_F(AdminPanelTest, AReportWhoseAcknowledgementChangesIsRecolouredInTheNextFrame) {
    panel->OnClickViewUserReports();
    AdminReportList& list = *panel->userReportsDialog->mainReportList;
    auto report = std::make_shared<UserReportData>();
    report->reporterDisplayName = "Ann";
    list.AddEntry(report);
    const auto row = list.reportListContainer->GetComponentInChildren<AdminReportEntry>();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->reporterText->color, row->fontColorNormal);
    // The row holds the same report object as the test, so it can notice the change by itself. No
    // call tells it, and the colour follows when a frame runs.
    report->acknowledged = 1;
    RunFrames();
    EXPECT_EQ(row->reporterText->color, row->fontColorAcknowledged);
}

// The times are in milliseconds. The breakdown groups the reports by reason in the order in which
// reasons first appear in the input, while the comment list is sorted by age.
TEST_F(AdminPanelTest, ALevelsReportsCountByReasonInTheirFirstOrderAndListNewestFirst) {
    ViewReportsDialog& view = *terminal->moderation.levelReports;
    const std::int64_t now = 1'000'000'000;
    // The ages are 30, 90 and 5 seconds. Reason 2 comes twice and first, so it heads the breakdown
    // with a count of 2. The reason numbers have other names here than in the admin dialog, where
    // 2 is "DisruptiveBehavior".
    view.DisplayResultData({{2, "", now - 30'000}, {0, "rude name", now - 90'000}, {2, "ads", now - 5'000}}, now);
    const auto texts = [](const Ref<GameObject>& container, const char* name) {
        std::vector<std::string> found;
        for (const auto& child : container->Children())
            found.push_back(child->FindChild(name)->GetComponent<Text>()->text);
        return found;
    };
    EXPECT_EQ(texts(view.breakdownGrid, "Reason"), (std::vector<std::string>{"Spam", "Offensive/Inappropriate Title"}));
    EXPECT_EQ(texts(view.breakdownGrid, "Face/Count"), (std::vector<std::string>{"2", "1"}));
    const auto reports = texts(view.commentList, "Card/Text");
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0], "Just now\nType: Spam\nComment: ads");
    // Only the first line holds the age, so the text is cut at its first line break. The oldest
    // report, 90 seconds old, must come last.
    EXPECT_EQ(reports[2].substr(0, reports[2].find('\n')), LevelTerminal::TimeToString(90));
    EXPECT_EQ(view.levelReportsText->text, "3 reports");
    // A level without reports leaves nothing of the last one's.
    view.DisplayResultData({}, now);
    EXPECT_TRUE(view.breakdownGrid->Children().empty());
    EXPECT_TRUE(view.commentList->Children().empty());
    EXPECT_EQ(view.levelReportsText->text, "No reports");
}

}  // namespace
}  // namespace tarnwick
