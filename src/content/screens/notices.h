#pragma once

namespace tarnwick {

/// "UserMessageManager", of which the run has one, and "PauseFade" and "NoItemsSelected" for scenes with a book.
void RegisterNotices();

}  // namespace tarnwick
