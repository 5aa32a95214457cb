#pragma once

namespace tarnwick {

// The numbers are sent to peers and stored in ghosts.

/// The value of the character animator's "State".
enum class AnimState { IDLE, RUN, WALK, SIT, JUMP, LAND, SLIDE, DIE, WIN };
/// The value of its "SecondaryState".
enum class SecondaryAnimState { NONE, LOOKUP, CROUCH, DEADFALL };
enum class AnimParam { STATE, SECONDARYSTATE, FLIP, DEATHTRIGGER, VERTICALDIRFLOAT, DEATHTRIGGERFORCE };

}  // namespace tarnwick
