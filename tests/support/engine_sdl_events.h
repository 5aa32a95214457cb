#pragma once

#include <string_view>

#include "engine/core/math.h"

/// Input as a player's devices would send it: SDL events, which the next `EventPump::Pump` reads. Positions are pixels
/// from the top left, and names are SDL's ("Left Shift", "dpup", "leftx"). An unknown name or pad throws.
namespace tarnwick::sdl_events {

enum class FingerAction { Down, Move, Up };

void Key(std::string_view name, bool down);
void Type(std::string_view text);
/// The unfinished text of an input method.
void Compose(std::string_view text);

void MoveMouse(Vec2 position);
/// Where the mouse is. 0 is the left button, 1 the right.
void MouseButton(bool down, int button = 0);
void Wheel(int notches);
void Finger(int id, Vec2 position, FingerAction action);

void AttachPad(int number);
void DetachPad(int number);
void PressPad(int number, std::string_view name, bool down);
/// Sticks run from -1 to 1 with y down, triggers from 0 to 1.
void TiltPad(int number, std::string_view name, float value);

void Focus(bool focused);
void CloseWindow();

/// Detaches every pad and lets go of the mouse and the modifier keys, so that the next test starts with none.
void ForgetDevices();

}  // namespace tarnwick::sdl_events
