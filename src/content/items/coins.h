#pragma once

namespace tarnwick {

class Coin;
class GameObject;

void BuildCoin(GameObject& root);
/// Makes a coin of a piece with one cell: its grab zones, its art and its flight.
void SetUpCoin(Coin& coin);

}  // namespace tarnwick
