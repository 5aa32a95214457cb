#pragma once

namespace tarnwick {

/// A card that stands beside a book while the book wants it (the main menu's news). It keeps running while out, so the
/// book asks it in and out rather than switching it off.
class BookAnnouncement {
public:
    virtual ~BookAnnouncement() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace tarnwick
