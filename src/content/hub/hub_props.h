#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "game/core/level_name.h"
#include "game/core/portal_id.h"

namespace tarnwick {

class Animator;
class ButtonSlide;
class LevelSelectController;
class CustomLevelPortal;
class GameObject;
class LevelPortal;
class LevelUnlockCounter;
class PartyModeToggle;
class TreehouseGrow;
class HandicapBoard;

/// A door to a level with its vote button, standing on the floor at `position`.
LevelPortal& AddLevelPortal(GameObject& parent, const char* name, LevelName level, Vec2 position);
/// A slot for a level that players made.
CustomLevelPortal& AddCustomPortal(GameObject& parent, int slot, Vec2 position);
/// The mode button with its sign and lamps.
PartyModeToggle& AddModeSwitch(GameObject& parent, Vec2 position);
/// Three pads and the board above them.
HandicapBoard& AddHandicapPads(GameObject& parent, Vec2 position);
/// The tree, whose crown fills in stage by stage.
TreehouseGrow& AddTree(GameObject& parent, Vec2 position, int stages);
LevelUnlockCounter& AddLevelCounter(GameObject& parent, Vec2 position);
/// A sign on a post, with a term on its board; with an `onlineTerm`, that one in an online room. It stands while the
/// tree house has too few players for a match.
void AddSign(GameObject& parent, const char* term, Vec2 position, Vec2 size, const char* onlineTerm = nullptr);
/// The rule book's lectern.
void AddRuleLectern(GameObject& parent, Vec2 position);

/// The disco ball that drops from the crown in party mode (bool "Deploy"), and its light on the deck at height `deck`.
Animator& AddDiscoBall(GameObject& parent, Vec2 position, float deck);
/// An arrow that flashes in party mode, running `offset` of a flash late.
void AddFlashArrow(GameObject& parent, Vec2 position, float offset, Color tint);
/// The floor button that starts the credits, and the credits, which rise through the hub at `rollX`.
void AddCredits(GameObject& parent, Vec2 position, float rollX, LevelSelectController& hub);

/// Registers the unlock box.
void RegisterUnlockBox();

}  // namespace tarnwick
