/*
 * Wraps the opening and closing of the waiting window, and packs a question into the confirm
 * window's record.
 */
#pragma once

#include "game/frame/ui_common_confirm_window.h"
#include "game/frame/ui_component.h"

/// The most common windows in one call.
namespace tarnwick::UIExtension {

inline void OpenWaiting(UIComponent& ui) { ui.OpenWindow(UIWindowId::UIWaitingWindow); }
inline void CloseWaiting(UIComponent& ui) { ui.CloseWindow(UIWindowId::UIWaitingWindow); }

// With onYes left empty, the window offers only its No button; with onNo left empty beside a given
// onYes, only Yes.
inline void OpenConfirmWindow(UIComponent& ui, std::string content, std::function<void()> onYes = {},
                              std::function<void()> onNo = {}) {
    ui.OpenWindow(UIWindowId::UICommonConfirmWindow,
                  UICommonConfirmData{"提示", std::move(content), std::move(onYes), std::move(onNo)});
}

}  // namespace tarnwick::UIExtension
