#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace tarnwick {

class Image;
struct Touch;

/// A stick or button on a canvas, known by its object's name. A finger that lands on it is its own until it lifts.
class TouchControl : public Component {
public:
    /// While set, the interface that lies above a control keeps fingers from it.
    static inline bool uiCompatibility = true;

    /// On the control's own object.
    Ref<Image> image;
    /// Optional: what else is shown and hidden with it.
    Ref<GameObject> trimmings;
    /// Shown only while fingers are in use (`Input::FingersInUse`): for keys and the mouse it would only cover the
    /// game. Meanwhile it lies nowhere for `IsAt`, and the first finger brings it back.
    bool fingersOnly = false;

    /// The first control of that name whose object is active.
    static Ref<TouchControl> Find(std::string_view name);
    /// Whether a control lies at a screen point, or owns a finger that has slid there.
    static bool IsAt(Vec2 screenPoint);

    bool IsVisible() const { return visible; }
    /// Visible, and not put away while the keyboard is in use.
    bool IsDrawn() const;
    void SetVisible(bool value);
    /// One that is not active ignores fingers, shown or not.
    bool IsActive() const { return active; }
    void SetActive(bool value) { active = value; }

protected:
    /// Before the controllers, which read it.
    int ExecutionOrder() const override { return kEarly - 1; }
    void OnEnable() override;
    void OnDisable() override;

    virtual bool TakesFingers() const { return active && IsDrawn(); }
    virtual bool Catches(Vec2 screenPoint) const;
    /// Once a frame: the first of its fingers that is still down, or null.
    virtual void Follow(const Touch* finger) = 0;

private:
    void Update() final;
    bool Owns(const Touch& touch) const;
    void ShowAsDrawn();

    bool visible = true;
    bool active = true;
    bool drawn = true;
    std::vector<std::int64_t> fingers;
};

}  // namespace tarnwick
