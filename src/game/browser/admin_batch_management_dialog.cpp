/*
 * Lets a moderator edit batches, each with a name, a publish time and an ordered list of level
 * codes. The batch rows are the working copy: RefreshBatchList fills them from the back end,
 * selecting one builds its code rows, edits go into the selected row, and OnClickSaveAll sends the
 * dirty ones. `currentBatchEntry` and `currentBatchCode` carry the selection from method to
 * method. Answers and popups come back later, so their callbacks hold a Ref to the dialog and
 * check it first, and Wait masks the buttons during requests.
 */
#include "game/browser/admin_batch_management_dialog.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "game/browser/admin_panel_dialog.h"
#include "game/browser/admin_requests.h"
#include "game/browser/featured_batch_entry.h"
#include "game/cursors/pick_cursor.h"
#include "game/cursors/pickable_button_kinds.h"
#include "game/services/backend_data.h"
#include "game/tablet/scroll_arrow_controller.h"

namespace tarnwick {
namespace {

/// The back end writes a publish time as "2026-03-01T09:00Z".
std::optional<std::int64_t> ReadServiceDate(std::string text) {
    // The form has 17 characters with its Z, so the fixed positions written below exist.
    if (text.size() != 17 || text.back() != 'Z') return std::nullopt;
    text.pop_back();
    // Brings the text into the form that moderators type, so that one parser reads both:
    // 2026-03-01T09:00 becomes 2026/03/01 09:00.
    text[4] = text[7] = '/';
    text[10] = ' ';
    std::int64_t date = 0;
    return AdminPanelDialog::StrToDate(text, date) ? std::optional(date) : std::nullopt;
}

void ShowBatchPart(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

std::optional<AdminBatchManagementDialog::BatchListResult> AdminBatchManagementDialog::ReadBatch(
    const DataRecord& record) {
    BatchListResult batch;
    const bool read = admin_requests::Read([&] {
        batch = {.batchID = record.GetString("id").value_or(""), .batchName = record.GetString("name").value_or("")};
        const auto date = ReadServiceDate(record.GetString("publishAfter").value_or(""));
        // A record without an id or a readable time gives no batch at all, rather than one with
        // gaps. A missing name is let through as an empty one.
        if (batch.batchID.empty() || !date) throw DataRecord::WrongKind("a batch needs its id and publish time");
        batch.publishAfter = *date;
        batch.codes = record.GetStringList("codes");
    });
    return read ? std::optional(std::move(batch)) : std::nullopt;
}

int AdminBatchManagementDialog::PlayerNumber(const Ref<PickCursor>& cursor) const {
    return cursor ? cursor->networkNumber.Get() : 0;
}

// `maskAll` is shared by all pickable buttons and is a flag, not a count, so waits do not nest.
// Whoever starts one has to end it on failure too, or the buttons stay masked.
void AdminBatchManagementDialog::Wait(bool waiting) {
    ShowBatchPart(loadingSpinner, waiting);
    if (waiting) {
        PickableButton::maskAll = true;
    } else {
        PickableButton::ResetMasks();
    }
}

std::vector<Ref<FeaturedBatchEntry>> AdminBatchManagementDialog::BatchRows() const {
    std::vector<Ref<FeaturedBatchEntry>> rows;
    if (!featuredBatchListContainer) return rows;
    for (const auto& child : featuredBatchListContainer->Children()) {
        // The publish line is a child of the same container, so the batches are told from it by
        // their component.
        if (const auto row = child->GetComponent<FeaturedBatchEntry>(); row && row->IsBatch()) rows.push_back(row);
    }
    return rows;
}

std::vector<Ref<FeaturedBatchEntry>> AdminBatchManagementDialog::CodeRows() const {
    std::vector<Ref<FeaturedBatchEntry>> rows;
    if (!featuredBatchCodeContainer) return rows;
    for (const auto& child : featuredBatchCodeContainer->Children()) {
        if (const auto row = child->GetComponent<FeaturedBatchEntry>()) rows.push_back(row);
    }
    return rows;
}

// The list of batches

void AdminBatchManagementDialog::Initialize() {
    UpdateFeaturedCodeListButtonBar();
    const Ref<AdminBatchManagementDialog> self = this;
    RefreshBatchList([self] {
        if (!self) return;
        const auto rows = self->BatchRows();
        if (rows.empty()) return self->UpdateFeaturedCodeListButtonBar();
        // Opens the first batch just as a click would. The handler does not use the cursor, so
        // null will do.
        self->OnClickBatch(rows.front())(nullptr);
    });
}

void AdminBatchManagementDialog::ClearBatchList() {
    // The selected row and the publish line are both children of the container, so the references
    // to them are dropped along with the children.
    currentBatchEntry = nullptr;
    if (!featuredBatchListContainer) return;
    for (const auto& child : featuredBatchListContainer->Children()) DestroyImmediate(child);
    publishLine = nullptr;
}

void AdminBatchManagementDialog::RefreshBatchList(std::function<void()> onFinish) {
    ClearBatchList();
    ClearBatchContents();
    Wait(true);
    const Ref<AdminBatchManagementDialog> self = this;
    // Refreshes can overlap. If a second one raises the counter from 1 to 2, the answer asked for
    // at 1 is dropped, so its rows are not added as well, and ending the wait is left to the
    // second.
    const int generation = ++listGeneration;
    admin_requests::Run("moderation/batches/list", {}, [self, generation, onFinish](std::optional<DataRecord> answer) {
        if (!self || generation != self->listGeneration) return;
        // A failed request goes on as an empty list: the wait still ends and `onFinish` still
        // runs.
        if (!answer) AdminNotice("Moderation/Batches/ListFailed", false);
        admin_requests::Read([&] {
            for (const DataRecord& record : answer ? answer->GetRecordList("batches") : std::vector<DataRecord>{}) {
                if (const auto batch = ReadBatch(record)) self->AddBatchRow(*batch);
            }
        });
        self->UpdatePublishLine();
        self->Wait(false);
        if (onFinish) onFinish();
    });
}

FeaturedBatchEntry& AdminBatchManagementDialog::AddBatchRow(const BatchListResult& batch) {
    GameObject& object = Instantiate(featuredBatchEntryPrefab, featuredBatchListContainer);
    auto& row = *object.GetComponent<FeaturedBatchEntry>();
    // From here on the row holds all that the record held; edits, the code list and saving work on
    // the row.
    row.InitializeBatch(batch.batchName, batch.batchID, *this);
    row.publishAfterUTC = batch.publishAfter;
    row.codeList = batch.codes;
    row.OnDeselect();
    admin_requests::JoinBookPage(object);
    return row;
}

FeaturedBatchEntry& AdminBatchManagementDialog::AddCodeRow(const std::string& code) {
    GameObject& object = Instantiate(featuredBatchEntryPrefab, featuredBatchCodeContainer);
    auto& row = *object.GetComponent<FeaturedBatchEntry>();
    row.InitializeCode(code, FeaturedBatchEntry::kUnknownLevel, *this);
    // The row keeps the level's name; it shows its code, which is what a moderator types and checks.
    if (row.label) row.label->text = code;
    row.OnDeselect();
    admin_requests::JoinBookPage(object);
    return row;
}

// Selection

std::function<void(Ref<PickCursor>)> AdminBatchManagementDialog::OnClickBatch(Ref<FeaturedBatchEntry> row) {
    const Ref<AdminBatchManagementDialog> self = this;
    return [self, row](Ref<PickCursor>) {
        if (self) self->SelectBatch(row);
    };
}

std::function<void(Ref<PickCursor>)> AdminBatchManagementDialog::OnClickCode(Ref<FeaturedBatchEntry> row) {
    const Ref<AdminBatchManagementDialog> self = this;
    return [self, row](Ref<PickCursor>) {
        if (self) self->SelectCode(row);
    };
}

void AdminBatchManagementDialog::SelectBatch(Ref<FeaturedBatchEntry> row) {
    // Opening the same batch again would rebuild its code rows and lose the selected code.
    if (row && row == currentBatchEntry) return;
    if (currentBatchEntry) currentBatchEntry->OnDeselect();
    currentBatchEntry = row;
    if (!row) return ClearBatchContents();
    // Has to come before UpdateBatchContents: for a new or dirty batch the callback that ends the
    // wait runs before that call returns.
    Wait(true);
    row->OnSelect();
    const Ref<AdminBatchManagementDialog> self = this;
    UpdateBatchContents([self] {
        if (self) self->Wait(false);
    });
}

void AdminBatchManagementDialog::SelectCode(Ref<FeaturedBatchEntry> row) {
    if (currentBatchCode) currentBatchCode->OnDeselect();
    currentBatchCode = row;
    if (row) row->OnSelect();
    UpdateFeaturedCodeListButtonBar();
}

void AdminBatchManagementDialog::ClearBatchContents() {
    if (featuredBatchCodeContainer) {
        for (const auto& child : featuredBatchCodeContainer->Children()) DestroyImmediate(child);
    }
    ShowBatchPart(featuredBatchCodeListArea, false);
    // The selected code was one of the rows just destroyed. It is dropped before the button bar is
    // updated, since the bar goes by it.
    currentBatchCode = nullptr;
    UpdateFeaturedCodeListButtonBar();
}

// Builds the code rows of the selected batch, after reading it again from the back end if it has
// no unsaved edits. `onFinish` runs on each path, with no batch and after a failed request too,
// because SelectBatch ends its wait there.
void AdminBatchManagementDialog::UpdateBatchContents(std::function<void()> onFinish) {
    ClearBatchContents();
    const Ref<FeaturedBatchEntry> batch = currentBatchEntry;
    if (!batch) {
        if (onFinish) onFinish();
        return;
    }
    const Ref<AdminBatchManagementDialog> self = this;
    // What the row holds, for a batch that is new or changed, or once a kept one has been read again.
    const auto showRow = [self, batch, onFinish] {
        // Another batch may have been selected while the answer was on its way, and this one's
        // codes must not land among the other's.
        if (self && batch && batch == self->currentBatchEntry) {
            if (self->featuredBatchNameButtonText) self->featuredBatchNameButtonText->text = batch->batchName;
            if (self->featuredBatchPublishButtonText)
                self->featuredBatchPublishButtonText->text = AdminPanelDialog::DateToStr(batch->publishAfterUTC);
            Ref<FeaturedBatchEntry> first;
            for (const std::string& code : batch->codeList) {
                FeaturedBatchEntry& row = self->AddCodeRow(code);
                if (!first) first = row;
            }
            if (first) self->SelectCode(first);
            if (self->codeListScrollController) self->codeListScrollController->ResetScrolling();
            ShowBatchPart(self->featuredBatchCodeListArea, true);
        }
        if (onFinish) onFinish();
    };
    // Reading a dirty batch again would replace its unsaved edits, and a new one has no id of its
    // own to be found by.
    if (batch->batchID == FeaturedBatchEntry::kNewBatchId || batch->dirty) return showRow();

    admin_requests::Run("moderation/batches/list", {}, [batch, showRow](std::optional<DataRecord> answer) {
        // After a failure the row is still shown, with what it held before.
        if (!answer) {
            AdminNotice("Moderation/Batches/ListFailed", false);
        } else if (batch) {
            admin_requests::Read([&] {
                for (const DataRecord& record : answer->GetRecordList("batches")) {
                    const auto stored = ReadBatch(record);
                    // The request lists every batch, so this one is picked out by its id. If it is
                    // not among them, the row keeps its old contents.
                    if (!stored || stored->batchID != batch->batchID) continue;
                    batch->SetBatchName(stored->batchName);
                    batch->publishAfterUTC = stored->publishAfter;
                    batch->codeList = stored->codes;
                }
            });
        }
        showRow();
    });
}

void AdminBatchManagementDialog::UpdateFeaturedCodeListButtonBar() {
    // These buttons act on the selected code, so they are hidden while there is none.
    const bool selected = static_cast<bool>(currentBatchCode);
    for (const auto& button : {featuredCodeRemoveButton, featuredCodeMoveUpButton, featuredCodeMoveDownButton}) {
        if (button) button->SceneObject().SetActive(selected);
    }
}

// Puts the line between batches still to come and those already out, taking the rows as ordered
// from latest to earliest. If it is 10 now and the times are 14, 12 and 8, the line goes in front
// of the 8. It goes to the top if the first time has passed, and stays where it was added if no
// row follows a later one into the past.
void AdminBatchManagementDialog::UpdatePublishLine() {
    // The old line goes at once, so that it takes no place among the rows whose sibling indices
    // are read below.
    if (publishLine) DestroyImmediate(publishLine);
    publishLine = nullptr;
    if (!featuredBatchListContainer || !publishLinePrefab) return;
    const auto rows = BatchRows();
    const std::int64_t now = AdminPanelDialog::NowUtc();
    GameObject& line = Instantiate(publishLinePrefab, featuredBatchListContainer);
    publishLine = line;
    if (rows.empty()) return;
    if (rows.front()->publishAfterUTC < now) return line.SetSiblingIndex(0);
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        if (rows[i]->publishAfterUTC >= now && rows[i + 1]->publishAfterUTC < now) {
            return line.SetSiblingIndex(rows[i + 1]->SceneObject().SiblingIndex());
        }
    }
}

// Editing

void AdminBatchManagementDialog::OnClickFeaturedBatchName(Ref<PickCursor> cursor) {
    if (!currentBatchEntry || !adminPanelDialog) return;
    const Ref<AdminBatchManagementDialog> self = this;
    // The popup is not told which batch it is for: OnSubmitBatchRename checks the selection again
    // and renames the batch selected at that moment.
    adminPanelDialog->PopupModalDialogInput(
        PlayerNumber(cursor), Translate("Moderation/Batches/RenamePrompt"), currentBatchEntry->batchName,
        Translate("Moderation/Batches/NameHint"),
        [self] {
            if (self) self->OnSubmitBatchRename();
        },
        [] {});
}

void AdminBatchManagementDialog::OnSubmitBatchRename() {
    if (!currentBatchEntry || !adminPanelDialog) return;
    // The change stays in the row until OnClickSaveAll. The mark puts the row among those to save,
    // and keeps UpdateBatchContents from reading the stored batch over it.
    currentBatchEntry->MarkDirty();
    currentBatchEntry->SetBatchName(adminPanelDialog->ModalText());
    if (featuredBatchNameButtonText) featuredBatchNameButtonText->text = currentBatchEntry->batchName;
}

void AdminBatchManagementDialog::OnClickAddNewBatch(Ref<PickCursor> cursor) {
    if (!adminPanelDialog) return;
    const Ref<AdminBatchManagementDialog> self = this;
    adminPanelDialog->PopupModalDialogInput(
        PlayerNumber(cursor), Translate("Moderation/Batches/NewPrompt"), Translate("Moderation/Batches/NewName"),
        Translate("Moderation/Batches/NameHint"),
        [self] {
            if (self) self->OnConfirmAddNewBatch();
        },
        [] {});
}

void AdminBatchManagementDialog::OnConfirmAddNewBatch() {
    if (!adminPanelDialog) return;
    // `kNewBatchId` marks a batch that the back end does not know yet: its contents are not asked
    // for and its deletion stays local. It is dirty from the start, so it is saved even if nothing
    // else is changed.
    FeaturedBatchEntry& row =
        AddBatchRow({.batchID = FeaturedBatchEntry::kNewBatchId, .batchName = adminPanelDialog->ModalText()});
    row.MarkDirty();
    SelectBatch(row);
    UpdatePublishLine();
}

void AdminBatchManagementDialog::OnClickPublishAfter(Ref<PickCursor> cursor) {
    if (!currentBatchEntry || !adminPanelDialog) return;
    const Ref<AdminBatchManagementDialog> self = this;
    adminPanelDialog->PopupModalDialogInput(
        PlayerNumber(cursor), Translate("Moderation/Batches/DatePrompt"),
        AdminPanelDialog::DateToStr(currentBatchEntry->publishAfterUTC), "YYYY/MM/DD HH:MM",
        [self] {
            if (self) self->OnSubmitPublishDate();
        },
        [] { Log::Info("Canceled"); });
}

void AdminBatchManagementDialog::OnSubmitPublishDate() {
    if (!currentBatchEntry || !adminPanelDialog) return;
    const std::string text = adminPanelDialog->ModalText();
    std::int64_t date = 0;
    // Read before anything is written, so text that is no date leaves the batch and its mark as
    // they were.
    if (!AdminPanelDialog::StrToDate(text, date)) {
        Log::Error("Incorrect date format");
        Audio::PostEvent("UI_Snapshot_Error");
        AdminNotice("Moderation/Batches/BadDate", true);
        return;
    }
    currentBatchEntry->publishAfterUTC = date;
    if (featuredBatchPublishButtonText) featuredBatchPublishButtonText->text = text;
    currentBatchEntry->MarkDirty();
    // The new time can take the batch across the present moment, so the line may belong elsewhere.
    UpdatePublishLine();
}

void AdminBatchManagementDialog::OnClickAddCode(Ref<PickCursor> cursor) {
    if (!currentBatchEntry || !adminPanelDialog) return;
    const Ref<AdminBatchManagementDialog> self = this;
    adminPanelDialog->PopupModalDialogInput(
        PlayerNumber(cursor), Translate("Moderation/Batches/CodePrompt"), "", Translate("Moderation/Batches/CodeHint"),
        [self] {
            if (self) self->OnSubmitAddCode();
        },
        [] { Log::Info("Canceled"); });
}

void AdminBatchManagementDialog::OnSubmitAddCode() {
    if (!currentBatchEntry || !adminPanelDialog) return;
    const std::string code = adminPanelDialog->ModalText();
    currentBatchEntry->MarkDirty();
    FeaturedBatchEntry& row = AddCodeRow(code);
    // The new row is moved to the top to match the insertion at the front of `codeList`. Rows and
    // list have to keep the same order, as OnClickRemoveCode rebuilds the list from the rows.
    row.SceneObject().SetSiblingIndex(0);
    currentBatchEntry->codeList.insert(currentBatchEntry->codeList.begin(), code);
    SelectCode(row);
}

void AdminBatchManagementDialog::OnClickRemoveCode(Ref<PickCursor>) {
    if (!currentBatchCode || !currentBatchEntry) return Log::Error("No code selected");
    // Read before the row is gone, to select its neighbour afterwards. Of A, B and C, removing B
    // at 1 selects C, which moves up to 1; removing C at 2 is cut to 1 and selects B.
    const int position = currentBatchCode->SceneObject().SiblingIndex();
    // The row has to be gone at once, since CodeRows reads the container right after this.
    DestroyImmediate(currentBatchCode->SceneObject());
    currentBatchCode = nullptr;
    const auto rows = CodeRows();
    if (!rows.empty())
        SelectCode(rows[static_cast<std::size_t>(std::min<int>(position, static_cast<int>(rows.size()) - 1))]);
    // Every row counts here, empty ones too.
    currentBatchEntry->codeList.clear();
    for (const auto& row : rows) currentBatchEntry->codeList.push_back(row->code);
    currentBatchEntry->MarkDirty();
    // After the last code is removed no SelectCode has run, so it is this call that hides the
    // buttons.
    UpdateFeaturedCodeListButtonBar();
}

void AdminBatchManagementDialog::MoveCode(int step) {
    if (!currentBatchEntry || !currentBatchCode || !featuredBatchCodeContainer) return;
    const int position = currentBatchCode->SceneObject().SiblingIndex();
    const int target = position + step;
    // The rows at the ends stay put: a step of -1 from position 0 gives -1, and a step of 1 from
    // the last of three gives 3, both outside the list.
    if (target < 0 || target >= static_cast<int>(CodeRows().size())) return;
    currentBatchCode->SceneObject().SetSiblingIndex(target);
    currentBatchEntry->RefreshCodeList(*featuredBatchCodeContainer);
}

void AdminBatchManagementDialog::OnClickMoveCodeUp(Ref<PickCursor>) { MoveCode(-1); }

void AdminBatchManagementDialog::OnClickMoveCodeDown(Ref<PickCursor>) { MoveCode(1); }

void AdminBatchManagementDialog::OnClickDeleteBatch(Ref<PickCursor> cursor) {
    if (!currentBatchEntry || !adminPanelDialog) return;
    const Ref<AdminBatchManagementDialog> self = this;
    adminPanelDialog->ShowModalDialog(
        PlayerNumber(cursor),
        Translate("Moderation/Batches/DeletePrompt") + " \"" + currentBatchEntry->batchName + "\"?", false,
        [self] {
            if (self) self->OnConfirmDeleteCurrentBatch();
        },
        [] {});
}

void AdminBatchManagementDialog::OnConfirmDeleteCurrentBatch() {
    if (!currentBatchEntry) return;
    // A batch that was not saved yet has nothing to delete at the back end.
    if (currentBatchEntry->batchID == FeaturedBatchEntry::kNewBatchId) return DestroyCurrentBatch();
    Wait(true);
    const Ref<AdminBatchManagementDialog> self = this;
    const Ref<FeaturedBatchEntry> batch = currentBatchEntry;
    BackendRequestData data;
    data.AddString("id", batch->batchID);
    admin_requests::Run("moderation/batches/delete", data, [self, batch](std::optional<DataRecord> answer) {
        if (!self) return;
        self->Wait(false);
        // The row goes only after the back end has deleted the batch, so a failure leaves it in
        // the list.
        if (!answer) return AdminNotice("Moderation/Batches/DeleteFailed", false);
        // DestroyCurrentBatch removes whatever is selected when it runs, so the selection must
        // still be the batch that was asked about.
        if (batch && batch == self->currentBatchEntry) self->DestroyCurrentBatch();
    });
}

// Leaves nothing selected, so the buttons that edit a batch do nothing until another one is opened
// or added.
void AdminBatchManagementDialog::DestroyCurrentBatch() {
    for (const auto& row : BatchRows()) {
        if (row != currentBatchEntry) continue;
        DestroyImmediate(row->SceneObject());
        break;
    }
    ClearBatchContents();
    currentBatchEntry = nullptr;
    currentBatchCode = nullptr;
}

// Scrolling

void AdminBatchManagementDialog::OnScrollPlus(Ref<PickCursor> cursor) {
    if (!cursor) return;
    // The code list is asked first, and the batch list gets the scroll only when that one answers
    // false.
    if (codeListScrollController && codeListScrollController->OnPickCursorScrollPlus(*cursor)) return;
    if (batchListScrollController) batchListScrollController->OnPickCursorScrollPlus(*cursor);
}

void AdminBatchManagementDialog::OnScrollMinus(Ref<PickCursor> cursor) {
    if (!cursor) return;
    if (codeListScrollController && codeListScrollController->OnPickCursorScrollMinus(*cursor)) return;
    if (batchListScrollController) batchListScrollController->OnPickCursorScrollMinus(*cursor);
}

// Saving

void AdminBatchManagementDialog::OnClickSaveAll(Ref<PickCursor>) {
    std::vector<Ref<FeaturedBatchEntry>> dirty;
    for (const auto& row : BatchRows()) {
        if (row->dirty) dirty.push_back(row);
    }
    // `saving` keeps a second save from starting beside the first, which would send the same dirty
    // batches twice.
    if (!dirty.empty() && !saving) StartRoutine(DoSaveBatches(std::move(dirty)));
}

Routine AdminBatchManagementDialog::DoSaveBatches(std::vector<Ref<FeaturedBatchEntry>> batchesToSave) {
    Log::Info("Saving batches...");
    saving = true;
    Wait(true);
    // One at a time: the next batch is sent only after the one before has been answered.
    for (const auto& batch : batchesToSave) co_await DoSaveBatch(batch);
    saving = false;
    Wait(false);
    // DoSaveBatch clears the mark only when the batch was kept, so a row still dirty has failed.
    // If one of three fails, the notice tells of a failure, but the other two are stored and only
    // the failed one is sent next time. A row destroyed meanwhile does not count.
    const bool allKept = std::ranges::none_of(batchesToSave, [](const auto& batch) { return batch && batch->dirty; });
    Audio::PostEvent(allKept ? "UI_Admin_Saved" : "UI_Snapshot_Error");
    AdminNotice(allKept ? "Moderation/Batches/Saved" : "Moderation/Batches/SaveFailed", false);
}

// Gives no result of its own: on failure it returns with the dirty mark still set, which is what
// DoSaveBatches looks at.
Routine AdminBatchManagementDialog::DoSaveBatch(Ref<FeaturedBatchEntry> batch) {
    if (!batch) co_return;
    Log::Info("Saving batch {}", batch->batchName);
    co_await NextFrame();
    BackendRequestData data;
    // The codes go out as a copy, so the request does not depend on a row that may be destroyed
    // before the answer.
    data.AddString("id", batch->batchID)
        .AddString("name", batch->batchName)
        .AddString("publishAfter", AdminPanelDialog::DateToStr(batch->publishAfterUTC))
        .AddStringList("codes", std::make_shared<std::vector<std::string>>(batch->codeList));
    // The outer optional tells whether an answer has come, the inner one whether it holds a
    // record. With a single one a failed request would look like one still under way, and the loop
    // below would not end. It is shared so that the callback has somewhere to write even if this
    // routine is gone.
    auto answer = std::make_shared<std::optional<std::optional<DataRecord>>>();
    admin_requests::Run("moderation/batches/save", data,
                        [answer](std::optional<DataRecord> record) { *answer = std::move(record); });
    while (!answer->has_value()) co_await NextFrame();
    const std::optional<DataRecord>& kept = **answer;
    // The row may have been destroyed during the wait, so it is checked again before it is written
    // to.
    if (!kept || !batch) co_return;
    // A new batch gets its id, and the row shows what the back end kept: its codes are upper case there.
    batch->batchID = kept->GetString("id").value_or(batch->batchID);
    if (const auto stored = ReadBatch(*kept)) batch->codeList = stored->codes;
    batch->ClearDirtyFlag();
}

}  // namespace tarnwick
