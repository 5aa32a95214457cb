#pragma once

#include <array>

#include "game/core/enum_names.h"

namespace tarnwick {

/// The actions through which every device reaches the game. Saves store the numbers.
/// The Ortho ones are clear directions for menus; those ending in 2 belong to the second stick.
enum class InputKey : int {
    Up,
    Down,
    Left,
    Right,
    OrthoUp,
    OrthoDown,
    OrthoLeft,
    OrthoRight,
    Jump,
    Suicide,
    ChangeMode,
    Sprint,
    Inventory,
    Zoom,
    LeftTrigger,
    RightTrigger,
    RotateLeft,
    RotateRight,
    Start,
    Pause,
    Scoreboard,
    Accept,
    Back,
    NoKey,
    Up2,
    Down2,
    Left2,
    Right2,
    OrthoUp2,
    OrthoDown2,
    OrthoLeft2,
    OrthoRight2,
    VectorChanged,
    Chat,
    Esc,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
};

constexpr auto EnumMembers(InputKey) {
    using enum InputKey;
    return std::to_array<EnumMember<InputKey>>({
        {Up, "Up"},
        {Down, "Down"},
        {Left, "Left"},
        {Right, "Right"},
        {OrthoUp, "OrthoUp"},
        {OrthoDown, "OrthoDown"},
        {OrthoLeft, "OrthoLeft"},
        {OrthoRight, "OrthoRight"},
        {Jump, "Jump"},
        {Suicide, "Suicide"},
        {ChangeMode, "ChangeMode"},
        {Sprint, "Sprint"},
        {Inventory, "Inventory"},
        {Zoom, "Zoom"},
        {LeftTrigger, "LeftTrigger"},
        {RightTrigger, "RightTrigger"},
        {RotateLeft, "RotateLeft"},
        {RotateRight, "RotateRight"},
        {Start, "Start"},
        {Pause, "Pause"},
        {Scoreboard, "Scoreboard"},
        {Accept, "Accept"},
        {Back, "Back"},
        {NoKey, "NoKey"},
        {Up2, "Up2"},
        {Down2, "Down2"},
        {Left2, "Left2"},
        {Right2, "Right2"},
        {OrthoUp2, "OrthoUp2"},
        {OrthoDown2, "OrthoDown2"},
        {OrthoLeft2, "OrthoLeft2"},
        {OrthoRight2, "OrthoRight2"},
        {VectorChanged, "VectorChanged"},
        {Chat, "Chat"},
        {Esc, "Esc"},
        {DpadUp, "DpadUp"},
        {DpadDown, "DpadDown"},
        {DpadLeft, "DpadLeft"},
        {DpadRight, "DpadRight"},
    });
}

inline constexpr int kInputKeyCount = static_cast<int>(InputKey::DpadRight) + 1;

/// An action that a player binds to a key, and the term of its name.
struct BindableKey {
    InputKey action;
    const char* term;
};

/// The actions that a player steers with, in the order that every sheet of keys lists them.
inline constexpr BindableKey kBindableKeys[] = {
    {InputKey::Up, "Tablet/Key/Up"},
    {InputKey::Down, "Tablet/Key/Down"},
    {InputKey::Left, "Tablet/Key/Left"},
    {InputKey::Right, "Tablet/Key/Right"},
    {InputKey::Jump, "Tablet/Key/Jump"},
    {InputKey::Sprint, "Tablet/Key/Sprint"},
    {InputKey::Suicide, "Tablet/Key/GiveUp"},
    {InputKey::Inventory, "Tablet/Key/Book"},
    {InputKey::RotateLeft, "Tablet/Key/TurnLeft"},
    {InputKey::RotateRight, "Tablet/Key/TurnRight"},
    {InputKey::Start, "Tablet/Key/Start"},
    {InputKey::Scoreboard, "Tablet/Key/Scores"},
    {InputKey::Chat, "Tablet/Key/Chat"},
};

}  // namespace tarnwick
