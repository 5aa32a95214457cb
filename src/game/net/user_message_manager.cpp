/*
 * Displays the messages of `Notices` through one persistent manager, which creates an overlay from
 * a prefab and picks the corner or the centre by priority. Awake keeps the first manager and
 * registers the display function, and Start creates the overlay.
 */
#include "game/net/user_message_manager.h"

#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "game/net/message_component.h"
#include "game/net/messaging_system.h"

namespace tarnwick {
namespace {

void ShowOnManager(std::string_view text, float duration, Notices::Priority priority, bool tieToCurrentScene) {
    if (const auto manager = UserMessageManager::Instance())
        manager->UserMessage(text, duration, priority, tieToCurrentScene);
}

}  // namespace

Ref<UserMessageManager> UserMessageManager::Instance() {
    if (!instance) Log::Error("UserMessageInstance is null!");
    return instance;
}

void UserMessageManager::Awake() {
    if (instance) return Destroy(SceneObject());
    instance = this;
    Notices::SetDisplay(&ShowOnManager);
    SceneObject().MakePersistent();
}

void UserMessageManager::CreateOverlay() {
    // Both UserMessage and Start may call this, and the first test keeps them to one overlay.
    if (uiMsg || instance != this || Scenes::ActiveName() == "Savefile Viewer") return;
    uiMsg = Instantiate<MessagingSystem>(messageHolderPrefab);
    uiMsg->SceneObject().MakePersistent();
}

void UserMessageManager::UserMessage(std::string_view text, float duration, UserMsgPriority priority,
                                     bool tieToCurrentScene) {
    if (text.empty()) return Log::Error("Empty UserMessage detected!");
    // A message that comes before Start creates the overlay itself. After Start it is not tried
    // again, so if none was made the message is dropped below.
    if (!HasStarted()) CreateOverlay();
    if (!uiMsg || (priority != UserMsgPriority::Lo && priority != UserMsgPriority::Hi)) return;

    if (priority == UserMsgPriority::Lo) uiMsg->PlaceCorner();
    const auto place = priority == UserMsgPriority::Hi ? uiMsg->center : uiMsg->rightCorner;
    place->DisplayMessage(TranslateIfTerm(text), duration, tieToCurrentScene);
}

}  // namespace tarnwick
