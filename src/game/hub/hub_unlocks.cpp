/*
 * Chooses one unlock for this machine, level first, then character, then outfit, and puts a mark
 * on the door where it waits. Offer walks the local players' saves and stops at the first one for
 * whom a rule applies, storing the unlock in GameState under that player. Announce then tells the
 * host and remembers the level in waitingIn, which NoteChosen later compares with the room's
 * choice. SetForPlayer and RemoveWithNoPlayer keep the host's marks by node id. TakeFrom has to
 * run before Offer, since Entry gives null from an empty list.
 */
#include "game/hub/hub_unlocks.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/character/character.h"
#include "game/core/enum_names.h"
#include "game/core/game_state.h"
#include "game/hub/level_portal.h"
#include "game/hub/level_select_controller.h"
#include "game/hub/lobby_start_point.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/messages.h"
#include "game/net/player.h"
#include "game/net/player_manager.h"
#include "game/save/save_file_data.h"
#include "game/save/stat.h"
#include "game/save/stat_tracker.h"
#include "game/save/unlock_info.h"
#include "game/save/unlock_info_library.h"

namespace tarnwick {
namespace {

// Serves three tests in Offer: games since the last level, games since the last character, and the
// total a save needs before outfits are considered.
constexpr int kGamesBetweenUnlocks = 3;
constexpr float kOutfitChance = 0.333f;

/// Where a character is earned, and which.
struct CharacterUnlockRow {
    LevelName level;
    Animals animal;
};
// The row number is also the index into characterUnlocks, so this order must match the library's
// character list. Moving a row alone would hand out another row's entry.
constexpr std::array<CharacterUnlockRow, 8> kCharacterUnlocks{{
    {LevelName::OLDMANSION, Animals::SQUIRREL},
    {LevelName::PYRAMID, Animals::CHAMELEON},
    {LevelName::METALPLANT, Animals::ROBOT},
    {LevelName::ICEBERG, Animals::ELEPHANT},
    {LevelName::JUNGLETEMPLE, Animals::MONKEY},
    {LevelName::CRUMBLINGBRIDGE, Animals::SNAKE},
    {LevelName::NUCLEARPLANT, Animals::HIPPO},
    {LevelName::METRO, Animals::TURTLE},
}};

// An index outside the saved array reads as false, so a level or animal that the save has no entry
// for counts as locked. CountAt likewise answers 0.
bool At(const SaveFileData& save, const char* stat, int index) {
    const auto& values = save.Stat<StatBoolArray>(stat);
    return index >= 0 && index < static_cast<int>(values.values.size()) && values.At(index);
}

int CountAt(const SaveFileData& save, const char* stat, int index) {
    const auto& values = save.Stat<StatCountArray>(stat);
    return index >= 0 && index < static_cast<int>(values.values.size()) ? values.At(index) : 0;
}

int Count(const SaveFileData& save, const char* stat) { return save.Stat<StatCount>(stat).count; }

Ref<UnLockInfo> Entry(const std::vector<Ref<UnLockInfo>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

void HubUnlocks::TakeFrom(const UnlockInfoLibrary& library) {
    // The lists are copied, so shuffling the outfits later leaves the library's order alone.
    // Levels and characters are looked up by index and must never be shuffled; outfits are only
    // searched.
    outfitUnlocks = library.allOutfitUnlocks;
    characterUnlocks = library.allCharacterUnlocks;
    levelUnlocks = library.allLevelUnlocks;
}

void HubUnlocks::MakeOneOnTheFarm() {
    const auto mark = [this] {
        if (const auto farm = m.StandardPortalTo(LevelName::FARM); farm && farm->HasAuthority())
            farm->levelHasUnlock = true;
        m.OnPlaySound("UI_Lobby_Level_UnlockIsAvailable");
        waitingIn = LevelName::FARM;
    };
    // Marks the farm before looking for an outfit, so the door has its mark even when every outfit
    // is owned or there is no local player.
    mark();
    Random::Shuffle(outfitUnlocks);
    const SaveFileData& main = StatTracker::Instance().GetSaveFileDataForMainUser();
    const auto& unlocked = main.Stat<StatBoolArray>("CharactersUnlocked");
    const auto& outfits = main.Stat<StatCountArray>("OutfitsUnlocked");
    for (const auto& outfit : outfitUnlocks) {
        const int animal = static_cast<int>(outfit->associatedCharacter);
        // The outfit count is really a set of bits, one mask per outfit. With a stored 5, mask 4
        // gives 5 & 4 = 4, already owned, while mask 2 gives 0 and can be offered.
        if (!unlocked.At(animal) || (outfits.At(animal) & outfit->OutfitMaskNumber()) != 0) continue;
        if (const auto first = m.GetFirstLocalLobbyPlayer()) {
            GameState::Instance().nextUnlocks[first] = outfit;
            GameState::Instance().guaranteedUnlocks[first] = true;
        }
        mark();
        break;
    }
}

// The order of the rules is their priority. Announcing ends the whole offer, not just this
// player's turn, because waitingIn can hold a single level for the machine. The message carries
// the first local player's number even if the unlock is stored for another.
void HubUnlocks::Offer() {
    GameState& state = GameState::Instance();
    state.nextUnlocks.Clear();
    const Ref<LobbyPlayer> first = m.GetFirstLocalLobbyPlayer();
    if (!first) return Log::Error("Could not find a local lobby player!");

    std::vector<std::pair<Ref<LobbyPlayer>, Ref<SaveFileData>>> saves;
    for (const auto& player : PlayerManager::Instance().Players()) {
        const Ref<LobbyPlayer> lobbyPlayer = player->assocLobbyPlayer;
        if (!lobbyPlayer || !lobbyPlayer->IsLocalPlayer()) continue;
        // Players without a save are left out here, so the loop below can dereference each save
        // unchecked.
        if (const auto save = StatTracker::Instance().GetSaveFileDataForLocalPlayer(player->number, false)) {
            saves.emplace_back(lobbyPlayer, save);
        }
    }

    for (const auto& [lp, saveRef] : saves) {
        const SaveFileData& save = *saveRef;
        const auto oldMansion = static_cast<int>(LevelName::OLDMANSION);
        // This rule ignores the games-between-unlocks count: having played levels 0 and 1 once
        // each is enough while the mansion is locked.
        if (CountAt(save, "LevelsPlayed", 0) >= 1 && CountAt(save, "LevelsPlayed", 1) >= 1 &&
            !At(save, "LevelsUnlocked", oldMansion)) {
            Log::Info("Old Mansion ready to unlock");
            state.nextUnlocks[lp] = Entry(levelUnlocks, oldMansion);
            if (m.StandardPortalTo(LevelName::ROOFTOPS)) return Announce(*first, LevelName::ROOFTOPS);
        }

        if (Count(save, "GamesSinceLastLevelUnlocked") >= kGamesBetweenUnlocks) {
            for (int level = 1; level <= 18; ++level) {
                if (level == static_cast<int>(LevelName::BLANKLEVEL)) continue;
                // Each level leads to the one numbered after it, except that the pier leads to the
                // jungle temple. For an ordinary level 4, played and unlocked, with 5 still locked
                // and having a door, entry 5 is offered behind the door of 4.
                const int next =
                    level == static_cast<int>(LevelName::PIER) ? static_cast<int>(LevelName::JUNGLETEMPLE) : level + 1;
                // A level without a door of its own in the hub could be earned but never voted for, so it is not
                // on offer, and the character and outfit rules get their turn.
                if (CountAt(save, "LevelsPlayed", level) < 1 || !At(save, "LevelsUnlocked", level) ||
                    At(save, "LevelsUnlocked", next) || !m.StandardPortalTo(static_cast<LevelName>(next))) {
                    continue;
                }
                const auto here = static_cast<LevelName>(level);
                if (m.StandardPortalTo(here)) {
                    Log::Info("{} ready to unlock", EnumName(static_cast<LevelName>(next)));
                    state.nextUnlocks[lp] = Entry(levelUnlocks, next);
                    Announce(*first, here);
                }
                return;
            }
        }

        if (Count(save, "GamesSinceLastCharacterLevelUnlocked") >= kGamesBetweenUnlocks) {
            for (std::size_t row = 0; row < kCharacterUnlocks.size(); ++row) {
                // The main user's save decides this, whichever player's turn it is in the loop.
                if (!AnimalWaitsIn(kCharacterUnlocks[row].level, kCharacterUnlocks[row].animal)) continue;
                state.nextUnlocks[lp] = Entry(characterUnlocks, static_cast<int>(row));
                return Announce(*first, kCharacterUnlocks[row].level);
            }
        }

        // Too few games skips only this player; the next save still gets its turn.
        if (Count(save, "GamesPlayed") < kGamesBetweenUnlocks) continue;
        const bool* guaranteed = state.guaranteedUnlocks.Find(lp);
        const bool owed = guaranteed && *guaranteed;
        // Roughly one offer in three passes the roll. An owed player passes whatever the roll, and
        // the flag is set below when an outfit is offered, so the next Offer does not depend on
        // luck.
        if (!(Random::Value() < kOutfitChance || owed)) continue;

        std::vector<Ref<LevelPortal>> candidates;
        for (const auto& portal : m.portals) {
            const int level = static_cast<int>(portal->destination);
            // The door must be a standard one, active in the scene and open to play, or the outfit
            // would wait where nobody can fetch it.
            if (!portal->IsCustom() && portal->SceneObject().ActiveInHierarchy() && level < 100 &&
                portal->destination != LevelName::BLANKLEVEL && LevelPortal::IsOpenLevel(portal->destination)) {
                candidates.push_back(portal);
            }
        }
        if (candidates.empty()) throw std::runtime_error("no portal can hold an outfit");
        const Ref<LevelPortal> picked = Random::Pick(candidates);
        // A fair shuffle: a comparison that answers at random is no ordering at all.
        Random::Shuffle(outfitUnlocks);
        for (const auto& outfit : outfitUnlocks) {
            const int animal = static_cast<int>(outfit->associatedCharacter);
            // Outfits for animals this player has not earned yet are passed over. If none fits,
            // the picked door goes unused and the loop moves on to the next save.
            if (!At(save, "CharactersUnlocked", animal)) continue;
            if ((CountAt(save, "OutfitsUnlocked", animal) & outfit->OutfitMaskNumber()) != 0) continue;
            Log::Info("Outfit ready to unlock in {}", EnumName(picked->destination));
            state.nextUnlocks[lp] = outfit;
            state.guaranteedUnlocks[lp] = true;
            return Announce(*first, picked->destination);
        }
        Log::Info("All outfits already unlocked!");
    }
}

bool HubUnlocks::AnimalWaitsIn(LevelName targetLevel, Animals animal) const {
    const SaveFileData& main = StatTracker::Instance().GetSaveFileDataForMainUser();
    // A level that stands from the first day is never marked unlocked, and its animal is earned there all the same.
    const bool open =
        At(main, "LevelsUnlocked", static_cast<int>(targetLevel)) || LevelPortal::StandsFromFirstDay(targetLevel);
    // Three conditions must hold together: the level is open, the animal is still locked, and the
    // hub has a standard door to the level.
    if (!open || At(main, "CharactersUnlocked", static_cast<int>(animal)) || !m.StandardPortalTo(targetLevel)) {
        return false;
    }
    Log::Info("{} ready to unlock", EnumName(animal));
    return true;
}

void HubUnlocks::Announce(LobbyPlayer& lobbyPlayer, LevelName targetLevel) {
    SendToHost(MsgPortalHasUnlock{lobbyPlayer.networkNumber, targetLevel});
    m.OnPlaySound("UI_Lobby_Level_UnlockIsAvailable");
    waitingIn = targetLevel;
}

void HubUnlocks::SetForPlayer(LobbyPlayer& lobbyPlayer, LevelName targetLevel) {
    // Clears departed players' marks first, so that a door they shared with this player is
    // unmarked before it is marked again below.
    RemoveWithNoPlayer();
    // One entry per node id; try_emplace leaves an entry that is already there as it stands.
    questionMarks.try_emplace(lobbyPlayer.playerNodeID, targetLevel);
    if (const auto portal = m.StandardPortalTo(targetLevel)) portal->levelHasUnlock = true;
}

void HubUnlocks::RemoveWithNoPlayer() {
    // Without a lobby manager this set stays empty, and every mark then counts as departed.
    std::set<unsigned> present;
    if (LobbyManager::Instance()) {
        for (const auto& player : LobbyManager::Instance()->LobbySlots()) {
            if (player) present.insert(player->playerNodeID);
        }
    }
    // Collected first because erasing from the map inside its own range loop would invalidate the
    // iterator in use.
    std::vector<unsigned> departed;
    for (const auto& [node, level] : questionMarks) {
        if (!present.contains(node)) departed.push_back(node);
    }
    for (const unsigned node : departed) {
        // The level is copied before the erase, which destroys the entry. Erasing before the
        // search keeps the departed player from counting as still wanting the door: if nodes 7 and
        // 9 both wait at the farm and 7 leaves, only 9's entry is found and the mark stays.
        const LevelName level = questionMarks.at(node);
        questionMarks.erase(node);
        const auto portal = m.StandardPortalTo(level);
        const bool stillWanted = std::any_of(questionMarks.begin(), questionMarks.end(),
                                             [&](const auto& entry) { return entry.second == level; });
        if (stillWanted) return;
        if (portal) portal->levelHasUnlock = false;
    }
}

}  // namespace tarnwick
