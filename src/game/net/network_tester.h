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
    Synced<bool> A{*this, false};
    Synced<bool> B{*this, false};
    Synced<bool> X{*this, false};
    Synced<bool> Y{*this, false};
    Synced<float> SyncFloat{*this, 0.0f};  // -1 to 1
    Ref<SpriteRenderer> mat;

    /// The colour that the buttons and the stick give.
    Color CurrentColor() const;

    void ReceiveEvent(InputEvent& e) override;

    Command<&NetworkTester::A> CmdSetA{*this, "CmdSetA"};
    Command<&NetworkTester::B> CmdSetB{*this, "CmdSetB"};
    Command<&NetworkTester::X> CmdSetX{*this, "CmdSetX"};
    Command<&NetworkTester::Y> CmdSetY{*this, "CmdSetY"};
    Command<&NetworkTester::SyncFloat> CmdSetSyncFloat{*this, "CmdSetSyncFloat"};

private:
    void Start() override;
    void OnDestroy() override;
    void Update() override;
};

}  // namespace tarnwick
