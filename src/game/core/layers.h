#pragma once

#include <string_view>

#include "engine/physics/layer_mask.h"

namespace tarnwick {

/// Object layers: they decide what touches what (the table in layers.cpp), and what a camera draws.
namespace layers {

/// What acts during play: solids, hazards, plates and zones, of pieces and of levels.
inline constexpr int kDefault = 0;
/// The book, the party box and their cursors. They touch nothing of the world.
inline constexpr int kUI = 5;
/// Shuts a teleporter that it covers, whatever its tags.
inline constexpr int kTeleporterBlocker = 8;
/// The roots of placed pieces, and their check colliders once placed.
inline constexpr int kPlaced = 9;
/// A level's own ground: solid in play, and what pieces attach to.
inline constexpr int kFixed = 10;
/// The check colliders of a held piece.
inline constexpr int kPlacement = 11;
/// Characters played on this machine.
inline constexpr int kPlayer = 12;
/// Their head sensors.
inline constexpr int kPlayerNoTrigger = 13;
/// Characters played elsewhere, by nobody, or seated.
inline constexpr int kNonLocalPlayer = 14;
/// Pickups, and the collider with which a local character grabs them.
inline constexpr int kItemTrigger = 15;
inline constexpr int kProjectile = 16;
/// Cursors in the world, and what only they press.
inline constexpr int kCursor = 17;
/// The area in which pieces may be placed.
inline constexpr int kPlacementBounds = 18;
/// The reach of blowers and black holes.
inline constexpr int kAirField = 19;
/// Touches nothing.
inline constexpr int kIntangible = 20;
inline constexpr int kParticles = 21;
/// As kDefault, but never shuts a teleporter.
inline constexpr int kTeleporterPassable = 22;
inline constexpr int kSplashScreens = 23;
/// The colliders with which characters stand on each other.
inline constexpr int kPlayerOnlyPhysics = 26;

/// Everything that may be solid ground.
inline constexpr LayerMask kTerrain = MaskOf(kDefault, kPlaced, kFixed, kTeleporterBlocker, kTeleporterPassable);

/// The layer that goes by a name, such as "UI"; -1 when none does.
int Named(std::string_view name);

/// Tells the physics which layers touch. Once, at start-up.
void ApplyContactMatrix();

}  // namespace layers

/// The drawing order, from back to front.
namespace sorting {

inline constexpr const char* kSky = "Sky";
inline constexpr const char* kBackground4 = "Background 4";
inline constexpr const char* kBackground3 = "Background 3";
inline constexpr const char* kMainBackground = "Main Background";
inline constexpr const char* kGraphPaper = "GraphPaper";
inline constexpr const char* kBackground2 = "Background 2";
inline constexpr const char* kBackground1 = "Background 1";
inline constexpr const char* kDefault = "Default";
inline constexpr const char* kMovingBlocks = "MovingBlocks";
inline constexpr const char* kDefault2 = "Default2";
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kEffects = "Effects";
inline constexpr const char* kForegroundBackground = "Foreground Background";
inline constexpr const char* kHaze = "Haze";
inline constexpr const char* kUI1 = "UI 1";
inline constexpr const char* kUI2 = "UI 2";
inline constexpr const char* kUI3 = "UI 3";

}  // namespace sorting

}  // namespace tarnwick
