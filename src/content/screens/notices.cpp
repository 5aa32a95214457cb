#include "content/screens/notices.h"

#include <algorithm>

#include "content/screens/kit.h"
#include "engine/ui/localize.h"
#include "game/cursors/inventory_book.h"
#include "game/net/connection_quality_indicator.h"
#include "game/net/message_component.h"
#include "game/net/messaging_system.h"
#include "game/net/user_message_manager.h"
#include "game/tablet/no_items_selected.h"
#include "game/tablet/pause_fade.h"
#include "sdk/toast_utils.h"

namespace tarnwick {
namespace {

constexpr float kToastTime = 2.5f;

MessageComponent& AddNoticePlace(const kit::BannerParts& banner) {
    GameObject& object = banner.background.SceneObject();
    auto& place = object.AddComponent<MessageComponent>();
    place.canvasGroup = object.AddComponent<CanvasGroup>();
    place.mainText = banner.text;
    return place;
}

void AddConnectionWarning(GameObject& overlay) {
    Text& text = kit::Value(overlay, "Connection", 22, Placement::Corner(align::kBottomLeft, {18, 10}, {320, 32}));
    kit::Outlined(text).alignment = align::kLeft;
    auto& indicator = text.SceneObject().AddComponent<ConnectionQualityIndicator>();
    indicator.qualityText = text;
    indicator.slowColour = kit::kYellow;
    indicator.poorColour = kit::kOrange;
}

void BuildNoticeOverlay(GameObject& root) {
    AddScreenCanvas(root, kit::kNoticeOrder);
    auto& overlay = root.AddComponent<MessagingSystem>();
    // The corner itself belongs to the touch buttons.
    overlay.rightCorner = AddNoticePlace(kit::Banner(root, "RightCorner", align::kTopRight, {-124, -116}, 22, 380));
    overlay.cornerPlace = UiRect::Of(overlay.rightCorner->SceneObject()).GetPlacement();
    // Over a book's screen, whose frame and tabs fill the corner: on the frame's foot, below the panel, where it
    // covers none of the screen's own words or keys.
    overlay.cornerPlaceOverScreens = Placement::Corner(align::kCenter, {0, -297}, overlay.cornerPlace.size);
    // The books' screens: a tablet, the terminal.
    overlay.screenFillsCorner = [] {
        const auto books = GameObject::FindAllOfType<InventoryBook>();
        return std::any_of(books.begin(), books.end(),
                           [](const Ref<InventoryBook>& book) { return book && book->screenMode; });
    };
    overlay.center = AddNoticePlace(kit::Banner(root, "Center", align::kCenter, {0, 0}, 30, 760));
    AddConnectionWarning(root);
}

void BuildUserMessageManager(GameObject& root) {
    auto& manager = root.AddComponent<UserMessageManager>();
    manager.messageHolderPrefab = Template("MessagingSystem", BuildNoticeOverlay);
    ToastUtils::onToast.Connect(manager, [&manager](const std::string& text) {
        manager.UserMessage(text, kToastTime, UserMessageManager::UserMsgPriority::Hi, false);
    });
}

/// Above the level, and below the book and its cursors.
void BuildPauseFade(GameObject& root) {
    Canvas& canvas = AddScreenCanvas(root, 100);
    canvas.mode = Canvas::Mode::Camera;
    canvas.sortingLayer = "Haze";
    auto& fade = root.AddComponent<PauseFade>();
    // No word of its own: the pause menu's tablet, which says "Paused", covers the screen.
    fade.solidImage = AddImage(root, "Dimmer", {}, Placement::Fill(), colors::kClear);
    fade.pauseColor = kit::kPlum.WithAlpha(0.55f);
    fade.fadeColor = kit::kPlum.WithAlpha(0);
}

void BuildNoItemsNotice(GameObject& root) {
    AddScreenCanvas(root, kit::kWindowOrder - 1);
    Localize::Set(kit::Banner(root, "Notice", align::kBottom, {0, 30}, 28, 820).text.SceneObject(), "Windows/NoItems");
    auto& notice = root.AddComponent<NoItemsSelected>();
    notice.canvasGroup = root.AddComponent<CanvasGroup>();
    notice.canvasFadeTime = 0.25f;
}

}  // namespace

void RegisterNotices() {
    Templates::Register("UserMessageManager", BuildUserMessageManager);
    Templates::Register("PauseFade", BuildPauseFade);
    Templates::Register("NoItemsSelected", BuildNoItemsNotice);
}

}  // namespace tarnwick
