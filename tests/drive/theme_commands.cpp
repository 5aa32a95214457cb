#include "drive/drive.h"
#include "engine/render/scene_light.h"
#include "game/core/enum_names.h"
#include "game/hub/party_mode_toggle.h"

namespace tarnwick::drive {
namespace {

Ref<PartyModeToggle> Toggle() {
    const auto toggle = GameObject::FindFirstOfType<PartyModeToggle>();
    if (!toggle) throw std::runtime_error("no tree house");
    return toggle;
}

/// `hub-mode MODE` asks the host for a mode, as the tablet's mode dialog does.
const Command mode("hub-mode", [](Arguments& args, Json&) {
    const auto wanted = EnumFromName<GameMode>(args.Word());
    if (!wanted) throw std::runtime_error("no such mode");
    Toggle()->SwitchTo(*wanted);
});

/// `hub-theme` answers the tree house's colours and lights as they are shown: `colours` (by group, with `members`, the
/// pictures that each colours) and `lights` (`colour`, `intensity`, `size`, and the light's own `shown`).
const Command theme("hub-theme", [](Arguments&, Json& answer) {
    const auto toggle = Toggle();
    answer["colours"] = Json::array();
    for (const auto& group : toggle->cs) {
        answer["colours"].push_back({{"colour", group.currentColor.ToHex()},
                                     {"members", group.sprites.size() + group.shapes.size() + group.tinted.size()}});
    }
    answer["lights"] = Json::array();
    for (const auto& light : toggle->ls) {
        Json shown = nullptr;
        if (light.light) {
            shown = {{"colour", light.light->color.ToHex()},
                     {"intensity", light.light->intensity},
                     {"size", light.light->cookieSize}};
        }
        answer["lights"].push_back({{"colour", light.currentLightColor.ToHex()},
                                    {"intensity", light.currentLightIntensity},
                                    {"size", light.currentLightCookieSize},
                                    {"shown", shown}});
    }
});

}  // namespace
}  // namespace tarnwick::drive
