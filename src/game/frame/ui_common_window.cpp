#include "game/frame/ui_common_window.h"

#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tarnwick {

void UICommonWindow::OnOpen(const std::any& data) {
    ShowTipBanner(*m_TipsText, *m_TipsBg, RecordOf<UICommonWindowData>(data));
}

void ShowTipBanner(Text& label, Image& background, const UICommonWindowData& tip) {
    label.text = TranslateIfTerm(tip.Text);
    label.color = tip.Color == colors::kClear ? colors::kWhite : tip.Color;
    background.SetEnabled(tip.NeedBG);
}

}  // namespace tarnwick
