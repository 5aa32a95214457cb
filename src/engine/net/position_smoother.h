#pragma once

#include <optional>
#include <vector>

#include "engine/net/net_component.h"

namespace tarnwick {

class Rigidbody;

/// Carries its object's world position from the copy with authority to all others, which replay it a moment late so
/// that lost and uneven packets do not show. An object with a dynamic body moves in the physics step and gets the
/// velocity too; any other moves once a frame.
class PositionSmoother final : public NetComponent {
public:
    /// Seconds that a copy stays behind the newest position it knows.
    float delay = 0.08f;

    /// Moves there at once, on any copy. From the one with authority the others see a jump, not a slide.
    void Teleport(Vec3 position);
    /// Sends the position again although it has not changed.
    void MarkDirty() { lastSent.reset(); }

    // For the layer itself.
    static void ReceiveOnHost(const NetMessage& message, NetReader& reader);
    static void ReceiveOnClient(const NetMessage& message, NetReader& reader);

private:
    struct Sample {
        double time = 0;
        Vec3 position;
        Vec2 velocity;
    };
    /// Samples of one run follow each other without a jump, on one clock.
    struct Run {
        ConnectionId source = kNoConnection;
        std::uint8_t teleports = 0;
        bool operator==(const Run&) const = default;
    };

    int ExecutionOrder() const override { return kLate; }
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnAuthorityGained() override;

    Ref<Rigidbody> DynamicBody() const;
    void Send(Vec2 velocity);
    void Receive(Run from, const Sample& sample);
    Sample Replay();

    std::uint8_t teleports = 0;
    std::optional<Sample> lastSent;
    int sendsAtRest = 0;

    Run run;
    std::vector<Sample> samples;
    double playTime = 0;
    double newestArrivedAt = 0;
    Vec3 runStart;
    double runStartedAt = 0;
    double runIgnoredUntil = 0;
};

}  // namespace tarnwick
