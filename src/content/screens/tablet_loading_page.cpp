/*
 * Builds the tablet's loading screen, the title letters above a progress bar that starts empty,
 * and hands the letters' canvas group and the bar's fill to the screen component.
 */
#include "content/screens/tablet_screens.h"

#include "content/screens/kit.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/tablet/tablet_loading_screen.h"

namespace tarnwick::tablet_screens {

void BuildLoadingScreen(Parts& parts) {
    auto& screen = AddScreen<TabletLoadingScreen>(parts, "LoadingScreen");
    parts.tablet.loadingScreen = screen;
    GameObject& object = screen.SceneObject();
    tablet_kit::TitleLetters(object, Placement::Centered({0, 30}, {420, 120}), 90);
    // TitleLetters returns nothing, so the row is found by the name it gives it.
    screen.logoCanvasGroup = object.FindChild("Title")->AddComponent<CanvasGroup>();
    kit::Well(object, "Bar", Placement::Centered({0, -70}, {420, 30}));
    Image& fill = AddImage(object, "Fill", "ui/kit#rounded", Placement::Centered({0, -70}, {404, 16}), kit::kTeal);
    fill.fill = Image::Fill::FromLeft;
    fill.fillAmount = 0;
    fill.artScale = 0.5f;
    screen.loadFillImage = fill;
}

}  // namespace tarnwick::tablet_screens
