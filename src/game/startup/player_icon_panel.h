#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class MainMenuControl;
class Text;

/// The signed-in player's name on the main menu, with the key that changes it.
class PlayerIconPanel : public Component {
public:
    static inline Ref<PlayerIconPanel> Instance;

    Ref<MainMenuControl> mainMenuControl;
    Ref<Text> nameText;
    /// Shown once somebody is signed in, while nobody is in the menu's book.
    Ref<GameObject> card;

private:
    /// What the last scene left playing ends before the menu's own music starts.
    int ExecutionOrder() const override { return kEarly; }
    void Awake() override;
    void Start() override { Instance = this; }
    void Update() override;
};

}  // namespace tarnwick
