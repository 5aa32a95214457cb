#pragma once

#include "engine/scene/component.h"

namespace tarnwick {

/// A part of the window layer that is shown and hidden with its object.
class UIElementBase : public Component {
public:
    bool Visible() const { return IsActiveAndEnabled(); }
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

protected:
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}

private:
    void Awake() final { OnAwake(); }
    void Start() final { OnStart(); }
    void Update() final { OnUpdate(); }
    void SetShown(bool shown) {
        if (!IsDestroyed()) SceneObject().SetActive(shown);
    }
};

}  // namespace tarnwick
