/*
 * Turns the scroll offset into a range of row numbers and keeps an active cell for each row in it.
 * Reload sizes the content and unassigns the cells; then, as in LateUpdate, ShowRowsInView frees
 * cells that left the range and ShowRow assigns them to rows without one.
 */
#include "engine/ui/recycling_list.h"

#include "engine/ui/scroll_view.h"

namespace tarnwick {

ScrollView& RecyclingList::View() const { return *GetComponent<ScrollView>(); }

void RecyclingList::Reload(int newRowCount, bool scrollToStart) {
    rowCount = std::max(0, newRowCount);
    ScrollView& view = View();
    // Three rows of 100 with spacing 10 make 3 * 110 - 10 = 320, as the last row has no gap after
    // it. No rows would give -10, hence the floor of 0.
    view.content->SetHeight(std::max(0.0f, static_cast<float>(rowCount) * (cellHeight + spacing) - spacing));
    view.ScrollTo(scrollToStart ? Vec2(0, 0) : view.Offset());
    for (Cell& cell : cells) cell.row = kNoRow;
    ShowRowsInView();
}

Ref<GameObject> RecyclingList::CellOf(int row) const {
    for (const Cell& cell : cells) {
        if (cell.row == row && row != kNoRow) return cell.object;
    }
    return nullptr;
}

void RecyclingList::ShowRowsInView() {
    const float pitch = cellHeight + spacing;
    const float top = View().Offset().y;
    const int first = std::max(0, FloorToInt(top / pitch));
    // Exclusive. With pitch 110, offset 250 and a view 300 high, rows 2 to 4 are shown:
    // floor(2.27) = 2, ceil(5) = 5.
    const int end = std::min(rowCount, CeilToInt((top + Area().Height()) / pitch));

    std::erase_if(cells, [](const Cell& cell) { return !cell.object; });
    for (Cell& cell : cells) {
        if (cell.row < first || cell.row >= end) cell.row = kNoRow;
    }
    for (int row = first; row < end; ++row) {
        if (!CellOf(row)) ShowRow(row);
    }
    // Left until the rows are assigned, so a cell that is reused at once is not switched off and
    // on.
    for (const Cell& cell : cells) {
        if (cell.row == kNoRow) cell.object->SetActive(false);
    }
}

void RecyclingList::ShowRow(int row) {
    auto spare = std::find_if(cells.begin(), cells.end(), [](const Cell& cell) { return cell.row == kNoRow; });
    if (spare == cells.end()) spare = cells.insert(spare, {Instantiate(cellTemplate, View().content->SceneObject())});
    spare->row = row;

    GameObject& cell = *spare->object;
    UiRect::Of(cell).SetPlacement(Placement::Top(cellHeight, static_cast<float>(row) * (cellHeight + spacing)));
    cell.SetActive(true);
    if (fillCell) fillCell(cell, row);
}

}  // namespace tarnwick
