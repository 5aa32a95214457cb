/*
 * Routes controller events through menus and moves the selection between linked nodes. A visible
 * menu takes Back itself and offers other events to its map, where the selected control comes
 * before the direction keys. Changing menus waits for Update, which hides the old menu and then
 * shows the next. The pause menu ties the game's paused flag to this cycle.
 */
#include "game/tablet/ui_menu.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "game/frame/game_state.h"
#include "game/input/controller.h"
#include "game/input/input_event.h"

namespace tarnwick {

bool UINavigationMap::MoveTo(Ref<UINavigationNode> node) {
    // A missing neighbour leaves the selection where it is.
    if (!node) return false;
    if (currentNode) currentNode->control->Deselect();
    currentNode = node;
    currentNode->control->Select();
    return true;
}

bool UINavigationMap::HandleInputEvent(const InputEvent& e) {
    if (!currentNode || currentNode->control->HandleInputEvent(e)) return true;
    if (e.IsPress(InputKey::OrthoUp)) return MoveTo(currentNode->up);
    if (e.IsPress(InputKey::OrthoDown)) return MoveTo(currentNode->down);
    if (e.IsPress(InputKey::OrthoLeft)) return MoveTo(currentNode->left);
    if (e.IsPress(InputKey::OrthoRight)) return MoveTo(currentNode->right);
    return false;
}

void UIMenu::Start() {
    elements = GetComponentsInChildren<UIElement>();
    Visible = StartVisible;
    if (!StartVisible) Hide();
    Controller::AddGlobalReceiver(this);
}

void UIMenu::OnDestroy() { Controller::RemoveGlobalReceiver(this); }

void UIMenu::Navigate(InputEvent& e) {
    if (navMap && navMap->HandleInputEvent(e)) e.Consume();
}

void UIMenu::Update() {
    if (!nextMenu) return;
    // Hide has to run while nextMenu is still set: the pause menu reads it there to keep the game
    // paused.
    Hide();
    std::exchange(nextMenu, nullptr)->Show();
}

void UIMenu::Show() {
    Visible = true;
    if (navMap && navMap->currentNode) navMap->currentNode->control->Select();
    for (const auto& element : elements) element->Show();
    // The loop above may also have shown elements of nested menus, so those that don't start
    // visible are hidden again.
    for (const auto& menu : GetComponentsInChildren<UIMenu>()) {
        if (menu != this && !menu->StartVisible) menu->Hide();
    }
}

void UIMenu::Hide() {
    Visible = false;
    for (const auto& element : elements) element->Hide(false);
}

void UIMenu::ReceiveEvent(InputEvent& e) {
    // Player 0 hears everyone; player 3 needs bit 1 << 2 = 4 in the mask.
    if (!Visible || (AssociatedPlayer > 0 && !(e.PlayerBitMask & (1 << (AssociatedPlayer - 1))))) return;
    if (e.IsPress(InputKey::Back)) {
        OnBack();
    } else {
        Navigate(e);
    }
}

void UIPauseMenu::Pause() {
    GameState::GetInstance().Paused = true;
    Show();
}

void UIPauseMenu::Unpause() { GameState::GetInstance().Paused = false; }

void UIPauseMenu::Show() {
    UIMenu::Show();
    Audio::PostEvent("UI_Pause_Game", SceneObject());
    Audio::PostEvent("Menu_Pause", SceneObject());
}

void UIPauseMenu::Hide() {
    UIMenu::Hide();
    firstFrame = true;
    if (!nextMenu) Unpause();
}

void UIPauseMenu::Update() {
    UIMenu::Update();
    // Input counts only after one update while visible, so the press that opened the menu can't
    // also act in it.
    if (Visible) firstFrame = false;
}

void UIPauseMenu::ReceiveEvent(InputEvent& e) {
    if (!firstFrame) UIMenu::ReceiveEvent(e);
}

void UIPauseMenu::OnBack() {
    Log::Info("BACK");
    PreviousMenu ? GoToMenu(PreviousMenu) : Hide();
}

}  // namespace tarnwick
