#pragma once

#include <functional>
#include <vector>

#include "engine/animation/animator_id.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace tarnwick {

/// The values that the clips of one animator drive, each as one float. It blends them from one clip into the next, and
/// gives back those that the next has no use for.
class AnimatedChannels {
public:
    enum class Blend { Linear, Angle, Switch };

    /// The number of the channel that `address` and `property` name. It is read and written only while `owner` exists.
    int Add(Object& owner, const void* address, AnimatorId property, Blend blend, std::function<float()> read,
            std::function<void(float)> write);

    /// Sprites go through a channel as numbers.
    float NumberOf(Sprite sprite);
    Sprite SpriteOf(float number) const { return sprites[static_cast<std::size_t>(number)]; }

    /// Notes the present pose as the start of a blend. With `release`, what is not driven again returns to rest.
    void BeginClip(bool release);
    /// `weight` is how far the blend has come, from 0 to 1.
    void Drive(int channel, float value, float weight);
    void ReturnReleased(float weight);

private:
    enum class Use { Free, Driven, Released };

    struct Channel {
        Ref<Object> owner;
        const void* address = nullptr;
        AnimatorId property;
        Blend blend = Blend::Linear;
        std::function<float()> read;
        std::function<void(float)> write;
        Use use = Use::Free;
        float rest = 0;
        float blendStart = 0;

        void Show(float value, float weight) const;
    };

    std::vector<Channel> channels;
    std::vector<Sprite> sprites;
};

}  // namespace tarnwick
