#include "game/frame/ui_common_window.h"

#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/core/game_state.h"

namespace tarnwick {

void UICommonWindow::OnOpen(const std::any& data) {
    const UICommonWindowData& tip = RecordOf<UICommonWindowData>(data);
    ShowTipBanner(*tipsText, *tipsBg, tip);
    // In the tree house the top of the view holds the crown's doors and their names; the ground's face below the floor
    // is bare, above the row that says who has joined. In a level it stands below the meter at the top, and below a
    // ceiling along the view's top edge, as the blank page has; over the party box, on the paper below its items.
    const bool low = GameState::Place().inHub || tip.low;
    UiRect& area = tipsBg->Area();
    const Vec2 size = area.Size();
    area.SetPlacement(low ? Placement::Corner(align::kBottom, {0, 100}, size)
                          : Placement::Corner(align::kTop, {0, -150}, size));
}

void ShowTipBanner(Text& label, Image& background, const UICommonWindowData& tip) {
    label.text = TranslateIfTerm(tip.text);
    label.color = tip.color == colors::kClear ? colors::kWhite : tip.color;
    background.SetEnabled(tip.needBg);
}

}  // namespace tarnwick
