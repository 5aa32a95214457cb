/*
 * Seats characters on a couch and records which players share each controller. SitPlayer fills a
 * seat and a controller slot, and UnsitPlayer empties them again; the two records are separate, so
 * seat counts and controller counts are answered from different data. The trigger handlers keep
 * the list of characters at the couch, which decides when the guide opens and closes. Start must
 * have run before anybody can be seated, as it makes the seats.
 */
#include "game/match/hot_seat.h"

#include "engine/audio/audio.h"
#include "engine/core/collections.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/character/character.h"
#include "game/core/game_state.h"
#include "game/core/layers.h"
#include "game/frame/game_entry.h"
#include "game/frame/ui_common_window.h"
#include "game/frame/ui_component.h"
#include "game/input/touch_controller.h"
#include "game/input/touch_panel.h"
#include "game/net/lobby_manager.h"
#include "game/net/player.h"

namespace tarnwick {
namespace {

void SortSitter(const Character& character, const char* layer) {
    for (const auto& sprite : character.GetComponentsInChildren<SpriteRenderer>()) sprite->sortingLayer = layer;
}

}  // namespace

void HotSeat::Start() {
    // The touch controller has its four empty slots from the start. Other controllers get theirs
    // when a player first sits down with them.
    if (const auto phone = GameState::Instance().touchController) playerControlMap[phone] = {};
    // Positions are copied once, so moving a seat point later does not move its seat.
    for (const auto& point : seatPositions) seats.push_back({point->Position()});
}

void HotSeat::Update() {
    if (LobbyManager::Instance()) SetHidden(LobbyManager::Instance()->isInOnlineGame);
}

void HotSeat::SetHidden(bool value) {
    // Update calls this each frame while there is a lobby manager; the exchange yields the old
    // value, so the renderers are touched only on a change.
    if (std::exchange(hidden, value) == value) return;
    for (const auto& sprite : GetComponentsInChildren<SpriteRenderer>()) sprite->SetEnabled(!hidden);
    for (const auto& text : GetComponentsInChildren<Text>()) text->SetEnabled(!hidden);
}

void HotSeat::OnTriggerStay(Collider& other) {
    const Ref<Character> character = visitors.Touch(other).first;
    // Testing during the whole stay, not just on entry, admits a character who is picked, or for
    // whom a seat comes free, while already standing here.
    if (!character || character->sitting || !character->picked || !IsSeatAvailable()) return;
    // Later calls for the same character stop here, so the window opens once per arrival and not
    // on every physics step.
    if (!AddUnique(charactersAtCouch, character)) return;
    guideClickTag->SetActive(true);
    if (GameEntry::ui)
        GameEntry::ui->OpenWindow(UIWindowId::UICommonWindow, UICommonWindowData{"InLobby/Couch/How To Sit"});
}

void HotSeat::OnTriggerExit(Collider& other) {
    const Ref<Character> character = visitors.Leave(other);
    if (!character || !Remove(charactersAtCouch, character)) return;
    const auto stands = [](const Ref<Character>& visitor) { return visitor && !visitor->sitting; };
    // Sitting characters need no guide. If one sits and the last one standing walks off, it
    // closes; it also closes when the list is empty, as none_of is then true.
    if (std::none_of(charactersAtCouch.begin(), charactersAtCouch.end(), stands)) HideGuide();
}

void HotSeat::HideGuide() {
    if (GameEntry::ui) GameEntry::ui->CloseWindow(UIWindowId::UICommonWindow);
    guideClickTag->SetActive(false);
}

void HotSeat::SitPlayer(Player& player) {
    const Ref<Character> character = player.character;
    const auto holdsIt = [&](const Seat& seat) { return seat.character == character; };
    // A character who already holds a seat is turned away, so a repeated call cannot take a second
    // seat or slot.
    if (hidden || !character || std::any_of(seats.begin(), seats.end(), holdsIt)) return;

    const auto seat = std::find_if(seats.begin(), seats.end(), [](const Seat& each) { return !each.occupied; });
    if (seat != seats.end()) {
        seat->occupied = true;
        seat->character = character;
        character->SceneObject().SetPosition(seat->position);
        // Speed from before would otherwise carry the character off the seat it was just put on.
        character->ClearVelocity();
        character->ready = true;
        character->sitting = true;
        SortSitter(*character, sorting::kDefault2);
    }

    // Indexing creates four empty slots for a controller not seen before. The first empty one is
    // taken, and a fifth player on the same controller gets none.
    Slots& slots = playerControlMap[player.controller];
    const auto slot = std::find_if(slots.begin(), slots.end(), [](const Ref<Player>& each) { return !each; });
    if (slot != slots.end()) *slot = player;
    Audio::PostEvent("UI_Lobby_Shared_Couch_Selected", character->SceneObject());
    HideGuide();
}

void HotSeat::UnsitPlayer(Player& player) {
    for (Seat& seat : seats) {
        if (!seat.occupied || seat.character != player.character) continue;
        seat.occupied = false;
        const Ref<Character> character = std::exchange(seat.character, nullptr);
        // A player without a character matches an occupied seat whose character is gone. The seat
        // is freed, but there is nothing to stand up.
        if (!character) continue;
        character->ready = false;
        character->sitting = false;
        SortSitter(*character, sorting::kPlayer);
        Audio::PostEvent("UI_Lobby_Shared_Couch_Deelected", character->SceneObject());
        if (const auto panel = TouchPanel::Instance()) {
            panel->SetCharacterControlsVisible(true);
            panel->SetButtonVisible(true, "Back");
        }
    }
    // The slot is looked up by the player's present controller, which must still be the one used
    // when sitting down. Using find avoids creating an entry for an unknown one.
    const auto slots = playerControlMap.find(player.controller);
    if (slots == playerControlMap.end()) return;
    // The others keep their places: A, B, C without B becomes A, empty, C, and the next to sit
    // takes the gap.
    std::replace(slots->second.begin(), slots->second.end(), Ref<Player>(player), Ref<Player>());
}

// A hidden couch offers no seat, however many are empty.
bool HotSeat::IsSeatAvailable() const { return !hidden && GetSeatsTaken() < Count(seats); }

int HotSeat::GetSeatsTaken() const {
    return static_cast<int>(std::count_if(seats.begin(), seats.end(), [](const Seat& seat) { return seat.occupied; }));
}

bool HotSeat::CharacterAtCouch(Ref<Character> character) const { return Contains(charactersAtCouch, character); }

int HotSeat::PlayersWithController(Ref<Controller> controller) const {
    return Count(GetAllPlayersWithController(controller));
}

std::vector<Ref<Player>> HotSeat::GetAllPlayersWithController(Ref<Controller> controller) const {
    const auto slots = playerControlMap.find(controller);
    if (slots == playerControlMap.end()) return {};
    std::vector<Ref<Player>> players(slots->second.begin(), slots->second.end());
    // Slots may have gaps, so A, empty, C, empty is returned as just A and C.
    RemoveAbsent(players);
    return players;
}

}  // namespace tarnwick
