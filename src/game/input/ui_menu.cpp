/*
 * Passes input events to visible menus and moves the selection through a graph of nodes. A menu
 * receives events from Start until OnDestroy; Back goes to OnBack, the rest to Navigate, which
 * consumes what the map handles. A change of menu waits in nextMenu until Update. UIPauseMenu ties
 * the game's paused flag to this and is deaf until an update has run while it is visible.
 */
#include "game/input/ui_menu.h"

#include "engine/audio/audio.h"
#include "engine/core/collections.h"
#include "engine/core/log.h"
#include "game/core/game_state.h"
#include "game/input/controller.h"
#include "game/input/input_event.h"

namespace tarnwick {

bool UINavigationMap::MoveTo(Ref<UINavigationNode> node) {
    // At the edge of the grid the old selection stays, and false leaves the event unconsumed.
    if (!node) return false;
    if (currentNode) currentNode->control->Deselect();
    currentNode = node;
    currentNode->control->Select();
    return true;
}

namespace {

using Neighbour = Ref<UINavigationNode> UINavigationNode::*;

bool IsShown(const UINavigationNode& node) { return node.control && node.control->IsActiveAndEnabled(); }

/// The first node that way whose control shows. A grid whose neighbours loop ends after one round.
Ref<UINavigationNode> NextShown(const UINavigationNode& from, Neighbour way) {
    constexpr int kLongestWay = 32;
    Ref<UINavigationNode> node = from.*way;
    for (int step = 0; node && !IsShown(*node) && step < kLongestWay; ++step) node = (*node).*way;
    // The step limit can stop on a hidden node, hence the second test.
    return node && IsShown(*node) ? node : nullptr;
}

}  // namespace

bool UINavigationMap::HandleInputEvent(const InputEvent& e) {
    // The selected control has the first say, and directions count only if it declines. With no
    // current node the event counts as handled.
    if (!currentNode || currentNode->control->HandleInputEvent(e)) return true;
    constexpr std::pair<InputKey, Neighbour> kWays[] = {{InputKey::OrthoUp, &UINavigationNode::up},
                                                        {InputKey::OrthoDown, &UINavigationNode::down},
                                                        {InputKey::OrthoLeft, &UINavigationNode::left},
                                                        {InputKey::OrthoRight, &UINavigationNode::right}};
    for (const auto& [key, way] : kWays) {
        if (e.IsPress(key)) return MoveTo(NextShown(*currentNode, way));
    }
    return false;
}

void UINavigationMap::Restart() {
    // Breadth first, so that the nearest shown node wins.
    std::vector<Ref<UINavigationNode>> seen{startNode};
    // The list is both queue and record of visits. It grows inside the loop, so it is walked by
    // index; a null start node ends the search at once.
    for (std::size_t i = 0; i < seen.size() && seen[i]; ++i) {
        if (IsShown(*seen[i])) {
            MoveTo(seen[i]);
            return;
        }
        for (const Neighbour way :
             {&UINavigationNode::right, &UINavigationNode::left, &UINavigationNode::down, &UINavigationNode::up}) {
            if (const Ref<UINavigationNode> next = (*seen[i]).*way; next && !Contains(seen, next)) seen.push_back(next);
        }
    }
}

void UIMenu::Start() {
    // Has to come before Hide, which walks this list.
    elements = GetComponentsInChildren<UIElement>();
    visible = startVisible;
    if (!startVisible) Hide();
    Controller::AddGlobalReceiver(this);
}

void UIMenu::OnDestroy() { Controller::RemoveGlobalReceiver(this); }

void UIMenu::Navigate(InputEvent& e) {
    if (navMap && navMap->HandleInputEvent(e)) e.Consume();
}

void UIMenu::Update() {
    if (!nextMenu) return;
    // Runs while nextMenu is still set, from which UIPauseMenu::Hide sees that another menu
    // follows and keeps the game paused.
    Hide();
    std::exchange(nextMenu, nullptr)->Show();
}

void UIMenu::Show() {
    visible = true;
    if (navMap && navMap->currentNode) navMap->currentNode->control->Select();
    for (const auto& element : elements) element->Show();
    // The elements shown above include those of menus further down, so the ones that start hidden
    // are hidden again.
    for (const auto& menu : GetComponentsInChildren<UIMenu>()) {
        if (menu != this && !menu->startVisible) menu->Hide();
    }
}

void UIMenu::Hide() {
    visible = false;
    for (const auto& element : elements) {
        if (element) element->Hide(false);
    }
}

void UIMenu::ReceiveEvent(InputEvent& e) {
    // Player 3 tests bit 2, so a mask of 4 passes and 3 does not. Zero listens to whichever player
    // sent the event.
    if (!visible || (associatedPlayer > 0 && !(e.playerBitMask & (1 << (associatedPlayer - 1))))) return;
    if (e.IsPress(InputKey::Back)) {
        OnBack();
    } else {
        Navigate(e);
    }
}

void UIPauseMenu::Pause() {
    GameState::Instance().paused = true;
    Show();
}

void UIPauseMenu::Unpause() { GameState::Instance().paused = false; }

void UIPauseMenu::Show() {
    UIMenu::Show();
    Audio::PostEvent("UI_Pause_Game", SceneObject());
    Audio::PostEvent("Menu_Pause", SceneObject());
}

void UIPauseMenu::Hide() {
    UIMenu::Hide();
    // Arms the guard for the next showing, so an event in the frame that opens the menu cannot
    // also close it.
    firstFrame = true;
    if (!nextMenu) Unpause();
}

void UIPauseMenu::Update() {
    UIMenu::Update();
    if (visible) firstFrame = false;
}

void UIPauseMenu::ReceiveEvent(InputEvent& e) {
    if (!firstFrame) UIMenu::ReceiveEvent(e);
}

void UIPauseMenu::OnBack() {
    Log::Info("BACK");
    // With no menu to return to, Hide also unpauses, unless a nextMenu waits.
    previousMenu ? GoToMenu(previousMenu) : Hide();
}

}  // namespace tarnwick
