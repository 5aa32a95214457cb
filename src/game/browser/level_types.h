#pragma once

namespace tarnwick {

/// What a shared level is made for.
enum class LevelTypes { Versus, Challenge, Any };

}  // namespace tarnwick
