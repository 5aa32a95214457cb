#pragma once

#include <any>
#include <map>

#include "game/core/ui_window_id.h"
#include "game/frame/component_base.h"

namespace tarnwick {

class Template;
class UIWindowBase;

/// The window layer, reached as GameEntry::UI. The canvas group on its object applies to all windows.
class UIComponent : public ComponentBase {
public:
    void Publish() override;
    /// The groups are built below it.
    Ref<GameObject> uiRoot;

    void OnStart() override { CreateUIGroup(); }

    /// `data` is the window's own record, such as a UICommonConfirmData. Throws when the window has no template.
    void OpenWindow(UIWindowId uiWindowId, const std::any& data = {});
    void CloseWindow(UIWindowId uiWindowId);
    void CloseWindowGroup(UIGroupId groupId);
    /// Whether it has ever been opened.
    bool HasWindow(UIWindowId uiWindowId) const { return windowDict.contains(uiWindowId); }
    Ref<UIWindowBase> GetWindow(UIWindowId uiWindowId) const;
    bool GetWindowVisible(UIWindowId uiWindowId) const;

    void SetWindowCanvasGroupAlpha(UIWindowId uiWindowId, float alpha);
    void SetAlpha(float value);
    void SetRayCastEnable(bool value);
    void SetCanvasGroupActive(bool isActive);

private:
    void CreateUIGroup();
    GameObject& GetUIGroupTransform(UIGroupId groupId) const { return *uiGroupDict.at(groupId); }
    static Template LoadUIPrefab(UIWindowId uiWindowId);
    UIWindowBase& LoadUIWindow(UIWindowId uiWindowId);
    void ResisterWindow(UIWindowBase& window);
    void OpenWindowInterval(UIWindowId uiWindowId, const std::any& data);

    std::map<UIGroupId, Ref<GameObject>> uiGroupDict;
    std::map<UIWindowId, Ref<UIWindowBase>> windowDict;
};

}  // namespace tarnwick
