/*
 * Assembles the visible side of characters and spectators from a figure and an animator. A
 * character gets nested objects, so that mirroring, the offset to the floor and squashing do not
 * disturb each other; a spectator needs just the one.
 */
#include "content/animals/animal_look.h"

#include "content/animals/animal_figures.h"
#include "content/animals/animal_rig.h"
#include "content/animals/wardrobe.h"
#include "engine/animation/animator.h"
#include "game/character/animal_figure.h"
#include "game/character/character.h"
#include "game/character/character_falling_sound.h"
#include "game/character/character_opacity_controller.h"

namespace tarnwick {

void AddAnimalLook(Character& character) {
    constexpr float kOriginAboveFloor = 0.44f;
    GameObject& root = character.SceneObject();

    // The character mirrors "Art", and squashes act on "Body", whose origin is on the floor.
    GameObject& art = root.AddChild("Art");
    // The offset is divided by the art's scale because it is given in the art's own units; drawn
    // at that scale, it comes to 0.44 again.
    GameObject& floor = art.AddChild("Floor", {0, -kOriginAboveFloor / kAnimalArtScale});
    character.animator = AddAnimator(art);
    AnimalFigure& figure = AddAnimalFigure(floor.AddChild("Body"));
    character.sprite = figure.body;
    // The returned state is Plummet, so the sound belongs to long falls, not to every short drop.
    AddCharacterStates(*character.animator, figure).OnEnter(CharacterFallingSound{character});

    character.opacityController = root.AddComponent<CharacterOpacityController>();
    character.opacityController->character = character;
    character.allArtmatchers = OutfitDrawers();
}

void AddSpectatorLook(GameObject& image) {
    Animator& animator = AddAnimator(image);
    AddSpectatorStates(animator, AddAnimalFigure(image));
}

}  // namespace tarnwick
