#pragma once

namespace tarnwick {

/// A screen on a book's page with submenus of its own (the level terminal), which takes Back while one is open.
class SubmenuScreen {
public:
    virtual ~SubmenuScreen() = default;

    /// Closes the open submenu; false when none is open, and Back is the book's.
    virtual bool BackOutOfOpenSubmenu() = 0;
};

}  // namespace tarnwick
