#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tarnwick {

/// A ring that fills while a button is held.
// TODO(character): all of it.
class HoldBToGiveUp : public Component {
public:
    bool Visible = false;
    float maxOpacity = 1;

    void Show() { Visible = true; }
    void Hide() { Visible = false; }
    void InstantHide() { Visible = false; }
    void SetFillAmount(float) {}
    void SetPulse(bool) {}
    void SetLocalController(Ref<class Controller>) {}
    void SetText(const std::string&) {}
};

}  // namespace tarnwick
