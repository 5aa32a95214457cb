#pragma once

namespace tarnwick {

/// The room list and its dialogs.
void RegisterRoomWindows();

}  // namespace tarnwick
