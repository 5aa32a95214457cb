/*
 * Sends an object's motion from the copy with authority and replays it on the others. A client's
 * motion goes to the host, which checks the owner, passes it on and takes it in itself. Receive
 * sorts arriving samples into runs, and Replay reads them back on a clock of its own that follows
 * the sender's. FixedUpdate does the sending and replaying for a dynamic body and LateUpdate for
 * anything else, so one object never does both.
 */
#include "engine/net/position_smoother.h"

#include "engine/net/net_client.h"
#include "engine/net/net_host.h"
#include "engine/net/net_objects.h"
#include "engine/net/protocol.h"
#include "engine/physics/rigidbody.h"

namespace tarnwick {
namespace {

constexpr double kMinSendInterval = 0.015;
// The last position is repeated a few times in case one is lost, and then now and again.
constexpr int kSendsBeforeResting = 4;
constexpr double kRestingSendInterval = 0.25;

constexpr std::size_t kMaxSamples = 64;
constexpr float kJumpDistance = 8;
// The replay drifts towards its delay by running at most this much faster or slower, and jumps when far off.
constexpr double kMaxClockSkew = 0.1;
constexpr double kMaxClockError = 0.3;
// A teleport reaches a copy twice, as a call and as a position, at most this many seconds apart.
constexpr double kTeleportWindow = 0.3;

// Far beyond any level, and small enough for the physics to compute with.
constexpr float kMaxCoordinate = 1e6f;
constexpr float kMaxSpeed = 1e4f;

// NaN fails the two length comparisons; the time has no bound to fail, so it is tested by itself.
bool IsUsable(const protocol::Motion& motion) {
    return std::isfinite(motion.time) && Length(motion.position) < kMaxCoordinate &&
           Length(motion.velocity) < kMaxSpeed;
}

}  // namespace

void PositionSmoother::Teleport(Vec3 position) {
    const double now = Time::PreciseNow();
    // With authority, the new count starts a new run on the other copies. Elsewhere, if the
    // position came first and already began a run here, nothing is left to do. Otherwise late
    // samples of the old run are ignored for a while, as they would pull the object back.
    if (HasAuthority()) {
        ++teleports;
        MarkDirty();
    } else if (!samples.empty() && now - runStartedAt < kTeleportWindow && Distance(runStart, position) < 1) {
        return;
    } else {
        samples.clear();
        runIgnoredUntil = now + kTeleportWindow;
    }
    SceneObject().SetPosition(position);
    SceneObject().SkipInterpolation();
}

void PositionSmoother::ReceiveOnHost(const NetMessage& message, NetReader& reader) {
    auto motion = reader.ReadLast<protocol::Motion>();
    const auto smoother = NetObjects::Find<PositionSmoother>(motion.netId);
    if (!smoother || smoother->OwnerConnection() != message.connection || !IsUsable(motion)) return;
    // The source is the connection that the message came from, whatever the message says.
    motion.source = message.connection;
    NetHost::SendUnreliable(protocol::kMotion, Encode(motion), message.connection);
    smoother->Receive({motion.source, motion.teleports}, {motion.time, motion.position, motion.velocity});
}

void PositionSmoother::ReceiveOnClient(const NetMessage&, NetReader& reader) {
    const auto motion = reader.ReadLast<protocol::Motion>();
    const auto smoother = NetObjects::Find<PositionSmoother>(motion.netId);
    if (!smoother || smoother->HasAuthority() || !IsUsable(motion)) return;
    smoother->Receive({motion.source, motion.teleports}, {motion.time, motion.position, motion.velocity});
}

void PositionSmoother::FixedUpdate() {
    const Ref<Rigidbody> body = DynamicBody();
    if (!body) return;
    if (HasAuthority()) return Send(body->Velocity());
    if (samples.empty()) return;

    // The step that follows moves the body on by its velocity.
    const Sample target = Replay();
    // With a step of 0.02 s, say, a target at x = 10 and a velocity of 5, the body is put at 9.9
    // and the step brings it to 10.
    SceneObject().SetPosition(target.position - WithZ(target.velocity * Time::kStep));
    body->SetVelocity(target.velocity);
}

void PositionSmoother::LateUpdate() {
    if (DynamicBody()) return;
    if (HasAuthority()) return Send({});
    if (!samples.empty()) SceneObject().SetPosition(Replay().position);
}

void PositionSmoother::OnAuthorityGained() {
    // Old samples would otherwise be replayed if authority were lost again.
    samples.clear();
    ++teleports;
    MarkDirty();
}

Ref<Rigidbody> PositionSmoother::DynamicBody() const {
    const Ref<Rigidbody> body = GetComponent<Rigidbody>();
    return body && body->IsEnabled() && body->type == BodyType::Dynamic && !body->lockPosition ? body : nullptr;
}

void PositionSmoother::Send(Vec2 velocity) {
    if (IsServer() && !NetHost::IsListening()) return;
    const Sample now{Time::PreciseNow(), SceneObject().Position(), velocity};
    const bool atRest = lastSent && lastSent->position == now.position && lastSent->velocity == now.velocity;
    // After the first send at a new place come four repeats at the short interval; then
    // sendsAtRest is 4 and the long one applies. MarkDirty empties lastSent, which sends at once
    // and starts the count over.
    const double interval = atRest && sendsAtRest >= kSendsBeforeResting ? kRestingSendInterval : kMinSendInterval;
    if (lastSent && now.time - lastSent->time < interval) return;
    sendsAtRest = atRest ? sendsAtRest + 1 : 0;
    lastSent = now;

    const Bytes motion = Encode(protocol::Motion{NetID(), kOwnConnection, teleports, now.time, now.position, velocity});
    if (IsServer()) {
        NetHost::SendUnreliable(protocol::kMotion, motion, kNoConnection);
    } else {
        NetClient::SendUnreliable(protocol::kMotion, motion);
    }
}

void PositionSmoother::Receive(Run from, const Sample& sample) {
    const double now = Time::PreciseNow();
    if (from == run && now < runIgnoredUntil) return;
    // Inside a run the sample times strictly rise, because late and duplicate ones are dropped
    // below; Replay divides by their differences.
    if (from != run || samples.empty() || Distance(samples.back().position, sample.position) > kJumpDistance) {
        run = from;
        samples.clear();
        playTime = sample.time - delay;
        runStart = sample.position;
        runStartedAt = now;
        runIgnoredUntil = 0;
    } else if (sample.time <= samples.back().time) {
        return;
    } else if (samples.size() > 1 && samples.back().position == samples.end()[-2].position) {
        // An object at rest sends little: it stayed where it was until just now.
        samples.back().time = std::max(samples.back().time, sample.time - Time::kStep);
    }
    if (samples.size() == kMaxSamples) samples.erase(samples.begin());
    samples.push_back(sample);
    newestArrivedAt = now;
}

// Needs at least one sample. Each call moves the clock on by a whole delta, so it may run only
// once per update.
PositionSmoother::Sample PositionSmoother::Replay() {
    const double delta = Time::Delta();
    const double sinceNewest = Time::PreciseNow() - newestArrivedAt;
    playTime += delta;
    const double error = samples.back().time + sinceNewest - delay - playTime;
    // With a delay of 0.08, an error of 0.04 runs the replay 5% faster, and one from 0.08 to 0.3
    // the full 10%. The delay must be above 0, as it divides.
    playTime += std::abs(error) > kMaxClockError ? error : Clamp(error / delay, -1, 1) * delta * kMaxClockSkew;

    while (samples.size() > 2 && samples[1].time <= playTime) samples.erase(samples.begin());
    if (playTime >= samples.back().time) {
        // An object at rest sends only once per resting interval, so just a longer silence counts
        // as a stall and zeroes the velocity.
        const bool stalled = playTime - samples.back().time > kRestingSendInterval;
        return {playTime, samples.back().position, stalled ? Vec2() : samples.back().velocity};
    }
    if (playTime <= samples[0].time) return samples[0];

    // A single sample has returned above, so there are two here, with playTime between them and t
    // between 0 and 1.
    const auto t = static_cast<float>((playTime - samples[0].time) / (samples[1].time - samples[0].time));
    return {playTime, Lerp(samples[0].position, samples[1].position, t),
            Lerp(samples[0].velocity, samples[1].velocity, t)};
}

}  // namespace tarnwick
