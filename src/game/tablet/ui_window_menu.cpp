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
    std::erase(openMenus, this);
    openMenus.emplace_back(this);
    ShowFrontSelection();
}

void UIWindowMenu::Hide() {
    UIMenu::Hide();
    Controller::RemoveGlobalReceiver(this);
    std::erase(openMenus, this);
    ShowFrontSelection();
}

void UIWindowMenu::ShowFrontSelection() {
    std::erase_if(openMenus, [](const Ref<UIWindowMenu>& menu) { return !menu; });
    for (const auto& menu : openMenus) {
        const Ref<UINavigationNode> node = menu->navMap ? menu->navMap->currentNode : nullptr;
        if (!node || !node->control) continue;
        menu == openMenus.back() ? node->control->Select() : node->control->Deselect();
    }
}

void UIWindowMenu::OnDestroy() {
    Controller::RemoveGlobalReceiver(this);
    std::erase(openMenus, this);
}

void UIWindowMenu::Update() {
    UIMenu::Update();
    // A window may hide the selected button, as the sign-in window does once it has signed in.
    if (Visible && navMap && navMap->currentNode && !navMap->currentNode->control->IsActiveAndEnabled()) {
        navMap->Restart();
        ShowFrontSelection();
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
