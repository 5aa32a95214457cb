#pragma once

#include "engine/scene/component.h"
#include "game/browser/user_info.h"

namespace tarnwick {

class CustomLevelPortal;
class SaveFileData;

// TODO(browser): the level browser's terminal.
class UndergroundComputer : public Component {
public:
    /// The hub's custom portals, slot A first.
    std::vector<Ref<CustomLevelPortal>> slotPortals;

    /// Forgets the share codes of local levels whose files are gone. The folder is listed on the worker thread.
    static void ClearMissingLocalSnapshotCodeEntries(SaveFileData& saveFileData);

    bool IsInSubmenu() const { return false; }
    void BackOutOfSubmenu(bool /*autoClosing*/) {}
    void PopupNameOptions(const std::vector<UserInfo>& /*users*/) {}

private:
    void Update() override;
    /// A room that this device has just created starts in the mode its creator chose.
    static void ApplyCreatedRoomMode();
};

}  // namespace tarnwick
