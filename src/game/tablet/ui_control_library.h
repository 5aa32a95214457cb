/*
 * Looks up button pictures in a table indexed first by control scheme and then by button type. One
 * shared library holds the table and the current scheme. Sprites on screen copy their picture from
 * it when asked, so a change of scheme reaches them only at their next UpdateSprite or Enable.
 */
#pragma once

#include <array>

#include "engine/core/resets.h"
#include "engine/render/sprite_renderer.h"

namespace tarnwick {

enum class buttonTypes {
    AcceptButton,
    CancelButton,
    SprintButton,
    DanceButton,
    RotateLeft,
    RotateRight,
    RightTrigger,
    LeftTrigger,
    MovementStick,
    CameraStick,
    StartButton,
    BackButton,
    // Must stay last, since its value plus one sizes each scheme's array: 12 + 1 = 13 pictures.
    AlternateAccept,
};

enum class ControlSchemeTypes { XBOX, PLAYSTATION, KEYBOARDMOUSE };

/// The picture of each button, in each scheme of controls.
class UIControlLibrary {
public:
    /// By button type.
    using controlSchemeUIArt = std::array<Sprite, static_cast<std::size_t>(buttonTypes::AlternateAccept) + 1>;

    /// By scheme type.
    std::array<controlSchemeUIArt, 3> controlSchemes;
    ControlSchemeTypes currentControlType = ControlSchemeTypes::KEYBOARDMOUSE;

    static UIControlLibrary& Instance() {
        static UIControlLibrary library;
        // Being static, this registers the reset once; the reset also puts the scheme back to
        // KEYBOARDMOUSE.
        static const bool forgetsArt = Resets::Add(Resets::Engine, [] { library = {}; });
        return library;
    }

    Sprite GetButtonArt(buttonTypes type) const {
        return controlSchemes[static_cast<std::size_t>(currentControlType)][static_cast<std::size_t>(type)];
    }
};

/// Shows one button of the current scheme.
class UIControlArtSprite : public Component {
public:
    buttonTypes buttontype = buttonTypes::AcceptButton;
    Ref<SpriteRenderer> targetSprite;

    void UpdateSprite() { targetSprite->sprite = UIControlLibrary::Instance().GetButtonArt(buttontype); }
    void Disable() { targetSprite->SetEnabled(false); }
    void Enable() {
        targetSprite->SetEnabled(true);
        UpdateSprite();
    }
};

}  // namespace tarnwick
