/*
 * Passes the back and rotate keys on to the subdialogs and the controls diagram.
 */
#include "game/tablet/tablet_help_screen.h"

#include "game/tablet/tablet_controller_diagram.h"
#include "game/tablet/tablet_subdialog_controller.h"

namespace tarnwick {

bool TabletHelpScreen::OnPressBack(Ref<PickCursor> /*cursor*/) {
    // False tells the caller that there was nothing to go back from here.
    if (!subdialogController || subdialogController->IsOnMainSubdialog()) return false;
    subdialogController->PopSubdialog();
    return true;
}

bool TabletHelpScreen::OnRotateLeft(Ref<PickCursor> /*cursor*/) {
    // The key counts as handled even if the diagram refuses to turn during an animation.
    helpDiagramController->OnClickPrev();
    return true;
}

bool TabletHelpScreen::OnRotateRight(Ref<PickCursor> /*cursor*/) {
    helpDiagramController->OnClickNext();
    return true;
}

}  // namespace tarnwick
