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
    Ref<Image> icon;
    /// The editor's picture of the whole screen, whose size stands for the touch controls' canvas.
    Ref<UiRect> canvasTrans;
    std::vector<Ref<UiRect>> limitRectTransList;

    void SetConfigData(UISettingPanelWindow& window, DragObjectConfigNode& node);
    void RefreshUI();
    void SetAnchor();
    void SetLimitRectTransList(std::vector<Ref<UiRect>> list) { limitRectTransList = std::move(list); }
    void SetUpdateBtnCallback(std::function<void(UISettingDragObject&)> action) {
        updateBtnCallback = std::move(action);
    }
    DragObjectConfigNode& ConfigNode() const { return *configNode; }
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

    Vec2 startPoint{0, 0};
    Vec2 mouseOffset{0, 0};
    std::function<void(UISettingDragObject&)> updateBtnCallback;
    DragObjectConfigNode* configNode = nullptr;
    Ref<UISettingPanelWindow> parent;
};

/// A part of the screen into which some buttons may not be dropped.
class UISettingLimitAreaObject : public Component {
public:
    void SetConfigData(const LimitAreaConfigNode& node) { configNode = node; }
    void RefreshUI();
    const LimitAreaConfigNode& ConfigNode() const { return configNode; }

private:
    LimitAreaConfigNode configNode;
};

/// The editor of the touch layout: drag the movable buttons, choose one to change its size, then save, cancel or go
/// back to the game's own layout. Only Save stores anything, and the touch controls follow it at once.
class UISettingPanelWindow : public UIWindowBase {
public:
    static constexpr Color kAllowed = colors::kWhite;
    static constexpr Color kForbidden = Color::Hex(0xe5483f);

    Template dragObjectPrefab;
    Ref<GameObject> dragObjectContainer;
    Template limitAreaObjectPrefab;
    Ref<GameObject> limitAreaContainer;
    Ref<UiRect> selectCover;
    Ref<Button> btnMinus;
    Ref<Button> btnPlus;
    Ref<Button> btnRevert;
    Ref<Button> btnCancel;
    Ref<Button> btnSave;
    /// By a button's `spriteIndex`.
    std::vector<Sprite> btnSpriteList;
    /// Turns red while a dragged button touches a forbidden part of the screen.
    Ref<Graphic> limitAreaBorder;

    std::vector<Ref<UISettingDragObject>> dragObjectList;
    std::vector<Ref<UISettingLimitAreaObject>> limitAreaList;
    Ref<UISettingDragObject> selectDragObject;

    UIGroupId GroupId() const override { return UIGroupId::Third; }
    UIWindowId WindowId() const override { return UIWindowId::UISettingPanelWindow; }

    void OnOpen(const std::any& data) override;
    void OnClose() override;
    void Open(ResizeConfigData layout);
    void BindCallback(std::function<void(const ResizeConfigData&)> action) { onSaveAction = std::move(action); }
    /// Stores the layout, and moves the touch controls to it.
    static void OnSaveResize(const ResizeConfigData& layout);

    void OnClickMinus() { ChangeSize(-1); }
    void OnClickPlus() { ChangeSize(1); }
    void OnClickRevert();
    void OnClickCancel();
    void OnClickSave();

    void SetBorderColor(Color color);

private:
    void OnAwake() override;
    /// Escape gives up the edit, as Cancel does.
    void OnUpdate() override;
    void RefreshView();
    void UpdateSelection(UISettingDragObject& selected);
    void ChangeSize(int steps);
    void ShowSizeButtons();

    ResizeConfigData curResizeConfigData;
    ResizeConfigData srcResizeConfigData;
    ResizeConfigData resizeConfigDataInit;
    std::function<void(const ResizeConfigData&)> onSaveAction;
    /// Taps did the book's Accept before the editor opened.
    bool tapsWereAccept = false;
};

/// Opens the layout editor.
class UISettingButton : public Component {
public:
    static void UISettingButtonDown();
};

}  // namespace tarnwick
