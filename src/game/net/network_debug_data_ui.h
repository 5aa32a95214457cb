#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace tarnwick {

class Text;

/// For developers, on the network menu: what this machine has sent to its host and received from it, and how much in
/// the last whole second, while a session's lobby exists.
class NetworkDebugDataUI : public Component {
public:
    Ref<Text> totalBytesSentTxt, bytesPerSecondTxt, totalBytesReceivedTxt;
    float mTimeBetweenBytesPerSecondUpdate = 0;  // seconds into the current second
    std::uint64_t mLastBytesCount = 0;           // sent and received at the start of the current second

private:
    void Update() override;
};

}  // namespace tarnwick
