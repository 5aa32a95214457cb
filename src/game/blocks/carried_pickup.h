#pragma once

#include "engine/net/net_objects.h"
#include "engine/net/net_types.h"
#include "game/blocks/active_block.h"

namespace tarnwick {

class Animator;
class Character;

/// A piece that a runner takes by touching it: the coin and the jetpack. The toucher's machine asks the host, which
/// grants it to one runner through the character's commands; these name the piece by its surrogate.
class CarriedPickup : public ActiveBlock {
public:
    Ref<Character> carrier;
    bool pickupRequested = false;
    Ref<Character> pickupRequester;
    Ref<tarnwick::Animator> animator;

    Ref<Character> Carrier() const { return carrier; }
    /// A character's collider touches one of its triggers.
    void Touch(Collider& other);

    void Activate() override;
    void Disable() override;
    void Pause() override;
    void Unpause() override;

protected:
    /// The piece of type T whose surrogate has this identifier.
    template <class T>
    static Ref<T> FromSurrogate(NetId id) {
        const Ref<GameObject> surrogate = NetObjects::Find(id);
        if (!surrogate || !surrogate->Parent()) return nullptr;
        return surrogate->Parent()->GetComponent<T>();
    }

    void Start() override;

    /// Not to be taken now, by anybody.
    virtual bool Busy() const { return false; }
    /// Whether a living character that touches it may take it.
    virtual bool TakenBy(Character& character) const = 0;
    /// Asks the host for it on the toucher's behalf.
    virtual void Request(Character& character, NetId surrogate) = 0;
    /// Forgets the carrier and any request.
    void LetGo();
};

}  // namespace tarnwick
