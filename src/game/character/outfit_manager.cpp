/*
 * Sorts the selectable outfits of each character in the scene by type, into one list of all and
 * one of those unlocked or lent. An event starts a rebuild for the next frame; the cheat events
 * first take back the loans, which the rebuild grants anew where still needed. Each rebuild starts
 * from nothing, so repeated events do no harm.
 */
#include "game/character/outfit_manager.h"

#include "game/character/art_matcher.h"
#include "game/core/events/network_events.h"
#include "game/core/events/progress_events.h"
#include "game/core/game_event_manager.h"

namespace tarnwick {
namespace {

/// True for a forced default that the player does not own, which is then lent.
bool LendIfForced(const ArtMatcher& drawer, Outfit& outfit) {
    // An outfit already owned needs no loan and gives false, so RebuildDatabase tests `unlocked`
    // separately.
    if (outfit.unlocked || !outfit.IsSelectable()) return false;
    if (drawer.GetDefaultForcedOutfit(outfit.outfitType) != &outfit) return false;
    outfit.tempUnlocked = true;
    return true;
}

}  // namespace

void OutfitManager::Start() {
    GameEventManager::ChangeListener<CheatUnlockEvent, CheatUnlockOutFitEvent, NetworkHostLobbyLoadedEvent>(*this,
                                                                                                            true);
}

void OutfitManager::HandleEvent(GameEvent& e) {
    if (!e.As<NetworkHostLobbyLoadedEvent>()) ResetTempUnlocksForDefaultOutfits();
    StartRoutine(RebuildNextFrame());
}

Routine OutfitManager::RebuildNextFrame() {
    co_await NextFrame();
    RebuildDatabase();
}

void OutfitManager::RebuildDatabase() {
    characterOutfitsAll.clear();
    characterOutfitsUnlocked.clear();
    characterArtMatchers = GameObject::FindAllOfType<ArtMatcher>();
    for (const Ref<ArtMatcher>& drawer : characterArtMatchers) {
        // Indexing creates the entry, so a character without selectable outfits gets empty lists
        // and not a missing one.
        OutfitsByType& all = characterOutfitsAll[drawer->character];
        OutfitsByType& unlocked = characterOutfitsUnlocked[drawer->character];
        for (const Ref<Outfit>& outfit : drawer->outfits) {
            if (!outfit->IsSelectable()) continue;
            const auto type = static_cast<std::size_t>(outfit->outfitType);
            all[type].push_back(outfit);
            if (outfit->unlocked || LendIfForced(*drawer, *outfit)) unlocked[type].push_back(outfit);
        }
    }
}

void OutfitManager::ResetTempUnlocksForDefaultOutfits() {
    // The matchers date from the last rebuild, so those gone since are dropped before the loop
    // reads them.
    RemoveAbsent(characterArtMatchers);
    for (const Ref<ArtMatcher>& drawer : characterArtMatchers) {
        for (const Ref<Outfit>& outfit : drawer->defaultOutfits) {
            if (outfit) outfit->tempUnlocked = false;
        }
    }
}

// Searches the scene itself and leaves the manager's lists alone, so it works without a rebuild.
void OutfitManager::ProcessForcedOutfits() {
    for (const Ref<ArtMatcher>& drawer : GameObject::FindAllOfType<ArtMatcher>()) {
        for (const Ref<Outfit>& outfit : drawer->outfits) LendIfForced(*drawer, *outfit);
    }
}

}  // namespace tarnwick
