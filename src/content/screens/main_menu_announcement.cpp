/*
 * Builds a clickable news card on a canvas of its own and hands its picture and two texts to the
 * component that runs it. That component and the button sit on the card object, while what is seen
 * hangs under its face child.
 */
#include "content/screens/main_menu_announcement.h"

#include "content/screens/kit.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/browser/main_menu_announcement.h"

namespace tarnwick {

namespace {
// A strip along the bottom of the tablet's welcome pane, from the screen's bottom right.
constexpr Vec2 kCardSize{540, 150};
// This is the place of the card's centre, hence the half sizes: (-420, 159) leaves 150 free to its
// right and 84 below it.
constexpr Vec2 kCardPosition{-150 - kCardSize.x / 2, 84 + kCardSize.y / 2};
}  // namespace

GameObject& AddMainMenuAnnouncement() {
    GameObject& holder = GameObject::Create("Announcement");
    AddScreenCanvas(holder, 12);
    GameObject& card = AddRect(holder, "Card", Placement::At(align::kBottomRight, kCardPosition, kCardSize));
    auto& announcement = card.AddComponent<MainMenuAnnouncement>();
    announcement.shownPosition = kCardPosition;
    // The resting card's left edge is 690 from the screen's right edge, so a shift of 740 clears
    // the screen with 50 to spare.
    announcement.hiddenOffset = kCardSize.x + 200;

    Image& face = kit::Card(card, "Face", Placement::Fill());
    auto& press = card.AddComponent<Button>();
    press.onClick.Connect(announcement, [&announcement] { announcement.OnClick(); });
    Image& picture =
        AddImage(face.SceneObject(), "Picture", Sprite(), Placement::At(align::kLeft, {14 + 104, 0}, {208, 122}));
    picture.preserveAspect = true;
    announcement.updatePic = picture;
    // The card's 540 less the side margins of 240 and 16 leaves 284, the width of the title and
    // description.
    GameObject& words = AddRect(face.SceneObject(), "Words", Placement::Fill({240, 12, 16, 12}));
    kit::Label(words, "MainMenuUpdate/Badge", kit::kSmallText, Placement::At(align::kTopLeft, {40, -12}, {80, 24}))
        .color = kit::kOrange;
    Text& title = kit::Value(words, "Title", kit::kBodyText, Placement::At(align::kTop, {0, -44}, {284, 32}));
    title.alignment = align::kLeft;
    title.color = kit::kPlum;
    announcement.titleText = title;
    Text& line = kit::Paragraph(
        kit::Value(words, "Description", kit::kSmallText, Placement::At(align::kBottom, {0, 34}, {284, 64})));
    line.alignment = align::kTopLeft;
    line.color = kit::kMuted;
    announcement.descriptionText = line;
    return holder;
}

}  // namespace tarnwick
