/*
 * Keeps a numbered list of driven values and moves each between Free, Driven and Released. A
 * change of clip calls BeginClip first, then Drive for the tracks in use, and ReturnReleased after
 * them, so that a value driven again is no longer marked Released. Channels are added but not
 * removed, so their numbers stay valid.
 */
#include "engine/animation/animated_channels.h"

#include "engine/core/math.h"

namespace tarnwick {

int AnimatedChannels::Add(Object& owner, const void* address, AnimatorId property, Blend blend,
                          std::function<float()> read, std::function<void(float)> write) {
    const auto known = std::find_if(channels.begin(), channels.end(), [&](const Channel& channel) {
        return channel.address == address && channel.property == property;
    });
    // Worked out before push_back, which may move the storage and leave the iterator dangling. For
    // a known pair, the new callbacks are dropped.
    const int number = static_cast<int>(known - channels.begin());
    if (known == channels.end()) {
        channels.push_back({owner, address, property, blend, std::move(read), std::move(write)});
    }
    return number;
}

float AnimatedChannels::NumberOf(Sprite sprite) {
    const auto known = std::find(sprites.begin(), sprites.end(), sprite);
    const auto number = static_cast<float>(known - sprites.begin());
    if (known == sprites.end()) sprites.push_back(sprite);
    return number;
}

void AnimatedChannels::BeginClip(bool release) {
    for (Channel& channel : channels) {
        if (channel.use == Use::Free || !channel.owner) continue;
        channel.blendStart = channel.read();
        if (release) channel.use = Use::Released;
    }
}

void AnimatedChannels::Drive(int number, float value, float weight) {
    Channel& channel = channels[number];
    if (!channel.owner) return;
    // Rest is noted only on leaving Free, so a value caught halfway through a blend is not taken
    // for it.
    if (channel.use == Use::Free) channel.rest = channel.blendStart = channel.read();
    channel.use = Use::Driven;
    channel.Show(value, weight);
}

void AnimatedChannels::ReturnReleased(float weight) {
    for (Channel& channel : channels) {
        if (channel.use != Use::Released || !channel.owner) continue;
        if (weight >= 1) channel.use = Use::Free;
        channel.Show(channel.rest, weight);
    }
}

void AnimatedChannels::Channel::Show(float value, float weight) const {
    if (weight >= 1 || blend == Blend::Switch) {
        write(value);
    } else {
        write(blend == Blend::Angle ? LerpAngle(blendStart, value, weight) : Lerp(blendStart, value, weight));
    }
}

}  // namespace tarnwick
