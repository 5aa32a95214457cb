#pragma once

#include <functional>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/ui/pointer_handler.h"
#include "game/frame/ui_window_base.h"
#include "game/input/resize_config_data.h"

namespace tarnwick {

class Button;
class Graphic;
class Image;
class UISettingPanelWindow;
class UiRect;

/// One movable touch button in the layout editor. It edits its node of the edited layout directly; a button dropped
/// on a part of the screen that forbids it goes back to where the drag began.
class UISettingDragObject : public Component, public PointerHandler {
public:
    std::function<void(UISettingDragObject&)> onClick;
    Ref<Image> m_Icon;
    /// The editor's picture of the whole screen, whose size stands for the touch controls' canvas.
    Ref<UiRect> m_CanvasTrans;
    std::vector<Ref<UiRect>> m_LimitRectTransList;

    void SetConfigData(UISettingPanelWindow& window, DragObjectConfigNode& node);
    void RefreshUI();
    void SetAnchor();
    void SetLimitRectTransList(std::vector<Ref<UiRect>> list) { m_LimitRectTransList = std::move(list); }
    void SetUpdateBtnCallback(std::function<void(UISettingDragObject&)> action) { m_UpdateBtnCallback = std::move(action); }
    DragObjectConfigNode& ConfigNode() const { return *m_ConfigNode; }
    UiRect& RectfTrans() const;
    /// Whether a corner of it lies in a part of the screen that forbids it.
    bool TouchesForbiddenArea() const;

    bool TakesDrags() const override { return true; }
    void OnPointerDown(const Pointer& pointer) override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;

private:
    /// The pointer in layout pixels from the button's anchor corner; nothing when the screen has no size.
    std::optional<Vec2> PointerInLayout(Vec2 screenPoint) const;
    void MoveTo(Vec2 position);

    Vec2 m_StartPoint{0, 0};
    Vec2 m_MouseOffset{0, 0};
    std::function<void(UISettingDragObject&)> m_UpdateBtnCallback;
    DragObjectConfigNode* m_ConfigNode = nullptr;
    Ref<UISettingPanelWindow> parent;
};

/// A part of the screen into which some buttons may not be dropped.
class UISettingLimitAreaObject : public Component {
public:
    void SetConfigData(const LimitAreaConfigNode& node) { m_ConfigNode = node; }
    void RefreshUI();
    const LimitAreaConfigNode& ConfigNode() const { return m_ConfigNode; }

private:
    LimitAreaConfigNode m_ConfigNode;
};

/// The editor of the touch layout: drag the movable buttons, choose one to change its size, then save, cancel or go
/// back to the game's own layout. Only Save stores anything, and the touch controls follow it at once.
class UISettingPanelWindow : public UIWindowBase {
public:
    static constexpr Color kAllowed = colors::kWhite;
    static constexpr Color kForbidden = Color::Hex(0xe5483f);

    Template m_DragObjectPrefab;
    Ref<GameObject> m_DragObjectContainer;
    Template m_LimitAreaObjectPrefab;
    Ref<GameObject> m_LimitAreaContainer;
    Ref<UiRect> m_SelectCover;
    Ref<Button> m_BtnMinus;
    Ref<Button> m_BtnPlus;
    Ref<Button> m_BtnRevert;
    Ref<Button> m_BtnCancel;
    Ref<Button> m_BtnSave;
    /// By a button's `spriteIndex`.
    std::vector<Sprite> btnSpriteList;
    /// Turns red while a dragged button touches a forbidden part of the screen.
    Ref<Graphic> limitAreaBorder;

    std::vector<Ref<UISettingDragObject>> m_DragObjectList;
    std::vector<Ref<UISettingLimitAreaObject>> m_LimitAreaList;
    Ref<UISettingDragObject> m_SelectDragObject;

    UIGroupId GroupId() const override { return UIGroupId::Third; }
    UIWindowId WindowId() const override { return UIWindowId::UISettingPanelWindow; }

    void OnOpen(const std::any& data) override;
    void OnClose() override;
    void Open(ResizeConfigData layout);
    void BindCallback(std::function<void(const ResizeConfigData&)> action) { m_OnSaveAction = std::move(action); }
    /// Stores the layout, and moves the touch controls to it.
    static void OnSaveResize(const ResizeConfigData& layout);

    void OnClickMinus() { ChangeSize(-1); }
    void OnClickPlus() { ChangeSize(1); }
    void OnClickRevert();
    void OnClickCancel();
    void OnClickSave();

    const ResizeConfigData& EditedLayout() const { return m_CurResizeConfigData; }
    void SetBorderColor(Color color);

private:
    void OnAwake() override;
    /// Escape gives up the edit, as Cancel does.
    void OnUpdate() override;
    void RefreshView();
    void UpdateSelection(UISettingDragObject& selected);
    void ChangeSize(int steps);
    void ShowSizeButtons();

    ResizeConfigData m_CurResizeConfigData;
    ResizeConfigData m_SrcResizeConfigData;
    ResizeConfigData resizeConfigDataInit;
    std::function<void(const ResizeConfigData&)> m_OnSaveAction;
    /// Taps did the book's Accept before the editor opened.
    bool tapsWereAccept = false;
};

/// Opens the layout editor.
class UISettingButton : public Component {
public:
    static void UISettingButtonDown();
};

}  // namespace tarnwick
