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
        switch (e.key) {
            case InputKey::Accept: Write(*this, a, cmdSetA, e.valueb); break;
            case InputKey::Back: Write(*this, b, cmdSetB, e.valueb); break;
            case InputKey::Sprint: Write(*this, x, cmdSetX, e.valueb); break;
            case InputKey::Inventory: Write(*this, y, cmdSetY, e.valueb); break;
            default: break;
        }
    }
    // Every event carries the stick, so a held stick keeps the shade current without an event of its own.
    if (!e.sender || e.sender->IsUsingPosition()) return;
    const float across = std::clamp(e.sender->GetVector().x, -1.0f, 1.0f);
    if (across != syncFloat) Write(*this, syncFloat, cmdSetSyncFloat, across);
}

Color NetworkTester::CurrentColor() const {
    const Color base = a   ? colors::kGreen
                       : b ? colors::kRed
                       : x ? colors::kBlue
                       : y ? Color{1, 0.92f, 0.016f}
                           : colors::kGrey;
    const float shade = syncFloat;
    return shade < 0 ? Lerp(base, colors::kBlack, -shade) : Lerp(base, colors::kWhite, shade);
}

void NetworkTester::Update() {
    if (mat) mat->color = CurrentColor();
}

}  // namespace tarnwick
