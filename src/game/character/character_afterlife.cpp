#include "game/blocks/level.h"
#include "game/blocks/smoke_pool.h"
#include "game/character/character.h"
#include "game/frame/game_settings.h"
#include "game/match/game_control.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"

namespace tarnwick {

// TODO(character): the ghost and zombie rules.
void Character::SetLocalDeadCmdDead() {
    const GameSettings& settings = GameSettings::GetInstance();
    const bool versus = settings.gameMode == GameMode::CREATIVE || settings.gameMode == GameMode::PARTY;
    if (versus && settings.respawnMode == RespawnMode::LivesPerRound && AttemptRespawn()) return;
    SetLocalDeadCmdDeadAvoidRespawn();
}

void Character::OnHitLevelBottom() {
    if (!dying && !dead) {
        KillCharacter("Falling", false, 0);
    } else if (isGhost && dead) {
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

bool Character::AttemptRespawn() {
    if (!AssociatedGamePlayer || AssociatedGamePlayer->lives < 1) return false;
    SetupClientRespawn();
    CmdRespawn();
    return true;
}

// TODO(character): teleporters and cannons let go of it.
void Character::SetupClientRespawn() {
    dying = false;
    dead = false;
    LocallyDead = true;
}

// TODO(character): the camera's targets, and refreshing the indicator half a second later.
void Character::Respawn() {
    SetupClientRespawn();
    LoseLife();
    Disable(true);
    LobbyManager::instance->CurrentGameController->LevelLayout->SpawnCharacter(*this, 0);
    SmokePool::Instance().SpawnSmoke(SmokePool::SmokeType::POOF, SceneObject().Position(), 0.5f);
    Enable(true);
    StartInvincibleTimer(1);
    audioEvent("_Respawn_Normal", nullptr, true);
}

// TODO(character): the lives display.
void Character::LoseLife() {
    if (AssociatedGamePlayer) --AssociatedGamePlayer->lives;
}

// TODO(character): ghosts, zombies and corpses.
void Character::TriggerSoulExtraction() {}
void Character::TriggerZombification() {}
void Character::ComeBackAsGhost() {}
void Character::ComeBackAsZombie() {}
void Character::TryLinkExtraCorpse() {}

}  // namespace tarnwick
