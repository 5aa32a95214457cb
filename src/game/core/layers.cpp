/*
 * Turns a table of layer groups into the contact matrix of the physics, and looks up layer numbers
 * by name. ApplyContactMatrix visits each unordered pair once and asks Meet in both orders, so a
 * row needs to be written in one direction only.
 */
#include "game/core/layers.h"

#include "engine/physics/physics.h"

namespace tarnwick::layers {
namespace {

constexpr LayerMask kCharacters = MaskOf(kPlayer, kNonLocalPlayer);

struct Contacts {
    LayerMask these;
    LayerMask those;
};

/// Each row holds both ways. Layers that share no row pass through each other unnoticed.
constexpr Contacts kContacts[] = {
    {kTerrain, kTerrain | kCharacters | MaskOf(kPlayerNoTrigger, kProjectile, kPlacement)},
    {MaskOf(kPlacement), MaskOf(kPlacement)},
    {MaskOf(kPlacementBounds), MaskOf(kPlacement, kPlaced)},
    {MaskOf(kProjectile), kCharacters | MaskOf(kProjectile)},
    {MaskOf(kAirField), kCharacters | MaskOf(kProjectile)},
    {MaskOf(kCursor), kTerrain | kCharacters | MaskOf(kCursor)},
    {MaskOf(kItemTrigger), MaskOf(kItemTrigger)},
    {MaskOf(kPlayerOnlyPhysics), MaskOf(kPlayerOnlyPhysics)},
    {MaskOf(kUI), MaskOf(kUI)},
};

bool Meet(int first, int second) {
    for (const auto& [these, those] : kContacts) {
        // A row is read from left to right only: for kPlayer (12) and kProjectile (16), Meet(12,
        // 16) finds no row, while Meet(16, 12) finds the projectile one.
        if ((these & MaskOf(first)) && (those & MaskOf(second))) return true;
    }
    return false;
}

}  // namespace

int Named(std::string_view name) {
    constexpr std::pair<std::string_view, int> kNames[] = {
        {"Default", kDefault},
        {"UI", kUI},
        {"Player", kPlayer},
        {"Particles", kParticles},
        {"Splash Screens", kSplashScreens},
        {"PlayerOnlyPhysics", kPlayerOnlyPhysics},
    };
    // Names must match exactly, case included.
    for (const auto& [known, layer] : kNames) {
        if (known == name) return layer;
    }
    return -1;
}

void ApplyContactMatrix() {
    for (int first = 0; first < kLayerCount; ++first) {
        // Starting at `first` includes a layer's contact with itself, such as kUI with kUI.
        for (int second = first; second < kLayerCount; ++second) {
            Physics::SetLayersMeet(first, second, Meet(first, second) || Meet(second, first));
        }
    }
}

}  // namespace tarnwick::layers
