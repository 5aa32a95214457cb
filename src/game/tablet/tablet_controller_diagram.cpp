/*
 * Turns through the control pages that suit this platform. Start filters the pages once and shows
 * the first; after that both click handlers let Advance move the index before they start a
 * transition to the page it now names.
 */
#include "game/tablet/tablet_controller_diagram.h"

#include "engine/audio/audio.h"
#include "engine/core/collections.h"
#include "engine/ui/text.h"
#include "game/platform/allowed_on_platform.h"
#include "game/tablet/tablet_button.h"
#include "game/tablet/tablet_subdialog_controller.h"

namespace tarnwick {

void TabletControllerDiagram::Start() {
    for (const auto& page : subdialogs) {
        // A page without an AllowedOnPlatform component is kept, so only restricted pages need
        // one.
        const auto platforms = page->GetComponent<AllowedOnPlatform>();
        if (!platforms || platforms->GetAllowed()) subdialogsOnPlatform.push_back(page);
    }
    if (!subdialogsOnPlatform.empty()) subdialogController->ForceSubdialog(subdialogsOnPlatform.front());
    subdialogController->ClearStack();
    SetPageIndicator(1);
    prevControllerButton->SceneObject().SetActive(subdialogsOnPlatform.size() > 1);
    nextControllerButton->SceneObject().SetActive(subdialogsOnPlatform.size() > 1);
}

void TabletControllerDiagram::SetPageIndicator(int page) {
    pageNumberIndicator->text = std::to_string(page) + "/" + std::to_string(subdialogsOnPlatform.size());
}

bool TabletControllerDiagram::Advance(int step) {
    const int count = Count(subdialogsOnPlatform);
    // Refusing during an animation keeps the index and the indicator in step with the page that is
    // sliding in.
    if (count == 0 || subdialogController->IsAnimating()) return false;
    // Adding count keeps the left side of % from going negative: from page 0 of 3, a step of -1
    // gives (0 + 3 - 1) % 3 = 2, the last page.
    currentIdx = (currentIdx + count + step) % count;
    SetPageIndicator(currentIdx + 1);
    return true;
}

void TabletControllerDiagram::OnClickNext() {
    if (!Advance(1)) return;
    subdialogController->TransitionLeftTo(subdialogsOnPlatform[currentIdx], TabletScreen::TransitionSound::None, false);
    subdialogController->ClearStack();
    Audio::PostEvent("UI_Tablet_Options_Controls_Right", SceneObject());
}

void TabletControllerDiagram::OnClickPrev() {
    if (!Advance(-1)) return;
    subdialogController->TransitionRightTo(subdialogsOnPlatform[currentIdx], TabletScreen::TransitionSound::Submenu,
                                           false);
    subdialogController->ClearStack();
    Audio::PostEvent("UI_Tablet_Options_Controls_Left", SceneObject());
}

}  // namespace tarnwick
