/*
 * Turns a held button into an action once a ring has filled. Step first decides whether holding
 * counts in the character's present state, then adds real time to heldFor and calls Act when
 * suicideTime is passed; Act chooses by mode and condition between retry, building, respawn and
 * death. RespawnInHand is the shared test behind the action, the caption and the lives board, so
 * that these agree. Awake must come first, because Step and the captions use the ring unchecked.
 */
#include "game/character/character_give_up.h"

#include "engine/core/time.h"
#include "engine/text/localization.h"
#include "game/character/character.h"
#include "game/character/hold_b_to_give_up.h"
#include "game/character/lives_board.h"
#include "game/character/movement_step.h"
#include "game/character/smoke_pool.h"
#include "game/core/events/character_events.h"
#include "game/core/match_in_play.h"
#include "game/frame/modifiers.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/net/messages.h"
#include "game/rules/room_rules.h"
#include "game/save/save_file_data.h"
#include "game/save/stat_tracker.h"

namespace tarnwick {
namespace {

GameMode ModeInPlay() { return RoomRules::Instance().gameMode; }

bool VersusInPlay() { return ModeInPlay() == GameMode::CREATIVE || ModeInPlay() == GameMode::PARTY; }

bool AfterDeathRuleIs(Modifiers::PostDeathBehaviors behavior) {
    return Modifiers::Instance().PostDeathBehavior() == behavior;
}

// Null outside Creative and Party, without a match, or without a game player. RefreshIndicator
// relies on the last when it reads associatedGamePlayer.
Ref<LivesBoard> LivesBoardFor(const Character& character) {
    const auto match = MatchInPlay::Current();
    if (!match || !character.associatedGamePlayer || !VersusInPlay()) return nullptr;
    return match->Lives();
}

}  // namespace

void CharacterGiveUp::Awake(const Template& ringTemplate) {
    ring = Instantiate<HoldBToGiveUp>(ringTemplate, c.SceneObject());
    ring->InstantHide();
    RefreshIndicator();
}

void CharacterGiveUp::CountDownAllowance() {
    // kForGood is negative and stays uncounted, so that AllowedWhileFrozen still finds it equal.
    if (frozenAllowance > 0) CountDown(frozenAllowance);
}

/// Whether the rules let this player buy a respawn with a life, should the character be down.
bool CharacterGiveUp::RespawnInHand() const {
    const RespawnMode mode = RoomRules::Instance().respawnMode;
    return VersusInPlay() && (mode == RespawnMode::RespawnsPerRound || mode == RespawnMode::RespawnsPerMatch) &&
           c.associatedGamePlayer && c.associatedGamePlayer->lives > 0 && !holdingRespawns;
}

bool CharacterGiveUp::CanAskToRespawn() const {
    return (c.dead || c.dying) && RespawnInHand() && !Character::RunTimerHit();
}

bool CharacterGiveUp::MayWhileDown() const {
    using Rule = Modifiers::PostDeathBehaviors;
    const bool aboutToRise =
        (AfterDeathRuleIs(Rule::Ghost) && !c.diedInPit) || (AfterDeathRuleIs(Rule::Zombie) && !c.zombieLocallyDead);
    // No respawn can be bought while a ghost or zombie is still to come. With the Ghost rule a
    // character killed by a trap waits here, but one that fell into a pit goes on to
    // CanAskToRespawn.
    if (VersusInPlay() && !c.isGhost && aboutToRise) return false;
    const bool walkingZombie = AfterDeathRuleIs(Rule::Zombie) && c.isZombie && !c.dead && !c.dying;
    return !VersusInPlay() || walkingZombie || CanAskToRespawn();
}

void CharacterGiveUp::Step() {
    if (lobbyHold > 0) return;
    if (Character::RunTimerHit()) c.OnRunTimerHit();
    const bool mayWhileDown = MayWhileDown() && !retryAsked;
    if (c.waiting || ((c.dying || c.dead) && !mayWhileDown)) return;
    if (c.suicideDown || mayWhileDown) RefreshIndicator();

    const bool finished = c.succeeding && ModeInPlay() != GameMode::FREEPLAY;
    // An interruption empties the ring, so holds do not add up: half a hold, a release and another
    // half do nothing.
    if (!c.suicide || !c.associatedGamePlayer || c.backDownOnEnable || locked || finished) {
        heldFor = 0;
        SetFill(0);
        HideIndicator();
        return;
    }

    // Undoes the time scale, since at half speed the physics steps come half as often: a step of
    // 0.02 then counts 0.04. The floor of 0.01 guards against dividing by zero when time stands
    // still.
    heldFor += Time::kStep / std::max(Time::Scale(), 0.01f);
    if (!ring->visible) ring->Show();
    SetFill(heldFor / c.suicideTime);
    if (heldFor <= c.suicideTime) return;
    HideIndicator();
    Act();
}

void CharacterGiveUp::Act() {
    // Asked once; retryAsked blocks another request until Forget.
    if (ModeInPlay() == GameMode::CHALLENGE && !retryAsked) {
        retryAsked = true;
        SendToHost(MsgPlayerWantsToRetry{c.networkNumber});
        return;
    }
    if (ModeInPlay() == GameMode::FREEPLAY) {
        const float scale = Modifiers::Instance().CharacterRelativeScale() / 2;
        SmokePool::Instance().SpawnSmoke(SmokePool::SmokeType::POOF, c.SceneObject().Position(), scale);
        c.Disable(true);
        GameEventManager::SendEvent(FreePlayPlayerSwitchEvent(c.networkNumber, GamePhase::PLACE));
        c.cmdSwitchFreeMode();
        heldFor = 0;
        return;
    }

    // Respawn is tried before the dying test, so a player with a life left need not wait for the
    // death to end.
    if (CanAskToRespawn()) {
        c.afterlife.PrepareRespawn();
        c.cmdRespawn();
    } else if (c.dying && !c.isZombie) {
        return;
    } else if (c.CanBeKilled(false)) {
        const auto save = StatTracker::Instance().GetSaveFileDataForLocalPlayer(c.localNumber, true);
        // Counted before SetupDeath, whose CountDeath runs the achievement checks on the same
        // save.
        if (save) save->IncrementStat("DeathsBySuicide");
        c.SetupDeath("Suicide", false, 0);
    }
    heldFor = 0;
    c.backDownOnEnable = true;
}

void CharacterGiveUp::ShowLobbyHold(float share) {
    lobbyHold = share;
    if (share <= 0) return ring->Hide();
    ring->SetText(Translate("InLobby/GiveUpAnimal"));
    if (!ring->visible) ring->Show();
    ring->SetFillAmount(share);
}

void CharacterGiveUp::RefreshIndicator() {
    const bool down = c.dying || c.diedInPit || (c.isGhost && !c.isZombie);
    const bool respawns = down && RespawnInHand();
    if (const auto lives = LivesBoardFor(c)) lives->SetCanRespawn(c.associatedGamePlayer->networkNumber, respawns);

    // The mode decides first: in Free Play the caption is Build even for a character that is down.
    const char* term = "InGameText/Give Up";
    if (ModeInPlay() == GameMode::FREEPLAY) {
        term = "InGameText/Build";
    } else if (ModeInPlay() == GameMode::CHALLENGE) {
        term = "Scoreboard/Challenge/Retry";
    } else if (respawns) {
        term = "InGameText/Respawn";
    } else if (AfterDeathRuleIs(Modifiers::PostDeathBehaviors::Zombie) && c.dying && !c.isZombie) {
        term = "InGameText/Become Zombie";
    }
    ring->SetText(Translate(term));
}

void CharacterGiveUp::SetFill(float share) {
    const auto lives = LivesBoardFor(c);
    if (lives && (c.dead || c.dying) && RespawnInHand()) lives->SetRespawnButtonFill(c.networkNumber, share);
    ring->SetFillAmount(share);
}

void CharacterGiveUp::HideIndicator() {
    // Unlike SetFill, this clears the key without asking RespawnInHand, which may have turned
    // false since the key was filled.
    if (const auto lives = LivesBoardFor(c)) lives->SetRespawnButtonFill(c.networkNumber, 0);
    ring->Hide();
}

}  // namespace tarnwick
