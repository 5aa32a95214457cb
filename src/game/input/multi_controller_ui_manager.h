#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/resets.h"
#include "engine/scene/component.h"
#include "game/core/glyph_family.h"
#include "game/input/input_key.h"

namespace tarnwick {

class Controller;
class MultiControllerButton;

/// Knows which kinds of controller are present, cycles through them, and fills a prompt's button with its glyph.
class MultiControllerUIManager : public Component {
public:
    using ControllerType = GlyphFamily;

    static constexpr ControllerType defaultPlatformController = ControllerType::KeyboardAndMouse;

    /// The art file that holds the glyphs.
    std::string glyphArt;
    float switchDelaySeconds = 1;
    /// As a share of `switchDelaySeconds`.
    float fadeDuration = 0.1f;
    bool showAltBinding = false;

    ControllerType currentControllerTypeRegular = ControllerType::KeyboardAndMouse;
    ControllerType currentControllerTypeJoinIndicator = ControllerType::KeyboardAndMouse;

    /// Absent, with an error line, when there is none.
    static Ref<MultiControllerUIManager> Instance();
    /// The same, quietly absent.
    static Ref<MultiControllerUIManager> IfPresent() { return instance; }
    static ControllerType GetControllerType(const Controller& controller);
    /// The button of `action` as a line of text names it on a controller of that family: a key's cap, a pad button's
    /// letter or shape.
    static std::string ButtonWord(InputKey action, ControllerType family);
    /// The same on every kind of controller that a player on this machine holds, joined by "or"; the keys count only
    /// while they are in use.
    static std::string ButtonWordsInPlay(InputKey action);

    static bool IsControllerFree(const Controller& controller, ControllerType type);
    static bool IsControllerConnected(const Controller& controller, ControllerType type, bool inUse);
    static bool ControllerOfTypeFree(ControllerType type);
    static bool ControllerOfTypeConnected(bool inUse, ControllerType type);
    static bool HaveFreeNonKeyboardControllers();
    static bool KeyboardAlreadyAssigned();
    /// In the hub, controllers that nobody uses yet count too.
    static bool ShouldShowAllConnectedControllers();

    /// The families of the cycle: those with a free controller for join indicators, else those that are connected.
    std::vector<ControllerType> GetAllowedControllerTypes(bool isJoinIndicator) const;
    ControllerType GetNextControllerType(ControllerType type, bool isJoinIndicator) const;
    /// How many families a prompt names side by side: those in play, at least one.
    int PlayingFamilies() const { return std::max(1, static_cast<int>(AllowedInThisFrame(false).size())); }

    static bool ButtonNeedsUpdate(const MultiControllerButton& button, ControllerType type);
    void UpdateButton(MultiControllerButton& button) const;
    /// Every scene's prompts start the cycle from its beginning, as the first scene's did: the manager outlives the
    /// scene, its place in the cycle must not.
    void RestartCycle();

private:
    void Awake() override;
    void Update() override;
    float CycleAlpha() const;
    /// GetAllowedControllerTypes as it was first asked in this frame, for the prompts: each of them asks.
    const std::vector<ControllerType>& AllowedInThisFrame(bool isJoinIndicator) const;

    float switchTimer = 0;
    mutable std::vector<ControllerType> allowedInFrame[2];  // by isJoinIndicator
    mutable std::int64_t allowedFrame[2] = {-1, -1};
    static inline Ref<MultiControllerUIManager> instance;
};

}  // namespace tarnwick
