/*
 * A book button that puts the text of textToCopy on the clipboard and shows a short notice when a
 * message manager exists.
 */
#include "game/snapshots/clipboard_copy_button.h"

#include "engine/ui/text.h"
#include "game/cursors/inventory_book.h"
#include "game/net/user_message_manager.h"
#include "game/snapshots/quick_saver.h"

namespace tarnwick {

void ClipboardCopyButton::Start() {
    // Returns before the base Start, so an unmarked button is never set up. A missing textToCopy
    // copies an empty string.
    if (!adminOnly) return Destroy(SceneObject());
    visible = visible || !GetComponentInParent<InventoryBook>(Search::IncludeInactive) || pageNumber <= 0;
    PickableButton::Start();
    Enable();
}

void ClipboardCopyButton::OnAccept(Ref<PickCursor> cursor) {
    PickableButton::OnAccept(cursor);
    QuickSaver::CopyStringToClipboard(textToCopy ? textToCopy->text : std::string());
    if (const auto notices = UserMessageManager::Instance()) {
        notices->UserMessage("已复制", 2, UserMessageManager::UserMsgPriority::Lo, false);
    }
}

}  // namespace tarnwick
