#pragma once

namespace tarnwick {

void RegisterMainMenuScene();

}  // namespace tarnwick
