#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/resets.h"
#include "engine/core/signal.h"

namespace tarnwick {

class Character;
class Fly;

/// What follows a character's death once it has settled, as the rules say: a respawn that costs a life, a ghost that
/// leaves its body behind, a zombie that rises with flies about it, or nothing. The owner's copy decides and tells the
/// host; every copy plays the return.
class CharacterAfterlife {
public:
    explicit CharacterAfterlife(Character& character) : c(character) {}

    /// As a character is about to come back: whatever holds it (a teleporter, a cannon) lets go.
    static inline Signal<Character&> respawning;
    static inline const bool forgetsRespawning = Resets::Add(Resets::Engine, [] { respawning.Clear(); });

    void Decide();
    /// Only where the rules give lives for a round.
    bool RespawnIfAllowed();
    /// False without a life to spend.
    bool AttemptRespawn();
    /// The owner's side of a respawn, ahead of the host's answer.
    void PrepareRespawn();
    void Respawn();
    void LoseLife();
    void ComeBackAsGhost();
    void ComeBackAsZombie();
    void DestroyFlies();
    /// Has risen or is about to, and nothing more is to be decided.
    bool WaitingToRise() const { return waitingToRise; }
    void Forget() { waitingToRise = false; }

    // The body that a ghost leaves behind: a second character of the same player, spawned by the host.
    void HostSpawnCorpse();
    void HostClearCorpse();
    void ExpectCorpse() { waitingForCorpse = true; }
    /// Once a frame, until the spawned body has arrived.
    void LinkCorpseIfDue();
    /// Also one that has been asked for and has not arrived yet.
    void DropCorpse();
    /// Of a body left behind: the ghost that left it.
    Ref<Character> Soul() const { return soul; }

private:
    void ExtractSoul();
    void Zombify();
    /// Every copy runs this, so the sound is not passed on.
    void RiseAgain(const char* sound);
    void CreateFlies();
    void BecomeCorpseOf(const Character& owner);

    Character& c;
    bool waitingToRise = false;
    bool waitingForCorpse = false;
    Ref<Character> corpse;
    Ref<Character> soul;
    std::vector<Ref<Fly>> flies;
};

}  // namespace tarnwick
