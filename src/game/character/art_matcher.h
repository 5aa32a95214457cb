#pragma once

#include <optional>
#include <vector>

#include "game/character/outfit.h"

namespace tarnwick {

class Character;

/// Draws the pieces that a character wears, each with the picture that goes with the frame its body shows.
class ArtMatcher : public Component {
public:
    Animals characterSprite = Animals::NONE;
    std::vector<Sprite> inputSprites;  // the body's frames
    /// Peers name a piece by its index here, so the list only ever grows at its end.
    std::vector<Ref<Outfit>> outfits;
    /// By type: a piece that is worn when no other of its type is.
    std::vector<Ref<Outfit>> defaultOutfits;

    Ref<Character> character;
    Ref<SpriteRenderer> followTarget;
    bool spectatorMode = false;

    /// Whether the pieces of that animal are flipped while it sits; its art must allow for that.
    static bool MirrorsWhenSitting(Animals animal);

    void AttachArtMatcher(Character& wearer);
    void SwitchToSpectator();
    void SwitchToCharacter();

    Ref<Outfit> GetDefaultForcedOutfit(int type) const;
    Ref<Outfit> GetDefaultForcedOutfit(Outfit::OutfitType type) const {
        return GetDefaultForcedOutfit(static_cast<int>(type));
    }
    /// The frame number of one of the body's pictures.
    std::optional<int> SpriteInt(Sprite bodyFrame) const;

private:
    int ExecutionOrder() const override;
    void LateUpdate() override;

    void Follow(SpriteRenderer& target, bool spectating);
    void WearIfForced(Outfit& outfit) const;
    bool IsShown(const Outfit& outfit) const;
    void Draw(Outfit& outfit, int frame) const;
};

}  // namespace tarnwick
