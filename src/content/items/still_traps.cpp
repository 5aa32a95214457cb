/*
 * Builds two traps that need no animation: a one-cell spike ball and a strip of wire in three
 * parts. Each pairs a bare footprint with a hazard trigger that stays a little inside it.
 */
#include "content/items/still_traps.h"

#include "content/items/piece_builder.h"
#include "engine/physics/collider.h"
#include "game/blocks/multipiece_block.h"

namespace tarnwick {

void BuildSpikeBall(GameObject& root) {
    const Cells cells(1, 1);
    auto& ball = AddPiece(root, "SpikeBall", cells);
    MarkAsTrap(ball, "SpikeBall", 0.35f);
    ball.sfxEventName = "Metal";
    AddFootprint(ball, cells.boxes, Surface::Bare);
    AddCircleTrigger(AddHazard(ball, "SFX_Pieces_Spike_Hit"), 0.42f);
    AddArt(ball, "items/still_traps#spike_ball");
}

void BuildBarbedWire(GameObject& root) {
    auto& wire = AddPiece<MultipieceBlock>(root, "BarbedWire", Cells(3, 1));
    MarkAsTrap(wire, "BarbedWire", 0.4f);
    wire.placeableTag = PieceTag::Hazard | PieceTag::Attachment;
    wire.sfxEventName = "Wire";
    wire.actUpdateMode = ActiveBlock::ActMode::NEVER;
    wire.separable = true;
    // Set before the loop below, which reads the first three back as the art of its parts.
    wire.left = "items/still_traps#wire_left";
    wire.center = "items/still_traps#wire_center";
    wire.right = "items/still_traps#wire_right";
    wire.single = "items/still_traps#wire_single";

    // Each part lies along the bottom of its cell.
    const Rect strip{{-0.5f, -0.5f}, {0.5f, -0.1f}};
    // Steps through -1, 0 and 1 as the parts are added, so the order of the sprites in the loop
    // decides which cell each one gets.
    float x = -1;
    for (const Sprite& sprite : {wire.left, wire.center, wire.right}) {
        auto& part = AddPart(wire, {x++, 0});
        part.attachesToParent = true;
        part.partSprite = AddArt(part, sprite);
        AddFootprint(part, {strip}, Surface::Bare);
        AddSupportProbe(part, {0, -0.5f});
        // A strip of 1 by 0.4 gives a trigger of 0.9 by 0.3 about the same centre, 0.05 in from
        // each edge.
        AddBoxTrigger(AddHazard(part, "SFX_Pieces_Wire_Hit"), strip.Size() - 0.1f, strip.Center());
    }
    AddAttachmentIndicator(wire);
}

}  // namespace tarnwick
