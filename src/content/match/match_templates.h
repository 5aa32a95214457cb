#pragma once

namespace tarnwick {

class Level;

/// "VersusControl" and "PlayerStatusDisplay".
void RegisterMatchTemplates();

/// Makes a level's scene playable: adds the game camera, and what creates the match when a session enters it.
void AddMatchToScene(Level& level);

}  // namespace tarnwick
