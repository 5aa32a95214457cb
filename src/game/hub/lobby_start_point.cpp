#include "game/hub/lobby_start_point.h"

#include "game/character/character.h"
#include "game/save/save_file_data.h"
#include "game/save/stat.h"
#include "game/save/stat_tracker.h"

namespace tarnwick {

Ref<Character> LobbyStartPoint::GetCharacter() const { return character; }

void LobbyStartPoint::Start() { StartRoutine(HideIfLocked()); }

Routine LobbyStartPoint::HideIfLocked() {
    // The character is a networked object of the scene, and wakes once the session has spawned it.
    Ref<Character> character = GetCharacter();
    while (character && !character->chrRigidBody) {
        co_await NextFrame();
        character = GetCharacter();
    }
    if (!character || character->picked || associatedCharacter == Animals::HostUse) co_return;
    const auto& unlocked =
        StatTracker::Instance().GetSaveFileDataForMainUser().Stat<StatBoolArray>("CharactersUnlocked");
    if (!unlocked.At(static_cast<int>(associatedCharacter))) character->Disable(false);
}

}  // namespace tarnwick
