/*
 * Supplies the builders for the yard's moving pieces and hazards, and registers two scenes that
 * differ in the map they load. A builder receives a root object, reads its settings from the
 * MapObject there, and hangs art, colliders and game components on it. For the riding pieces it
 * also makes an animator and stores it in the game component, and the clips wait for parameters
 * such as "Moving" or "Surfing". Positions given to child objects are relative to the root, while
 * limits and spawn points handed to components are world positions, so the two must not be mixed.
 */
#include "content/levels/playground.h"

#include "content/items/piece_builder.h"
#include "content/levels/level_props.h"
#include "content/levels/level_templates.h"
#include "content/match/match_templates.h"
#include "content/scenery/backdrop.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/map/map_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "game/blocks/become_visible_sound.h"
#include "game/blocks/check_colliding.h"
#include "game/blocks/ice_spawner.h"
#include "game/blocks/iceberg_collide.h"
#include "game/blocks/iceberg_move.h"
#include "game/blocks/level.h"
#include "game/blocks/metal_plant_mover.h"
#include "game/blocks/metro_train.h"
#include "game/blocks/scrap_spawner.h"
#include "game/blocks/surfboard.h"
#include "game/blocks/vat_move.h"
#include "game/blocks/wave_move.h"
#include "game/character/collision_tag.h"
#include "game/core/layers.h"

