/*
 * Holds the state of one placement hint and carries it over to the touch panel. SetVisible
 * compares the request with its cached values and tells the caller whether anything changed;
 * UpdateTouchPanel then reads the cached visibility, so it has to run second. The hint for
 * rotating does more than show a button: it also switches the panel and the touch controller
 * between placing with a button and accepting by tap.
 */
#include "game/cursors/cursor_control_hint_button.h"

#include "engine/input/input.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/localize.h"
#include "engine/ui/text.h"
#include "game/core/game_state.h"
#include "game/frame/game_entry.h"
#include "game/frame/ui_common_window.h"
#include "game/frame/ui_component.h"
#include "game/input/touch_controller.h"
#include "game/input/touch_key_label.h"
#include "game/input/touch_panel.h"
#include "game/rules/room_rules.h"

namespace tarnwick {
namespace {

/// While a piece is held, a tap moves it, and only the "Accept" button places it.
void UsePlacingLayout(TouchPanel& panel, bool placing) {
    panel.SetAccept(placing);
    // Kept the opposite of the "Accept" button, so that there is one way to accept at a time. Both
    // are set before the check for the interface, without which only the hint window is skipped.
    GameState::Instance().touchController->isMouseAccept = !placing;
    if (!GameEntry::ui) return;
    if (placing) {
        // In free play Back held runs, the held piece put away first; with keys in hand the hint names the key.
        const auto back = GameState::Instance().touchController->GetKeyBinding(InputKey::Back);
        // The text with the key needs all three: free play, a key bound to Back, and no fingers in
        // use. The test of `back` also guards its dereference below.
        const std::string text = RoomRules::Instance().gameMode == GameMode::FREEPLAY && back && !Input::FingersInUse()
                                     ? Translate("FreePlay/PlacingHintKeys", TouchKeyLabel::CapText(*back))
                                     : std::string("将道具拖动摆放到合适的位置");
        // On its plate: over a level the words may lie on anything, a ceiling along the top among them.
        GameEntry::ui->OpenWindow(UIWindowId::UICommonWindow, UICommonWindowData{text});
    } else if (GameEntry::ui->GetWindowVisible(UIWindowId::UICommonWindow)) {
        GameEntry::ui->CloseWindow(UIWindowId::UICommonWindow);
    }
}

}  // namespace

void CursorControlHintButton::Awake() {
    // The colours set up on the components serve as the look without highlight, so they are saved
    // before SetVisible can overwrite them.
    defaultImageColor = image->color;
    defaultTextColor = buttonText->color;
    image->SceneObject().SetActive(false);
    buttonText->SceneObject().SetActive(false);
}

bool CursorControlHintButton::SetVisible(bool visible, std::string_view textKey, bool highlighted) {
    // An empty key, or the one already shown, does not count as new text.
    const bool newText = !textKey.empty() && textKey != stringCache;
    // The cache starts out visible, so a first call that hides counts as a change, while a first
    // call that shows, with no key and no highlight, returns false.
    if (visible == visibleCache && highlighted == highlightCache && !newText) return false;

    visibleCache = visible;
    SceneObject().SetActive(visible);
    // The exchange stores the new value and compares the old one, so the colours are written only
    // when the highlight flips.
    if (std::exchange(highlightCache, highlighted) != highlighted) {
        image->color = highlighted ? highlightImageColor : defaultImageColor;
        buttonText->color = highlighted ? highlightTextColor : defaultTextColor;
    }
    if (newText) {
        // The key arrives as a view, so a copy is kept that outlives the call.
        stringCache = textKey;
        Localize::Set(buttonText->SceneObject(), stringCache);
    }
    return true;
}

void CursorControlHintButton::UpdateTouchPanel() const {
    const Ref<TouchPanel> panel = TouchPanel::Instance();
    if (!panel) return;
    switch (button) {
        case CursorHint::Inventory: panel->SetButtonVisible(visibleCache, "Inventory"); break;
        case CursorHint::Switch:
            // Back is only ever switched on here. When the hint goes, or outside free play, the
            // button is left as it is.
            if (!visibleCache || RoomRules::Instance().gameMode != GameMode::FREEPLAY) break;
            panel->SetButtonSprite("Back", "继续");
            panel->SetButtonVisible(true, "Back");
            break;
        case CursorHint::Copy: panel->SetButtonVisible(visibleCache, FloatingButton()); break;
        case CursorHint::Rotate:
            panel->SetButtonVisible(visibleCache, FloatingButton());
            // Runs on hiding as well, which is what gives acceptance back to taps and closes the
            // hint window.
            UsePlacingLayout(*panel, visibleCache);
            break;
        // PickUp, Cancel and ShiftRotate change nothing on the panel.
        default: break;
    }
}

// The views point at string literals, so they stay valid after the hint is gone.
std::string_view CursorControlHintButton::FloatingButton() const {
    if (button == CursorHint::Copy) return "RotateAlt";
    return button == CursorHint::Rotate ? "Rotate" : "";
}

}  // namespace tarnwick
