#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/net/net_component.h"
#include "game/character/character_touches.h"
#include "game/core/game_event.h"
#include "game/core/level_name.h"
#include "game/core/portal_id.h"

namespace tarnwick {

class Animator;
class Character;
class Collider;
class LevelSelectController;
class VoteArrow;

/// A door of the tree house to one level. A character standing on its button votes for the level and holds one of its
/// arrows; the hub controller counts the votes and drives the lights.
class LevelPortal : public NetComponent, public IGameEventListener {
public:
    static const std::array<const char*, 16> allLevelSoundFxHints;

    PortalID portalID = PortalOf(LevelName::FARM);
    std::vector<Ref<VoteArrow>> arrows;
    /// In the order in which the characters stepped on.
    std::vector<std::pair<Ref<Character>, Ref<VoteArrow>>> votes;
    LevelName destination = LevelName::FARM;
    Ref<GameObject> voteButton;
    /// The area that the camera frames while the portal is in a vote.
    Ref<Collider> area;
    Ref<Animator> highLightCountDown;  // int "LightValue", trigger "HighLightTrigger", bools "ButtonPressed", "Dimmed"
    bool dimOnLock = true;
    Ref<LevelSelectController> levelSelectController;
    Ref<GameObject> exclamationPoint;
    Ref<GameObject> newSign;
    bool neverNew = false;
    Synced<bool> levelHasUnlock{*this};
    std::string soundFxHint;
    std::string levelMusicString;
    std::string snapshotXml;
    Ref<Animator> lockedOutAnimator;  // bool "LockedOut"

    bool Locked() const { return locked; }
    void SetLocked(bool value);
    bool LevelIsNew() const;
    virtual bool IsCustom() const { return false; }

    void ResetArrows();
    void StartCountDown();
    void ExitCountDown();
    void HighLightPortal();
    void NeutralLightPortal();
    void LowlightPortal();
    void TurnOffAnArrow();
    void LockVotes();
    Ref<VoteArrow> GetUnusedArrow(Ref<Character> character) const;
    Ref<VoteArrow> ArrowOf(Ref<Character> character) const;
    /// A level that the tree house offers at all.
    static bool IsOpenLevel(LevelName level);
    /// A level whose door stands on the tree house's floor from the first day. A new save does not mark it unlocked,
    /// for the tree grows with the number of unlocked levels.
    static bool StandsFromFirstDay(LevelName level);

    void HandleEvent(GameEvent& e) override;

protected:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override { CastVote(other); }
    void OnTriggerStay(Collider& other) override { CastVote(other); }
    void OnTriggerExit(Collider& other) override { WithdrawVote(other); }

    virtual void CastVote(Collider& other);
    void WithdrawVote(Collider& other);
    virtual void CastVoteOf(Character& character);
    void WithdrawVoteOf(Character& character);
    void SetLight(int value);
    void SendVote(Character& character, bool voting) const;

    bool locked = false;
    bool shouldPlayClickSound = false;
    bool shouldPlayAmbientSound = false;
    bool paused = false;
    bool exclamationShown = false;
    bool firstFrame = true;
    CharacterTouches onButton;

    void OnStartCountDown();
    void OnExitCountDown();
    void OnHighLightPortal() { SetLight(1); }
    void OnNeutralLightPortal() { SetLight(0); }
    void OnLowlightPortal() { SetLight(-1); }

public:
    static constexpr Receivers kOthers = Receivers::Others;
    ClientCall<&LevelPortal::OnStartCountDown> rpcStartCountDown{*this, "RpcStartCountDown", kOthers};
    ClientCall<&LevelPortal::OnExitCountDown> rpcExitCountDown{*this, "RpcExitCountDown", kOthers};
    ClientCall<&LevelPortal::OnHighLightPortal> rpcHighLightPortal{*this, "RpcHighLightPortal", kOthers};
    ClientCall<&LevelPortal::OnNeutralLightPortal> rpcNeutralLightPortal{*this, "RpcNeutralLightPortal", kOthers};
    ClientCall<&LevelPortal::OnLowlightPortal> rpcLowlightPortal{*this, "RpcLowlightPortal", kOthers};
};

}  // namespace tarnwick
