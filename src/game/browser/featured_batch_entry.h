#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace tarnwick {

class AdminBatchManagementDialog;
class Image;
class Text;

/// One row of the featured batch page: a batch in the list of batches, or a share code in the selected batch.
class FeaturedBatchEntry : public Component {
public:
    static constexpr const char* kNewBatchId = "NULL";
    static constexpr const char* kUnknownLevel = "<Unknown>";

    Ref<Image> bgImage;
    Ref<Text> label, dirtyMarker;
    Color selectedBackgroundColor, selectedFontColor, deselectedBackgroundColor, deselectedFontColor;

    std::string batchName;
    /// The back end's id; "NULL" until the batch is first kept.
    std::string batchID = kNewBatchId;
    /// From when the batch counts as published, in seconds since the first day of the year 1, UTC.
    std::int64_t publishAfterUTC = 0;
    bool dirty = false;
    std::vector<std::string> codeList;
    std::string code;
    std::string levelName = kUnknownLevel;

    void InitializeBatch(const std::string& name, const std::string& id, AdminBatchManagementDialog& dialog);
    void SetBatchName(const std::string& name);
    void InitializeCode(const std::string& levelCode, const std::string& name, AdminBatchManagementDialog& dialog);
    void OnSelect();
    void OnDeselect();
    void MarkDirty();
    void ClearDirtyFlag();
    /// The codes of the code rows under `container`, in order; rows without a code are left out.
    void RefreshCodeList(GameObject& container);
    bool IsBatch() const { return isBatch; }

private:
    void Awake() override;
    void Colour(Color background, Color font);

    bool isBatch = false;
};

}  // namespace tarnwick
