#include "game/tablet/ui_window_menu.h"

#include "engine/ui/button.h"
#include "game/input/controller.h"
#include "game/input/input_event.h"

namespace tarnwick {

void UIWindowMenu::Start() {
    // Shown and hidden with its window, never by a start of its own.
    elements = GetComponentsInChildren<UIElement>();
}

void UIWindowMenu::Show() {
    if (navMap) navMap->Restart();
    UIMenu::Show();
    // The window opened last is the one on top.
    Controller::AddGlobalReceiver(this, true);
}

void UIWindowMenu::Hide() {
    UIMenu::Hide();
    Controller::RemoveGlobalReceiver(this);
}

void UIWindowMenu::OnDestroy() { Controller::RemoveGlobalReceiver(this); }

void UIWindowMenu::Update() {
    UIMenu::Update();
    // A window may hide the selected button, as the sign-in window does once it has signed in.
    if (Visible && navMap && navMap->currentNode && !navMap->currentNode->control->IsActiveAndEnabled()) {
        navMap->Restart();
    }
}

void UIWindowMenu::ReceiveEvent(InputEvent& e) {
    if (!Visible) return;
    const bool held = e.Valueb && e.Key != InputKey::ChangeMode && e.Key != InputKey::VectorChanged;
    if (e.Tapped) {
        // The window's buttons take taps themselves; a tap beside them presses nothing.
    } else if (e.IsPress(InputKey::Esc)) {
        OnBack();
    } else if (e.IsPress(InputKey::Start)) {
        // Enter and a pad's Start press the selection too.
        InputEvent accept = e;
        accept.Key = InputKey::Accept;
        UIMenu::ReceiveEvent(accept);
    } else {
        UIMenu::ReceiveEvent(e);
    }
    if (held) e.Consume();
}

void UIWindowMenu::OnBack() {
    if (PreviousMenu) return GoToMenu(PreviousMenu);
    if (cancelButton) cancelButton->Click();
}

}  // namespace tarnwick
