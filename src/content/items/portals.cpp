#include "content/items/portals.h"

#include "content/items/piece_builder.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/blocks/check_colliding.h"
#include "game/blocks/teleporter.h"
#include "game/character/collision_tag.h"
#include "game/frame/layers.h"

namespace tarnwick {
namespace {

// The ring's opening, from the piece's origin: the plinth fills the bottom half of the lower row.
const Vec2 kOpeningCentre{0, 0.125f};
const Vec2 kOpeningSize{1.1f, 1.4f};

void BuildTeleporterSend(GameObject& root) {
    auto& send = root.AddComponent<TeleporterProjectileSend>();
    send.spriteRenderer = AddSprite(root, "items/portals#teleporter_spark", {}, sorting::kEffects, 10);
    AddAnimator(root)
        .Clip("Flash", 0.35f)
        .Scale({{0, 0.3f}, {0.1f, 1.3f}, {0.35f, 0.2f}}, Ease::Out)
        .Rotation({{0, 0}, {0.35f, 90}})
        .Alpha(*send.spriteRenderer, {{0, 1}, {0.2f, 1}, {0.35f, 0}})
        .Event(0.35f, send, &TeleporterProjectileSend::Die);
}

}  // namespace

void BuildTeleporter(GameObject& root) {
    static const Template send("Teleporter Send", BuildTeleporterSend);
    auto& teleporter = AddPiece<Teleporter>(root, "Teleporter", Cells(2, 2));
    teleporter.Category = PieceCategory::MOVINGPLATFORM;
    teleporter.placeableTag = PieceTag::DynamicBlock;
    teleporter.SFXEventName = "Metal";
    teleporter.IsNetworked = true;
    teleporter.Orientation = OrientMode::ROTATE;
    teleporter.OrientationAlt = OrientMode::FLIPX;
    teleporter.noneDefaultColors = true;
    teleporter.CoolDownTime = 0.6f;
    teleporter.TeleportTargetRange = 0.3f;
    teleporter.sendParticlePrefab = send;
    // Lilac, amber, mint, sky and rose pair up; the last, a dull grey, is the ring of one without a twin.
    teleporter.colorOptions = {Color::Hex(0xb98cf0), Color::Hex(0xffc14d), Color::Hex(0x6fe0b0),
                               Color::Hex(0x74c3ff), Color::Hex(0xff9ad5), Color::Hex(0x9d98ad)};
    // Only the plinth takes room: what is put into the ring shuts the pair.
    AddFootprint(teleporter, {Rect{{-1, -1}, {1, 0}}}, Surface::Bare);

    CheckColliding& opening = AddCheck(teleporter, "Opening", Tag::Untagged);
    opening.SceneObject().SetLayer(layers::kDefault);
    opening.RunPhase = opening.dontTurnOffOnPlay = true;
    AddBoxTrigger(opening.SceneObject(), kOpeningSize, kOpeningCentre);
    teleporter.TeleportPosition = root.AddChild("Way Out", kOpeningCentre);

    AddArt(teleporter, "items/portals#Teleporter");
    SpriteRenderer& grid = AddArt(teleporter, "items/portals#teleporter_grid", kOpeningCentre);
    grid.greyIsNeutral = false;
    grid.shadowOffset = {};
    grid.color = teleporter.colorOptions.back();
    teleporter.grid = grid;
    GameObject& swirl = grid.SceneObject();
    teleporter.portalAnimator = AddAnimator(swirl, Animator::Timing::PhysicsStep)
                                    .Clip("Off")
                                    .Scale({{0, 0.55f}})
                                    .Alpha(grid, {{0, 0.35f}})
                                    .To("Opening", {when::On("On")})
                                    .Clip("Opening", 0.4f)
                                    .Scale({{0, 0.55f}, {0.3f, 1.08f}, {0.4f, 1}}, Ease::Out)
                                    .Alpha(grid, {{0, 0.35f}, {0.3f, 1}})
                                    .Event(0.05f, teleporter, &Teleporter::activateSound)
                                    .Event(0.4f, teleporter, &Teleporter::setReadyTrue)
                                    .To("Off", {when::Off("On")})
                                    .Then("Open")
                                    .Clip("Open", 1.2f)
                                    .Loop()
                                    .Rotation({{0, 0}, {0.6f, 4}, {1.2f, 0}}, Ease::InOut)
                                    .Squash({{0, 1}, {0.6f, 1.04f}, {1.2f, 1}}, Ease::InOut)
                                    .To("Send", {when::Trigger("Send")})
                                    .To("Off", {when::Off("On")})
                                    .Clip("Send", 0.3f)
                                    .Scale({{0, 1}, {0.1f, 1.2f}, {0.3f, 0.4f}}, Ease::In)
                                    .Alpha(grid, {{0, 1}, {0.3f, 0.35f}})
                                    .Then("Off")
                                    .Clip("Receiving", 0.25f)
                                    .FromAny({when::Trigger("Receiving")})
                                    .Loop()
                                    .Scale({{0, 0.6f}, {0.12f, 0.75f}, {0.25f, 0.6f}})
                                    .Alpha(grid, {{0, 0.6f}, {0.12f, 0.9f}, {0.25f, 0.6f}})
                                    .To("Receive", {when::Trigger("Receive")})
                                    .Clip("Receive", 0.3f)
                                    .Scale({{0, 0.6f}, {0.12f, 1.3f}, {0.3f, 0.55f}}, Ease::Out)
                                    .Alpha(grid, {{0, 1}, {0.3f, 0.35f}})
                                    .Then("Off");
}

}  // namespace tarnwick
