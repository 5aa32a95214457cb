/*
 * Lets a player change their score handicap by dropping onto a pad, and shows each player's value
 * as a bar. OnTriggerStay passes arrivals to Land, which finds the pad, animates it at once, sends
 * the host a message and sets the value on the lobby player. HandleEvent plays the same animation
 * where that message arrives for a player who is not local. HandicapLine takes no part in this
 * exchange: it reads the lobby slots every frame and follows the value it finds there.
 */
#include "game/hub/handicap.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "game/character/character.h"
#include "game/character/collision_tag.h"
#include "game/core/events/menu_events.h"
#include "game/core/events/network_events.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/messages.h"

namespace tarnwick {
namespace {

// The vertical speed must be this or lower: -5 counts as a landing, -3 does not.
constexpr float kLandingSpeed = -4;  // units per second, downwards

struct PadPress {
    const char* sound;
    HandicapAction action;
};

}  // namespace

void HandicapBoard::Start() {
    for (std::size_t i = 0; i < handicapLineSlots.size(); ++i) {
        GameObject& line = Instantiate(handicapLineTemplate, *handicapLineSlots[i]);
        line.SetLocalPosition({0, 0, 0});
        line.SetLocalScale(Vec3(1, 1, 1));
        const Ref<HandicapLine> component = line.GetComponent<HandicapLine>();
        // Slot index 0 shows network number 1, index 1 shows number 2, and so on.
        if (component) component->playerNetworkNumber = static_cast<int>(i) + 1;
        lines.push_back(component);
    }
    GameEventManager::ChangeListener<NetworkMessageReceivedEvent>(*this, true);
}

void HandicapBoard::OnDestroy() { GameEventManager::ChangeListener<NetworkMessageReceivedEvent>(*this, false); }

void HandicapBoard::Update() {
    if (coolDownTimer > 0) coolDownTimer -= Time::UnscaledDelta();
    if (!padsHint) return;
    const auto shown = [](const Ref<HandicapLine>& line) { return line && line->currentlyShown; };
    // The hint gives way to the last two lines: with 4 lines these are indices 2 and 3. With fewer
    // than two the range covers the whole list, and with none the hint shows.
    const std::size_t foot = lines.size() >= 2 ? lines.size() - 2 : 0;
    const bool footFree = std::none_of(lines.begin() + static_cast<std::ptrdiff_t>(foot), lines.end(), shown);
    if (padsHint->ActiveSelf() != footFree) padsHint->SetActive(footFree);
}

// Every part of a character that carries the player's tag may land first: the solid shells that the tag names
// otherwise meet nothing but other players.
void HandicapBoard::OnTriggerStay(Collider& other) {
    const Ref<CollisionTag> tag = other.GetComponent<CollisionTag>();
    if (!tag || !tag->ContainsAnyTag(Tag::Player)) return;
    // Contact is reported for as long as it lasts, so only a touch that counts as an arrival goes
    // on to Land.
    const auto [character, arrived] = onPads.Touch(other);
    if (character && arrived) Land(*character, other);
}

void HandicapBoard::Land(Character& lander, const Collider& with) {
    if (coolDownTimer > 0) return;
    const Ref<Character> character = lander;
    // Only a machine with authority over the character carries on, so the others do not apply the
    // same landing again.
    if (!character || !character->HasAuthority() || !character->picked || !character->associatedLobbyPlayer) return;
    // Only a landing counts: whoever walks past on the way to the doors changes nothing.
    if (!character->chrRigidBody || character->chrRigidBody->Velocity().y > kLandingSpeed) return;

    // Starts before the pad is known, so a landing that touches no pad uses up the cooldown too.
    coolDownTimer = coolDownTime;
    LobbyPlayer& player = *character->associatedLobbyPlayer;
    int value = player.handicap;
    const auto touched = [&](const Ref<Collider>& pad) { return pad && pad->IsTouching(with); };
    // When the collider touches several pads, add wins over reduce, and reduce over reset.
    const Ref<Collider> pad = touched(add) ? add : touched(reduce) ? reduce : touched(reset) ? reset : nullptr;
    if (pad) {
        HandicapAction action = HandicapAction::RESET;
        if (pad == add) {
            action = HandicapAction::ADD;
            // With an increment of 10, a handicap of 100 becomes 110 here and 90 at the reduce
            // pad.
            value += increment;
        } else if (pad == reduce) {
            action = HandicapAction::REMOVE;
            value -= increment;
        } else {
            value = 100;
        }
        Animate(action);
        SendHandicapMessage(value, character->networkNumber, action);
    }
    player.SetPlayerHandicap(value);
}

void HandicapBoard::Animate(HandicapAction action) {
    const auto press = [this](const Ref<Animator>& animator, const char* sound) {
        if (animator) animator->SetTrigger("press");
        Audio::PostEvent(sound, SceneObject());
    };
    switch (action) {
        case HandicapAction::ADD: return press(addAnim, "UI_Lobby_ScoreBalancer_PlusTen");
        case HandicapAction::REMOVE: return press(reduceAnim, "UI_Lobby_ScoreBalancer_MinusTen");
        case HandicapAction::RESET: return press(resetAnim, "UI_Lobby_ScoreBalancer_Reset");
        case HandicapAction::NONE: return;
    }
}

void HandicapBoard::SendHandicapMessage(int handicapValue, int player, HandicapAction action) {
    SendToHost(MsgPlayerHandicapSet{handicapValue, player, action});
}

void HandicapBoard::HandleEvent(GameEvent& e) {
    const auto* set = MessageOf<MsgPlayerHandicapSet>(e);
    if (!set || !LobbyManager::Instance()) return;
    // The machine of the player who landed has animated already.
    if (LobbyManager::Instance()->IsLocalNetworkNumber(set->networkPlayerNumber)) return;
    if (set->action == HandicapAction::ADD || set->action == HandicapAction::REMOVE ||
        set->action == HandicapAction::RESET) {
        Animate(set->action);
    }
}

// The board

void HandicapLine::Start() {
    // Kept as the size at 100 percent; Update multiplies its x by the handicap, so it must be read
    // before the first stretch.
    if (scorelineStretcher) initialScale = scorelineStretcher->LocalScale();
    GameEventManager::ChangeListener<LanguageChangeEvent>(*this, true);
}

void HandicapLine::OnDestroy() { GameEventManager::ChangeListener<LanguageChangeEvent>(*this, false); }

// Only language changes are subscribed to, so the event goes unread. Without a player, the last
// animal's name is translated instead.
void HandicapLine::HandleEvent(GameEvent&) {
    const Ref<LobbyPlayer> player =
        LobbyManager::Instance() ? ShownPlayer(LobbyManager::Instance()->LobbySlots(), playerNetworkNumber) : nullptr;
    currentName = player ? NameOf(*player) : Character::GetLocalizedAnimal(currentAnimal, false);
    if (animalName) animalName->text = currentName;
}

Ref<LobbyPlayer> HandicapLine::ShownPlayer(std::span<const Ref<LobbyPlayer>> slots, int networkNumber) {
    for (const auto& player : slots) {
        if (player && player->networkNumber == networkNumber && player->pickedAnimal != Animals::HostUse) return player;
    }
    return nullptr;
}

std::string HandicapLine::NameOf(const LobbyPlayer& player) const {
    if (player.pickedAnimal == Animals::NONE) return player.playerName.Get();
    return Character::GetLocalizedAnimal(player.pickedAnimal, player.IsWearingSkin());
}

// Update calls this every frame, so the objects are touched only when the visibility changes.
void HandicapLine::Show(bool shown) {
    if (shown == currentlyShown) return;
    currentlyShown = shown;
    if (scorelineStretcher) scorelineStretcher->SetActive(shown);
    if (animalName) animalName->SceneObject().SetActive(shown);
    if (handicapNumber) handicapNumber->SceneObject().SetActive(shown);
}

void HandicapLine::Update() {
    const Ref<LobbyManager> lobby = LobbyManager::Instance();
    if (!lobby || !lobby->currentLevelSelectController) return Show(false);

    const Ref<LobbyPlayer> found = ShownPlayer(lobby->LobbySlots(), playerNetworkNumber);
    if (found) {
        if (found->handicap != targetHandicap) {
            targetHandicap = found->handicap;
            if (handicapNumber) handicapNumber->text = std::to_string(targetHandicap) + "%";
        }
        // The player's name is compared only before an animal is picked; afterwards currentName
        // holds the animal's name, and the comparison would keep rewriting the label.
        if (found->pickedAnimal != currentAnimal || found->IsWearingSkin() != isWearingSkin ||
            (found->pickedAnimal == Animals::NONE && found->playerName.Get() != currentName)) {
            currentAnimal = found->pickedAnimal;
            isWearingSkin = found->IsWearingSkin();
            currentName = NameOf(*found);
            if (animalName) animalName->text = currentName;
        }
    }
    Show(static_cast<bool>(found));
    if (!found || !scorelineStretcher) return;
    // A handicap of 150 gives a target of 1.5, approached by animateSpeed per unscaled second:
    // from 1.0 at a speed of 0.5 that takes one second. Only the width follows.
    currentHandicapFloat = MoveTowards(currentHandicapFloat, static_cast<float>(targetHandicap) / 100,
                                       animateSpeed * Time::UnscaledDelta());
    scorelineStretcher->SetLocalScale(Vec3(initialScale.x * currentHandicapFloat, initialScale.y, initialScale.z));
}

}  // namespace tarnwick
