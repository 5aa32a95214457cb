#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "game/browser/pickable_online_setting_button.h"
#include "game/core/net_enums.h"

namespace tarnwick {

class Image;

/// The bars beside an online player's name.
struct QualityBars {
    Color poorColour;
    Color slowColour;
    Color goodColour;
    /// When absent, the first image below the bars' object.
    Ref<Image> qualityImage;
    /// By quality.
    std::array<Sprite, 4> qualitySprites;
    ConnectionQuality quality = ConnectionQuality::GREAT;

protected:
    void ShowQuality(const GameObject& object);
};

/// In the tablet's rows of players.
class TabletConnectionQualityBars : public Component, public QualityBars {
    void Update() override { ShowQuality(SceneObject()); }
};

/// In the book's panels.
class ConnectionQualityBars : public PickableOnlineSettingButton, public QualityBars {
    void LateUpdate() override { ShowQuality(SceneObject()); }
};

}  // namespace tarnwick
