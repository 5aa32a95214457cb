#include "game/net/messaging_system.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"
#include "game/net/message_component.h"

namespace tarnwick {

bool MessagingSystem::ScreenShows() const { return screenFillsCorner && screenFillsCorner(); }

void MessagingSystem::PlaceCorner() {
    if (!rightCorner) return;
    overScreens = ScreenShows();
    UiRect::Of(rightCorner->SceneObject()).SetPlacement(overScreens ? cornerPlaceOverScreens : cornerPlace);
}

void MessagingSystem::LateUpdate() {
    // Only while a notice is seen: the screens are asked then alone.
    if (!rightCorner || !rightCorner->canvasGroup || rightCorner->canvasGroup->alpha <= 0) return;
    if (ScreenShows() != overScreens) PlaceCorner();
}

}  // namespace tarnwick
