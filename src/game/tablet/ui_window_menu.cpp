#include "game/tablet/ui_window_menu.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/input/controller.h"
#include "game/input/input_event.h"

namespace tarnwick {

void UIWindowMenu::Start() {
    // Shown and hidden with its window, never by a start of its own.
    elements = GetComponentsInChildren<UIElement>();
}

void UIWindowMenu::Show() {
    heldDirections.clear();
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
    if (visible && navMap && navMap->currentNode && !navMap->currentNode->control->IsActiveAndEnabled()) {
        navMap->Restart();
        ShowFrontSelection();
    }
}

namespace {

/// False while a group above has faded it out or lets the pointer through it, as the window layer does while a book
/// is open in play: the book's cursors then have the keys, even though the window stays open.
bool TakesInput(GameObject& object) {
    for (GameObject* above = &object; above; above = above->Parent().Get()) {
        const Ref<CanvasGroup> group = above->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && (group->alpha <= 0 || !group->takesPointer)) return false;
    }
    return true;
}

}  // namespace

void UIWindowMenu::ReceiveEvent(InputEvent& e) {
    if (!visible || !TakesInput(SceneObject())) return;
    const bool held = e.valueb && e.key != InputKey::ChangeMode && e.key != InputKey::VectorChanged;
    if (e.tapped || IsRepeat(e)) {
        // The window's buttons take taps themselves; a tap beside them presses nothing.
    } else if (e.IsPress(InputKey::Esc)) {
        OnBack();
    } else if (e.IsPress(InputKey::Start)) {
        // Enter and a pad's Start press the selection too.
        InputEvent accept = e;
        accept.key = InputKey::Accept;
        UIMenu::ReceiveEvent(accept);
    } else {
        UIMenu::ReceiveEvent(e);
    }
    if (held) e.Consume();
}

bool UIWindowMenu::IsRepeat(const InputEvent& e) {
    if (e.key < InputKey::OrthoUp || e.key > InputKey::OrthoRight) return false;
    const std::pair<const void*, InputKey> held{e.sender.Get(), e.key};
    if (!e.valueb) {
        heldDirections.erase(held);
        return false;
    }
    return !heldDirections.insert(held).second;
}

void UIWindowMenu::OnBack() {
    if (previousMenu) return GoToMenu(previousMenu);
    if (cancelButton) cancelButton->Click();
}

}  // namespace tarnwick
