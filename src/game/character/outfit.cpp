/*
 * Reads from the save whether a piece is owned, and works out how it is layered and coloured over
 * the body.
 */
#include "game/character/outfit.h"

#include "engine/render/sprite_renderer.h"
#include "game/core/events/progress_events.h"
#include "game/core/game_event_manager.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"

namespace tarnwick {

void Outfit::Awake() {
    const SaveFileData& save = StatTracker::Instance().GetSaveFileDataForMainUser();
    // Each animal has one number of bits: a 5 holds bits 1 and 4, so mask 4 is unlocked and mask 2
    // is not.
    unlocked = (save.GetStat<StatCountArray>("OutfitsUnlocked")->At(associatedCharacter) & outfitMaskNumber) != 0;
    GameEventManager::ChangeListener<CheatUnlockEvent, CheatUnlockOutFitEvent>(*this, true);
}

int Outfit::OrderFromBody(int frame) const {
    const bool inverted = specialLayering && invertFrontBack.at(frame);
    // Inversion swaps front and back for that frame: layer 2 behind the body gives -2, or 2 when
    // inverted.
    return behindLayer != inverted ? -layerNumber : layerNumber;
}

void Outfit::ApplyHSVMaterialProperties(SpriteRenderer& renderer) const {
    renderer.colorShift = {hueShift, saturationShift, valueShift, contrastShift, colorize};
}

}  // namespace tarnwick
