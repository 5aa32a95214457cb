#pragma once

namespace tarnwick {

/// Registers the template "EmoteSystem".
void RegisterEmoteWheel();

}  // namespace tarnwick
