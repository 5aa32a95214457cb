#pragma once

#include "game/frame/component_base.h"

namespace tarnwick {

/// Hands a dedicated host's server back about 15 s after its last player has left.
class CloudHostHeartBeatComponent : public ComponentBase {
public:
    void Publish() override;
    void HostServerCheckHeartBeat();
    static void ShutdownSelf();

private:
    static Routine Watch();
};

}  // namespace tarnwick
