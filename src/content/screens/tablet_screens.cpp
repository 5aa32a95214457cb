/*
 * Builds a clipping window on a screen and, within it, a named object whose controller is handed
 * back, so that pages added there are cut at the window's edge.
 */
#include "content/screens/tablet_screens.h"

#include "engine/ui/clip_mask.h"
#include "engine/ui/ui_rect.h"
#include "game/tablet/tablet_subdialog_controller.h"

namespace tarnwick::tablet_screens {

TabletSubdialogController& AddPages(GameObject& screen, Placement where, std::string name) {
    GameObject& window = AddRect(screen, "Pages", where);
    window.AddComponent<ClipMask>();
    return AddRect(window, std::move(name)).AddComponent<TabletSubdialogController>();
}

}  // namespace tarnwick::tablet_screens
