#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// A service that lives on the entry object for the whole run. GameEntry starts and updates the first of each class.
class ComponentBase : public Component {
public:
    /// Right after it has registered itself; the other components may not exist yet.
    virtual void OnAwake() {}
    /// Puts the component in its slot on GameEntry, once all have registered; GameEntry then checks every slot.
    virtual void Publish() {}
    /// Once GameEntry has published all components.
    virtual void OnStart() {}
    virtual void OnUpdate(float /*deltaTime*/, float /*realDeltaTime*/) {}
    /// Empties the component's own tables.
    virtual void OnClear() {}

private:
    void Awake() final;
};

}  // namespace tarnwick
