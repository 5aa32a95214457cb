#include "game/net/network_tester.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "game/input/controller.h"
#include "game/input/input_event.h"

namespace tarnwick {
namespace {

/// Through the host in a session; at once for a cube that was never spawned, which has no host to ask.
template <class Value, class Call>
void Write(const NetworkTester& tester, Synced<Value>& field, Call& command, Value value) {
    if (tester.NetID() == 0) {
        field = value;
    } else {
        command(value);
    }
}

}  // namespace

void NetworkTester::Start() { Controller::AddGlobalReceiver(this); }

void NetworkTester::OnDestroy() { Controller::RemoveGlobalReceiver(this); }

void NetworkTester::ReceiveEvent(InputEvent& e) {
    // One that is never spawned is this machine's alone.
    if (!HasAuthority() && NetID() != 0) return;
    if (e.changed) {
        switch (e.Key) {
            case InputKey::Accept: Write(*this, A, CmdSetA, e.Valueb); break;
            case InputKey::Back: Write(*this, B, CmdSetB, e.Valueb); break;
            case InputKey::Sprint: Write(*this, X, CmdSetX, e.Valueb); break;
            case InputKey::Inventory: Write(*this, Y, CmdSetY, e.Valueb); break;
            default: break;
        }
    }
    // Every event carries the stick, so a held stick keeps the shade current without an event of its own.
    if (!e.sender || e.sender->IsUsingPosition()) return;
    const float across = std::clamp(e.sender->GetVector().x, -1.0f, 1.0f);
    if (across != SyncFloat) Write(*this, SyncFloat, CmdSetSyncFloat, across);
}

Color NetworkTester::CurrentColor() const {
    const Color base = A   ? colors::kGreen
                       : B ? colors::kRed
                       : X ? colors::kBlue
                       : Y ? Color{1, 0.92f, 0.016f}
                           : colors::kGrey;
    const float shade = SyncFloat;
    return shade < 0 ? Lerp(base, colors::kBlack, -shade) : Lerp(base, colors::kWhite, shade);
}

void NetworkTester::Update() {
    if (mat) mat->color = CurrentColor();
}

}  // namespace tarnwick