// The test level's yard keeps, past the goal, the moving set pieces of levels that have no home of their own, each
// standing where a test can ride it.
namespace tarnwick {
namespace {

// Layers are added from the farthest to the nearest, with a factor that grows from 0.05 for the
// sky to 0.6 for the woods. Trees, cottage and hills of a layer share one Ridge, so reshaping the
// ridge moves what stands on it too.
void AddMeadowAtEvening() {
    GameObject& backdrop = GameObject::Create("Backdrop");
    backdrop.SetPosition(Vec2(20, 10));

    BackdropLayer sky(backdrop, "Sky", 0.05f);
    sky.Sky({{0, Color::Hex(0xf8b98b)}, {0.45f, Color::Hex(0xf3dcb5)}, {1, Color::Hex(0x7fb8cf)}}, -4, 11);
    sky.Sun({4, 1.5f}, 2, Color::Hex(0xfff3cf));
    BackdropLayer(backdrop, "Clouds", 0.15f).Clouds(16, 3.5f, 11, Color::Hex(0xfffaf0), 1.1f, 0.25f);

    const std::vector<Sprite> trees{"scenery/nature#tree", "scenery/nature#poplar"};
    const Ridge far{-0.6f, 1.3f, 26, 1};
    BackdropLayer(backdrop, "Far Hills", 0.25f).Hills(far, Color::Hex(0xc7b3c9), Color::Hex(0xc7b3c9));

    const Ridge middle{-2.2f, 0.9f, 21, 4};
    BackdropLayer fields(backdrop, "Fields", 0.4f);
    fields.Plant(middle, trees, Color::Hex(0x97b2a4), 0.8f, 3.5f, {-60, 60});
    fields.Put("scenery/village#cottage", {-7, middle.At(-7)}, 1.3f);
    fields.Hills(middle, Color::Hex(0xa9bfae), Color::Hex(0xa9bfae));

    const Ridge near{-4.8f, 0.7f, 17, 9};
    BackdropLayer woods(backdrop, "Woods", 0.6f);
    woods.Plant(near, trees, Color::Hex(0x6c9688), 1.4f, 4, {-60, 60});
    woods.Hills(near, Color::Hex(0x7fa593), Color::Hex(0x5d7078));
}

/// Tiles a picture along the top edge of the map object's area and down through it.
SpriteRenderer& AddFill(GameObject& root, Sprite art) {
    // The root is the centre of the area, so half the height is its top edge. The picture hangs
    // from that point: an area 4 high has its fill placed at y 2 and reaching down to -2. Art that
    // is anchored at its middle would stand half outside.
    const MapObject& map = MapObject::Of(root);
    SpriteRenderer& fill = AddLevelProp(root, std::move(art), {0, map.size.y / 2});
    fill.drawMode = SpriteRenderer::DrawMode::Tiled;
    fill.size = {map.size.x, map.size.y};
    return fill;
}

/// Water that the pit under it makes deadly to fall into.
void BuildYardWater(GameObject& root) { AddFill(root, "levels/yard#water"); }

// The deadly box is 0.3 lower than the picture and shifted down by half of that, which keeps the
// bottoms flush and leaves the top 0.3 harmless. With a height of 4 it spans -2 to 1.7 under a
// surface at 2. The area has to be higher than 0.3 for the box to have any height.
void BuildYardLava(GameObject& root) {
    const MapObject& map = MapObject::Of(root);
    root.SetLayer(layers::kFixed);
    SetCollisionTag(root, Tag::Hazard | Tag::NoAttach);
    AddBoxTrigger(root, {map.size.x, map.size.y - 0.3f}, {0, -0.15f});
    AddFill(root, "levels/yard#lava");
}

/// Ground with the plant's steel floor.
void BuildPlantFloor(GameObject& root) {
    AddGroundCollider(root);
    AddFill(root, "levels/yard#plant-floor");
}

/// The line is the map object's area, its rails along the bottom. The train of `cars` cars stands at its left end
/// and runs `seconds` out to the right end and back.
void BuildMetroLine(GameObject& root) {
    constexpr float kCar = 3.6f, kHeight = 1.55f;
    const MapObject& map = MapObject::Of(root);
    const Rect line = Rect::FromCenter({0, 0}, map.size);
    const int cars = map.Integer("cars", 3);
    const float length = kCar * static_cast<float>(cars);
    const float travel = line.Width() - length, seconds = map.Number("seconds", 10);

    SpriteRenderer& rails = AddLevelProp(root, "levels/yard#rail", {0, line.min.y});
    rails.drawMode = SpriteRenderer::DrawMode::Tiled;
    rails.size = {line.Width(), rails.sprite.Size().y};

    GameObject& shed = root.AddChild("Train", {line.min.x, line.min.y + 0.15f});
    // The piece's id is derived from the map object's: object 12 yields 121, and a second piece of
    // the same object would take 122. The factor of ten keeps neighbouring objects' ids apart as
    // long as one object uses no more than ten.
    auto& train = AddSetPiece<MetroTrainMove>(shed, "MetroTrain", Cells(1, 1), map.id * 10 + 1);
    train.defaultSortingLayer = "MovingBlocks";
    train.startSoundFxString = "SFX_Level_Metro_Train_Start";
    train.stopSoundFxString = "SFX_Level_Metro_Train_Stop";
    // Builders keep off the line: the train's own boxes are away while it stands.
    AddFootprint(train, {Rect{{0, 0}, {line.Width(), kHeight + 0.2f}}}, Surface::Bare);

    // The cars hang from this child, which the animator moves, so the shed and its footprint keep
    // their place at the left end of the line.
    GameObject& body = shed.AddChild("Body");
    for (int k = 0; k < cars; ++k) {
        // A car's origin is the middle of its roof, so its boxes reach down from 0. The centres
        // lie at 1.8, 5.4 and 9 for three cars, and the solids stop 0.1 short at both ends,
        // leaving gaps of 0.2 between cars.
        GameObject& car = body.AddChild(fmt::format("Car {}", k + 1), {kCar * (static_cast<float>(k) + 0.5f), kHeight});
        // The train sets off to the right, so the last car made, the rightmost, is the one in
        // front.
        const bool engine = k == cars - 1;
        AddArt(train, engine ? "levels/yard#metro-engine" : "levels/yard#metro-wagon", {}, car);
        AddSolid(train, {Rect{{-kCar / 2 + 0.1f, -kHeight}, {kCar / 2 - 0.1f, 0}}}, car);

        // The trigger spans from 0.05 under the roof to 0.45 above it, so a player standing on the
        // car overlaps it without having to touch the solid's edge exactly. Each wagon gets its
        // own check but shares the one train component.
        CheckColliding& riders = AddCheck(train, "Riders", Tag::NoPlace | Tag::NoAttach, car);
        riders.runPhase = riders.dontTurnOffOnPlay = riders.trackAllCollidingCharacters = true;
        riders.checkTagMask = Tag::Player;
        AddBoxTrigger(riders.SceneObject(), {kCar - 0.1f, 0.5f}, {0, 0.2f});
        auto& wagon = car.AddComponent<MetroTrainWagon>();
        wagon.metroMove = train;
        wagon.checkColliding = riders;
    }
    // The keys leave a pause at both ends. With 10 seconds the train arrives at 4, waits until 5,
    // is back at 9 and waits until 10, where the loop joins without a jump because both ends of
    // the clip are at 0.
    train.metroTrainAnimator =
        AddAnimator(body, Animator::Timing::PhysicsStep)
            .Clip("Shed")
            .To("Run", {when::On("Moving")})
            .Clip("Run", seconds)
            .Loop()
            .X({{0, 0}, {seconds * 0.4f, travel}, {seconds * 0.5f, travel}, {seconds * 0.9f, 0}, {seconds, 0}},
               Ease::InOut)
            .To("Shed", {when::Off("Moving")});
}

/// A deck that drifts `drift` cells to the right and back over `seconds` while players run, its top at the map
/// point. Returns the drifting part's animator.
template <class T>
Ref<Animator> AddDriftingDeck(T& piece, GameObject& root, Sprite art, Vec2 halfSize) {
    const MapObject& map = MapObject::Of(root);
    piece.defaultSortingLayer = "MovingBlocks";
    // The two halves of `halfSize` are not alike: x is half the width, but y is the whole
    // thickness, since the top lies at 0. {2, 0.5} makes a deck 4 wide and 0.5 thick.
    const Rect deck{{-halfSize.x, -halfSize.y}, {halfSize.x, 0}};
    const float drift = map.Number("drift", 5), seconds = map.Number("seconds", 8);
    // The footprint takes in the way the deck drifts as well as its berth: half a width of 2 and a
    // drift of 5 claim -2 to 7.
    AddFootprint(piece, {Rect{deck.min, {deck.max.x + std::max(drift, 0.0f), deck.max.y}}}, Surface::Solid);
    // Solid and art go on a child, because the X keys are local positions: the hull starts at 0
    // under a root that stays on the map point.
    GameObject& hull = root.AddChild("Hull");
    AddSolid(piece, {deck}, hull);
    AddArt(piece, std::move(art), {}, hull);
    return AddAnimator(hull, Animator::Timing::PhysicsStep)
        .Clip("Moored")
        .To("Drift", {when::On("Moving")})
        .Clip("Drift", seconds)
        .Loop()
        .X({{0, 0}, {seconds / 2, drift}, {seconds, 0}}, Ease::InOut)
        .To("Moored", {when::Off("Moving")});
}

void BuildIcebergBoat(GameObject& root) {
    const MapObject& map = MapObject::Of(root);
    auto& boat = AddSetPiece<IcebergMove>(root, "IcebergBoat", Cells(4, 1), map.id * 10 + 1);
    boat.startSoundFxString = "SFX_Level_Iceberg_Boat_Start";
    boat.stopSoundFxString = "SFX_Level_Iceberg_Boat_Stop";
    boat.icebergAnimator = AddDriftingDeck(boat, root, "levels/yard#iceberg", {2, 0.5f});
    boat.bladeSpeed = map.Number("blades", 1.5f);
    // The blade is a child of the drifting hull, so it travels along, just beyond the deck's left
    // end and under its bottom. This needs the animator that the deck builder returned, so the
    // deck has to be built first.
    GameObject& blade = boat.icebergAnimator->SceneObject().AddChild("Blade", {-2.1f, -0.6f});
    AddArt(boat, "levels/yard#blade", {}, blade);
    // The clip is one full turn in one second and its pace is scaled by the animator's "Speed"
    // parameter, so the blade's speed can change without touching the drift, which has an animator
    // of its own.
    boat.bladeAnimator = AddAnimator(blade).Clip("Turn", 1).Loop().SpeedFrom("Speed").Rotation({{0, 0}, {1, -360}});
    boat.icebergAnimator->SceneObject().AddComponent<IceBergCollide>();
}

void BuildLavaRaft(GameObject& root) {
    const MapObject& map = MapObject::Of(root);
    // The raft shares the boat's drifting deck and its map settings `drift` and `seconds`, but has
    // no blade and no collision component on its hull.
    auto& raft = AddSetPiece<VolcanoRockMove>(root, "VolcanoRock", Cells(3, 1), map.id * 10 + 1);
    raft.icebergAnimator = AddDriftingDeck(raft, root, "levels/yard#volcano-rock", {1.6f, 0.4f});
}

/// `blocks` pistons spread over the area's width, each lifting its plate `rise` cells and back in one round of
/// `seconds`; the plates' tops rest on the area's top edge.
void BuildMetalPlant(GameObject& root) {
    const MapObject& map = MapObject::Of(root);
    const Rect area = Rect::FromCenter({0, 0}, map.size);
    const int blocks = map.Integer("blocks", 4);
    const float rise = map.Number("rise", 3), seconds = map.Number("seconds", 4);
    auto& plant = AddSetPiece<MetalPlantMover>(root, "MetalPlant", Cells(1, 1), map.id * 10 + 1);
    plant.defaultSortingLayer = "MovingBlocks";
    plant.movingSpeed = map.Number("speed", 1);
    // The pistons stand in the middle of equal shares of the width: 12 cells and four blocks give
    // shares of 3 and centres at -4.5, -1.5, 1.5 and 4.5. The plates are 2 wide, so a share under
    // 2 makes neighbours overlap.
    const float spacing = area.Width() / static_cast<float>(blocks);
    for (int k = 0; k < blocks; ++k) {
        const float x = area.min.x + spacing * (static_cast<float>(k) + 0.5f);
        // Reserves the whole shaft, from the underside of the lowered plate to the top of its
        // stroke, so that nothing can be meant to stand where the plate will pass.
        AddFootprint(plant, {Rect{{x - 1, area.max.y - 0.5f}, {x + 1, area.max.y + rise}}}, Surface::Bare);
        GameObject& piston = root.AddChild(fmt::format("Piston {}", k + 1), {x, area.max.y});
        AddArt(plant, "levels/yard#piston", {}, piston);
        AddSolid(plant, {Rect{{-1, -0.5f}, {1, 0}}}, piston);
        // The Y keys are local positions and not offsets, so they have to repeat the piston's
        // starting height. With the top edge at 1 and a rise of 3 the plate goes from 1 to 4 and
        // back. "Offset" and "Speed" are read from the animator, which lets pistons with the same
        // clip run out of step, and "Reset" enters the cycle from any state.
        plant.movingBlockAnimators.emplace_back(
            AddAnimator(piston, Animator::Timing::PhysicsStep)
                .Clip("Cycle", seconds)
                .Loop()
                .OffsetFrom("Offset")
                .SpeedFrom("Speed")
                .Y({{0, area.max.y}, {seconds / 2, area.max.y + rise}, {seconds, area.max.y}}, Ease::InOut)
                .FromAny({when::Trigger("Reset")}));
    }
}

void BuildScrap(GameObject& root) {
    root.SetLayer(layers::kItemTrigger);
    auto& body = root.AddComponent<Rigidbody>();
    // The body takes no part in gravity, so whatever moves the scrap has to come from its
    // components.
    body.gravityScale = 0;
    AddCircleTrigger(root, 0.3f);
    root.AddComponent<ScrapDropper>();
    AddSprite(root, "levels/yard#scrap", {}, sorting::kEffects, 2);
}

/// A chimney stack whose foot is the map point; scrap blows out of its top and is gone `reach` cells higher.
void BuildScrapStack(GameObject& root) {
    // Static, so the template is made on the first call and shared by the stacks built afterwards.
    static const Template scrap("Scrap", BuildScrap);
    const MapObject& map = MapObject::Of(root);
    constexpr float kStack = 5;
    AddLevelProp(root, "levels/yard#stack", {0, kStack});
    auto& spawner = root.AddComponent<ScrapSpawner>();
    spawner.scrapBlock = scrap;
    spawner.timeDelay = map.Integer("delay", 2);
    // A world position, 0.3 above the mouth of the stack, whereas the killer below is placed
    // relative to the root. With a reach of 8 the killer's centre is 13 above the foot and its
    // lower edge at 12.5.
    spawner.spawnPoint = root.Position2D() + Vec2{0, kStack + 0.3f};
    GameObject& killer = root.AddChild("Scrap Killer", {0, kStack + map.Number("reach", 8)});
    killer.SetLayer(layers::kItemTrigger);
    AddBoxTrigger(killer, {4, 1});
    killer.AddComponent<ScrapKiller>();
}

void BuildIceCube(GameObject& root) {
    root.SetLayer(layers::kDefault);
    SetCollisionTag(root, Tag::Solid | Tag::NoAttach);
    auto& body = root.AddComponent<Rigidbody>();
    body.gravityScale = 0;
    // Keeps the cube upright when it is struck off centre. Its box is a real collider and not a
    // trigger, unlike the scrap's circle.
    body.lockRotation = true;
    root.AddComponent<BoxCollider>(Vec2{0.66f, 0.66f});
    root.AddComponent<IceFall>();
    auto& killer = root.AddComponent<IceKiller>();
    killer.iceCube = root;
    killer.breakSound = "SFX_Level_Yard_Ice_Break";
    AddSprite(root, "levels/yard#ice-cube", {}, sorting::kEffects, 2);
}

/// Ice cubes that come at random places of the area, `delay` seconds apart, and sink until they touch something.
void BuildIceDrops(GameObject& root) {
    static const Template cube("Ice Cube", BuildIceCube);
    const MapObject& map = MapObject::Of(root);
    // Centred on the root's world position, because the four limits are handed over as plain
    // numbers. A root at (20, 8) with a size of 6 by 2 gives 17 to 23 across and 7 to 9 up.
    const Rect area = Rect::FromCenter(root.Position2D(), map.size);
    auto& spawner = root.AddComponent<IceSpawner>();
    spawner.iceCube = cube;
    spawner.timeDelay = map.Integer("delay", 2);
    spawner.rangeXLowerLimit = area.min.x;
    spawner.rangeXUpperLimit = area.max.x;
    spawner.rangeYLowerLimit = area.min.y;
    spawner.rangeYUpperLimit = area.max.y;
}

/// A vat to stand on, its rim at the map point: it bobs `bob` cells up and down, or rises `rise` cells once.
void BuildVat(GameObject& root) {
    const MapObject& map = MapObject::Of(root);
    root.SetLayer(layers::kFixed);
    SetCollisionTag(root, Tag::Solid);
    root.AddComponent<BoxCollider>(Vec2{2, 0.4f}, Vec2{0, -0.2f});
    AddLevelProp(root, "levels/yard#vat");
    auto& bubble = root.AddComponent<BecomeVisibleSound>();
    bubble.onVisibleString = "SFX_Level_Yard_Vat_Bubble";
    const float height = root.Position2D().y;
    // The presence of `rise` decides, not its value, and it wins over `bob` when both are set. At
    // height 3 a rise of 4 sets the upper limit to 7, while a bob of 1.5 sets limits of 1.5 and
    // 4.5.
    if (map.Has("rise")) {
        auto& vat = root.AddComponent<VatMove>();
        vat.upperLimit = height + map.Number("rise");
        vat.moveSpeed = map.Number("speed", 1);
    } else {
        auto& vat = root.AddComponent<VatMoveUpDown>();
        const float bob = map.Number("bob", 1.5f);
        vat.lowerLimit = height - bob;
        vat.upperLimit = height + bob;
        vat.moveSpeed = map.Number("speed", 1);
    }
}

/// A pool that a wave sweeps from its left edge to its right, `speed` cells a second, picking up the surfboard
/// that rests `board` cells in.
void BuildSurfPool(GameObject& root) {
    const MapObject& map = MapObject::Of(root);
    const Rect pool = Rect::FromCenter({0, 0}, map.size);
    const float speed = map.Number("speed", 4);
    AddFill(root, "levels/yard#water");

    GameObject& sweep = root.AddChild("Wave", {pool.min.x + 0.5f, pool.max.y});
    auto& wave = AddSetPiece<WaveMove>(sweep, "Wave", Cells(1, 1), map.id * 10 + 1);
    wave.defaultSortingLayer = "MovingBlocks";
    wave.moveSpeed = speed;
    // The end is a world x, the pool's right edge: a root at 30 with a pool 20 wide gives 40.
    wave.endXPos = root.Position2D().x + pool.max.x;
    AddArt(wave, "levels/yard#sweep", {0, 0.1f});
    // The crest reaches 1.4 behind the wave's origin but 0.3 ahead of it, so its front edge is
    // what meets the board. The same collider is then handed to the wave.
    GameObject& crest = AddSolid(wave, {Rect{{-1.4f, -0.3f}, {0.3f, 1.1f}}});
    wave.waveCrest = crest.GetComponent<Collider>();

    GameObject& rest = root.AddChild("Surfboard", {pool.min.x + map.Number("board", 6), pool.max.y + 0.1f});
    auto& board = AddSetPiece<Surfboard>(rest, "Surfboard", Cells(3, 1), map.id * 10 + 2);
    board.defaultSortingLayer = "MovingBlocks";
    // Board and wave get the same speed, so neither gains on the other while both move.
    board.moveSpeed = speed;
    wave.surfboard = board;
    GameObject& deck = rest.AddChild("Deck");
    AddSolid(board, {Rect{{-1.35f, -0.3f}, {1.35f, 0}}}, deck);
    AddArt(board, "levels/yard#surfboard", {}, deck);
    // The event's lambda outlives this function and may run when the deck is gone, so it holds a
    // Ref by value and tests it before use.
    const Ref<GameObject> sound = deck;
    // While "Surfing" is on, the board is lifted in half a second, and StartMoving is called at
    // the clip's end, just as "Ride" takes over. "Catch" ends at height 1.1 and 4 degrees, where
    // "Ride" begins and ends, so neither the handover nor the loop jumps; change these keys
    // together. Both clips fall back to "Rest" when "Surfing" goes off.
    board.surfboardAnimator = AddAnimator(deck, Animator::Timing::PhysicsStep)
                                  .Clip("Rest")
                                  .To("Catch", {when::On("Surfing")})
                                  .Clip("Catch", 0.5f)
                                  .KeepPose()
                                  .Y({{0, 0}, {0.5f, 1.1f}}, Ease::Out)
                                  .Rotation({{0, 0}, {0.25f, 12}, {0.5f, 4}})
                                  .Event(0,
                                         [sound] {
                                             if (sound) Audio::PostEvent("SFX_Level_Yard_Surfboard_Catch", sound);
                                         })
                                  .Event(0.5f, board, &Surfboard::StartMoving)
                                  .Then("Ride")
                                  .To("Rest", {when::Off("Surfing")})
                                  .Clip("Ride", 1.2f)
                                  .Loop()
                                  .Y({{0, 1.1f}, {0.6f, 1.25f}, {1.2f, 1.1f}}, Ease::InOut)
                                  .Rotation({{0, 4}, {0.6f, 1}, {1.2f, 4}}, Ease::InOut)
                                  .To("Rest", {when::Off("Surfing")});
}

}  // namespace

void RegisterPlayground() {
    Templates::Register("YardWater", BuildYardWater);
    Templates::Register("YardLava", BuildYardLava);
    Templates::Register("PlantFloor", BuildPlantFloor);
    Templates::Register("MetroLine", BuildMetroLine);
    Templates::Register("IcebergBoat", BuildIcebergBoat);
    Templates::Register("LavaRaft", BuildLavaRaft);
    Templates::Register("MetalPlant", BuildMetalPlant);
    Templates::Register("ScrapStack", BuildScrapStack);
    Templates::Register("IceDrops", BuildIceDrops);
    Templates::Register("Vat", BuildVat);
    Templates::Register("SurfPool", BuildSurfPool);
    // The lambda runs later, when the scene is built, so it copies the pointer; the name it points
    // to is a constant that lives as long as the program.
    for (const char* scene : {kPlaygroundScene, kPlaygroundYardScene}) {
        Scenes::Register(scene, [scene] {
            AddMeadowAtEvening();
            AddMatchToScene(BuildLevelFromMap(scene));
        });
    }
}

}  // namespace tarnwick
