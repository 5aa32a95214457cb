#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"

namespace tarnwick {

class AdminPanelDialog;
class DataRecord;
class FeaturedBatchEntry;
class GenericButton;
class PickCursor;
class ScrollArrowController;
class Text;

/// The featured levels in batches: each has a name, a date from which it is published and an ordered list of share
/// codes. Rows keep their changes, marked, until Save keeps every changed batch on the back end. The list runs latest
/// first, and a line stands where the published batches begin.
class AdminBatchManagementDialog : public Component {
public:
    struct BatchListResult {
        std::string batchID, batchName;
        /// Seconds since the first day of the year 1, UTC.
        std::int64_t publishAfter = 0;
        std::vector<std::string> codes;
    };

    Ref<AdminPanelDialog> adminPanelDialog;
    Template featuredBatchEntryPrefab, publishLinePrefab;
    Ref<GameObject> publishLine;
    Ref<GameObject> featuredBatchCodeListArea, featuredBatchListContainer, featuredBatchCodeContainer;
    Ref<Text> featuredBatchNameButtonText, featuredBatchPublishButtonText;
    Ref<GenericButton> featuredCodeRemoveButton, featuredCodeMoveUpButton, featuredCodeMoveDownButton;
    Ref<FeaturedBatchEntry> currentBatchEntry, currentBatchCode;
    Ref<GameObject> loadingSpinner;
    Ref<ScrollArrowController> batchListScrollController, codeListScrollController;

    void Initialize();
    void RefreshBatchList(std::function<void()> onFinish);
    void ClearBatchList();
    std::function<void(Ref<PickCursor>)> OnClickBatch(Ref<FeaturedBatchEntry> row);
    std::function<void(Ref<PickCursor>)> OnClickCode(Ref<FeaturedBatchEntry> row);
    void SelectBatch(Ref<FeaturedBatchEntry> row);
    void SelectCode(Ref<FeaturedBatchEntry> row);
    void UpdateBatchContents(std::function<void()> onFinish);
    void ClearBatchContents();
    void UpdateFeaturedCodeListButtonBar();
    void UpdatePublishLine();

    void OnClickFeaturedBatchName(Ref<PickCursor> cursor);
    void OnSubmitBatchRename();
    void OnClickAddNewBatch(Ref<PickCursor> cursor);
    void OnConfirmAddNewBatch();
    void OnClickPublishAfter(Ref<PickCursor> cursor);
    void OnSubmitPublishDate();
    void OnClickAddCode(Ref<PickCursor> cursor);
    void OnSubmitAddCode();
    void OnClickRemoveCode(Ref<PickCursor> cursor);
    void OnClickDeleteBatch(Ref<PickCursor> cursor);
    void OnConfirmDeleteCurrentBatch();
    void DestroyCurrentBatch();
    void OnClickSaveAll(Ref<PickCursor> cursor);
    void OnClickMoveCodeUp(Ref<PickCursor> cursor);
    void OnClickMoveCodeDown(Ref<PickCursor> cursor);
    /// The code list scrolls when the cursor is over it; otherwise the batch list is tried.
    void OnScrollPlus(Ref<PickCursor> cursor);
    void OnScrollMinus(Ref<PickCursor> cursor);

    std::vector<Ref<FeaturedBatchEntry>> BatchRows() const;
    std::vector<Ref<FeaturedBatchEntry>> CodeRows() const;
    bool Saving() const { return saving; }

    /// One batch of a listing's answer; none when it cannot be read.
    static std::optional<BatchListResult> ReadBatch(const DataRecord& record);

private:
    Routine DoSaveBatches(std::vector<Ref<FeaturedBatchEntry>> batchesToSave);
    Routine DoSaveBatch(Ref<FeaturedBatchEntry> batch);
    void Wait(bool waiting);
    FeaturedBatchEntry& AddBatchRow(const BatchListResult& batch);
    FeaturedBatchEntry& AddCodeRow(const std::string& code);
    void MoveCode(int step);
    int PlayerNumber(const Ref<PickCursor>& cursor) const;

    bool saving = false;
    /// Counts up with each listing, so an answer for an older one is dropped.
    int listGeneration = 0;
};

}  // namespace tarnwick
