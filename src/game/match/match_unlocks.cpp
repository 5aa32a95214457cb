// The unlock boxes of a match.

#include "game/match/match_unlocks.h"

#include "engine/net/net_client.h"
#include "game/blocks/level.h"
#include "game/blocks/un_lock_box.h"
#include "game/core/debug_switches.h"
#include "game/core/game_state.h"
#include "game/frame/game_tuning.h"
#include "game/match/game_control.h"
#include "game/net/game_player.h"
#include "game/net/lobby_player.h"
#include "game/net/messages.h"
#include "game/save/unlock_info_library.h"

namespace tarnwick {
namespace {

/// Absent for one that the library does not know.
Ref<UnLockInfo> AnnouncedUnlock(const MsgUnlockAvailable& message) {
    // A library that is not there, an unlock type outside the three cases and an out_of_range from
    // a lookup all end in null, which OnAnnounced takes as nothing to show.
    const auto library = UnlockInfoLibrary::Instance();
    if (!library) return nullptr;
    try {
        switch (message.unlockType) {
            case UnlockType::Level: return library->GetLevelUnlock(message.associatedLevel);
            case UnlockType::Outfit: return library->GetOutfitUnlock(message.associatedCharacter, message.outfitNumber);
            case UnlockType::Character: return library->GetCharacterUnlock(message.associatedCharacter);
        }
    } catch (const std::out_of_range&) {
    }
    return nullptr;
}

}  // namespace

void MatchUnlocks::Announce() {
    const DebugSwitches& debugSwitches = DebugSwitches::Instance();
    // Pairs a player with what they earned. The debug switch puts the same unlock in for each
    // entry, even one that earned nothing.
    for (const auto& [player, earned] : GameState::Instance().nextUnlocks) {
        const Ref<UnLockInfo> unlock = debugSwitches.useDebugUnlock ? debugSwitches.debugUnlock : earned;
        if (!player || !unlock) continue;
        // The connection and the local number travel along so that a receiver can tell its own
        // player's unlock from another machine's.
        SendToHost(MsgUnlockAvailable{.unlockType = unlock->unlockType,
                                      .associatedCharacter = unlock->associatedCharacter,
                                      .associatedLevel = unlock->associatedLevel,
                                      .outfitNumber = unlock->OutfitMaskNumber(),
                                      .displayName = player->playerName,
                                      .connid = NetClient::Connection(),
                                      .playerLocalNumber = player->localNumber});
    }
}

void MatchUnlocks::OnAnnounced(const MsgUnlockAvailable& message) {
    const Ref<UnLockInfo> unlock = AnnouncedUnlock(message);
    if (!unlock) return;
    // These fields have to be filled in before CreateBox, which hands the unlock to the box for
    // its text and image.
    unlock->displayName = message.displayName;
    unlock->unlockType = message.unlockType;
    unlock->isLocal = message.connid == NetClient::Connection();
    unlock->forPlayerLocalNumber = message.playerLocalNumber;
    CreateBox(*unlock);
}

void MatchUnlocks::CreateBox(UnLockInfo& unlockInfo) {
    const Ref<Level> level = m.levelLayout;
    // Returning here leaves boxes as it was, so no spot is used up. The test for empty spots also
    // keeps the remainder below from dividing by zero.
    if (!level || level->unlockSpawnLocations.empty() || !m.unLockBoxPrefab) return;
    const GameTuning& tuning = GameTuning::Instance();
    const auto& spots = level->unlockSpawnLocations;
    // With an unlockOffset of 3, two boxes put and 4 spots, number is 5 and the box stands at spot
    // 1. When there are more boxes than spots, the count wraps round and spots are shared.
    const std::size_t number = tuning.useDebugUnlockPosition ? tuning.debugUnlockPosition : m.unlockOffset + boxes;

    const auto box = Instantiate(m.unLockBoxPrefab, spots[number % spots.size()]->Position()).GetComponent<UnLockBox>();
    box->SetupUnlockTextAndImage(unlockInfo);
    m.activeBlocks.push_back(box);
    m.placedBlocks.push_back(box);
    ++boxes;
}

}  // namespace tarnwick
