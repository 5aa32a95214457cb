#pragma once

namespace tarnwick {

void RegisterHubScene();

}  // namespace tarnwick
