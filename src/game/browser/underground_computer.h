#pragma once

#include "engine/scene/component.h"
#include "game/browser/user_info.h"

namespace tarnwick {

class CustomLevelPortal;
class FeaturedQuickInfoPane;
class SaveFileData;
class Text;

/// The tree house's level terminal, on the second screen of the hub's rule book. Only the host view uses it: the
/// device that owns the online room, hosts it, or plays alone. Everywhere else it shows that it is locked.
// TODO(browser): the browser itself: code entry, pages, filters, the info pane, dialogs and quick play.
class UndergroundComputer : public Component {
public:
    /// The hub's custom portals, slot A first.
    std::vector<Ref<CustomLevelPortal>> slotPortals;
    /// The code screen of the host view, and the notice that stands in its place elsewhere.
    Ref<GameObject> codeScreen;
    Ref<GameObject> lockedNotice;
    /// One line for each portal, slot A first: the level that stands in it.
    std::vector<Ref<Text>> slotNames;

    Ref<FeaturedQuickInfoPane> quickInfoPane;

    /// This device may not use the terminal.
    bool computerDisabled = false;
    /// Requests under way for the terminal.
    int loadingOperations = 0;

    void AddLoadingOperation() { ++loadingOperations; }
    void RemoveLoadingOperation() { --loadingOperations; }

    /// The hub calls it once, after it has handed over its portals.
    void Initialize();
    /// The hub calls it one frame after `Initialize`.
    void OnSelectLevelCodesTab() { UpdateVisibility(); }
    void UpdateVisibility();

    /// Forgets the share codes of local levels whose files are gone. The folder is listed on the worker thread.
    static void ClearMissingLocalSnapshotCodeEntries(SaveFileData& saveFileData);

    bool IsInSubmenu() const { return false; }
    void BackOutOfSubmenu(bool /*autoClosing*/) {}
    void PopupNameOptions(const std::vector<UserInfo>& /*users*/) {}

private:
    void Start() override;
    /// Runs while the book keeps the screen hidden, as the room's mode must reach the host all the same.
    void Update() override;
    void ShowSlots();
    /// A room that this device has just created starts in the mode its creator chose.
    static void ApplyCreatedRoomMode();
};

}  // namespace tarnwick
