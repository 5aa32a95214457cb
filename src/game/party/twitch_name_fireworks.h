#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace tarnwick {

class Collider;
class Text;

/// The names of the viewers who voted for an item, flown out of it as it is placed. While names fly, the placement
/// phase waits for them and the camera keeps them in view.
class TwitchNameFireworks : public Component {
public:
    struct FireworksTweener {
        Ref<GameObject> name;
        Vec2 origin{};
        Vec2 target{};
        float rotateSpeed = 0;
        float timer = 0;
        float duration = 1;
        bool done = false;
    };

    /// The longest name that flies, in characters: a chat's user names are shorter.
    static constexpr std::size_t kMaxNameCharacters = 25;

    /// A flying name: a world text whose label is set to the name.
    Template twitchFlyingNamePrefab;
    Curve fireworksCurve = Curve::Eased({{0, 0}, {1.2f, 1}});
    float fireworksRadiusMin = 200;  // pixels of the burst's canvas, 48 to a unit
    float fireworksRadiusMax = 500;
    float fireworksMinRotateSpeed = -5;  // degrees a frame
    float fireworksMaxRotateSpeed = 5;
    std::vector<Color> colors;
    Ref<Collider> boxCollider;

    std::vector<std::string> names;
    int currentNameIdx = 0;
    float timer = 0;
    std::vector<FireworksTweener> tweens;

    void Initialize(const std::vector<std::string>& names);
    /// The time between two launches.
    float LaunchInterval() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool holding = false;
};

}  // namespace tarnwick
