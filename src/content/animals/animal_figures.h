#pragma once

#include <memory>

#include "content/animals/animal_pose.h"
#include "game/core/animals.h"

namespace tarnwick {

class AnimalFigure;
class AnimationClip;
class Animator;
class CharacterSpriteManager;
class GameObject;

/// The pictures of all twelve animals, made once for the run.
std::shared_ptr<const CharacterSpriteManager> AnimalSprites();

/// Puts a body renderer on `object`, with the feet at its origin. It is drawn for a world scale of kAnimalArtScale.
AnimalFigure& AddAnimalFigure(GameObject& object, Animals animal = Animals::NONE);

/// Adds a clip that loops one move of the figure. With a lone one, an animal dances or idles as scenery.
AnimationClip& AddMoveClip(Animator& animator, const char* name, AnimalFigure& figure, AnimalMove move);

/// Gives `animator` the states of a character, steered by "State", "SecondaryState", "VerticalDirFloat" and the
/// triggers "Flip", "DeathTrigger" and "DeathTriggerForce". Returns the state of a long fall.
AnimationClip& AddCharacterStates(Animator& animator, AnimalFigure& figure);

/// Gives `animator` the states of a spectator, steered by "State".
void AddSpectatorStates(Animator& animator, AnimalFigure& figure);

}  // namespace tarnwick
