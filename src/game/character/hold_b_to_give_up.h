#pragma once

#include <string>

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace tarnwick {

class CanvasGroup;
class Controller;
class Image;
class MultiControllerButton;
class Text;

/// A ring that fills while a button is held, under a caption that says what will happen. It keeps its size however its
/// parent is scaled.
class HoldBToGiveUp : public Component {
public:
    Ref<Image> buttonImage;  // the part that fills
    Ref<Image> buttonbackground;
    Ref<Text> text;
    Ref<CanvasGroup> canvasGroup;
    Ref<MultiControllerButton> multiControllerButton;
    /// The alpha by the fade's time, which runs from 0 to 1 in a second.
    Curve fadeInCurve, fadeInCurveFast, fadeInCurveOff;

    /// Asked for; it may still be fading.
    bool visible = false;
    float maxOpacity = 1;

    void Show();
    /// Fades out.
    void Hide() { visible = pulsing = false; }
    void InstantHide();
    void SetPulse(bool pulse) { pulsing = pulse; }
    void SetFillAmount(float amount);
    void SetText(const std::string& caption);
    void SetLocalController(Ref<Controller> controller);

private:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void SwitchGraphics(bool on);

    bool fadeActive = false;
    bool pulsing = false;
    float fadeT = 0;
    float lastScale = 1;
};

}  // namespace tarnwick
