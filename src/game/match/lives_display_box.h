#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/animals.h"

namespace tarnwick {

class HoldBToGiveUp;
class Image;
class Text;

/// One player's lives, and the button to hold while one of them can be spent.
class LivesDisplayBox : public Component {
public:
    std::vector<Ref<Image>> lifeSprites;
    /// Counts the lives when there are more than icons.
    Ref<Text> lifeText;
    Ref<HoldBToGiveUp> respawnButton;
    /// The card behind the icons, which is there while any of them is.
    Ref<GameObject> backing;

    bool canRespawn = false;

    void Initialize(Animals animal);
    void SetNumLives(int lives, bool forceUpdate);
    void FillRespawnButton(float amount);
    void StartWobble() { wobbleTime = 0; }
    void StopWobble();

private:
    void Update() override;
    void UpdateSprites();
    void ScaleIcons(float scale);

    int lastShownLives = 0;
    std::optional<float> wobbleTime;
};

}  // namespace tarnwick
