#include "content/screens/online_indicator.h"

#include "content/screens/kit.h"
#include "content/screens/tablet_kit.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_rect.h"
#include "game/tablet/tablet_main_menu_home.h"
#include "game/tablet/tablet_main_menu_online_indicator.h"
#include "game/tablet/tablet_styled_object.h"

namespace tarnwick {
namespace {

constexpr Color kBanRed = Color::Hex(0xe5483f);

Image& Spinner(GameObject& parent, const Placement& placement) {
    Image& spinner = AddImage(parent, "Spinner", "ui/kit#spinner", placement, kit::kTeal);
    AddAnimator(spinner.SceneObject(), Animator::Timing::Unscaled).Clip("Spin", 1).Loop().Rotation({{0, 0}, {1, -360}});
    return spinner;
}

TabletTextLabel& TipLine(GameObject& parent, const char* name, const char* term, float size, float top, float height) {
    TabletTextLabel& label = tablet_kit::Label(parent, name, term, size, Placement::Top(height, top, 18));
    Text& text = *label.GetComponent<Text>();
    text.bestFit = true;
    text.minFontSize = 14;
    return label;
}

/// A card to the right of the sidebar, under the screen's title and its hint, where it covers neither: an hourglass,
/// the time left or the word that it has no end, and the reason; a spinner stands in for them while the back end is
/// asked.
void AddBanTip(GameObject& page, TabletMainMenuOnlineIndicator& indicator) {
    constexpr Vec2 kCard{360, 178};
    GameObject& tip =
        AddRect(page, "BanTip", Placement::At(align::kTopRight, {kCard.x / 2 + 144, -404 - kCard.y / 2}, kCard));
    auto& group = tip.AddComponent<CanvasGroup>();
    group.alpha = 0;
    indicator.banMessageCanvasGroup = group;
    kit::Card(tip, "Card", Placement::Fill());

    GameObject& words = AddRect(tip, "Words", Placement::Fill());
    indicator.banTextContainer = UiRect::Of(words);
    kit::Icon(words, "hourglass", Placement::Corner(align::kTopLeft, {16, -14}, {34, 34}), kBanRed);
    TipLine(words, "Heading", "Options/Start/BannedTitle", tablet_kit::kSmallTextSize + 2, 16, 32)
        .GetComponent<UiRect>()
        ->SetPlacement(Placement::Corner(align::kTopLeft, {60, -16}, {kCard.x - 78, 32}));
    indicator.banTipText = TipLine(words, "TimeLeft", "", tablet_kit::kSmallTextSize, 60, 34);
    indicator.banTipPermanentText =
        TipLine(words, "Permanent", "Options/Start/BannedPermanentText", tablet_kit::kSmallTextSize, 60, 34);
    indicator.banReasonText = TipLine(words, "Reason", "", tablet_kit::kSmallTextSize - 2, 98, 62);

    indicator.banTipSpinner = Spinner(tip, Placement::Centered({0, 18}, {46, 46}));
    indicator.banTipWaitingText =
        TipLine(tip, "Waiting", "Options/Start/CheckingAccount", tablet_kit::kSmallTextSize, 112, 34).SceneObject();
}

}  // namespace

void AddOnlineIndicator(TabletButton& key, GameObject& page, TabletMainMenuHome& home) {
    auto& indicator = page.AddComponent<TabletMainMenuOnlineIndicator>();
    home.onlineIndicator = indicator;
    indicator.playOnlineButton = key;
    // A banned player's key is grey, and still tells of the ban while a cursor rests on it. A press asks the back end
    // again, so that a ban lifted while the game runs opens the rooms.
    key.tracksCursors = key.tracksCursorsWhenDisabled = true;
    key.acceptsWhenDisabled = true;
    indicator.playOnlineDisableGroup = key.SceneObject().AddComponent<TabletDisableGroup>();
    indicator.playOnlineSpinner = Spinner(key.SceneObject(), Placement::Corner(align::kRight, {-12, 0}, {36, 36}));
    indicator.playOnlineSpinner->SceneObject().SetActive(false);
    AddBanTip(page, indicator);
}

}  // namespace tarnwick
