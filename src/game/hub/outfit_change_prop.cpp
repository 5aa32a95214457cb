#include "game/hub/outfit_change_prop.h"

#include "engine/audio/audio.h"
#include "engine/render/sprite_renderer.h"
#include "game/character/character.h"
#include "game/character/outfit_controller.h"
#include "game/character/outfit_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/player.h"
#include "game/save/stat_tracker.h"

namespace tarnwick {

bool OutfitChangeProp::OutfitsAvailable() {
    const auto& owned = StatTracker::Instance().GetSaveFileDataForMainUser().Stat<StatCountArray>("OutfitsUnlocked");
    return std::any_of(owned.values.begin(), owned.values.end(), [](int bits) { return bits > 0; });
}

void OutfitChangeProp::Start() {
    UsableProp::Start();
    if (!outfitManager) outfitManager = GameObject::FindFirstOfType<tarnwick::OutfitManager>();
    ShowAvailability();
}

void OutfitChangeProp::Update() {
    UsableProp::Update();
    ShowAvailability();
}

void OutfitChangeProp::ShowAvailability() {
    if (spriteRenderer) spriteRenderer->sprite = OutfitsAvailable() ? spriteAvailable : spriteUnAvailable;
}

Ref<OutfitController> OutfitChangeProp::PanelFor(Character& character, int localNumber) {
    std::erase_if(outfitControllers, [](const auto& entry) { return !entry.first || !entry.second; });
    if (const auto known = outfitControllers.find(&character); known != outfitControllers.end()) return known->second;
    const Vec3 at = panelOffset + Vec3{panelSpacing * static_cast<float>(std::max(localNumber - 1, 0)), 0, 0};
    GameObject& made = Instantiate(outfitControllerPrefab, SceneObject());
    made.SetLocalPosition(at);
    const auto panel = made.GetComponent<OutfitController>();
    outfitControllers[&character] = panel;
    return panel;
}

bool OutfitChangeProp::Use(Ref<LobbyPlayer> lobbyPlayer, InputKey key) {
    // Only the machine of the player who uses it dresses the character; what is worn reaches the others.
    if (!lobbyPlayer || !lobbyPlayer->IsLocalPlayer() || !outfitControllerPrefab) return false;
    if (!OutfitsAvailable()) {
        // Shut: the press is heard, and the hint over the floor says how it opens.
        Audio::PostEvent("UI_Inventory_CannotPlace", SceneObject());
        return false;
    }
    const Ref<Character> character = lobbyPlayer->characterInstance;
    if (!character || !UsableProp::Use(lobbyPlayer, key)) return false;

    // Animals come and go in the tree house: the lists are those of the characters that stand in it now.
    if (outfitManager) outfitManager->RebuildDatabase();
    const Ref<OutfitController> panel = PanelFor(*character, lobbyPlayer->localNumber);
    panel->outfitChangeProp = this;
    panel->player = lobbyPlayer;
    panel->characterUsing = character;
    panel->outfitManager = outfitManager;
    const Ref<Player> local = lobbyPlayer->localPlayer;
    panel->SetUseController(local ? local->controller : nullptr);
    panel->Show();
    return true;
}

void OutfitChangeProp::Release(bool unFreeze) {
    UsableProp::Release(unFreeze);
    if (!exitAudioString.empty()) Audio::PostEvent(exitAudioString, SceneObject());
}

}  // namespace tarnwick
