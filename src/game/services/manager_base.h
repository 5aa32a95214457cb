#pragma once

namespace tarnwick {

/// Long-lived state of the start-up and room layer, kept and updated by ManagerCenterComponent.
class ManagerBase {
public:
    virtual ~ManagerBase() = default;

    virtual void OnInit() {}
    virtual void OnUpdate(float /*deltaTime*/, float /*realDeltaTime*/) {}
    virtual void OnClear() {}
};

}  // namespace tarnwick
