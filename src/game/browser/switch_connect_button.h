#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

class PickCursor;
class PickableButton;
class TabletButton;

/// Puts a connect button to work: while the connection is tried its spinner turns and the button takes no press. The
/// work ends with the join, whichever way that goes.
class SwitchConnectButton : public Component {
public:
    Ref<GameObject> spinner;
    Ref<TabletButton> tabletButton;
    Ref<PickableButton> pickableButton;

    static constexpr bool connected = true;

    void Show(bool show);
    void Hide() { Show(false); }
    void TryConnect(Ref<PickCursor> cursor);

private:
    void Start() override;
    void Update() override;

    void SetWorking(bool on);

    bool working = false;
};

}  // namespace tarnwick
