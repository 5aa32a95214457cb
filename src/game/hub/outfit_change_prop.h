#pragma once

#include <map>
#include <string>

#include "engine/core/resets.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "game/character/usable_prop.h"

namespace tarnwick {

class OutfitController;
class OutfitManager;

/// The tree house's wardrobe. A character who uses it gets the wardrobe's panel, in which its player changes clothes.
/// It stands open once the player owns an outfit, and shut before.
class OutfitChangeProp : public UsableProp {
public:
    Ref<tarnwick::OutfitManager> outfitManager;
    /// One panel for each character that has used it.
    static inline std::map<Ref<Character>, Ref<OutfitController>> outfitControllers;
    static inline const bool forgetsOutfits = Resets::Add(Resets::Engine, [] { outfitControllers.clear(); });
    Template outfitControllerPrefab;
    std::string exitAudioString;
    Sprite spriteAvailable;
    Sprite spriteUnAvailable;
    /// Where a panel stands, from the prop; each local player's a step further to the side.
    Vec3 panelOffset;
    float panelSpacing = 0;

    /// The device's player owns an outfit.
    static bool OutfitsAvailable();

    /// Shut, it says how it opens.
    std::string shutTerm;

    std::string HintTerm() const override { return OutfitsAvailable() ? hintTerm : shutTerm; }
    bool Use(Ref<LobbyPlayer> lobbyPlayer, InputKey key) override;
    void Release(bool unFreeze) override;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowAvailability();
    Ref<OutfitController> PanelFor(Character& character, int localNumber);
};

}  // namespace tarnwick
