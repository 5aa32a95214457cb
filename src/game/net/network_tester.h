#pragma once

#include "engine/core/color.h"
#include "engine/net/net_component.h"
#include "game/input/input_receiver.h"

namespace tarnwick {

class SpriteRenderer;

/// For developers: a cube whose colour shows, on every machine, what the player driving it presses. Accept turns it
/// green, Back red, Sprint blue and Inventory yellow; the first stick pushed left darkens it and pushed right
/// lightens it. Only the machine with authority over it listens.
class NetworkTester : public NetComponent, public InputReceiver {
public:
    Synced<bool> a{*this, false};
    Synced<bool> b{*this, false};
    Synced<bool> x{*this, false};
    Synced<bool> y{*this, false};
    Synced<float> syncFloat{*this, 0.0f};  // -1 to 1
    Ref<SpriteRenderer> mat;

    /// The colour that the buttons and the stick give.
    Color CurrentColor() const;

    void ReceiveEvent(InputEvent& e) override;

    Command<&NetworkTester::a> cmdSetA{*this, "CmdSetA"};
    Command<&NetworkTester::b> cmdSetB{*this, "CmdSetB"};
    Command<&NetworkTester::x> cmdSetX{*this, "CmdSetX"};
    Command<&NetworkTester::y> cmdSetY{*this, "CmdSetY"};
    Command<&NetworkTester::syncFloat> cmdSetSyncFloat{*this, "CmdSetSyncFloat"};

private:
    void Start() override;
    void OnDestroy() override;
    void Update() override;
};

}  // namespace tarnwick
