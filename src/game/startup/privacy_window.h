#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class Toggle;

/// Asks once for consent, and quits the game when it is refused.
class PrivacyWindow : public Component {
public:
    /// It lies outside the window, and goes on storing its value after the window has gone.
    Ref<Toggle> toggle;

    /// Whether the check box was last left on.
    static bool IsAgreed();

    void OnClickYesButton();
    void OnClickNoButton();
    static void ToggleAgree(bool value);

    static void OnClickHttpPrivacy();
    static void OnClickHttpUser();
    static void OnClickHttpICP();

private:
    void Awake() override;
    void OnEnable() override;
    void Answer(bool accepted);
};

}  // namespace tarnwick
