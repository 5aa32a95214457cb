/*
 * Declares the builders of the jetpack, its dispenser and the stopwatch.
 */
#pragma once

namespace tarnwick {

class GameObject;

void BuildJetpack(GameObject& root);
void BuildJetpackDispenser(GameObject& root);
void BuildStopwatch(GameObject& root);

}  // namespace tarnwick
