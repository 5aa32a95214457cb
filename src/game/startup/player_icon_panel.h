#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace tarnwick {

class Text;

/// The signed-in player's name on the main menu, with the key that changes it.
class PlayerIconPanel : public Component {
public:
    static inline Ref<PlayerIconPanel> instance;

    /// What the main menu that holds the card answers: whether it has started (a player opened its book), and opening
    /// its tablet as the login window's start asks.
    std::function<bool()> menuStarted;
    std::function<void()> openMenuTablet;
    Ref<Text> nameText;
    /// Shown once somebody is signed in, while nobody is in the menu's book.
    Ref<GameObject> card;

private:
    /// What the last scene left playing ends before the menu's own music starts.
    int ExecutionOrder() const override { return kEarly; }
    void Awake() override;
    void Start() override { instance = this; }
    void Update() override;
};

}  // namespace tarnwick
