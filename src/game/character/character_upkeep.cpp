/*
 * Does a character's work for each frame outside its movement: Update handles timers, touch
 * controls and the name tag, and LateUpdate settles what is drawn. AnimateIceStreaks belongs to
 * the physics step instead, and reads the modifiers of that step before they are removed.
 */
#include "engine/net/position_smoother.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "game/character/character.h"
#include "game/character/name_tag.h"
#include "game/core/hub_in_play.h"
#include "game/frame/game_tuning.h"
#include "game/frame/modifiers.h"
#include "game/input/controller.h"
#include "game/input/touch_panel.h"
#include "game/net/game_player.h"
#include "game/net/lobby_manager.h"
#include "game/net/lobby_player.h"
#include "game/net/player.h"
#include "game/rules/room_rules.h"

namespace tarnwick {
namespace {

bool IsOnline() { return LobbyManager::Instance() && LobbyManager::Instance()->IsInOnlineGame(); }

void OfferTouchControls(const Character& c) {
    const bool own = LobbyManager::Instance() && c.networkNumber == LobbyManager::Instance()->ALocalNetworkNumber();
    // The controls are only ever switched on here; when a condition fails, they are left as they
    // are.
    if (!own || !TouchPanel::Instance() || !c.picked || !c.visible || c.inMenu || c.paused || c.sitting) return;
    TouchPanel::Instance()->SetCharacterControlsVisible(true);
    if (RoomRules::Instance().gameMode == GameMode::FREEPLAY) TouchPanel::Instance()->SetButtonSprite("Back", "重置");
}

}  // namespace

void Character::Update() {
    lastJumpDownTimer += Time::Delta();
    if (cameraChangeTimeout > 0) cameraChangeTimeout -= Time::UnscaledDelta();
    UpdateGuideSelectTag();
    // Set here but not cleared when the player goes.
    if (associatedGamePlayer) active = true;
    OfferTouchControls(*this);
    UpdateNameText();
    FadeNameTag();
    if (HasAuthority()) {
        SetBubble(AnimatorId("BubbleOn").hash, dancing && Modifiers::Instance().DanceInvincibility(), playerColor);
    }
    idleWatch.Update();
}

void Character::LateUpdate() {
    // A hidden body hides the sprite alone; the jetpack follows visible.
    sprite->SetEnabled(visible && !bodyHidden);
    if (HasJetpack()) jetPackSr->SetEnabled(visible);
    afterlife.LinkCorpseIfDue();
    Tint();
}

void Character::UpdateGuideSelectTag() {
    // Free means that nobody has taken the character: one sign of a player, such as a network
    // number other than 0, hides the tag.
    const bool free = visible && !active && !picked && networkNumber == 0 && !associatedGamePlayer;
    const Ref<HubInPlay> hub = HubInPlay::Current();
    guideSelectTag->SetActive(free && animalType != Animals::HostUse && hub && hub->SelfJoinedPlayersNoSelect());
}

void Character::UpdateNameText() {
    if (!associatedGamePlayer && !associatedLobbyPlayer) {
        if (!nameTag->Currentname().empty()) nameTag->SetNameBoxText("", *this);
    } else if (nameTag->Currentname().empty()) {
        // Written only while the tag is empty, not every frame. The name of the game player goes
        // before that of the lobby player.
        nameTag->SetNameBoxText(
            associatedGamePlayer ? associatedGamePlayer->playerName : associatedLobbyPlayer->playerName, *this);
    }
    // Without a linked lobby player, the icons come from the one with this character's network
    // number.
    const bool mustLookUp = !associatedLobbyPlayer && LobbyManager::Instance();
    nameTag->UpdateIcons(mustLookUp ? LobbyManager::Instance()->GetLobbyPlayer(networkNumber) : associatedLobbyPlayer);
}

// The first case that applies decides, so a running hideNameTimer outranks even the AlwaysOn
// setting.
void Character::FadeNameTag() {
    const GameTuning& tuning = GameTuning::Instance();
    // A reference, so each fade changes the tag itself.
    float& alpha = nameTag->currentAlpha;
    const auto fade = [&](float to, float haste = 1) {
        alpha = MoveTowards(alpha, to, haste * tuning.steamNameHideSpeed * Time::UnscaledDelta());
    };

    if (hideNameTimer > 0) {
        fade(0, 3);
        hideNameTimer -= Time::Delta();
    } else if (nameTag->Currentname().empty() || !IsOnline() || !visible || isExtraCorpse) {
        alpha = 0;
    } else if (leftTrigger) {
        // The emote wheel takes its place, and a keyboard's stays open after the key is released.
        if (localPlayer && localPlayer->controller && localPlayer->controller->IsKeyboard()) {
            // From the next frame the first case takes over and counts this down. With a display
            // time of 2, the tag stays away for 4 seconds.
            hideNameTimer = 2 * tuning.emoteUIDisplayTime;
        }
        fade(0, 3);
    } else if (tuning.onlinePlayerNames != OnlinePlayerNames::Auto) {
        fade(tuning.onlinePlayerNames == OnlinePlayerNames::AlwaysOn ? 1 : 0);
    } else if (std::abs(previousVX) > 0.1f) {
        fade(0);
        // The wait starts afresh only once the tag has mostly gone. After a short step that takes
        // it from 1 to 0.7, it comes back without a new wait; below 0.4, the character must first
        // stand still for nameBoxTime.
        if (alpha < 0.4f) nameBoxTimer = tuning.nameBoxTime;
    } else {
        nameBoxTimer -= Time::UnscaledDelta();
        if (nameBoxTimer < 0) fade(1);
    }
}

void Character::AnimateIceStreaks() {
    float carried = 0;
    bool onIce = false;
    for (const PhysicsModifier& modifier : physicsModifiers) {
        // Skidding is measured against the moving ground. At speed 5 on ice that moves at 5, the
        // difference is 0 and no streaks appear; standing still on it gives 5, and they do.
        if (modifier.modifierType == PhysicsModifier::ModType::BaseMotion) carried += modifier.Motion().x;
        if (modifier.modifierType == PhysicsModifier::ModType::Friction && modifier.source) {
            onIce |= modifier.source->GetComponent<IcySurface>() != nullptr;
        }
    }
    if (frozen || paused) onIce = false;
    const bool skidding = onIce && onGround && std::abs(previousVX - carried) > 1;
    // Skidding goes first, so foot and wall streaks never show together.
    const bool sliding = onIce && onWall && !skidding;
    footIceParticleSystem->emissionEnabled = skidding;
    // Facing picks one side; at 0, before the first move, neither shows.
    leftIceParticleSystem->emissionEnabled = sliding && facing == 1;
    rightIceParticleSystem->emissionEnabled = sliding && facing == -1;
}

}  // namespace tarnwick
