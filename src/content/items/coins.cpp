/*
 * Builds the coin piece and the burst of glints that goes with it. BuildCoin makes a bare one-cell
 * piece and hands it to SetUpCoin, which does the rest, so a Coin made elsewhere can get the same
 * setup. Two triggers on different layers both point back to the one coin, and the art hangs below
 * a holder that the coin knows.
 */
#include "content/items/coins.h"

#include "content/items/piece_builder.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/blocks/coin.h"
#include "game/blocks/coin_grab_zone.h"
#include "game/character/collision_tag.h"
#include "game/core/layers.h"

namespace tarnwick {
namespace {

void BuildCoinSparkle(GameObject& root) {
    root.SetLayer(layers::kParticles);
    auto& sparkle = root.AddComponent<ParticleSystem>();
    sparkle.sortingLayer = sorting::kEffects;
    sparkle.sprite = "items/hazards#coin_glint";
    // One burst of 14 glints and no steady flow. The longest of them lives 0.7 seconds, so the
    // object can be destroyed after 1 second without cutting any short.
    sparkle.looping = false;
    sparkle.emissionRate = 0;
    sparkle.burst = 14;
    sparkle.area = {0.4f, 0.4f};
    sparkle.spread = 180;
    sparkle.startSpeed = {1.5f, 4};
    sparkle.startSize = {0.25f, 0.5f};
    sparkle.startLifetime = {0.3f, 0.7f};
    sparkle.startRotation = {0, 360};
    sparkle.drag = 3;
    sparkle.sizeOverLifetime = {{0, 1}, {1, 0}};
    Destroy(root, 1);
}

/// A trigger that the coin hears. The grabber of a character is on its own layer; its body is on the others'.
void AddGrabZone(Coin& coin, const char* name, int layer) {
    GameObject& zone = AddRunObject(coin, name, Tag::NoPlace | Tag::NoAttach);
    zone.SetLayer(layer);
    AddCircleTrigger(zone, 0.42f);
    zone.AddComponent<CoinGrabZone>().coin = coin;
}

}  // namespace

void BuildCoin(GameObject& root) { SetUpCoin(AddPiece<Coin>(root, "Coin", Cells(1, 1))); }

void SetUpCoin(Coin& coin) {
    // Made once, on the first call, and shared by the coins built after it.
    static const Template sparkle("Coin Sparkle", BuildCoinSparkle);
    const Cells cells(1, 1);
    GameObject& root = coin.SceneObject();
    coin.category = PieceCategory::ITEM;
    coin.placeableTag = PieceTag::Coin;
    coin.sfxEventName = "Coin";
    coin.isNetworked = true;
    coin.actUpdateMode = ActiveBlock::ActMode::NEVER;
    coin.coinPickUpSfx = "SFX_Pieces_Coin_Pickup";
    coin.coinEffect = sparkle;
    // Slow when close, so that it trails its carrier without jitter; quick to catch up.
    coin.coinFollowSpeed = {{0, 1}, {1, 5}, {9, 14}, {64, 40}};
    AddFootprint(coin, cells.boxes, Surface::Bare);
    AddGrabZone(coin, "Grab", layers::kItemTrigger);
    AddGrabZone(coin, "Touch", layers::kDefault);

    GameObject& holder = root.AddChild("Holder");
    coin.coinHolder = holder;
    GameObject& face = AddArt(coin, "items/hazards#coin", {}, holder).SceneObject();
    // The holder bobs while the face below it flips, so the two movements do not disturb each
    // other. The flip is a scale from 1 to -1 and back between 1.6 and 2.0 seconds; both tracks
    // end as they began, so the loop shows no jump.
    AddAnimator(holder)
        .Clip("Spin", 2.4f)
        .Loop()
        .Y({{0, 0}, {1.2f, 0.08f}, {2.4f, 0}}, Ease::InOut)
        .On(face)
        .ScaleX({{0, 1}, {1.6f, 1}, {1.8f, -1}, {2.0f, 1}}, Ease::InOut);
}

}  // namespace tarnwick
