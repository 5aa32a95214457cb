#pragma once

#include <functional>

#include "engine/scene/template.h"
#include "engine/ui/ui_rect.h"

namespace tarnwick {

class ScrollView;

/// Fills the scroll view on its object with rows of one height, keeping cells only for those in view.
class RecyclingList final : public UiComponent {
public:
    Template cellTemplate;
    float cellHeight = 100;
    float spacing = 0;
    /// Called whenever a cell, new or used, comes to stand for a row.
    std::function<void(GameObject& cell, int row)> fillCell;

    /// Fills the cells in view afresh.
    void Reload(int newRowCount, bool scrollToStart = true);
    /// Absent for a row that is out of view.
    Ref<GameObject> CellOf(int row) const;

private:
    static constexpr int kNoRow = -1;

    struct Cell {
        Ref<GameObject> object;
        int row = kNoRow;
    };

    void LateUpdate() override { ShowRowsInView(); }
    void ShowRowsInView();
    void ShowRow(int row);
    ScrollView& View() const;

    std::vector<Cell> cells;
    int rowCount = 0;
};

}  // namespace tarnwick
