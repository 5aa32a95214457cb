/*
 * Builds three sizes of bomb and a spray can from one recipe. AddBomb makes the piece, its blast
 * area and its body, and AddFuse then adds the spark and the animator that runs from placing to
 * bursting. The order matters, because AddFuse looks up the child called "Body" that AddBomb made.
 * The clip's events call back into the Bomb, so the moment of the blast is set by the animation.
 */
#include "content/items/bombs.h"

#include "content/items/piece_builder.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "game/blocks/bomb_killzone.h"
#include "game/blocks/spraypaint.h"
#include "game/character/collision_tag.h"
#include "game/core/layers.h"

namespace tarnwick {
namespace {

// Shared by the can's own colour, the tint of its killzone and the band on its art, so that what
// it sprays matches what it shows.
constexpr Color kPaint = Color::Hex(0x3fb8a0);

// What differs from one bomb to the next. The blast is a square of blastCells a side around a
// one-cell piece, so an odd number reaches evenly: 5 covers two cells beyond the bomb on each
// side.
struct BombLook {
    const char* name;
    const char* art;
    int blastCells;
    float fuseSeconds;
    const char* explodeSound;
};

// T is Bomb or a type derived from it, since the fuse, the sounds and the killzone set here are a
// Bomb's fields. The caller can overwrite them afterwards, as the spray can does.
template <class T>
T& AddBomb(GameObject& root, const BombLook& look) {
    const Cells cells(1, 1);
    T& bomb = AddPiece<T>(root, look.name, cells);
    bomb.category = PieceCategory::BOMB;
    bomb.placeableTag = PieceTag::Bomb;
    bomb.sfxEventName = "Metal";
    bomb.fuseSoundString = "SFX_Pieces_Bomb_Fuse";
    bomb.explodeSoundString = look.explodeSound;
    bomb.challenge = 0;
    bomb.orientationAlt = bomb.orientation = OrientMode::NONE;
    AddFootprint(bomb, cells.boxes, Surface::Bare);

    // The area lies among the pieces' footprints, and is nothing that a footprint or a probe looks for.
    const float side = static_cast<float>(look.blastCells);
    GameObject& area = root.AddChild("Blast Area");
    area.SetLayer(layers::kPlacement);
    SetCollisionTag(area, Tag::PlacementIndicator);
    // The trigger falls 0.05 short of the guide on each side: 2.9 for a blast of 3 cells. A
    // neighbour that only shares an edge with the area therefore does not overlap it.
    AddBoxTrigger(area, Vec2(side - 0.1f));
    bomb.killzone = area.AddComponent<BombKillzone>();
    SpriteRenderer& guide = AddGuide(bomb, "items/hazards#blast_area");
    guide.drawMode = SpriteRenderer::DrawMode::Sliced;
    guide.size = Vec2(side);

    GameObject& body = root.AddChild("Body");
    bomb.bombSprite = AddArt(bomb, look.art, {}, body);
    return bomb;
}

/// The fuse burns, the bomb swells and bursts, and then it is done.
void AddFuse(Bomb& bomb, float fuse, const char* sparkArt) {
    GameObject& body = *bomb.SceneObject().FindChild("Body");
    GameObject& spark = AddSprite(body, sparkArt, {0.42f, 0.5f}, sorting::kEffects).SceneObject();
    // Hidden until the Fuse clip switches it on.
    spark.SetActive(false);
    // Keys are fractions of the fuse, so a fuse of 1.2 flickers at 0.3, 0.6 and 0.9. Losing
    // "Placed" during the fuse leads back to Idle, but Explode has no such way out. FinishExplode
    // comes 0.25 into Explode, 1.45 seconds after the fuse was lit in this example.
    bomb.bombAnimator =
        AddAnimator(bomb.SceneObject())
            .Clip("Idle")
            .To("Fuse", {when::On("Placed")})
            .Clip("Fuse", fuse)
            .On(spark)
            .Active({{0, true}})
            .Scale({{0, 0.6f}, {fuse * 0.25f, 1.2f}, {fuse * 0.5f, 0.7f}, {fuse * 0.75f, 1.3f}, {fuse, 0.8f}})
            .On(body)
            .Squash({{0, 1}, {fuse * 0.5f, 0.94f}, {fuse * 0.8f, 1.04f}, {fuse, 0.9f}}, Ease::InOut)
            .Then("Explode")
            .To("Idle", {when::Off("Placed")})
            .Clip("Explode", 0.3f)
            .On(body)
            .Scale({{0, 1}, {0.2f, 1.6f}}, Ease::Out)
            .Event(0, bomb, &Bomb::ExplodeSound)
            .Event(0.25f, bomb, &Bomb::FinishExplode)
            .Then("Done")
            .Clip("Done")
            .KeepPose();
}

Bomb& BuildAnyBomb(GameObject& root, const BombLook& look) {
    Bomb& bomb = AddBomb<Bomb>(root, look);
    AddFuse(bomb, look.fuseSeconds, "items/hazards#spark");
    return bomb;
}

}  // namespace

void BuildSmallBomb(GameObject& root) {
    BuildAnyBomb(root, {"SmallBomb", "items/hazards#bomb_small", 3, 1.2f, "SFX_Pieces_Bomb_Explode_Small"});
}

void BuildBomb(GameObject& root) {
    BuildAnyBomb(root, {"Bomb", "items/hazards#bomb", 5, 1.5f, "SFX_Pieces_Bomb_Explode"}).baseRarity = Rarity::Common;
}

void BuildBigBomb(GameObject& root) {
    BuildAnyBomb(root, {"BigBomb", "items/hazards#bomb_big", 7, 1.8f, "SFX_Pieces_Bomb_Explode_Big"}).baseRarity =
        Rarity::Rare;
}

void BuildSpraypaint(GameObject& root) {
    Spraypaint& can = AddBomb<Spraypaint>(root, {"Spraypaint", "items/hazards#spray_can", 5, 1, ""});
    // From here on, values that AddBomb gave as a bomb's are replaced with the can's own, so these
    // lines must follow that call.
    can.category = PieceCategory::SPECIAL;
    can.placeableTag = PieceTag::None;
    can.sfxEventName = "Metal";
    can.explodeSoundString = "SFX_Pieces_Spraypaint_Spray";
    can.fuseSoundString = "SFX_Pieces_Spraypaint_Shake";
    can.canSetCustomColor = true;
    can.customColor = kPaint;
    can.killzone->useCustomTint = true;
    can.killzone->paints = true;
    can.killzone->tintColor = kPaint;
    GameObject& body = *root.FindChild("Body");
    AddSprite(body, "items/hazards#spray_band", {0, -0.04f}, sorting::kDefault, 50).color = kPaint;
    AddFuse(can, 0.8f, "items/hazards#spark");
}

}  // namespace tarnwick
