#pragma once

namespace tarnwick {

class Controller;
class GameState;
class Pad;

/// The game state's controllers for pads, one for each pad that was ever plugged in, kept below its object.
namespace PadControllers {

/// Lets the cheats hear the controller's keys, where the game has a cheater.
void ListenForCheats(Controller& controller);
/// Seats the pads that are plugged in already, and follows those that come and go.
void Watch(GameState& state);
/// A pad that comes back takes the controller that lost it, and with it that controller's players.
void Attach(GameState& state, Pad& device);

}  // namespace PadControllers
}  // namespace tarnwick
