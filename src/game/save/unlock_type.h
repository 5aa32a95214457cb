/*
 * Names the kinds of unlock that UnLockInfo's texts and analytics branch on.
 */
#pragma once

namespace tarnwick {

enum class UnlockType { Character, Outfit, Level };

}  // namespace tarnwick
