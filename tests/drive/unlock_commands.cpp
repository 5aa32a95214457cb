#include "drive/drive.h"
#include "game/blocks/un_lock_box.h"
#include "game/match/game_control.h"
#include "game/save/unlock_info.h"
#include "game/save/unlock_info_library.h"

namespace tarnwick::drive {
namespace {

/// `unlock-box character|outfit|level N [NAME]` hangs an unlock box at the level's next spot, as the match does for
/// a player of this machine: the Nth record of that kind, with NAME as the player's.
const Command box("unlock-box", [](Arguments& args, Json&) {
    const std::string kind = args.Word();
    const auto number = static_cast<std::size_t>(args.Int());
    const Ref<UnlockInfoLibrary> library = UnlockInfoLibrary::Instance();
    const Ref<GameControl> match = GameControl::Current();
    if (!library || !match) throw std::runtime_error("no match");
    const auto& records = kind == "level"    ? library->allLevelUnlocks
                          : kind == "outfit" ? library->allOutfitUnlocks
                                             : library->allCharacterUnlocks;
    UnLockInfo& unlock = *records.at(number);
    unlock.displayName = args.Empty() ? "" : args.Rest();
    unlock.isLocal = true;
    unlock.forPlayerLocalNumber = 1;
    match->CreateUnlockBox(unlock);
});

/// `unlock-pop` pops every box that hangs, as a touch would.
const Command pop("unlock-pop", [](Arguments&, Json&) {
    for (const auto& box : GameObject::FindAllOfType<UnLockBox>()) box->Pop();
});

}  // namespace
}  // namespace tarnwick::drive
