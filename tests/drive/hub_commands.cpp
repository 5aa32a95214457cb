// Shows the tree house's state, as each machine sees it: the mode, the doors and their votes, the handicaps, the tree
// and the unlocks that wait. Scenarios play the hub by input and look here.

#include "drive/drive.h"
#include "engine/ui/text.h"
#include "game/character/character.h"
#include "game/core/enum_names.h"
#include "game/core/game_state.h"
#include "game/core/session_start.h"
#include "game/frame/text_changer.h"
#include "game/hub/button_slide.h"
#include "game/hub/credit_mover.h"
#include "game/hub/handicap.h"
#include "game/hub/level_portal.h"
#include "game/hub/level_select_controller.h"
#include "game/hub/party_mode_toggle.h"
#include "game/hub/treehouse_grow.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/rules/room_rules.h"
#include "game/save/unlock_info.h"

namespace tarnwick::drive {
namespace {

// A kind without a case of its own comes out as "?" instead of failing the whole answer.
const char* KindName(UnlockType kind) {
    switch (kind) {
        case UnlockType::Character: return "Character";
        case UnlockType::Outfit: return "Outfit";
        case UnlockType::Level: return "Level";
    }
    return "?";
}

// Custom portals are left out. A door without votes still appears, with an empty `voters` array,
// and a vote whose character is gone is dropped, so `voters` can be shorter than the portal's own
// list.
Json Doors(const LevelSelectController& hub) {
    Json doors = Json::array();
    for (const auto& portal : hub.portals) {
        if (!portal || portal->IsCustom()) continue;
        Json voters = Json::array();
        for (const auto& [character, arrow] : portal->votes) {
            if (character) voters.push_back(EnumName(character->animalType.Get()));
        }
        doors.push_back({{"level", EnumName(portal->destination)},
                         {"voters", voters},
                         {"unlock", portal->levelHasUnlock.Get()},
                         {"locked", portal->Locked()},
                         {"shown", portal->SceneObject().ActiveInHierarchy()}});
    }
    return doors;
}

// The caller has to make sure that the lobby manager exists, as it is used here without a check;
// the `hub` command returns early for that reason.
Json Handicaps() {
    Json handicaps = Json::object();
    for (const auto& player : LobbyManager::Instance()->GetLobbyPlayers()) {
        // JSON keys are text, so player 2 with a handicap of 80 becomes "2": 80.
        handicaps[std::to_string(player->networkNumber.Get())] = player->handicap.Get();
    }
    // What the board shows, line by line: the percentages, and each line's name beside its percentage.
    Json board = Json::array();
    Json lines = Json::array();
    for (const auto& line : GameObject::FindAllOfType<HandicapLine>()) {
        // A line that is hidden or lacks its number adds to neither array, which keeps `board` and
        // `lines` in step: entry i of both is the same line.
        if (!line->currentlyShown || !line->handicapNumber) continue;
        board.push_back(line->handicapNumber->text);
        // Two plain strings in braces make a two-element array, not a key and its value, because
        // `lines` is itself an array. A line without a name keeps its place with an empty text.
        lines.push_back({line->animalName ? line->animalName->text : "", line->handicapNumber->text});
    }
    const auto pads = GameObject::FindFirstOfType<HandicapBoard>();
    // The checks run from left to right, so a missing board or a missing hint reads as false.
    const bool hint = pads && pads->padsHint && pads->padsHint->ActiveInHierarchy();
    return {{"players", handicaps}, {"board", board}, {"lines", lines}, {"hint", hint}};
}

// Entries that lack the player or the unlock are skipped. `level` and `animal` are both written
// whatever the `kind` is, so a reader has to look at `kind` first.
Json Unlocks(const LevelSelectController& hub) {
    Json waiting = Json::array();
    for (const auto& [player, unlock] : GameState::Instance().nextUnlocks) {
        if (!player || !unlock) continue;
        waiting.push_back({{"player", player->networkNumber.Get()},
                           {"kind", KindName(unlock->unlockType)},
                           {"level", EnumName(unlock->associatedLevel)},
                           {"animal", EnumName(unlock->associatedCharacter)}});
    }
    return {{"waiting", waiting}, {"in", EnumName(hub.unlocks.WaitingIn())}};
}

const Command hub("hub", [](Arguments&, Json& answer) {
    const Ref<LevelSelectController> controller = LevelSelectController::lastInstance;
    answer["mode"] = EnumName(RoomRules::Instance().gameMode);
    answer["mode_locked"] = SessionStart::Instance().modeLocked;
    // The mode and its lock need neither a hub nor a lobby, so they are written before this check.
    // Without either one the answer ends here with those two keys, and all the lines below may use
    // both.
    if (!controller || !LobbyManager::Instance()) return;
    answer["switch_locked"] = controller->partyModeButton && controller->partyModeButton->Locked();
    answer["counting"] = controller->doorVote.CountingDown();
    // Contenders alone are not enough: the vote must also be in its casting stage.
    answer["contested"] = controller->doorVote.Casting() && !controller->doorVote.Contenders().empty();
    answer["doors"] = Doors(*controller);
    answer["handicaps"] = Handicaps();
    const auto rolls = GameObject::FindAllOfType<CreditMover>();
    answer["credits"] =
        std::any_of(rolls.begin(), rolls.end(), [](const auto& roll) { return roll->movementActivated; });
    // -1 stands for a hub without a grower, which keeps it apart from a tree in state 0.
    answer["tree"] = controller->treehouseGrower ? controller->treehouseGrower->treeState : -1;
    // The mode sign's word as it stands in the world, in units: its text and how tall its box is drawn.
    const auto toggle = GameObject::FindFirstOfType<PartyModeToggle>();
    // If any link of this chain is missing, the answer has no `mode_word` key at all.
    if (toggle && toggle->textChanger && toggle->textChanger->textBox) {
        const Text& word = *toggle->textChanger->textBox;
        // The box's size is in the text's own units, so the world scale turns it into the drawn
        // height: a box 3 high at a scale of 0.5 gives 1.5.
        answer["mode_word"] = {{"text", word.text},
                               {"height", word.Area().Size().y * word.SceneObject().WorldScale().y}};
    }
    answer["unlocks"] = Unlocks(*controller);
});

}  // namespace
}  // namespace tarnwick::drive
