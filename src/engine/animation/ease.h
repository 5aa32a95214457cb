#pragma once

namespace tarnwick {

/// How a value travels from one key to the next.
enum class Ease {
    Linear,
    In,
    Out,
    /// Half a cosine wave, so a there-and-back swings like a pendulum.
    InOut,
    /// Overshoots a little and comes back.
    Back,
    /// Arrives early and wobbles.
    Elastic,
    /// Arrives as a dropped ball does.
    Bounce,
    /// Stays, then jumps.
    Hold,
};

/// The share of the way covered at `t`, from 0 at 0 to 1 at 1.
float Eased(Ease ease, float t);

}  // namespace tarnwick
