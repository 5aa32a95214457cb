#pragma once

#include <map>
#include <vector>

#include "game/save/unlock_info.h"

namespace tarnwick {

/// Finds the record of every unlock. One serves the whole run, from its first frame on.
class UnlockInfoLibrary : public Component {
public:
    std::vector<Ref<UnLockInfo>> allCharacterUnlocks;
    std::vector<Ref<UnLockInfo>> allOutfitUnlocks;
    std::vector<Ref<UnLockInfo>> allLevelUnlocks;

    /// Absent, with an error line, when there is none.
    static Ref<UnlockInfoLibrary> Instance();

    // A key with no record throws std::out_of_range.
    Ref<UnLockInfo> GetCharacterUnlock(Animals character) const { return characterUnlocks.at(character); }
    Ref<UnLockInfo> GetLevelUnlock(LevelName level) const { return levelUnlocks.at(level); }
    int GetNumOutfitsForAnimal(Animals animal) const { return static_cast<int>(outfitUnlocks.at(animal).size()); }

    /// Absent when the animal has no outfit of that bit.
    Ref<UnLockInfo> GetOutfitUnlock(Animals character, int outfitNumber) const;

private:
    void Awake() override;
    void Start() override;

    std::map<Animals, Ref<UnLockInfo>> characterUnlocks;
    std::map<Animals, std::vector<Ref<UnLockInfo>>> outfitUnlocks;
    std::map<LevelName, Ref<UnLockInfo>> levelUnlocks;
};

}  // namespace tarnwick
