/*
 * Names a new window's object after its id, fills its parent with it, and closes through
 * UIComponent so that OnClose runs before hiding.
 */
#include "game/frame/ui_window_base.h"

#include "engine/ui/ui_rect.h"
#include "game/frame/game_entry.h"
#include "game/frame/ui_component.h"

namespace tarnwick {

void UIWindowBase::OnInit(const std::any& /*data*/) {
    SceneObject().SetName(std::string(EnumName(WindowId())));
    UiRect::Of(SceneObject()).SetPlacement(Placement::Fill());
}

void UIWindowBase::Close() { GameEntry::ui->CloseWindow(WindowId()); }

}  // namespace tarnwick
