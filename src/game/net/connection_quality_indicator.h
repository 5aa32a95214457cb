#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/core/net_enums.h"

namespace tarnwick {

class Text;

/// Warns while this device's connection to an online session is slow or poor.
class ConnectionQualityIndicator : public Component {
public:
    Color slowColour;
    Color poorColour;
    Ref<Text> qualityText;

    void ShowQuality(ConnectionQuality quality);

private:
    void Awake() override { ShowQuality(ConnectionQuality::GREAT); }
    void Update() override;
};

}  // namespace tarnwick
