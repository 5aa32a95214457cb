#include "game/browser/featured_quick_info_pane.h"

#include "engine/ui/text.h"
#include "game/frame/gf_log.h"

namespace tarnwick {

void FeaturedQuickInfoPane::SetShareText(int shareCount) {
    if (ShareText) ShareText->text = std::to_string(shareCount);
    GFLog::Info("分享{}", shareCount);
}

}  // namespace tarnwick
