/*
 * Keeps one library alive across scenes and indexes its lists of unlock records by animal or
 * level. Awake settles which instance stays, and Start fills the maps, so lookups find nothing
 * before Start has run.
 */
#include "game/save/unlock_info_library.h"

namespace tarnwick {
namespace {

Ref<UnlockInfoLibrary> library;

}  // namespace

Ref<UnlockInfoLibrary> UnlockInfoLibrary::Instance() {
    if (!library) Log::Error("UnlockInfoLibrary instance is null!");
    return library;
}

void UnlockInfoLibrary::Awake() {
    if (library) {
        // A later instance removes its own object and leaves the first in place.
        Destroy(SceneObject());
        return;
    }
    library = this;
    SceneObject().MakePersistent();
}

void UnlockInfoLibrary::Start() {
    // Of two records for one animal the later wins, while outfits add up.
    for (const auto& unlock : allCharacterUnlocks) characterUnlocks[unlock->associatedCharacter] = unlock;
    for (const auto& unlock : allOutfitUnlocks) outfitUnlocks[unlock->associatedCharacter].push_back(unlock);
    for (const auto& unlock : allLevelUnlocks) {
        if (unlock) levelUnlocks[unlock->associatedLevel] = unlock;
    }
}

Ref<UnLockInfo> UnlockInfoLibrary::GetOutfitUnlock(Animals character, int outfitNumber) const {
    const auto outfits = outfitUnlocks.find(character);
    if (outfits == outfitUnlocks.end()) return nullptr;
    for (const auto& unlock : outfits->second) {
        if (unlock->OutfitMaskNumber() == outfitNumber) return unlock;
    }
    return nullptr;
}

}  // namespace tarnwick
