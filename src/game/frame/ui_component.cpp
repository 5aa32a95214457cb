/*
 * Keeps windows by id and takes them through loading, opening and closing. CreateUIGroup must run
 * before the first OpenWindow, because a new window is hung below its group's object. The first
 * opening loads, initialises and registers the window, and every opening then shows it and calls
 * OnOpen. Closing only hides it, so its entry stays and the next opening uses the same window.
 */
#include "game/frame/ui_component.h"

#include "engine/text/numbers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/core/gf_extension.h"
#include "game/core/resource_path.h"
#include "game/frame/game_entry.h"
#include "game/frame/resource_component.h"
#include "game/frame/ui_window_base.h"

namespace tarnwick {

void UIComponent::Publish() { GameEntry::ui = *this; }

void UIComponent::CreateUIGroup() {
    uiGroupDict.clear();
    GFExtension::ClearChildren(*uiRoot);
    for (const auto& [id, name, description] : EnumMembers(UIGroupId{})) {
        GameObject& group = AddRect(*uiRoot, std::string(name));
        group.SetLayer(kUiLayer);
        uiGroupDict[id] = group;
    }
}

void UIComponent::OpenWindow(UIWindowId uiWindowId, const std::any& data) {
    if (!HasWindow(uiWindowId)) {
        UIWindowBase& window = LoadUIWindow(uiWindowId);
        window.OnInit(data);
        // Registered after OnInit, so HasWindow is still false for this id while OnInit runs.
        ResisterWindow(window);
    }
    OpenWindowInterval(uiWindowId, data);
}

Template UIComponent::LoadUIPrefab(UIWindowId uiWindowId) {
    return GameEntry::resource->LoadAsset(ResourcePath::GetUIPrefabPath(uiWindowId));
}

UIWindowBase& UIComponent::LoadUIWindow(UIWindowId uiWindowId) {
    auto& window = Instantiate<UIWindowBase>(LoadUIPrefab(uiWindowId), uiRoot);
    // The group is known only from the instance itself, so the window is made below the root first
    // and then moved.
    window.SceneObject().SetParent(GetUIGroupTransform(window.GroupId()), Keep::LocalPose);
    window.Show();
    return window;
}

// An entry that already exists for the id is kept, as try_emplace does not overwrite.
void UIComponent::ResisterWindow(UIWindowBase& window) { windowDict.try_emplace(window.WindowId(), window); }

void UIComponent::OpenWindowInterval(UIWindowId uiWindowId, const std::any& data) {
    const Ref<UIWindowBase> window = GetWindow(uiWindowId);
    if (!window) return;
    // Shown first, so OnOpen has the last word on what the window looks like.
    window->Show();
    window->OnOpen(data);
}

void UIComponent::CloseWindow(UIWindowId uiWindowId) {
    const Ref<UIWindowBase> window = GetWindow(uiWindowId);
    if (!window) return;
    // Runs for a window that is already hidden too, so an override of OnClose must bear repeated
    // calls.
    window->OnClose();
    window->Hide();
}

void UIComponent::CloseWindowGroup(UIGroupId groupId) {
    for (const auto& [id, window] : windowDict) {
        // CloseWindow erases no entry, which keeps this walk over the map valid.
        if (window && window->GroupId() == groupId) CloseWindow(id);
    }
}

Ref<UIWindowBase> UIComponent::GetWindow(UIWindowId uiWindowId) const {
    return HasWindow(uiWindowId) ? windowDict.at(uiWindowId) : nullptr;
}

bool UIComponent::GetWindowVisible(UIWindowId uiWindowId) const {
    const Ref<UIWindowBase> window = GetWindow(uiWindowId);
    return window && window->Visible();
}

void UIComponent::SetWindowCanvasGroupAlpha(UIWindowId uiWindowId, float alpha) {
    const Ref<UIWindowBase> window = GetWindow(uiWindowId);
    // Does nothing if the window was never opened or has no canvas group.
    if (const auto group = window ? window->GetComponent<CanvasGroup>() : nullptr) group->alpha = alpha;
}

void UIComponent::SetAlpha(float value) {
    Log::Info("UI alpha: {0}", FloatToText(value));
    GetComponent<CanvasGroup>()->alpha = value;
}

void UIComponent::SetRayCastEnable(bool value) {
    Log::Info("UI clickable: {0}", BoolToText(value));
    GetComponent<CanvasGroup>()->takesPointer = value;
}

void UIComponent::SetCanvasGroupActive(bool isActive) { GetComponent<CanvasGroup>()->SetEnabled(isActive); }

}  // namespace tarnwick
