#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/input/input_event.h"

namespace tarnwick {

class Character;
class LobbyPlayer;
class SpriteRenderer;

/// A thing in the tree house that a character who stops at it can use with Accept.
class UsableProp : public Component {
public:
    enum class LobbyType { ALL, LOCAL, ONLINE };

    bool inUse = false;
    Ref<SpriteRenderer> spriteRenderer;
    std::vector<Ref<Character>> hoverCharacters;
    LobbyType showInLobby = LobbyType::ALL;
    bool hidden = false;
    InputKey usedInputKey = InputKey::NoKey;
    std::vector<std::function<void(bool)>> eventMarkInUse;
    Ref<Character> characterUsing;
    /// What a player who stops at it is told: how to use it, and what it opens. "{0}" stands for the way that
    /// player presses Accept.
    std::string hintTerm = "InLobby/Prop/HowToUse";

    virtual std::string HintTerm() const { return hintTerm; }
    /// The hint in that player's words: their own key or pad button, or a tap on a screen played by touch.
    std::string HintFor(const LobbyPlayer& owner) const;

    virtual bool Use(Ref<LobbyPlayer> lobbyPlayer, InputKey key);
    virtual void Release(bool unFreeze);
    void CmdMarkInUse(bool used);
    void AuthSetUsed(bool used) { inUse = used; }

protected:
    void Start() override;
    void Update() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void SetHidden(bool hide);

private:
    bool hintShown = false;
};

}  // namespace tarnwick
