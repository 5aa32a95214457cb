#include "game/frame/ui_common_window.h"

#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/game_state.h"

namespace tarnwick {

void UICommonWindow::OnOpen(const std::any& data) {
    ShowTipBanner(*tipsText, *tipsBg, RecordOf<UICommonWindowData>(data));
    // In the tree house the top of the view holds the crown's doors and their names; the ground's face below the floor
    // is bare, above the row that says who has joined. In a level it stands below the meter at the top, and below a
    // ceiling along the view's top edge, as the blank page has.
    const bool inHub = GameState::Place().inHub;
    UiRect& area = tipsBg->Area();
    const Vec2 size = area.Size();
    area.SetPlacement(inHub ? Placement::Corner(align::kBottom, {0, 100}, size)
                            : Placement::Corner(align::kTop, {0, -150}, size));
}

void ShowTipBanner(Text& label, Image& background, const UICommonWindowData& tip) {
    label.text = TranslateIfTerm(tip.text);
    label.color = tip.Color == colors::kClear ? colors::kWhite : tip.Color;
    background.SetEnabled(tip.needBg);
}

}  // namespace tarnwick
