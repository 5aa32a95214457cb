/*
 * Draws a player's connection quality each frame as a sprite and a colour, both picked by the same
 * index.
 */
#include "game/browser/connection_quality_bars.h"

#include "engine/ui/image.h"

namespace tarnwick {

void QualityBars::ShowQuality(const GameObject& object) {
    // It comes from a peer.
    const auto index = static_cast<std::size_t>(quality);
    // A value out of range leaves the last picture and colour standing.
    if (index >= qualitySprites.size()) return;
    if (!qualityImage) qualityImage = object.GetComponentInChildren<Image>();
    qualityImage->sprite = qualitySprites[index];
    // The two best qualities share a colour and differ only by sprite.
    qualityImage->color = std::array{poorColour, slowColour, goodColour, goodColour}[index];
}

}  // namespace tarnwick
