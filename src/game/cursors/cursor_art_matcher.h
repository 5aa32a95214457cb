#pragma once

#include <map>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/core/animals.h"

namespace tarnwick {

class ArtMatcher;
class Character;
class Outfit;
class SpriteRenderer;

/// Draws what a player's character wears over that player's cursor, which is on the same object.
class CursorArtMatcher : public Component {
public:
    /// Shows the cursor's animal.
    Ref<SpriteRenderer> followTarget;

    void Enable(bool show = true);
    void Disable() { Enable(false); }
    /// Looks the character up, and starts over when it or its outfits have changed.
    void Setup();

private:
    /// After the cursor has chosen its picture.
    int ExecutionOrder() const override { return kLate; }
    void LateUpdate() override;
    void Draw(int index, const Outfit& outfit, int frame);

    Ref<Character> character;
    Ref<ArtMatcher> artMatcher;
    Animals animal = Animals::NONE;
    std::vector<int> characterOutfitsArray;
    /// By the outfit's index.
    std::map<int, Ref<SpriteRenderer>> outputSpriteHolders;
    Sprite lastSprite;
    bool active = false;
};

}  // namespace tarnwick
