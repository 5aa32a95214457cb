#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/net/net_host.h"
#include "game/blocks/animal_cannon.h"
#include "game/blocks/fly.h"
#include "game/blocks/level.h"
#include "game/blocks/smoke_pool.h"
#include "game/blocks/teleporter.h"
#include "game/character/character.h"
#include "game/frame/modifiers.h"
#include "game/input/zoom_camera.h"
#include "game/match/game_control.h"
#include "game/match/lives_display_controller.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/rules/room_rules.h"

namespace tarnwick {
namespace {

/// Seconds for which nothing harms a character that has just come back.
constexpr float kReturnProtection = 1;

Ref<GameControl> MatchInPlay() { return LobbyManager::Instance() ? LobbyManager::Instance()->CurrentGameController : nullptr; }

void KeepInView(Character& character) {
    if (ZoomCamera::CurrentZoomCamera) ZoomCamera::CurrentZoomCamera->AddTarget(character);
}

}  // namespace

void Character::SetLocalDeadCmdDead() {
    using Rule = Modifiers::PostDeathBehaviors;
    const Rule rule = Modifiers::Instance().PostDeathBehavior();

    if (rule == Rule::Ghost && isGhost) {
        if (WantsToRetry) return;
    } else if (rule == Rule::Ghost && !diedInPit) {
        if (!LocallyDead && !RespawnIfAllowed()) TriggerSoulExtraction();
        return;
    } else if (rule == Rule::Zombie && !isZombie && !succeeding && !diedInPit && !WantsToRetry) {
        TriggerZombification();
        return;
    } else if (RespawnIfAllowed()) {
        return;
    }
    SetLocalDeadCmdDeadAvoidRespawn();
    if (rule == Rule::Zombie) zombieLocallyDead = true;
    isGhost = false;
}

void Character::OnHitLevelBottom() {
    if (!dying && !dead) {
        KillCharacter("Falling", false, 0);
    } else if (isGhost && dead && HasAuthority()) {
        SetLocalDeadCmdDead();
    }
    diedInPit = true;
}

void Character::AddDeathTimerTimer(float time) {
    if (dying) deathTimer += time;
}

bool Character::SkipDeath() {
    if (!dying || deathTimer <= minSkipDeathTime) return false;
    if (HasAuthority()) CmdSetDead(true);
    return true;
}

void Character::OnAgonize() {
    KeepInView(*this);
    agonyTimer = maxDeathDelay;
}

// ---- Respawning ----

bool Character::RespawnIfAllowed() {
    const RoomRules& rules = RoomRules::Instance();
    const bool versus = rules.gameMode == GameMode::CREATIVE || rules.gameMode == GameMode::PARTY;
    return versus && rules.respawnMode == RespawnMode::LivesPerRound && AttemptRespawn();
}

bool Character::AttemptRespawn() {
    if (!AssociatedGamePlayer || AssociatedGamePlayer->lives < 1) return false;
    SetupClientRespawn();
    CmdRespawn();
    return true;
}

void Character::SetupClientRespawn() {
    dying = false;
    dead = false;
    LocallyDead = true;
    Teleporter::OnCharacterRespawned(*this);
    AnimalCannon::OnCharacterRespawned(*this);
}

void Character::Respawn() {
    if (!MatchInPlay()) return;
    SetupClientRespawn();
    LoseLife();
    Disable(true);
    MatchInPlay()->LevelLayout->SpawnCharacter(*this, 0);
    SmokePool::Instance().SpawnSmoke(SmokePool::SmokeType::POOF, SceneObject().Position(), 0.5f);
    Enable(true);
    StartInvincibleTimer(kReturnProtection);

    KeepInView(*this);
    if (const auto camera = ZoomCamera::CurrentZoomCamera; camera && HasAuthority()) {
        camera->ForceShowAllPlayer(false);
        camera->RecheckLocalOnly();
    }
    OnAudioEvent("_Respawn_Normal");
    RunAfter(0.5f, [this] { UpdateHoldBIndicator(); });
}

void Character::LoseLife() {
    if (!AssociatedGamePlayer) return;
    --AssociatedGamePlayer->lives;
    if (const auto display = MatchInPlay() ? MatchInPlay()->livesDisplayController : nullptr) {
        display->SetPlayerLives(AssociatedGamePlayer->networkNumber, AssociatedGamePlayer->lives);
        display->SetCanRespawn(AssociatedGamePlayer->networkNumber, false);
    }
}

// ---- Ghosts and zombies ----

void Character::TriggerSoulExtraction() {
    CmdSpawnExtraCorpse();
    CmdComeBackAsGhost();
    isGhost = LocallyDead = waitingToTurnUndead = true;
}

void Character::TriggerZombification() {
    CmdComeBackAsZombie();
    isZombie = waitingToTurnUndead = true;
    zombieLocallyDead = false;
    suicideTimer = 0;
}

/// Every copy runs this, so the sound is not passed on.
void Character::RiseAgain(const char* sound) {
    OnAudioEvent(sound);
    dying = false;
    LocallyDead = isGhost = true;
    waitingToTurnUndead = deathFrozen = false;
    deathPauseVel = {0, 0};
    DeadColliderSwitch(false, false);
    KeepInView(*this);
}

void Character::ComeBackAsGhost() {
    RiseAgain("_Respawn_Ghost");
    dead = true;
}

void Character::ComeBackAsZombie() {
    RiseAgain("_Respawn_Zombie");
    dead = false;
    isZombie = true;
    CreateFlies();
    StartInvincibleTimer(kReturnProtection);
    if (!HasJetpack()) ForceJump();
    animator->speed = AnimatorSpeed();
    EnableZombieOutfit(true);
}

void Character::CreateFlies() {
    // The limit is drawn anew for each, so two are likelier than one or three.
    for (int made = 0; made < Random::Range(1, 4); ++made) {
        const Ref<Fly> fly = Instantiate(zombieFlyPrefab, SceneObject().Position()).GetComponent<Fly>();
        fly->Initialize(*this);
        spawnedFlies.push_back(fly);
    }
}

void Character::DestroyFlies() {
    for (const Ref<Fly>& fly : std::exchange(spawnedFlies, {})) {
        if (fly) Destroy(fly->SceneObject());
    }
}

// ---- The body that a ghost leaves behind: a second character of the same player ----

void Character::MakeCorpseOf(const Character& owner) {
    const GamePlayer& player = *owner.AssociatedGamePlayer;
    AssociatedGamePlayer = owner.AssociatedGamePlayer;
    SceneObject().SetName(std::string(EnumName(owner.AnimalType.Get())));
    networkNumber = player.networkNumber.Get();
    localNumber = player.localNumber.Get();
    playerColor = owner.playerColor.Get();
    facing = owner.flipSpriteX;
    flipSpriteX = facing;
    picked = true;
    isExtraCorpse = true;
    currentAnim = AnimState::DIE;
    SetSprites(owner.AnimalType);
    SetOutfitsFromArray(player.characterOutfitsList.Items());

    Enable(false);
    PositionCharacter(owner.SceneObject().Position());
    dying = true;
    dead = true;
    DeadColliderSwitch(true, true);
}

void Character::HostSpawnExtraCorpse() {
    if (!AssociatedGamePlayer || isExtraCorpse) return;
    HostClearExtraCorpse();
    extraCorpse = Instantiate<Character>(Templates::Get(SceneObject().TemplateName()));
    extraCorpse->MakeCorpseOf(*this);
    NetHost::Spawn(extraCorpse->SceneObject(), OwnerConnection());
    RpcOnExtraCorpseSpawned();
}

void Character::HostClearExtraCorpse() {
    if (const Ref<Character> corpse = std::exchange(extraCorpse, nullptr)) Destroy(corpse->SceneObject());
}

void Character::TryLinkExtraCorpse() {
    const auto found = std::find_if(AllCharacters.begin(), AllCharacters.end(), [this](const Ref<Character>& other) {
        return other != this && other->isExtraCorpse && other->networkNumber == networkNumber.Get();
    });
    if (found == AllCharacters.end() || !AssociatedGamePlayer) return;
    extraCorpse = *found;
    extraCorpse->MakeCorpseOf(*this);
    extraCorpse->soul = this;
    extraCorpse->pickedUpJetpack = std::exchange(pickedUpJetpack, false);
    waitingForExtraCorpse = false;
}

}  // namespace tarnwick
