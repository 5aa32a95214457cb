#include "game/browser/connection_quality_bars.h"

#include "engine/ui/image.h"

namespace tarnwick {

void QualityBars::ShowQuality(const GameObject& object) {
    // It comes from a peer.
    const auto index = static_cast<std::size_t>(Quality);
    if (index >= QualitySprites.size()) return;
    if (!QualityImage) QualityImage = object.GetComponentInChildren<Image>();
    QualityImage->sprite = QualitySprites[index];
    QualityImage->color = std::array{PoorColour, SlowColour, GoodColour, GoodColour}[index];
}

}  // namespace tarnwick
