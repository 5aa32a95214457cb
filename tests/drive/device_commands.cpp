#include "drive/drive.h"
#include "engine/engine.h"
#include "sdk/launch.h"
#include "support/engine_sdl_events.h"

namespace tarnwick::drive {
namespace {

bool IsDown(const std::string& word) {
    if (word != "down" && word != "up") throw std::invalid_argument("neither down nor up: " + word);
    return word == "down";
}

Vec2 ReadPoint(Arguments& args) { return {args.Float(), args.Float()}; }

const Command key("key", [](Arguments& args, Json&) {
    // A key's name may hold blanks.
    std::string name = args.Word();
    std::string last = args.Word();
    while (!args.Empty()) name += " " + std::exchange(last, args.Word());
    sdl_events::Key(name, IsDown(last));
});

const Command text("text", [](Arguments& args, Json&) { sdl_events::Type(args.Rest()); });

const Command mouse("mouse", [](Arguments& args, Json&) {
    const Vec2 position = ReadPoint(args);
    const std::optional<bool> down = args.Empty() ? std::nullopt : std::optional(IsDown(args.Word()));
    sdl_events::MoveMouse(position);
    if (down) sdl_events::MouseButton(*down);
});

const Command wheel("wheel", [](Arguments& args, Json&) { sdl_events::Wheel(args.Int()); });

const Command finger("finger", [](Arguments& args, Json&) {
    using enum sdl_events::FingerAction;
    const int id = args.Int();
    const Vec2 position = ReadPoint(args);
    const std::string action = args.Word();
    sdl_events::Finger(id, position, action == "move" ? Move : IsDown(action) ? Down : Up);
});

const Command pad("pad", [](Arguments& args, Json&) {
    const int number = args.Int();
    const std::string control = args.Word();
    if (control == "attach") {
        sdl_events::AttachPad(number);
        return;
    }
    if (control == "detach") {
        sdl_events::DetachPad(number);
        return;
    }
    const std::string value = args.Word();
    if (value == "down" || value == "up") {
        sdl_events::PressPad(number, control, IsDown(value));
    } else {
        sdl_events::TiltPad(number, control, Arguments(value).Float());
    }
});

const Command focus("focus", [](Arguments& args, Json&) { sdl_events::Focus(args.Word() == "on"); });

const Command quit("quit", [](Arguments&, Json&) {
    // A dedicated host has no window to close, and hears no SDL: it is asked as a termination signal asks it.
    if (LaunchOptions::Get().host) {
        Engine::RequestQuit();
    } else {
        sdl_events::CloseWindow();
    }
    RunFrames(1);
});

}  // namespace
}  // namespace tarnwick::drive
