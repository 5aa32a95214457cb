#pragma once

#include "engine/ui/button.h"

namespace tarnwick {

/// A button that flips a value.
class Toggle final : public Button {
public:
    /// Active while the value is on.
    Ref<GameObject> checkMark;
    Signal<bool> onValueChanged;

    bool IsOn() const { return on; }
    void SetOn(bool value, bool notify = true);

private:
    void Awake() override { SetOn(on); }
    void OnClicked() override;

    bool on = false;
};

}  // namespace tarnwick
