#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator_id.h"
#include "engine/net/net_component.h"
#include "engine/scene/template.h"
#include "game/character/anim_state.h"
#include "game/character/character_afterlife.h"
#include "game/character/character_controls.h"
#include "game/character/character_give_up.h"
#include "game/character/character_idle_watch.h"
#include "game/character/character_motion.h"
#include "game/character/character_replay.h"
#include "game/character/character_tuning.h"
#include "game/character/copy_delay.h"
#include "game/core/animals.h"
#include "game/core/game_event.h"
#include "game/input/camera_subjects.h"
#include "game/net/player_animal.h"

namespace tarnwick {

class Animator;
class ArtMatcher;
class CharacterGapLifter;
class CharacterOpacityController;
class CharacterRaycaster;
class CheckCollidingPlayer;
class CollisionPiece;
class CollisionTag;
class Controller;
class Cursor;
class GamePlayer;
class GhostRecorder;
class LobbyPlayer;
class NameTag;
class Outfit;
class ParticleSystem;
class Player;
class PositionSmoother;
class Rigidbody;
class Spectator;
class SpriteRenderer;
class Text;
class UsableProp;
enum class KickReasons;

/// A player's animal. Every machine of a session holds a copy. The owner's copy moves it and decides its fate, changes
/// its own state at once and tells the host, which passes that on; the other copies show what they are told.
///
/// Each section below names the file that holds its operations.
class Character final : public PlayerAnimal,
                        public IGameEventListener,
                        public FramedAnimal,
                        public CharacterTuning,
                        public CharacterControls,
                        public CharacterMotion {
public:
    using Animals = tarnwick::Animals;
    using AnimState = tarnwick::AnimState;
    using SecondaryAnimState = tarnwick::SecondaryAnimState;
    using AnimParam = tarnwick::AnimParam;
    enum class NonLocalColliderMode { Unpicked, PickedLocal, PickedNonLocal };
    enum class ColliderStates { Standing, Crouching, Dead };

    /// Corpses too.
    static std::vector<Ref<Character>> allCharacters;

    Character();
    ~Character() override;

    // ---- What the host keeps the same on every copy, in the order in which it travels ----

    Synced<int> networkNumber{*this};
    Synced<int> localNumber{*this};
    Synced<bool> picked{*this};
    Synced<bool> findPlayerOnSpawn{*this};
    Synced<int> flipSpriteX{*this, 1};
    Synced<AnimState> currentAnim{*this};
    Synced<SecondaryAnimState> secondaryAnim{*this};
    Synced<bool> isExtraCorpse{*this};
    Synced<Animals> animalType{*this};
    Synced<Color> playerColor{*this};
    Synced<int> lastFlagId{*this, -1};  // the goal block touched last; -1 for the level's own goal
    Synced<bool> wantsToRetry{*this};
    Synced<bool> onGround{*this};
    Synced<bool> dying{*this};
    Synced<bool> dead{*this};  // for good, or as a ghost
    Synced<bool> success{*this};

    // ---- What the template supplies ----

    // Tuning that CharacterControlClonerInput does not hand on.
    Curve analogueModifier;  // the share of the acceleration, by how far the stick is pushed
    float minHorizontalGapSpeed = 2;
    float minSmokeVelocity = 0;
    float airJumpGraceTime = 0.1f;
    float deathforce = 0;
    Vec2 deathLimpForce{3, 13};
    float suicideTime = 0.05f;
    Ref<Character> characterControlClonerInput;
    Ref<GhostRecorder> replayRecorder;

    // The body.
    Ref<CharacterRaycaster> leftRay, rightRay, feet;
    Ref<CharacterGapLifter> gapLifter;
    Ref<CollisionPiece> head, hazardHead;
    Ref<CheckCollidingPlayer> feetPhysicsCollider, lowerBodyCollider, upperBodyCollider;
    Ref<Collider> upperBodyTrigger, lowerBodyTrigger, deadCollider, lobbyCollider;
    Ref<Collider> headCollider, hazardHeadcollider, coinGrabber;
    Ref<Collider> playerPlayerCollider, playerPlayerColliderCrouch, playerPlayerColliderDead;
    Vec3 feetPositionAlive{0, -0.3f, 0};
    Vec3 feetPositionDead{0, -0.33f, 0};

    // The looks.
    Ref<SpriteRenderer> sprite;
    Ref<Animator> animator;
    Ref<CharacterOpacityController> opacityController;
    std::map<Animals, Template> allArtmatchers;  // the outfit drawer of each animal
    Ref<Spectator> spectatorImage;
    Ref<NameTag> nameTag;
    Ref<ParticleSystem> footIceParticleSystem, leftIceParticleSystem, rightIceParticleSystem, jetpackParticles;
    Ref<SpriteRenderer> jetPackSr, invincibilityBubbleSr;
    Ref<Animator> invincibilityAnimator;
    Ref<GameObject> slowedIcon, guideSelectTag, coinCanvas, afkWarningCanvas;
    Ref<Text> coinNumberText, afkWarningText;
    Template holdBEToGiveUpPrefab, zombieFlyPrefab;

    // Found or made on waking.
    Ref<Rigidbody> chrRigidBody;
    Ref<PositionSmoother> positionSmoother;
    Ref<Animator> spectatorAnimator;
    Ref<ArtMatcher> outfitArt;

    // ---- Whose it is ----

    int playerNumber = 0;
    Ref<Player> localPlayer;
    Ref<LobbyPlayer> associatedLobbyPlayer;
    Ref<GamePlayer> associatedGamePlayer;
    std::vector<Ref<Cursor>> hoveredCursors;

    // ---- As the session drives it (character_network.cpp) ----

    Animals Kind() const override { return animalType; }
    void SetNetworkNumber(int number) override { networkNumber = number; }
    void SetLocalPlayer(Ref<Player> player) override;
    void SetLobbyPlayer(Ref<LobbyPlayer> player) override { associatedLobbyPlayer = player; }
    void SetGamePlayer(Ref<GamePlayer> player) override { associatedGamePlayer = player; }
    void SendLocalPlayerID(int number) override { cmdSetLocalPlayerId(number); }
    bool IsPicked() const override { return picked; }
    void MarkPicked(bool value) override { picked = value; }
    void SendPicked(bool value) override { cmdSetPicked(value); }
    bool InMenu() const override { return inMenu; }
    bool IsSitting() const override { return sitting; }
    void EnterPlay(bool playSound) override { Enable(playSound); }
    void LeavePlay(bool moveAway) override { Disable(moveAway); }
    void WearOutfits(const std::vector<int>& outfits) override { SetOutfitsFromArray(outfits); }
    void AddToFrame(ZoomCamera& camera) override;
    void RemoveFromFrame(ZoomCamera& camera) override;

    // ---- As the camera frames it ----

    GameObject& FramedPoint() override { return SceneObject(); }
    Rect FramedLookAhead() const override {
        const ViewDirection& look = moveViewCurrent;
        return {{-look.left, -look.down}, {look.right, look.up}};
    }
    bool FramedAsLocal() const override { return HasAuthority(); }

    // ---- Its condition ----

    bool active = false;  // somebody plays it; until then it notices no hazard
    bool visible = true;
    bool disabled = false;
    bool frozen = true;
    bool firstFrame = false;  // the next movement step is skipped
    bool paused = false;
    bool softPause = false;  // its player's menu is open, and the world runs on
    bool scoreboard = false;
    bool inMenu = false;
    bool ready = false;    // has voted in the hub
    bool sitting = false;  // on the couch
    bool waiting = false;  // held at the start line
    bool suggestDance = false;
    bool inBlackHole = false;
    bool inCannon = false;
    Vec2 pauseVel;
    float invincibleTimer = 0;

    bool succeeding = false;  // has touched the goal
    float succeedTimer = 0;

    bool locallyDead = false;  // the owner has decided what follows the death
    bool diedInPit = false;
    bool deathFrozen = false;
    std::string lastDeath;
    Vec2 deathPauseVel;
    Vec2 deathHazardPoint;  // the body is thrown away from it
    float deathTimer = 0;
    float deathSettleTimer = 0;
    float boringDeathTimer = 0;

    bool agonyStarted = false;
    float agonyTimer = 0;
    float agonyJumpDelayTimer = 0;
    bool isGhost = false;  // a zombie is one too
    bool isZombie = false;
    bool zombieLocallyDead = false;

    int coinsCollected = 0;
    bool pickedUpJetpack = false;
    bool jetpackTouched = false;  // the host has been asked for one
    bool jetpacking = false;
    bool lastJetpackState = false;

    bool bodyHidden = false;
    bool customItemSoundFx = false;
    bool ignoreAFK = false;

    NonLocalColliderMode nonLocalColliderMode = NonLocalColliderMode::Unpicked;
    bool playerCollisionMode = false;

    // ---- Its parts, each with its own state ----

    CharacterAfterlife afterlife{*this};
    CharacterGiveUp giveUp{*this};
    CharacterIdleWatch idleWatch{*this};
    CharacterReplay replay{*this};

    // ---- character.cpp ----

    bool Enabled() const { return !disabled; }
    bool Invincible() const;
    bool Invisible() const;
    /// Also shows or hides the jetpack when the answer has changed.
    bool HasJetpack();
    bool CanJump() { return canJump || HasJetpack(); }
    float AnimatorSpeed() const;
    /// Whether it bumps into other characters, under the current rules.
    bool CollidesWithPlayers() const;
    void SetInBlackHole(bool value);
    void SetPlayerColor(Color color) override;
    bool Reverb() const { return reverb; }
    void SetReverb(bool value);
    void SetFrozen(bool value) { frozen = value; }
    void ForceJump() override;
    void ShowGiveUpHold(float share) override { giveUp.ShowLobbyHold(share); }
    static bool IsGoal(const GameObject& object, Ref<CollisionTag> collisionTag);
    static AnimatorId AnimToString(AnimParam param);

    // ---- character_body.cpp ----

    void UpperBodyEnable(bool on);
    void LowerBodyEnable(bool on);
    /// Swaps the living body for the lying one, or back.
    void DeadColliderSwitch(bool enabled, bool resetPosition);
    void SetRaycastsEnabled(bool on);
    void SetPlayerPlayerColliders(bool on, ColliderStates state);
    void SetNonLocalColliderMode(NonLocalColliderMode mode, bool collidesWithPlayers);
    void SetLayerRecursively(int layer) { SceneObject().SetLayerRecursively(layer); }

    /// With `groundScaleOffset`, `position` is a point on the ground.
    void PositionCharacter(Vec3 position, bool groundScaleOffset = false);
    /// From a point on the ground to the origin of a character of the current size.
    static Vec3 SpawnFeetOffset();
    void ClearVelocity();
    void ResetPhysicsVariablesForCannon();
    void ForceDeathVelocity(Vec2 velocity) { deathPauseVel = velocity; }
    void EnableBoostEffect(float time) { boostEffectTimer = time; }
    void ForceCrouchCommand();

    /// The characters played on this machine that overlap `collider`, which need not be on.
    static std::vector<Ref<Character>> GetCharactersInCollider(const Collider& collider);
    bool IsBeingStomped() const;
    Ref<Character> StandingOnCharacter() const;
    /// The lowest of the stack that this one is in, which may be itself.
    Ref<Character> StandingOnCharacterNested();
    /// Passes through these colliders, and senses nothing, until it is undone or the character is enabled.
    void TemporaryIgnoreCollision(const std::vector<Ref<Collider>>& colliders);
    void ClearTemporaryIgnoreCollisions();

    // ---- character_modifiers.cpp ----

    /// For this physics step. A second one of the same source, or one that clashes with an earlier one, is dropped.
    void ApplyPhysicsModifier(const PhysicsModifier& modifier);
    void RemovePhysicsModifier(PhysicsModifier modifier, bool removedFromDict);
    void RemoveAllPhysicsModifiers();
    /// Takes the modifiers of what `other` stands on.
    void ReproducePhysicsModifiers(const Character& other);
    /// False while the cool-down of an earlier impulse runs.
    bool AddImpulse(Vec2 force, float cooldown, bool resetAirJumps);

    // ---- character_movement.cpp, with MovementStep ----

    void FullUpdate();
    /// A vertical speed after one step of gravity, with the motion of what carries the character.
    float Fall(float vy);
    void DuplicateCharacterMotion();
    /// Clears what lasts one step.
    void ResetVariables();
    float GetBoostLateralSpeedLimit(float normalMaxSpeed) const;
    float BoostVMaxX() const { return GetBoostLateralSpeedLimit(vMax.x); }
    float BoostVMaxY() const;
    /// How much of a cannon's boost is left, from 0 to 1.
    float BoostStrength() const;

    // ---- character_death.cpp ----

    /// Only the owner's copy can be killed. `force` overrides invincibility.
    void KillCharacter(const std::string& cause, bool deathFreezeOn, int causedByPlayerNumber,
                       bool force = false) override;
    void SetupDeath(const std::string& cause, bool deathFreezeOn, int causedByPlayerNumber);
    /// As late as the smoothed position, so that a copy dies where its owner died.
    void SetupDeathOnCopy(const std::string& cause, bool deathFreezeOn, int causedByPlayerNumber);
    void SetLocalDeadCmdDeadAvoidRespawn();
    bool IsDeadAndSettled() const;
    bool IsDeadAndDiedInPit() const { return dead && diedInPit; }
    static bool RunTimerHit();
    void OnRunTimerHit();
    bool CanBeKilled(bool force) const;
    void OnHitLevelBottom();
    void AddDeathTimer(float time);

    // ---- character_copy.cpp: the steps of copies that nobody here plays ----

    void ClientUpdate(bool doPhysics);

    // ---- character_life.cpp ----

    void Enable(bool playSound = true);
    void Disable(bool moveAway = true);
    void Freeze(bool hide, bool freezeAnimator, bool disableColliders);
    void Unfreeze() override;
    void Pause(bool soft);
    void Unpause(bool soft);
    void OnGoalTouched(Collider& goal);
    void SetSuccess(bool value);
    void RemoveSuccess() { SetSuccess(false); }
    void SetDying(bool value);
    void SetDead(bool value);
    void SetWantsToRetry(bool value);
    void SetPickedImmediate(bool value);
    void SetLobbyCollider(bool enable);
    void StartInvincibleTimer(float time) { invincibleTimer = std::max(invincibleTimer, time); }

    // ---- character_input.cpp ----

    void ReceiveEvent(InputEvent& e) override;
    int NetworkNumber() const override { return networkNumber; }
    void HandleEvent(GameEvent& e) override;
    void CheckCameraToggle();
    void LockInputTemporarily(float duration);
    void SetUseableProp(Ref<UsableProp> prop);
    Ref<UsableProp> GetUseableProp() const { return standingAtProp; }
    void SetLocalController(Ref<Controller> controller) override;

    // ---- character_upkeep.cpp ----

    void UpdateGuideSelectTag();
    /// Within the physics step, while the modifiers are there to be read.
    void AnimateIceStreaks();

    // ---- character_effects.cpp: played here, and by the owner's copy passed on to the others ----

    /// Plays the animal's own sound that ends in `suffix`; without a target, on the character.
    void AudioEvent(const std::string& suffix, Ref<GameObject> target = nullptr, bool ignoreGhostZombie = false);
    void AudioEventExact(const std::string& audioEventName);
    /// Ends the sounds of walking, sprinting, dancing and sliding.
    void StopLoopSounds();
    void SetAnimatorInt(AnimParam param, int value);
    void SetAnimState(AnimState state) { SetAnimatorInt(AnimParam::STATE, static_cast<int>(state)); }
    void SetAnimState(SecondaryAnimState state) { SetAnimatorInt(AnimParam::SECONDARYSTATE, static_cast<int>(state)); }
    void SetAnimatorIntLocal(AnimParam param, int value);
    void SetAnimatorFloat(AnimParam param, float value);
    void AnimatorTrigger(AnimParam param);
    void SitDown() override { SetAnimState(AnimState::SIT); }
    void SetBubble(int animId, bool value, Color color);
    void SpawnDustCloud();
    void SpawnJumpCloud(bool multiJump);
    void SpawnWallJumpCloud(bool onRight);
    void SpawnDustCloudAt(Vec3 position);
    void SpawnJumpCloudAt(Vec3 position, bool multiJump);
    void SpawnWallJumpCloudAt(bool onRight, Vec3 position);
    void SpawnHoneyStickers();
    void SetupJetPackArt(bool enabled);
    void SetJetpackEmitting(bool on);
    /// Without the sound.
    void ShowJetpackFlame(bool burning);
    void RefreshScale();

    // ---- game/blocks/character_items.cpp, beside the items ----

    void TryPickUpJetpack(NetId netSurrogateId);
    void SetJetpackPickedUp(bool pickedUp) { pickedUpJetpack = pickedUp; }

    // ---- character_looks.cpp ----

    void SetSprites(Animals animal);
    void SetDrawingOrder(int order);
    void SetOutfitsFromArray(const std::vector<int>& outfits);
    std::vector<int> GetOutfitsAsArray() const;
    int GetOutfits() const;
    /// With none given, all under the character.
    void OnOutfitsUpdated(std::vector<Ref<Outfit>> allOutfits = {});
    void TellEverybodyAboutOutfits();
    void EnableZombieOutfit(bool enable);
    void Tint();
    /// Empty for an animal that has no sounds.
    std::string CharacterSFXName() const;
    std::string CharacterSFXNameNoCustom() const;
    std::string LocalizedName() const;
    std::string LocalizedNameWinMessage() const;
    static std::string GetLocalizedAnimal(Animals animal, bool altSkin = false);
    static std::string GetLocalizedAnimalWinMessage(Animals animal, bool altSkin = false);
    static std::string GetLocalizedTermInSheet(Animals animal);

private:
    friend class CharacterAfterlife;
    friend class CharacterGiveUp;
    friend class CharacterIdleWatch;
    friend class CharacterReplay;

    // character.cpp
    int ExecutionOrder() const override { return kEarly / 2; }  // before its sensors forget the last step's contacts
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void ChangeListener(bool adding);
    NonLocalColliderMode WantedColliderMode() const;

    // character_death.cpp
    void CountDeath(const std::string& cause);

    // character_life.cpp
    void OnTriggerEnter(Collider& other) override;
    void OnAuthorityGained() override;
    void SettleIntoAuthority();
    void ShowTouchControls(bool shown);

    // character_input.cpp
    Routine TellOutfitsOnceAllHaveJoined();

    // character_upkeep.cpp
    void Update() override;
    void LateUpdate() override;
    void UpdateNameText();
    void FadeNameTag();

    // character_network.cpp: what the calls below run on the host (Host...) and on the clients (On...).
    void HostSetSuccess(bool value);
    void HostSetPicked(bool value);
    void HostSetLocalPlayerID(int number);
    void HostGetLocalController(int number);
    void HostKick(KickReasons reason);
    void HostSpawnExtraCorpse() { afterlife.HostSpawnCorpse(); }
    void HostClearExtraCorpse() { afterlife.HostClearCorpse(); }
    void OnSucceeded();
    void OnShowSprite(bool show) { visible = show; }
    void OnFreeze();
    void OnPositioned(Vec3 position) { PositionCharacter(position); }
    void OnSwitchFreeMode();
    void OnAgonize();
    void OnExtraCorpseSpawned() { afterlife.ExpectCorpse(); }
    void ComeBackAsGhost() { afterlife.ComeBackAsGhost(); }
    void ComeBackAsZombie() { afterlife.ComeBackAsZombie(); }
    void Respawn() { afterlife.Respawn(); }
    void LoseLife() { afterlife.LoseLife(); }
    void OnFindLocalPlayer(int number);
    void OnGetLocalController(int number);
    void OnSetReady(bool ready) { this->ready = ready; }
    void OnEnableAFKWarning(float timeLeft);
    void OnDisableAFKWarning() { idleWatch.Disable(false); }
    void OnAnimatorTrigger(AnimParam param);
    void OnAudioEvent(const std::string& suffix);
    void OnHoneyStickers() { honeyStickersDue = true; }
    void OnRemoteJetpackState(bool on) { lastJetpackState = on; }

    // game/blocks/character_items.cpp, likewise.
    void HostRequestGrabCoin(NetId id);
    void HostFinishedWithCoin(NetId id);
    void HostDroppedCoin(NetId id, Vec2 coinPosition, bool returnToCoinSpawn);
    void HostRequestBees(NetId id);
    void HostRequestGrabJetpack(NetId id);
    void OnGrantCoin(NetId id);
    void OnFinishedWithCoin(NetId id);
    void OnDroppedCoin(NetId id, Vec2 coinPosition, bool returnToCoinSpawn);
    void OnGrantBees(NetId id);
    void OnGrantJetpack(NetId id);
    void OnJetPackTouched(bool value) { jetpackTouched = value; }
    bool Reserve(NetId item);

    /// On the host: items granted to this character that have not heard of it yet.
    std::vector<NetId> grantsOnTheirWay;

    bool reverb = false;
    bool jetPackArtEnabled = false;
    bool honeyStickersDue = false;  // a copy knows what it touches only within its step
    CopyDelay copyDelay;
    Ref<UsableProp> standingAtProp;

    bool feedColliderDeadPosition = false;  // the feet's rays follow the dead collider
    Vec2 deadColliderInitialPosition;
    std::vector<Ref<Collider>> ignoredCollisions;

    float hideNameTimer = 0;
    float nameBoxTimer = 0;

    static constexpr Receivers kOthers = Receivers::Others;

public:
    // ---- From the host to the copies ----

    ClientCall<&Character::Enable> rpcEnable{*this, "RpcEnable", kOthers};
    ClientCall<&Character::Disable> rpcDisable{*this, "RpcDisable", kOthers};
    ClientCall<&Character::OnShowSprite> rpcShowSprite{*this, "RpcShowSprite", kOthers};
    ClientCall<&Character::OnFreeze> rpcFreeze{*this, "RpcFreeze", kOthers};
    ClientCall<&Character::SetOutfitsFromArray> rpcCommunicateOutfitsArray{*this, "RpcCommunicateOutfitsArray",
                                                                           kOthers};
    ClientCall<&Character::SetupDeathOnCopy> rpcSetupDeath{*this, "RpcSetupDeath", kOthers};
    ClientCall<&Character::SetLobbyCollider> rpcSetLobbyCollider{*this, "RpcSetLobbyCollider", kOthers};
    ClientCall<&Character::OnSwitchFreeMode> rpcSwitchFreeMode{*this, "RpcSwitchFreeMode", kOthers};
    ClientCall<&Character::OnPositioned> rpcPositionCharacter{*this, "RpcPositionCharacter", kOthers};
    ClientCall<&Character::OnEnableAFKWarning> rpcEnableAfkWarning{*this, "RpcEnableAFKWarning", kOthers};
    ClientCall<&Character::OnDisableAFKWarning> rpcDisableAfkWarning{*this, "RpcDisableAFKWarning", kOthers};
    ClientCall<&Character::ComeBackAsGhost> rpcComeBackAsGhost{*this, "RpcComeBackAsGhost"};
    ClientCall<&Character::ComeBackAsZombie> rpcComeBackAsZombie{*this, "RpcComeBackAsZombie"};
    ClientCall<&Character::Respawn> rpcRespawn{*this, "RpcRespawn"};
    ClientCall<&Character::LoseLife> rpcLoseLife{*this, "RpcLoseLife"};
    ClientCall<&Character::OnAgonize> rpcAgonize{*this, "RpcAgonize"};
    ClientCall<&Character::OnRemoteJetpackState> rpcSetRemoteJetpackState{*this, "RpcSetRemoteJetpackState", kOthers};
    ClientCall<&Character::OnAnimatorTrigger> rpcAnimatorTrigger{*this, "RpcAnimatorTrigger", kOthers};
    ClientCall<&Character::SetBubble> rpcSetBubble{*this, "RpcSetBubble", kOthers};
    ClientCall<&Character::OnAudioEvent> rpcAudioEvent{*this, "RpcAudioEvent", kOthers};
    ClientCall<&Character::AudioEventExact> rpcAudioEventExact{*this, "RpcAudioEventExact", kOthers};
    ClientCall<&Character::SetAnimatorFloat> rpcSetAnimatorFloat{*this, "RpcSetAnimatorFloat", kOthers};
    ClientCall<&Character::SpawnDustCloudAt> rpcSpawnDustCloud{*this, "RpcSpawnDustCloud", kOthers};
    ClientCall<&Character::SpawnJumpCloudAt> rpcSpawnJumpCloud{*this, "RpcSpawnJumpCloud", kOthers};
    ClientCall<&Character::SpawnWallJumpCloudAt> rpcSpawnWallJumpCloud{*this, "RpcSpawnWallJumpCloud", kOthers};
    ClientCall<&Character::OnHoneyStickers> rpcSpawnHoneyStickers{*this, "RpcSpawnHoneyStickers", kOthers};
    ClientCall<&Character::SetAnimatorInt> rpcSetAnimatorInt{*this, "RpcSetAnimatorInt", kOthers};
    ClientCall<&Character::OnGrantCoin> rpcGrantCoin{*this, "RpcGrantCoin"};
    ClientCall<&Character::OnFinishedWithCoin> rpcFinishedWithCoin{*this, "RpcFinishedWithCoin", kOthers};
    ClientCall<&Character::OnDroppedCoin> rpcDroppedCoin{*this, "RpcDroppedCoin"};
    ClientCall<&Character::OnGrantBees> rpcGrantBees{*this, "RpcGrantBees"};
    ClientCall<&Character::OnGrantJetpack> rpcGrantJetpack{*this, "RpcGrantJetpack"};
    ClientCall<&Character::OnJetPackTouched> rpcSetJetPackTouched{*this, "RpcSetJetPackTouched"};
    ClientCall<&Character::OnExtraCorpseSpawned> rpcOnExtraCorpseSpawned{*this, "RpcOnExtraCorpseSpawned"};
    ClientCall<&Character::OnGetLocalController> rpcGetLocalController{*this, "RpcGetLocalController"};
    ClientCall<&Character::OnFindLocalPlayer> rpcFindLocalPlayer{*this, "RpcFindLocalPlayer"};
    ClientCall<&Character::OnSucceeded> rpcSendPlayerSuccessEvent{*this, "RpcSendPlayerSuccessEvent"};
    ClientCall<&Character::SetRaycastsEnabled> rpcSetRaycastsEnabled{*this, "RpcSetRaycastsEnabled"};
    ClientCall<&Character::OnSetReady> rpcSetReady{*this, "RpcSetReady"};

    // ---- From the owner to the host, which passes them on ----

    Command<&Character::rpcEnable> cmdEnable{*this, "CmdEnable"};
    Command<&Character::rpcDisable> cmdDisable{*this, "CmdDisable"};
    Command<&Character::rpcShowSprite> cmdShowSprite{*this, "CmdShowSprite"};
    Command<&Character::rpcFreeze> cmdFreeze{*this, "CmdFreeze"};
    Command<&Character::rpcCommunicateOutfitsArray> cmdCommunicateOutfitsArray{*this, "CmdCommunicateOutfitsArray"};
    Command<&Character::rpcSetupDeath> cmdSetupDeath{*this, "CmdSetupDeath"};
    Command<&Character::rpcSetLobbyCollider> cmdSetLobbyCollider{*this, "CmdSetLobbyCollider"};
    Command<&Character::rpcSwitchFreeMode> cmdSwitchFreeMode{*this, "CmdSwitchFreeMode"};
    Command<&Character::rpcPositionCharacter> cmdPositionCharacter{*this, "CmdPositionCharacter"};
    Command<&Character::rpcEnableAfkWarning> cmdEnableAfkWarning{*this, "CmdEnableAFKWarning"};
    Command<&Character::rpcDisableAfkWarning> cmdDisableAfkWarning{*this, "CmdDisableAFKWarning"};
    Command<&Character::rpcComeBackAsGhost> cmdComeBackAsGhost{*this, "CmdComeBackAsGhost"};
    Command<&Character::rpcComeBackAsZombie> cmdComeBackAsZombie{*this, "CmdComeBackAsZombie"};
    Command<&Character::rpcRespawn> cmdRespawn{*this, "CmdRespawn"};
    Command<&Character::rpcLoseLife> cmdLoseLife{*this, "CmdLoseLife"};
    Command<&Character::rpcAgonize> cmdAgonize{*this, "CmdAgonize"};
    Command<&Character::rpcSetRemoteJetpackState> cmdSetRemoteJetpackState{*this, "CmdSetRemoteJetpackState"};
    Command<&Character::rpcAnimatorTrigger> cmdAnimatorTrigger{*this, "CmdAnimatorTrigger"};
    Command<&Character::rpcSetBubble> cmdSetBubble{*this, "CmdSetBubble"};
    Command<&Character::rpcAudioEvent> cmdAudioEvent{*this, "CmdAudioEvent"};
    Command<&Character::rpcAudioEventExact> cmdAudioEventExact{*this, "CmdAudioEventExact"};
    Command<&Character::rpcSetAnimatorFloat> cmdSetAnimatorFloat{*this, "CmdSetAnimatorFloat"};
    Command<&Character::rpcSpawnDustCloud> cmdSpawnDustCloud{*this, "CmdSpawnDustCloud"};
    Command<&Character::rpcSpawnJumpCloud> cmdSpawnJumpCloud{*this, "CmdSpawnJumpCloud"};
    Command<&Character::rpcSpawnWallJumpCloud> cmdSpawnWallJumpCloud{*this, "CmdSpawnWallJumpCloud"};
    Command<&Character::rpcSpawnHoneyStickers> cmdSpawnHoneyStickers{*this, "CmdSpawnHoneyStickers"};

    // ---- From the owner to the host, which stores or decides ----

    Command<&Character::dying> cmdSetDying{*this, "CmdSetDying"};
    Command<&Character::dead> cmdSetDead{*this, "CmdSetDead"};
    Command<&Character::HostSetSuccess> cmdSetSuccess{*this, "CmdSetSuccess"};
    Command<&Character::playerColor> cmdSetPlayerColor{*this, "CmdSetPlayerColor"};
    Command<&Character::flipSpriteX> cmdSetScaleX{*this, "CmdSetScaleX"};
    Command<&Character::lastFlagId> cmdSetLastFlagId{*this, "CmdSetLastFlagID"};
    Command<&Character::wantsToRetry> cmdSetWantsToRetry{*this, "CmdSetWantsToRetry"};
    Command<&Character::SetAnimatorIntLocal> cmdSetAnimatorInt{*this, "CmdSetAnimatorInt"};
    Command<&Character::HostSetPicked> cmdSetPicked{*this, "CmdSetPicked"};
    Command<&Character::HostSetLocalPlayerID> cmdSetLocalPlayerId{*this, "CmdSetLocalPlayerID"};
    Command<&Character::HostGetLocalController> cmdGetLocalController{*this, "CmdGetLocalController"};
    Command<&Character::HostKick> cmdIShouldBeKicked{*this, "CmdIShouldBeKicked"};
    Command<&Character::HostSpawnExtraCorpse> cmdSpawnExtraCorpse{*this, "CmdSpawnExtraCorpse"};
    Command<&Character::HostClearExtraCorpse> cmdClearExtraCorpse{*this, "CmdClearExtraCorpse"};
    Command<&Character::HostRequestGrabCoin> cmdRequestGrabCoin{*this, "CmdRequestGrabCoin"};
    Command<&Character::HostFinishedWithCoin> cmdFinishedWithCoin{*this, "CmdFinishedWithCoin"};
    Command<&Character::HostDroppedCoin> cmdDroppedCoin{*this, "CmdDroppedCoin"};
    Command<&Character::HostRequestBees> cmdRequestBees{*this, "CmdRequestBees"};
    Command<&Character::HostRequestGrabJetpack> cmdRequestGrabJetpack{*this, "CmdRequestGrabJetpack"};
};

}  // namespace tarnwick
