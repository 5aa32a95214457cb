#pragma once

#include "game/input/ui_menu.h"

namespace tarnwick {

class InventoryBook;
class PickCursor;

/// A match paused on this machine: the pausing player's book open on its tablet, held as one pause menu. It holds the
/// game paused while the book shows it, plays the pause's sound, and its Back is the pause's Back: the tablet backs out
/// of its own screens first, then the book turns back to its pause sheet, and after that the game goes on with the
/// book put away. The pausing player's cursor works the page as ever. An online pause stops nobody else's game, so
/// the book serves it without this menu.
class BookPauseMenu : public UIPauseMenu {
public:
    Ref<InventoryBook> book;

    /// For the player of that cursor only.
    void PauseFor(Ref<PickCursor> cursor);
    /// Whose Back this menu hears: the cursor leaves the press to it.
    bool HearsBackOf(const PickCursor& cursor) const;

private:
    void OnBack() override;

    Ref<PickCursor> pausingCursor;
};

}  // namespace tarnwick
