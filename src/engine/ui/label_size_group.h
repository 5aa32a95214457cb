#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace tarnwick {

class Text;

/// Labels of one kind, such as a grid of buttons, drawn at one size: the largest at which every one of them fits its
/// box, up to `fontSize`. Best fit alone would give a long word a smaller size than its neighbours.
class LabelSizeGroup final : public Component {
public:
    float fontSize = 24;
    std::vector<Ref<Text>> labels;

    /// Works the size out again now; it is otherwise done whenever a label's text or box changes.
    void Fit();
    float SharedSize() const { return shared; }

private:
    int ExecutionOrder() const override { return kLate; }  // after the translations of the frame
    void OnEnable() override { Fit(); }
    void LateUpdate() override;

    struct Fitted {
        std::string text;
        Vec2 box;
        bool operator==(const Fitted&) const = default;
    };
    std::vector<Fitted> Measure() const;

    std::vector<Fitted> fitted;
    float shared = 0;
};

}  // namespace tarnwick
