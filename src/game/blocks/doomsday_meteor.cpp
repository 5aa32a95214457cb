/*
 * Moves a meteor one step at a time until it is low enough to be destroyed, and posts sounds named
 * after its size. The maker sets speed, size and yMin first, then calls StartMeteorSound, which
 * needs the size.
 */
#include "game/blocks/doomsday_meteor.h"

#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "game/core/events/menu_events.h"

namespace tarnwick {

std::string DoomsdayMeteor::GetMeteorSizeString() const {
    switch (size) {
        case MeteorSizes::ExtraSmall: return "ExtraSmall";
        case MeteorSizes::Small: return "Small";
        case MeteorSizes::Medium: return "Medium";
        case MeteorSizes::Large: return "Large";
        case MeteorSizes::ExtraLarge: return "ExtraLarge";
    }
    // Reached by a number outside the enum, which a cast can produce.
    return "Medium";
}

void DoomsdayMeteor::StartMeteorSound() {
    Audio::PostEvent("ENV_DoomsdayMeteor_In_" + GetMeteorSizeString(), SceneObject());
}

void DoomsdayMeteor::Start() { GameEventManager::ChangeListener<PauseEvent>(*this, true); }

void DoomsdayMeteor::HandleEvent(GameEvent& e) {
    if (const auto* pause = e.As<PauseEvent>()) paused = pause->paused;
}

void DoomsdayMeteor::FixedUpdate() {
    if (paused) return;
    GameObject& object = SceneObject();
    object.Translate(object.Up() * speed * Time::kStep);
    if (object.Position().y < yMin) Destroy(object);
}

// Posted however the meteor goes, whether it fell below yMin or the controller cleared it away.
void DoomsdayMeteor::OnDestroy() { Audio::PostEvent("ENV_DoomsdayMeteor_Out_" + GetMeteorSizeString(), SceneObject()); }

}  // namespace tarnwick
