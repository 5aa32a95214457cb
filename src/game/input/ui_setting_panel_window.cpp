#include "game/input/ui_setting_panel_window.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/frame/game_entry.h"
#include "game/core/game_state.h"
#include "game/core/gf_extension.h"
#include "game/frame/ui_component.h"
#include "game/input/mobile_phone_controller.h"
#include "game/input/touch_pannel.h"

namespace tarnwick {
namespace {

/// The layout's lengths are pixels of the touch controls' canvas, which is this wide on every screen.
constexpr float kLayoutWidth = 1920;

float PixelsPerLayoutPixel(const UiRect& screen) { return screen.Width() / kLayoutWidth; }

Ref<MobilePhoneController> TouchController() {
    return GameState::wasDestroyed ? nullptr : GameState::GetInstance().mobilePhoneController;
}

}  // namespace

// A button

UiRect& UISettingDragObject::RectfTrans() const { return UiRect::Of(SceneObject()); }

void UISettingDragObject::SetConfigData(UISettingPanelWindow& window, DragObjectConfigNode& node) {
    parent = window;
    m_ConfigNode = &node;
    RefreshUI();
}

void UISettingDragObject::SetAnchor() {
    // A corner that is no corner leaves the anchors as they are.
    const auto type = static_cast<int>(m_ConfigNode->anchorType);
    if (type < 0 || type > static_cast<int>(AnchorTypeEnum::RightDown)) return;
    const Vec2 anchor = m_ConfigNode->GetAnchorPoint();
    RectfTrans().SetAnchors(anchor, anchor);
}

void UISettingDragObject::RefreshUI() {
    if (!m_ConfigNode) return;
    SceneObject().SetName(m_ConfigNode->name);
    SetAnchor();
    const float scale = m_CanvasTrans ? PixelsPerLayoutPixel(*m_CanvasTrans) : 1;
    RectfTrans().SetAnchoredPosition(m_ConfigNode->anchorPosition * scale);
    RectfTrans().SetSize(Vec2(m_ConfigNode->size) * scale);
    if (m_Icon && parent) {
        const auto& pictures = parent->btnSpriteList;
        const int index = m_ConfigNode->spriteIndex;
        if (index >= 0 && index < static_cast<int>(pictures.size())) m_Icon->sprite = pictures[index];
    }
}

std::optional<Vec2> UISettingDragObject::PointerInLayout(Vec2 screenPoint) const {
    if (!m_CanvasTrans) return std::nullopt;
    const UiRect& screen = *m_CanvasTrans;
    const float scale = PixelsPerLayoutPixel(screen);
    if (scale <= 0) return std::nullopt;
    const Vec2 size = screen.Size();
    const Vec2 anchorInScreen = (RectfTrans().AnchorMin() - screen.Pivot()) * size;
    return (screen.ScreenToLocal(screenPoint) - anchorInScreen) / scale;
}

void UISettingDragObject::MoveTo(Vec2 position) {
    m_ConfigNode->anchorPosition = position;
    RefreshUI();
    if (m_UpdateBtnCallback) m_UpdateBtnCallback(*this);
}

bool UISettingDragObject::TouchesForbiddenArea() const {
    if (m_LimitRectTransList.empty()) return false;
    const Rect button = RectfTrans().ScreenRect();
    const Vec2 corners[] = {button.min, {button.min.x, button.max.y}, button.max, {button.max.x, button.min.y}};
    return std::ranges::any_of(m_LimitRectTransList, [&](const Ref<UiRect>& area) {
        if (!area) return false;
        const Rect forbidden = area->ScreenRect();
        return std::ranges::any_of(corners, [&](Vec2 corner) { return forbidden.Contains(corner); });
    });
}

void UISettingDragObject::OnPointerDown(const Pointer& pointer) {
    if (!m_ConfigNode) return;
    if (const auto local = PointerInLayout(pointer.position)) m_MouseOffset = m_ConfigNode->anchorPosition - *local;
}

void UISettingDragObject::OnBeginDrag(const Pointer& /*pointer*/) {
    if (m_ConfigNode) m_StartPoint = m_ConfigNode->anchorPosition;
}

void UISettingDragObject::OnDrag(const Pointer& pointer) {
    if (!m_ConfigNode) return;
    if (parent) parent->SetBorderColor(TouchesForbiddenArea() ? UISettingPanelWindow::kForbidden
                                                               : UISettingPanelWindow::kAllowed);
    if (const auto local = PointerInLayout(pointer.position)) MoveTo(*local + m_MouseOffset);
}

void UISettingDragObject::OnEndDrag(const Pointer& /*pointer*/) {
    if (!m_ConfigNode) return;
    if (TouchesForbiddenArea()) MoveTo(m_StartPoint);
    if (parent) parent->SetBorderColor(UISettingPanelWindow::kAllowed);
}

void UISettingDragObject::OnPointerClick(const Pointer& /*pointer*/) {
    if (onClick) onClick(*this);
}

// A forbidden area

void UISettingLimitAreaObject::RefreshUI() {
    SceneObject().SetName(m_ConfigNode.name);
    const auto& [x, y] = std::tie(m_ConfigNode.limitX, m_ConfigNode.limitY);
    UiRect& area = UiRect::Of(SceneObject());
    area.SetPlacement({{static_cast<float>(x.Item1), static_cast<float>(y.Item1)},
                       {static_cast<float>(x.Item2), static_cast<float>(y.Item2)},
                       align::kCenter,
                       {0, 0},
                       {0, 0}});
}

// The window

void UISettingPanelWindow::OnAwake() {
    m_BtnMinus->onClick.Connect(*this, &UISettingPanelWindow::OnClickMinus);
    m_BtnPlus->onClick.Connect(*this, &UISettingPanelWindow::OnClickPlus);
    m_BtnRevert->onClick.Connect(*this, &UISettingPanelWindow::OnClickRevert);
    m_BtnCancel->onClick.Connect(*this, &UISettingPanelWindow::OnClickCancel);
    m_BtnSave->onClick.Connect(*this, &UISettingPanelWindow::OnClickSave);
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
    m_CurResizeConfigData = std::move(layout);
    m_SrcResizeConfigData = m_CurResizeConfigData;
    Show();
    RefreshView();
    // The book hides the window layer while it shows, and the editor opens from the tablet in it.
    if (GameEntry::UI) GameEntry::UI->SetCanvasGroupActive(false);
    // Taps on the editor are no presses for the cursors under it.
    if (const auto touch = TouchController()) tapsWereAccept = std::exchange(touch->isMouseAccept, false);
}

void UISettingPanelWindow::OnClose() {
    if (GameEntry::UI) GameEntry::UI->SetCanvasGroupActive(true);
    if (const auto touch = TouchController()) touch->isMouseAccept = tapsWereAccept;
}

void UISettingPanelWindow::RefreshView() {
    m_SelectCover->SceneObject().SetActive(false);
    m_SelectDragObject = nullptr;
    ShowSizeButtons();

    m_DragObjectList.clear();
    GFExtension::ClearChildren(*m_DragObjectContainer);
    for (auto& [key, node] : m_CurResizeConfigData.buttonConfigNodes) {
        auto& button = Instantiate<UISettingDragObject>(m_DragObjectPrefab, m_DragObjectContainer);
        button.SceneObject().SetActive(true);
        button.m_CanvasTrans = UiRect::Of(*m_DragObjectContainer);
        m_DragObjectList.emplace_back(button);
        button.SetConfigData(*this, node);
    }

    m_LimitAreaList.clear();
    GFExtension::ClearChildren(*m_LimitAreaContainer);
    for (const LimitAreaConfigNode& node : m_CurResizeConfigData.limitAreaConfigNodes) {
        auto& area = Instantiate<UISettingLimitAreaObject>(m_LimitAreaObjectPrefab, m_LimitAreaContainer);
        area.SceneObject().SetActive(true);
        m_LimitAreaList.emplace_back(area);
        area.SetConfigData(node);
        area.RefreshUI();
    }

    for (const auto& button : m_DragObjectList) {
        std::vector<Ref<UiRect>> forbidden;
        for (const auto& area : m_LimitAreaList) {
            if (Contains(area->ConfigNode().limitIds, button->ConfigNode().id)) forbidden.emplace_back(UiRect::Of(area->SceneObject()));
        }
        button->SetLimitRectTransList(std::move(forbidden));
        button->SetUpdateBtnCallback([this](UISettingDragObject& moved) { UpdateSelection(moved); });
        button->onClick = [this](UISettingDragObject& clicked) { UpdateSelection(clicked); };
    }
}

void UISettingPanelWindow::UpdateSelection(UISettingDragObject& selected) {
    const UiRect& button = selected.RectfTrans();
    UiRect& cover = *m_SelectCover;
    cover.SceneObject().SetActive(true);
    cover.SetAnchors(button.AnchorMin(), button.AnchorMax());
    cover.SetPivot(button.Pivot());
    cover.SetAnchoredPosition(button.AnchoredPosition());
    cover.SetSize(button.Size());
    m_SelectDragObject = selected;
    ShowSizeButtons();
}

void UISettingPanelWindow::ShowSizeButtons() {
    // Each shows only while it can change something, so that a button at its smallest can still grow.
    const DragObjectConfigNode* node = m_SelectDragObject ? &m_SelectDragObject->ConfigNode() : nullptr;
    m_BtnMinus->SceneObject().SetActive(node && node->size > node->sizeMin);
    m_BtnPlus->SceneObject().SetActive(node && node->size < node->sizeMax);
}

void UISettingPanelWindow::ChangeSize(int steps) {
    if (!m_SelectDragObject) return;
    DragObjectConfigNode& node = m_SelectDragObject->ConfigNode();
    node.size = std::clamp(node.size + static_cast<float>(steps) * node.sizeStep, node.sizeMin, node.sizeMax);
    m_SelectDragObject->RefreshUI();
    UpdateSelection(*m_SelectDragObject);
}

void UISettingPanelWindow::SetBorderColor(Color color) {
    if (limitAreaBorder && limitAreaBorder->color != color) limitAreaBorder->color = color;
}

void UISettingPanelWindow::OnClickRevert() {
    Log::Info("还原数据!重置UI");
    m_CurResizeConfigData = resizeConfigDataInit;
    RefreshView();
}

void UISettingPanelWindow::OnClickCancel() {
    Log::Info("关闭界面，不修改数据！");
    Close();
}

void UISettingPanelWindow::OnClickSave() {
    Log::Info("保存新数据！");
    m_SrcResizeConfigData = m_CurResizeConfigData;
    if (m_OnSaveAction) m_OnSaveAction(m_CurResizeConfigData);
    Close();
}

void UISettingPanelWindow::OnSaveResize(const ResizeConfigData& layout) {
    layout.Store();
    if (TouchPannel::instance) TouchPannel::instance->UpdateBtnPosFromSave();
}

void UISettingButton::UISettingButtonDown() {
    if (GameEntry::UI) GameEntry::UI->OpenWindow(UIWindowId::UISettingPanelWindow);
}

}  // namespace tarnwick
