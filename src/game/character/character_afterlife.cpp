/*
 * Settles what a dead character becomes and plays its return. Decide picks an outcome from the
 * post-death rule, sets flags on its own copy at once and sends a command through the character;
 * Respawn, ComeBackAsGhost and ComeBackAsZombie then play the visible part. Between the two,
 * waitingToRise marks the gap: ExtractSoul and Zombify raise it, RiseAgain lowers it. A ghost's
 * body is a second Character, which HostSpawnCorpse creates and fills in, and which
 * LinkCorpseIfDue ties to its ghost on a copy that expects one.
 */
#include "game/character/character_afterlife.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/net/net_host.h"
#include "game/character/character.h"
#include "game/character/fly.h"
#include "game/character/lives_board.h"
#include "game/character/smoke_pool.h"
#include "game/core/match_in_play.h"
#include "game/frame/modifiers.h"
#include "game/input/zoom_camera.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/rules/room_rules.h"

namespace tarnwick {
namespace {

/// Seconds for which nothing harms a character that has just come back.
constexpr float kReturnProtection = 1;

void KeepInView(Character& character) {
    if (ZoomCamera::currentZoomCamera) ZoomCamera::currentZoomCamera->AddTarget(character);
}

}  // namespace

// The branches are tried in order, and falling out of the chain is final death. A ghost that dies
// again ends there unless it wants to retry. Under the ghost rule, a death in a pit yields no
// ghost, only a respawn if one is allowed. A zombie rises once: at its next death isZombie is
// already set, so it respawns or stays dead.
void CharacterAfterlife::Decide() {
    using Rule = Modifiers::PostDeathBehaviors;
    const Rule rule = Modifiers::Instance().PostDeathBehavior();

    if (rule == Rule::Ghost && c.isGhost) {
        if (c.wantsToRetry) return;
    } else if (rule == Rule::Ghost && !c.diedInPit) {
        // A respawn is preferred to a ghost. Both ways set locallyDead, so a second call does
        // nothing while it stays set.
        if (!c.locallyDead && !RespawnIfAllowed()) ExtractSoul();
        return;
    } else if (rule == Rule::Zombie && !c.isZombie && !c.succeeding && !c.diedInPit && !c.wantsToRetry) {
        Zombify();
        return;
    } else if (RespawnIfAllowed()) {
        return;
    }
    c.SetLocalDeadCmdDeadAvoidRespawn();
    if (rule == Rule::Zombie) c.zombieLocallyDead = true;
    c.isGhost = false;
}

// ---- Respawning ----

bool CharacterAfterlife::RespawnIfAllowed() {
    // AttemptRespawn stands last in the return because it acts as well as answers: it must not run
    // before the mode and the rules have passed.
    const RoomRules& rules = RoomRules::Instance();
    const bool versus = rules.gameMode == GameMode::CREATIVE || rules.gameMode == GameMode::PARTY;
    return versus && rules.respawnMode == RespawnMode::LivesPerRound && AttemptRespawn();
}

bool CharacterAfterlife::AttemptRespawn() {
    // The life is only checked here and is spent in LoseLife. With lives at 1 the attempt passes,
    // LoseLife brings it to 0, and the next attempt fails.
    if (!c.associatedGamePlayer || c.associatedGamePlayer->lives < 1) return false;
    PrepareRespawn();
    c.cmdRespawn();
    return true;
}

// The flags change before the signal, so listeners see a character that is no longer dying.
// Respawn calls this as well, so a listener must bear being told twice for one return.
void CharacterAfterlife::PrepareRespawn() {
    c.dying = false;
    c.dead = false;
    c.locallyDead = true;
    respawning.Emit(c);
}

// Without a match nothing changes and no life is spent. The smoke comes after PlaceAtStart because
// it takes the character's position, which by then is the new one.
void CharacterAfterlife::Respawn() {
    const Ref<MatchInPlay> match = MatchInPlay::Current();
    if (!match) return;
    PrepareRespawn();
    LoseLife();
    c.Disable(true);
    match->PlaceAtStart(c);
    SmokePool::Instance().SpawnSmoke(SmokePool::SmokeType::POOF, c.SceneObject().Position(), 0.5f);
    c.Enable(true);
    c.StartInvincibleTimer(kReturnProtection);

    KeepInView(c);
    if (const auto camera = ZoomCamera::currentZoomCamera; camera && c.HasAuthority()) {
        camera->ForceShowAllPlayer(false);
        camera->RecheckLocalOnly();
    }
    c.OnAudioEvent("_Respawn_Normal");
    c.RunAfter(0.5f, [&character = c] { character.giveUp.RefreshIndicator(); });
}

void CharacterAfterlife::LoseLife() {
    const Ref<GamePlayer> player = c.associatedGamePlayer;
    if (!player) return;
    --player->lives;
    const Ref<MatchInPlay> match = MatchInPlay::Current();
    if (const auto display = match ? match->Lives() : nullptr) {
        display->SetPlayerLives(player->networkNumber, player->lives);
        display->SetCanRespawn(player->networkNumber, false);
    }
}

// ---- Ghosts and zombies ----

void CharacterAfterlife::ExtractSoul() {
    c.cmdSpawnExtraCorpse();
    c.cmdComeBackAsGhost();
    c.isGhost = c.locallyDead = waitingToRise = true;
}

// Unlike ExtractSoul, this asks for no body; DropCorpse relies on that.
void CharacterAfterlife::Zombify() {
    c.cmdComeBackAsZombie();
    c.isZombie = waitingToRise = true;
    c.zombieLocallyDead = false;
    c.giveUp.Reset();
}

// Sets isGhost for zombies too. The callers tell the two apart afterwards through dead: true for a
// ghost, false for a zombie.
void CharacterAfterlife::RiseAgain(const char* sound) {
    c.OnAudioEvent(sound);
    c.dying = false;
    c.locallyDead = c.isGhost = true;
    waitingToRise = c.deathFrozen = false;
    c.deathPauseVel = {0, 0};
    c.DeadColliderSwitch(false, false);
    KeepInView(c);
}

void CharacterAfterlife::ComeBackAsGhost() {
    RiseAgain("_Respawn_Ghost");
    c.dead = true;
}

void CharacterAfterlife::ComeBackAsZombie() {
    RiseAgain("_Respawn_Zombie");
    c.dead = false;
    c.isZombie = true;
    CreateFlies();
    c.StartInvincibleTimer(kReturnProtection);
    if (!c.HasJetpack()) c.ForceJump();
    c.animator->speed = c.AnimatorSpeed();
    c.EnableZombieOutfit(true);
}

void CharacterAfterlife::CreateFlies() {
    if (!c.zombieFlyPrefab) return;
    // The limit is drawn anew for each, so two are likelier than one or three.
    for (int made = 0; made < Random::Range(1, 4); ++made) {
        // The first pass always succeeds; with limits of 1 to 3, the second does in 2 of 3 cases
        // and the third in 1 of 3. That gives one fly in 3/9 of cases, two in 4/9 and three in
        // 2/9.
        const Ref<Fly> fly = Instantiate(c.zombieFlyPrefab, c.SceneObject().Position()).GetComponent<Fly>();
        fly->Initialize(c);
        flies.push_back(fly);
    }
}

void CharacterAfterlife::DestroyFlies() {
    // The list is emptied first, so a repeated call finds nothing to destroy.
    for (const Ref<Fly>& fly : std::exchange(flies, {})) {
        if (fly) Destroy(fly->SceneObject());
    }
}

// ---- The body left behind ----

void CharacterAfterlife::BecomeCorpseOf(const Character& owner) {
    // The player is used unchecked, so callers must make sure of it first, as both do.
    const GamePlayer& player = *owner.associatedGamePlayer;
    c.associatedGamePlayer = owner.associatedGamePlayer;
    c.SceneObject().SetName(std::string(EnumName(owner.animalType.Get())));
    c.networkNumber = player.networkNumber.Get();
    c.localNumber = player.localNumber.Get();
    c.playerColor = owner.playerColor.Get();
    c.facing = owner.flipSpriteX;
    c.flipSpriteX = c.facing;
    c.picked = true;
    c.isExtraCorpse = true;
    c.currentAnim = AnimState::DIE;
    c.SetSprites(owner.animalType);
    c.SetOutfitsFromArray(player.characterOutfitsList.Items());

    c.Enable(false);
    c.PositionCharacter(owner.SceneObject().Position());
    c.dying = true;
    c.dead = true;
    c.DeadColliderSwitch(true, true);
}

void CharacterAfterlife::HostSpawnCorpse() {
    // A body leaves no body of its own, and an earlier one is cleared before the next is made.
    if (!c.associatedGamePlayer || c.isExtraCorpse) return;
    HostClearCorpse();
    corpse = Instantiate<Character>(Templates::Get(c.SceneObject().TemplateName()));
    // Filled in ahead of Spawn, so the body has its number, looks and place before it is
    // announced.
    corpse->afterlife.BecomeCorpseOf(c);
    NetHost::Spawn(corpse->SceneObject(), c.OwnerConnection());
    c.rpcOnExtraCorpseSpawned();
}

void CharacterAfterlife::HostClearCorpse() {
    if (const Ref<Character> body = std::exchange(corpse, nullptr)) Destroy(body->SceneObject());
}

void CharacterAfterlife::LinkCorpseIfDue() {
    if (!waitingForCorpse) return;
    const auto& all = Character::allCharacters;
    const auto found = std::find_if(all.begin(), all.end(), [this](const Ref<Character>& other) {
        return other != &c && other->isExtraCorpse && other->networkNumber == c.networkNumber.Get();
    });
    // waitingForCorpse stays set on this return, so the next call tries again.
    if (found == all.end() || !c.associatedGamePlayer) return;
    corpse = *found;
    corpse->afterlife.BecomeCorpseOf(c);
    corpse->afterlife.soul = &c;
    corpse->pickedUpJetpack = std::exchange(c.pickedUpJetpack, false);
    waitingForCorpse = false;
}

void CharacterAfterlife::DropCorpse() {
    // A body counts when it is linked, expected, or asked for by a ghost that has not risen yet. A
    // waiting zombie is left out, as waitingToRise is set for it without any body.
    const bool hasOne = corpse || waitingForCorpse || (waitingToRise && !c.isZombie);
    if (hasOne && c.HasAuthority()) c.cmdClearExtraCorpse();
}

}  // namespace tarnwick
