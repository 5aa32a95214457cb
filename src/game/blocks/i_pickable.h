#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace tarnwick {

class Cursor;
class PickCursor;
class PickableBlock;
class PickablesBook;
class SortOrder;

/// What a pick cursor can hover and press: the buttons of the book and the menus, and the pictures of items.
class IPickable {
public:
    /// The cursors add and remove themselves.
    std::vector<Ref<Cursor>> hoveredCursors;
    /// The book that it lies in, if any, whose cursors reach it only while its page is open.
    Ref<PickablesBook> inventoryBook;
    int pageNumber = 0;
    // With either of these it cannot be hovered.
    bool paused = false;
    bool deactivatedInBook = false;

    virtual ~IPickable() = default;

    virtual std::string Name() const = 0;
    virtual std::string SFXEventName() const = 0;
    /// Absent for a button.
    virtual Ref<PickableBlock> ThisPickableBlock() = 0;
    /// 0 for a button.
    virtual std::uint32_t NetIdValue() const = 0;
    virtual SortOrder& SpriteSortOrder() = 0;

    virtual void OnAccept(Ref<PickCursor> cursor) = 0;
    virtual void PlayHoverSound() = 0;
    /// Shows and arms it, or hides and disarms it.
    virtual void Enable(bool enable = true) = 0;
    virtual void Disable() = 0;
    virtual void SetTextCanvasOrder(int order) = 0;
};

}  // namespace tarnwick
