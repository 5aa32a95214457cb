#pragma once

#include <array>
#include <map>
#include <vector>

#include "game/character/outfit.h"

namespace tarnwick {

class ArtMatcher;
class Character;

/// What each character in the hub could wear, for the wardrobe to browse.
class OutfitManager : public Component, public IGameEventListener {
public:
    using OutfitsByType = std::array<std::vector<Ref<Outfit>>, Outfit::numOutfitTypes>;

    std::map<Ref<Character>, OutfitsByType> characterOutfitsAll;
    std::map<Ref<Character>, OutfitsByType> characterOutfitsUnlocked;
    std::vector<Ref<ArtMatcher>> characterArtMatchers;

    void RebuildDatabase();
    void ResetTempUnlocksForDefaultOutfits();
    /// Lets every character of the scene show its forced defaults, owned or not.
    static void ProcessForcedOutfits();

    void HandleEvent(GameEvent& e) override;

private:
    void Start() override;
    Routine RebuildNextFrame();
};

}  // namespace tarnwick
