/*
 * Registers two templates: a popup that stacks entries in a column, and the entry card that
 * carries a header and a player's name tag. Each builder lays out a bare root object and wires its
 * parts into the component that uses them. The popup is built without entries and exposes a
 * container for them, and its height follows what that container holds.
 */
#include "content/browser/user_info_popup.h"

#include "content/screens/chat.h"
#include "content/screens/kit.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/browser/user_info_popup.h"
#include "game/cursors/pickable_button_kinds.h"

namespace tarnwick {
namespace {

// Shared by both builders: it sets the card, its press area and the popup's width, 360 + 28 = 388.
constexpr Vec2 kEntrySize{360, 86};

/// A card in the popup's column: the choice over the player's name.
void BuildEntry(GameObject& root) {
    UiRect::Of(root).SetPlacement(Placement::Sized(kEntrySize.x, kEntrySize.y));
    auto& entry = root.AddComponent<UserInfoPopupEntry>();
    auto& button = root.AddComponent<GenericButton>();
    button.clickSoundEvent = "UI_Notebook_DefaultClickButton";
    Image& card = kit::Card(root, "Card", Placement::Fill());
    button.image = card;
    button.outlines.emplace_back(card);
    button.pickColliders.emplace_back(AddBoxTrigger(root, kEntrySize));
    entry.button = button;
    Text& header = kit::Value(card.SceneObject(), "Header", kit::kSmallText,
                              Placement::Corner(align::kTop, {0, -8}, {kEntrySize.x - 24, 28}));
    header.color = kit::kMuted;
    entry.headerText = header;
    // The width of 320 is given to the line and again to the name tag, so change both together.
    GameObject& line =
        AddRect(card.SceneObject(), "Name", Placement::Corner(align::kBottom, {0, 10}, {kEntrySize.x - 40, 36}));
    entry.nameTag = AddNameTag(line, kit::kBodyText, kEntrySize.x - 40);
}

/// A small column of entries over the middle of the screen it opens on, as tall as the entries that it holds.
void BuildPopup(GameObject& root) {
    // The starting height fits one entry, 86 + 28 = 114; the size fitting below then adjusts it.
    UiRect::Of(root).SetPlacement(Placement::Centered({0, 0}, {kEntrySize.x + 28, kEntrySize.y + 28}));
    AddColumn(root, 0, align::kTop, Margins(14));
    AddSizeToFit(root, false, true);
    auto& popup = root.AddComponent<UserInfoPopup>();
    // The back must be ignored by the root's column, or it would be stacked as an item beside the
    // entries.
    kit::Panel(root, "Back", Placement::Fill({-6, -6, -6, -6})).SceneObject().AddComponent<LayoutItem>().ignored = true;
    GameObject& column = AddRect(root, "Entries", Placement::Sized(kEntrySize.x, kEntrySize.y));
    AddColumn(column, 10);
    // The inner column is fitted first and the root around it: two entries give 86 + 10 + 86 =
    // 182, and the margins of 14 make the popup 210 high.
    AddSizeToFit(column, false, true);
    popup.entryContainer = column;
    kit::PopsIn(root, "UI_Tablet_Modal_Open");
}

}  // namespace

// Has to run before either template is asked for by name.
void RegisterUserInfoPopup() {
    Templates::Register("Browser/UserInfoPopupEntry", BuildEntry);
    Templates::Register("Browser/UserInfoPopup", BuildPopup);
}

}  // namespace tarnwick
