/*
 * Switches scene objects by build: the includer and excluder decide once at Start, while the
 * character excluder works every frame. Invisible turns its renderer off in any build.
 */
#include "game/hub/exhibition_build_switches.h"

#include "engine/render/renderer.h"
#include "game/character/character.h"
#include "game/frame/game_tuning.h"
#include "game/hub/lobby_start_point.h"
#include "game/save/save_file_data.h"
#include "game/save/stat.h"
#include "game/save/stat_tracker.h"

namespace tarnwick {
namespace {

bool IsExhibitionBuild() { return GameTuning::Instance().exhibitionBuild; }

}  // namespace

void Invisible::Start() {
    if (const auto renderer = GetComponent<Renderer>()) renderer->SetEnabled(false);
}

void ExhibitionBuildIncluder::Start() {
    if (!IsExhibitionBuild()) SceneObject().SetActive(false);
}

void ExhibitionBuildExcluder::Start() {
    if (IsExhibitionBuild()) SceneObject().SetActive(false);
}

// Runs each frame, so an animal unlocked later, or a character that is enabled again before being
// picked, is locked or disabled once more.
void ExhibitionBuildCharacterExcluder::Update() {
    if (!IsExhibitionBuild()) return;
    const auto point = GetComponent<LobbyStartPoint>();
    if (!point || point->associatedCharacter == Animals::HostUse) return;
    auto& unlocked = StatTracker::Instance().GetSaveFileDataForMainUser().Stat<StatBoolArray>("CharactersUnlocked");
    const auto animal = static_cast<std::size_t>(point->associatedCharacter);
    // The index is checked against the stored array's length, and the flag is written only when
    // set, so an animal already locked causes no write.
    if (animal < unlocked.values.size() && unlocked.At(animal)) unlocked.Set(animal, false);
    const Ref<Character> character = point->GetCharacter();
    // One that a player has already taken stays with them.
    if (character && character->Enabled() && !character->picked) character->Disable(false);
}

}  // namespace tarnwick
