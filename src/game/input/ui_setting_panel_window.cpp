/*
 * Runs the editor in which the player drags and resizes the touch buttons. The window works on its
 * own copy of a layout, and each button on screen points at its node in that copy. A change goes
 * one way: the node is altered, the button is redrawn from it, and then the window fits the cover
 * and the size buttons to it. Replacing the copy strands those pointers, so a full rebuild has to
 * follow. Save hands the copy on to be stored; Cancel just closes.
 */
#include "game/input/ui_setting_panel_window.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/core/game_state.h"
#include "game/core/gf_extension.h"
#include "game/frame/game_entry.h"
#include "game/frame/ui_component.h"
#include "game/input/touch_controller.h"
#include "game/input/touch_panel.h"

namespace tarnwick {
namespace {

/// The layout's lengths are pixels of the touch controls' canvas, which is this wide on every screen.
constexpr float kLayoutWidth = 1920;

// Only the width counts: a picture 960 wide gives 0.5, so 200 layout pixels are drawn as 100.
float PixelsPerLayoutPixel(const UiRect& screen) { return screen.Width() / kLayoutWidth; }

// Null once the game state has been destroyed, which is tested before Instance() is asked. Callers
// have to check the result.
Ref<TouchController> OwnTouchController() {
    return GameState::wasDestroyed ? nullptr : GameState::Instance().touchController;
}

}  // namespace

// A button

UiRect& UISettingDragObject::RectfTrans() const { return UiRect::Of(SceneObject()); }

// Keeps a pointer to the node, not a copy, so the node must stay in place for as long as the
// button is used. It draws at once, so canvasTrans has to be set before.
void UISettingDragObject::SetConfigData(UISettingPanelWindow& window, DragObjectConfigNode& node) {
    parent = window;
    configNode = &node;
    RefreshUI();
}

void UISettingDragObject::SetAnchor() {
    // A corner that is no corner leaves the anchors as they are.
    const auto type = static_cast<int>(configNode->anchorType);
    if (type < 0 || type > static_cast<int>(AnchorTypeEnum::RightDown)) return;
    const Vec2 anchor = configNode->GetAnchorPoint();
    RectfTrans().SetAnchors(anchor, anchor);
}

// Carries the node over to the picture and never back, so whoever changes the node calls this
// afterwards. Without a canvas, layout pixels are taken one to one.
void UISettingDragObject::RefreshUI() {
    if (!configNode) return;
    SceneObject().SetName(configNode->name);
    SetAnchor();
    const float scale = canvasTrans ? PixelsPerLayoutPixel(*canvasTrans) : 1;
    RectfTrans().SetAnchoredPosition(configNode->anchorPosition * scale);
    RectfTrans().SetSize(Vec2(configNode->size) * scale);
    if (icon && parent) {
        const auto& pictures = parent->btnSpriteList;
        const int index = configNode->spriteIndex;
        if (index >= 0 && index < static_cast<int>(pictures.size())) icon->sprite = pictures[index];
    }
}

// The inverse of the scaling in RefreshUI. On a screen picture of 960 by 540 with its pivot in the
// middle, an anchor at (1, 0) lies at (480, -270); a pointer at (380, -170) is (-100, 100) from
// it, and divided by 0.5 that makes (-200, 200) in the layout.
std::optional<Vec2> UISettingDragObject::PointerInLayout(Vec2 screenPoint) const {
    if (!canvasTrans) return std::nullopt;
    const UiRect& screen = *canvasTrans;
    const float scale = PixelsPerLayoutPixel(screen);
    if (scale <= 0) return std::nullopt;
    const Vec2 size = screen.Size();
    const Vec2 anchorInScreen = (RectfTrans().AnchorMin() - screen.Pivot()) * size;
    return (screen.ScreenToLocal(screenPoint) - anchorInScreen) / scale;
}

void UISettingDragObject::MoveTo(Vec2 position) {
    configNode->anchorPosition = position;
    // The redraw comes before the callback, because the window copies the button's new rectangle
    // from there.
    RefreshUI();
    if (updateBtnCallback) updateBtnCallback(*this);
}

bool UISettingDragObject::TouchesForbiddenArea() const {
    if (limitRectTransList.empty()) return false;
    // Button and areas hang in different containers, so they are compared in screen coordinates.
    const Rect button = RectfTrans().ScreenRect();
    const Vec2 corners[] = {button.min, {button.min.x, button.max.y}, button.max, {button.max.x, button.min.y}};
    return std::ranges::any_of(limitRectTransList, [&](const Ref<UiRect>& area) {
        if (!area) return false;
        const Rect forbidden = area->ScreenRect();
        return std::ranges::any_of(corners, [&](Vec2 corner) { return forbidden.Contains(corner); });
    });
}

void UISettingDragObject::OnPointerDown(const Pointer& pointer) {
    if (!configNode) return;
    // Remembers where the button was gripped, so that it does not jump under the pointer. A button
    // at 300 pressed at 320 gives -20, and a pointer moved on to 400 puts it at 380.
    if (const auto local = PointerInLayout(pointer.position)) mouseOffset = configNode->anchorPosition - *local;
}

void UISettingDragObject::OnBeginDrag(const Pointer& /*pointer*/) {
    if (configNode) startPoint = configNode->anchorPosition;
}

void UISettingDragObject::OnDrag(const Pointer& pointer) {
    if (!configNode) return;
    if (parent)
        parent->SetBorderColor(TouchesForbiddenArea() ? UISettingPanelWindow::kForbidden
                                                      : UISettingPanelWindow::kAllowed);
    if (const auto local = PointerInLayout(pointer.position)) MoveTo(*local + mouseOffset);
}

void UISettingDragObject::OnEndDrag(const Pointer& /*pointer*/) {
    if (!configNode) return;
    // Goes back through MoveTo, so that the node, the picture and the window's cover return
    // together.
    if (TouchesForbiddenArea()) MoveTo(startPoint);
    if (parent) parent->SetBorderColor(UISettingPanelWindow::kAllowed);
}

void UISettingDragObject::OnPointerClick(const Pointer& /*pointer*/) {
    if (onClick) onClick(*this);
}

// A forbidden area

void UISettingLimitAreaObject::RefreshUI() {
    SceneObject().SetName(configNode.name);
    const auto& [x, y] = std::tie(configNode.limitX, configNode.limitY);
    UiRect& area = UiRect::Of(SceneObject());
    area.SetPlacement({{static_cast<float>(x.item1), static_cast<float>(y.item1)},
                       {static_cast<float>(x.item2), static_cast<float>(y.item2)},
                       align::kCenter,
                       {0, 0},
                       {0, 0}});
}

// The window

void UISettingPanelWindow::OnAwake() {
    btnMinus->onClick.Connect(*this, &UISettingPanelWindow::OnClickMinus);
    btnPlus->onClick.Connect(*this, &UISettingPanelWindow::OnClickPlus);
    btnRevert->onClick.Connect(*this, &UISettingPanelWindow::OnClickRevert);
    btnCancel->onClick.Connect(*this, &UISettingPanelWindow::OnClickCancel);
    btnSave->onClick.Connect(*this, &UISettingPanelWindow::OnClickSave);
}

void UISettingPanelWindow::OnUpdate() {
    if (Input::GetKeyDown(KeyCode::Escape)) OnClickCancel();
}

void UISettingPanelWindow::OnOpen(const std::any& /*data*/) {
    resizeConfigDataInit = ResizeConfigData::Default();
    // A stored layout that cannot be read has been reported; the editor then offers the game's own, so that the
    // player can put things right by saving.
    BindCallback(&UISettingPanelWindow::OnSaveResize);
    Open(ResizeConfigData::Stored().value_or(resizeConfigDataInit));
}

void UISettingPanelWindow::Open(ResizeConfigData layout) {
    curResizeConfigData = std::move(layout);
    srcResizeConfigData = curResizeConfigData;
    Show();
    RefreshView();
    // The book hides the window layer while it shows, and the editor opens from the tablet in it.
    if (GameEntry::ui) GameEntry::ui->SetCanvasGroupActive(false);
    // Taps on the editor are no presses for the cursors under it.
    if (const auto touch = OwnTouchController()) tapsWereAccept = std::exchange(touch->isMouseAccept, false);
}

void UISettingPanelWindow::OnClose() {
    if (GameEntry::ui) GameEntry::ui->SetCanvasGroupActive(true);
    // Gives back the value found on opening rather than true, as presses may have been off before.
    if (const auto touch = OwnTouchController()) touch->isMouseAccept = tapsWereAccept;
}

// Rebuilds everything shown from the edited layout in three rounds: buttons, areas, then the links
// between them, which need both lists complete. The selection goes first, since it refers to a
// button about to be removed.
void UISettingPanelWindow::RefreshView() {
    selectCover->SceneObject().SetActive(false);
    selectDragObject = nullptr;
    ShowSizeButtons();

    dragObjectList.clear();
    GFExtension::ClearChildren(*dragObjectContainer);
    // By reference, since the button edits the very node that Save will pass on; a copy would lose
    // the edits.
    for (auto& [key, node] : curResizeConfigData.buttonConfigNodes) {
        auto& button = Instantiate<UISettingDragObject>(dragObjectPrefab, dragObjectContainer);
        button.SceneObject().SetActive(true);
        button.canvasTrans = UiRect::Of(*dragObjectContainer);
        dragObjectList.emplace_back(button);
        button.SetConfigData(*this, node);
    }

    limitAreaList.clear();
    GFExtension::ClearChildren(*limitAreaContainer);
    for (const LimitAreaConfigNode& node : curResizeConfigData.limitAreaConfigNodes) {
        auto& area = Instantiate<UISettingLimitAreaObject>(limitAreaObjectPrefab, limitAreaContainer);
        area.SceneObject().SetActive(true);
        limitAreaList.emplace_back(area);
        area.SetConfigData(node);
        area.RefreshUI();
    }

    for (const auto& button : dragObjectList) {
        std::vector<Ref<UiRect>> forbidden;
        for (const auto& area : limitAreaList) {
            // An area forbids just the buttons it lists: with limitIds 2 and 3, button 2 gets it
            // and button 5 does not. A button listed nowhere can be dropped anywhere.
            if (Contains(area->ConfigNode().limitIds, button->ConfigNode().id))
                forbidden.emplace_back(UiRect::Of(area->SceneObject()));
        }
        button->SetLimitRectTransList(std::move(forbidden));
        button->SetUpdateBtnCallback([this](UISettingDragObject& moved) { UpdateSelection(moved); });
        button->onClick = [this](UISettingDragObject& clicked) { UpdateSelection(clicked); };
    }
}

// The cover copies the rectangle and is not attached to the button, so this has to run again after
// each change to it.
void UISettingPanelWindow::UpdateSelection(UISettingDragObject& selected) {
    const UiRect& button = selected.RectfTrans();
    UiRect& cover = *selectCover;
    cover.SceneObject().SetActive(true);
    cover.SetAnchors(button.AnchorMin(), button.AnchorMax());
    cover.SetPivot(button.Pivot());
    cover.SetAnchoredPosition(button.AnchoredPosition());
    cover.SetSize(button.Size());
    selectDragObject = selected;
    ShowSizeButtons();
}

void UISettingPanelWindow::ShowSizeButtons() {
    // Each shows only while it can change something, so that a button at its smallest can still grow.
    const DragObjectConfigNode* node = selectDragObject ? &selectDragObject->ConfigNode() : nullptr;
    btnMinus->SceneObject().SetActive(node && node->size > node->sizeMin);
    btnPlus->SceneObject().SetActive(node && node->size < node->sizeMax);
}

void UISettingPanelWindow::ChangeSize(int steps) {
    if (!selectDragObject) return;
    DragObjectConfigNode& node = selectDragObject->ConfigNode();
    // A step past the limit stops at it: 95 plus 10 with a maximum of 100 gives 100, and the next
    // step down then 90. std::clamp requires that sizeMin does not exceed sizeMax.
    node.size = std::clamp(node.size + static_cast<float>(steps) * node.sizeStep, node.sizeMin, node.sizeMax);
    selectDragObject->RefreshUI();
    UpdateSelection(*selectDragObject);
}

void UISettingPanelWindow::SetBorderColor(Color color) {
    if (limitAreaBorder && limitAreaBorder->color != color) limitAreaBorder->color = color;
}

void UISettingPanelWindow::OnClickRevert() {
    Log::Info("还原数据!重置UI");
    // A copy, so the defaults stay whole for another revert. The buttons point at replaced nodes
    // until the rebuild that follows, and nothing is stored yet.
    curResizeConfigData = resizeConfigDataInit;
    RefreshView();
}

void UISettingPanelWindow::OnClickCancel() {
    Log::Info("关闭界面，不修改数据！");
    Close();
}

void UISettingPanelWindow::OnClickSave() {
    Log::Info("保存新数据！");
    srcResizeConfigData = curResizeConfigData;
    if (onSaveAction) onSaveAction(curResizeConfigData);
    Close();
}

void UISettingPanelWindow::OnSaveResize(const ResizeConfigData& layout) {
    // Stored first, because the panel is passed no layout and has to find the new one in the
    // store.
    layout.Store();
    if (TouchPanel::Instance()) TouchPanel::Instance()->UpdateBtnPosFromSave();
}

void UISettingButton::UISettingButtonDown() {
    if (GameEntry::ui) GameEntry::ui->OpenWindow(UIWindowId::UISettingPanelWindow);
}

}  // namespace tarnwick
