#include "drive/drive.h"
#include "engine/input/touch_control.h"
#include "game/input/touch_panel.h"
#include "game/rules/room_rules.h"

namespace tarnwick::drive {
namespace {

/// `panel play|place|hold|lobby|menu [MODE]` puts the touch panel into a situation, to look at it.
const Command panel("panel", [](Arguments& args, Json&) {
    TouchPanel& panel = *TouchPanel::Instance();
    const std::string situation = args.Word();
    if (!args.Empty()) RoomRules::Instance().gameMode = EnumFromName<GameMode>(args.Word()).value();

    panel.ClickToBackImageShow(false);
    panel.InLobby();
    if (situation == "play") panel.InPLAY();
    if (situation == "place" || situation == "hold") panel.InPLACE();
    if (situation == "menu") panel.ClickToBackImageShow(true);
    if (situation == "hold") {
        panel.SetAccept(true);
        panel.SetButtonVisible(true, {"Rotate", "RotateAlt"});
    }
});

/// `touch-controls`: each of the panel's controls by name, with whether its role shows it (`role`) and whether it is
/// drawn now (`drawn`), which keys in use put away.
const Command controls("touch-controls", [](Arguments&, Json& answer) {
    for (const Ref<TouchControl>& control : TouchPanel::Instance()->controls) {
        answer["controls"][control->SceneObject().Name()] = {{"role", control->IsVisible()},
                                                             {"drawn", control->IsDrawn()}};
    }
});

}  // namespace
}  // namespace tarnwick::drive
