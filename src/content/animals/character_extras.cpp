#include "content/animals/character_extras.h"

#include "content/animals/animal_look.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/character/character.h"
#include "game/character/hold_b_to_give_up.h"
#include "game/character/name_tag.h"
#include "game/character/spectator.h"

namespace tarnwick {

// TODO(character): the pictures of the name tag, give-up indicator and jetpack; the bubble, ice streaks, coin counter,
// slowed icon, guide tag, idle warning and flies.
void AddCharacterExtras(Character& character) {
    GameObject& root = character.SceneObject();
    character.nameTag = root.AddChild("Name Tag").AddComponent<NameTag>();
    character.holdBEToGiveUpPrefab = Template("Give Up Indicator", [](GameObject& indicator) { indicator.AddComponent<HoldBToGiveUp>(); });

    character.JetPackSR = root.AddChild("Jetpack").AddComponent<SpriteRenderer>();
    character.JetpackParticles = root.AddChild("Jetpack Flame").AddComponent<ParticleSystem>();
    character.JetpackParticles->playOnAwake = false;

    GameObject& image = root.AddChild("Spectator");
    AddSpectatorLook(image);
    character.SpectatorImage = image.AddComponent<Spectator>();
    image.SetActive(false);
}

}  // namespace tarnwick
