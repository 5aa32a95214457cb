/*
 * Builds the tablet's empty screen, the title letters above a hint, and stores it as the tablet's
 * emptyScreen.
 */
#include "content/screens/tablet_screens.h"

#include "engine/ui/text.h"

namespace tarnwick::tablet_screens {

void BuildEmptyScreen(Parts& parts) {
    auto& screen = AddScreen<TabletScreen>(parts, "EmptyScreen");
    parts.tablet.emptyScreen = screen;
    GameObject& object = screen.SceneObject();
    // Half the sidebar's width in x centres the title and the hint in the space beside the
    // sidebar.
    tablet_kit::TitleLetters(object, Placement::Centered({kSidebarWidth / 2, 40}, {560, 150}), 110);
    Label(object, "Hint", "Tablet/Hint", tablet_kit::kTextSize,
          Placement::Centered({kSidebarWidth / 2, -90}, {600, 60}), TabletTextLabel::LabelType::Subtitle);
}

}  // namespace tarnwick::tablet_screens
