/*
 * Debris that wakes while shots explode switches on the blast it carries, cuts it loose, sizes it
 * by the rules and plays the sound for the explosion mode.
 */
#include "game/blocks/projectile_debris.h"

#include "engine/audio/audio.h"
#include "game/frame/modifiers.h"

namespace tarnwick {

void ProjectileDebris::Awake() {
    const Modifiers& rules = Modifiers::Instance();
    if (!rules.ProjectilesExplode() || !explosionParticle) return;
    GameObject& blast = *explosionParticle;
    blast.SetActive(true);
    // Without a parent, the scale set next is the blast's size in the world.
    blast.SetParent(nullptr);
    blast.SetLocalScale(rules.ProjectileExplosionScale() * particleScaleFactor);
    const char* size = "Small";
    switch (rules.projectileExplosionMode) {
        case 2: size = "Medium"; break;
        case 3: size = "Big"; break;
        case 4: size = "Huge"; break;
        default: break;
    }
    Audio::PostEvent(std::string("SFX_Projectile_Explode_") + size, SceneObject());
}

}  // namespace tarnwick
