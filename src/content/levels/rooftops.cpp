/*
 * Builds the pieces of a rooftop level and its night backdrop, and registers them for the level
 * scene. RegisterRooftops pairs template names with Build functions; each of these gets a root
 * object and hangs sprites, colliders, particles or game components on it, and BuildHouse also
 * takes size, tint and id from the map object behind its root. The backdrop is put together from
 * far to near: sky, searchlights, then three rows of houses. Its random places and pictures come
 * from Scatter objects with chosen seeds, so adding or removing one draw shifts the draws after
 * it.
 */
#include "content/levels/rooftops.h"

#include "content/levels/level_props.h"
#include "content/levels/level_scene.h"
#include "content/levels/level_templates.h"
#include "content/scenery/backdrop.h"
#include "engine/animation/animator.h"
#include "engine/map/map_object.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "game/blocks/beam_particle_assigner.h"
#include "game/blocks/beam_particles.h"
#include "game/blocks/duck_tape_hide.h"
#include "game/blocks/offset_animation.h"
#include "game/blocks/rotate_lights.h"
#include "game/character/character.h"
#include "game/core/layers.h"

namespace tarnwick {
namespace {

// Shared by the skyline's windows, the searchlights and the roof lamp's halo, so a change here
// recolours them together.
constexpr Color kLamplight = Color::Hex(0xffd877);

// Loops the light's alpha from full to a fraction of it and back. Full is whatever alpha the light
// has at the time of the call, so set its colour first. `dimmest` is a share, not an alpha: a
// light at 0.5 with `dimmest` 0.75 falls to 0.375 halfway through `seconds`. The clip starts at
// "RandomOffset", which goes with the OffsetAnimation added here, so that neighbouring lights
// don't pulse together.
void AddTwinkle(SpriteRenderer& light, float dimmest, float seconds) {
    const float full = light.color.a;
    light.SceneObject().AddComponent<OffsetAnimation>().animator =
        AddAnimator(light.SceneObject())
            .Clip("Twinkle", seconds)
            .Loop()
            .OffsetFrom("RandomOffset")
            .Alpha(light, {{0, full}, {seconds / 2, full * dimmest}, {seconds, full}}, Ease::InOut);
}

void AddNightSky(GameObject& backdrop) {
    BackdropLayer sky(backdrop, "Sky", 0.05f);
    sky.Sky({{0, Color::Hex(0xf0b3a8)},
             {0.22f, Color::Hex(0xb490c0)},
             {0.55f, Color::Hex(0x6c70b4)},
             {1, Color::Hex(0x424a8e)}},
            -4, 11);
    Scatter scatter(11);
    for (int i = 0; i < 110; ++i) {
        const Vec2 place = scatter.Within({{-34, 1.5f}, {34, 16}});
        // Stars fade towards the horizon: alpha is 0.25 at the lowest height, 1.5, and reaches 1
        // from height 6 upwards.
        const Color glint = Color::Hex(0xfff6dc, Clamp01(place.y / 6));
        // Every fourth star, 28 of the 110, is a large twinkling spark; the others are still dots,
        // which spares them an animator.
        const bool bright = i % 4 == 0;
        SpriteRenderer& star = sky.Put(bright ? "effects/particles#spark" : "effects/particles#dot", place,
                                       scatter.Between(0.6f, 1) * (bright ? 0.9f : 0.25f), glint);
        if (bright) AddTwinkle(star, 0.3f, scatter.Between(2, 5));
    }
    sky.Sun({-8, 5.2f}, 1.9f, Color::Hex(0xf4ecdc));
    // Must share the disc's centre and size, or the craters slide off it.
    sky.Put("levels/rooftops#craters", {-8, 5.2f}, 1.9f);
    BackdropLayer(backdrop, "Clouds", 0.14f).Clouds(15, 2, 10, Color::Hex(0xa59ed2, 0.6f), 1.2f, -0.2f);
}

/// A row of houses whose eaves lie around `height`, sinking into the haze of the streets.
void AddSkyline(BackdropLayer layer, float height, float scale, Color walls, Color haze, float glow) {
    // Repeated names weight the draw: gable, steps and mansard come up twice as often as dome and
    // spire.
    const char* const kinds[] = {"gable", "steps", "dome", "gable", "mansard", "spire", "steps", "mansard"};
    // The seed follows from the scale, so the rows at 0.85, 1.15 and 1.5 get seeds 85, 115 and 150
    // and don't repeat one another. Changing a row's scale therefore also reshuffles its houses.
    Scatter scatter(RoundToInt(scale * 100));
    for (float x = -52; x < 52; x += scale * scatter.Between(1.75f, 2.2f)) {
        // The bound of 7.99 keeps the rounded-down index within 0 to 7, the eight entries of
        // `kinds`; change both together. The lights below use the same trick to pick 1, 2 or 3.
        const std::string kind = fmt::format("levels/skyline#{}", kinds[FloorToInt(scatter.Between(0, 7.99f))]);
        const Vec2 eaves(x, height + scale * scatter.Between(-1, 1));
        layer.Put(kind, eaves, scale, Lerp(walls, haze, scatter.Between(0, 0.22f)));
        layer.Put(fmt::format("levels/skyline#lights{}", FloorToInt(scatter.Between(1, 3.99f))), eaves, scale,
                  kLamplight.WithAlpha(glow));
    }
    // The haze is solid at street level and clears upwards until one `scale` below `height`. For
    // the old town, at height -1.6 and scale 0.85, it clears from about -4.9 to -2.45. The second
    // band carries solid haze far down, so no sky shows under the houses.
    const float street = height - 3.9f * scale;
    layer.Band(street, height - scale, haze, haze.WithAlpha(0));
    layer.Band(-200, street, haze, haze);
}

/// Two searchlights behind the old town, back to back, that sweep the sky round and round.
void AddSearchlights(GameObject& backdrop) {
    BackdropLayer layer(backdrop, "Searchlights", 0.2f);
    GameObject& lights = layer.object.AddChild("Lights", {4, -2.4f});
    // The cones stand at 25 and 205 degrees on a common parent. Only the parent turns, which keeps
    // them back to back.
    for (const float turn : {0.0f, 180.0f}) {
        GameObject& cone = lights.AddChild("Cone");
        cone.SetRotation(turn + 25);
        ShapeRenderer& beam =
            AddShape(cone, {{-0.2f, 0}, {0.2f, 0}, {2.2f, 19}, {-2.2f, 19}}, kLamplight, sorting::kSky);
        beam.bottomColor = Color::Hex(0xfff1c4, 0.4f);
        beam.topColor = kLamplight.WithAlpha(0);
    }
    lights.AddComponent<RotateLights>().constantRotateSpeed = 11;
}

void AddRooftopsBackdrop() {
    GameObject& backdrop = GameObject::Create("Backdrop");
    backdrop.SetPosition(Vec2(23, 12));
    AddNightSky(backdrop);
    AddSearchlights(backdrop);
    // Rows go from far to near: each has a larger layer factor, lower eaves, bigger houses and
    // darker walls than the one before.
    AddSkyline({backdrop, "Old Town", 0.22f}, -1.6f, 0.85f, Color::Hex(0xa58dbe), Color::Hex(0xbf9cc0), 0.45f);
    AddSkyline({backdrop, "Market", 0.4f}, -3.4f, 1.15f, Color::Hex(0x7f76b0), Color::Hex(0x9583b6), 0.6f);
    AddSkyline({backdrop, "Next Street", 0.62f}, -6.2f, 1.5f, Color::Hex(0x5f5c99), Color::Hex(0x54497c), 0.65f);
}

// Lays windows out in a grid centred across the wall, with at least one column however narrow the
// house. A wall 12 wide and 8 high gets five columns, at x from -4.4 to 4.4, and two rows, at y
// 1.9 and -0.7; a third at -3.3 would come within one cell of the bottom. The same seed gives the
// same views, and BuildHouse passes the map object's id so that houses differ.
void AddWindows(GameObject& house, const Rect& wall, int seed) {
    constexpr Vec2 kSpacing{2.2f, 2.6f};
    const int columns = std::max(1, FloorToInt((wall.Width() - 0.4f) / kSpacing.x));
    const char* const views[] = {"dark", "lit", "curtains", "dark", "plant", "cat", "dark", "lit"};
    Scatter scatter(seed);
    for (float y = wall.max.y - 2.1f; y > wall.min.y + 1; y -= kSpacing.y) {
        for (int column = 0; column < columns; ++column) {
            const float x =
                wall.Center().x + kSpacing.x * (static_cast<float>(column) - static_cast<float>(columns - 1) / 2);
            AddSprite(house, fmt::format("levels/rooftops#window-{}", views[FloorToInt(scatter.Between(0, 7.99f))]),
                      {x, y});
        }
    }
}

void BuildHouse(GameObject& root) {
    const MapObject& map = MapObject::Of(root);
    const Rect wall = Rect::FromCenter({0, 0}, map.size);
    AddGroundCollider(root);

    // The plain fill keeps the sky from showing between the tiles.
    const Color plaster = map.Colour("tint");
    AddShape(root, map.Outline(), plaster);
    // Tiled, so that bricks repeat over a larger house instead of stretching.
    SpriteRenderer& bricks = AddSprite(root, "levels/rooftops#bricks");
    bricks.drawMode = SpriteRenderer::DrawMode::Tiled;
    bricks.size = map.size;
    AddWindows(root, wall, map.id);

    SpriteRenderer& frame = AddSprite(root, "levels/rooftops#cornice");
    frame.drawMode = SpriteRenderer::DrawMode::Sliced;
    frame.size = map.size + 0.5f;  // its picture has a quarter of a cell to spare on each side
}

void BuildChimneySmoke(GameObject& root) {
    const Color grey = Color::Hex(0xd9d2ea);
    root.SetLayer(layers::kParticles);
    auto& smoke = root.AddComponent<ParticleSystem>();
    smoke.sortingLayer = sorting::kMainBackground;
    smoke.emissionRate = 2.2f;
    smoke.spread = 10;
    // A sideways pull instead of a downward one: puffs bend to the left as they rise.
    smoke.gravity = {-0.12f, 0};
    smoke.startLifetime = {3.5f, 4.5f};
    smoke.startSpeed = {0.6f, 0.8f};
    smoke.startSize = {0.8f, 1.1f};
    // Puffs swell while their alpha runs down to zero, so they thin out instead of popping away at
    // the end of their life.
    smoke.sizeOverLifetime = {{0, 0.3f}, {1, 1.3f}};
    smoke.colorOverLifetime = {{0, grey.WithAlpha(0.5f)}, {1, grey.WithAlpha(0)}};
}

void BuildWashingLine(GameObject& root) {
    AddLevelProp(root, "levels/rooftops#line");
    const std::pair<const char*, Vec2> washing[] = {
        {"shirt", {-0.85f, 1.9f}}, {"sock", {0.05f, 1.83f}}, {"towel", {0.85f, 1.9f}}};
    for (const auto& [piece, peg] : washing) {
        AddSway(AddLevelProp(root, fmt::format("levels/rooftops#{}", piece), peg).SceneObject(), 6, 2.4f);
    }
}

void BuildRoofLamp(GameObject& root) {
    SpriteRenderer& halo = AddLevelProp(root, "effects/particles#glow", {0.55f, 2.3f});
    halo.color = kLamplight.WithAlpha(0.5f);
    halo.SceneObject().SetLocalScale(4.5f);
    // Comes after the halo's colour is set, because the twinkle takes that alpha of 0.5 as its
    // full brightness.
    AddTwinkle(halo, 0.75f, 2.2f);
    AddLevelProp(root, "levels/rooftops#lamp");
}

void BuildRoofFan(GameObject& root) {
    AddGroundCollider(root);
    AddSprite(root, "levels/rooftops#vent");
    // Only the blades' object spins; the collider sits on the root and stays still.
    AddSpin(AddSprite(root, "levels/rooftops#blades", {-0.42f, 0}).SceneObject(), 260);
}

/// Sparks in a character's colour that stream from it to the aerial, and a thin line that the aerial casts back.
void BuildBeam(GameObject& root) {
    root.SetLayer(layers::kParticles);
    auto& beam = root.AddComponent<BeamParticles>();
    auto& sparks = root.AddComponent<ParticleSystem>();
    sparks.sprite = "effects/particles#glow";
    sparks.sortingLayer = sorting::kEffects;
    sparks.additive = true;
    // Sparks and line both start switched off, and BeamParticles is handed a reference to each.
    sparks.playOnAwake = false;
    sparks.spread = 6;
    sparks.area = {0.5f, 0.5f};
    sparks.startLifetime = {1.4f, 2.2f};
    sparks.startSize = {0.14f, 0.3f};
    // A spark fades in over the first 15% of its life and out over the last 30%: one that lives 2
    // seconds is at full strength from 0.3 to 1.4 seconds.
    sparks.colorOverLifetime = {{0, colors::kWhite.WithAlpha(0)},
                                {0.15f, colors::kWhite},
                                {0.7f, colors::kWhite},
                                {1, colors::kWhite.WithAlpha(0)}};
    beam.particles = sparks;
    auto& line = root.AddComponent<LineRenderer>();
    line.sortingLayer = sorting::kEffects;
    line.sortingOrder = -1;
    line.startWidth = 0.02f;
    line.endWidth = 0.09f;
    line.SetEnabled(false);
    beam.lineRenderer = line;

    beam.minDistance = 2;
    beam.maxDistance = 22;
    // Angles of the way up to the aerial: straight up is brightest.
    beam.minAngle = 0;
    beam.maxAngle = 180;
    // Keys of these curves run from 0 to 1, not in cells or degrees. The peak of `alphaFromAngle`
    // at 0.5 matches 90 degrees, halfway between the angle limits.
    beam.beamAlphaVsDistance = {{0, 1}, {0.7f, 0.6f}, {1, 0}};
    beam.beamGrabVsDistance = {{0, 1}, {1, 0.35f}};
    beam.alphaFromAngle = {{0, 0.35f}, {0.5f, 1}, {1, 0.35f}};
    beam.minParticleSpeed = 3;
    beam.maxParticleSpeed = 6.5f;
    beam.minEmissionRate = 2;
    beam.maxEmissionRate = 26;
    beam.baseBeamAlpha = 0.55f;
}

/// A red light at the top of the aerial, which every character of a match is beamed to.
void BuildBeacon(GameObject& root) {
    // Static, so that beacons share one template. BuildBeam is reached only through it and has no
    // registered name.
    static const Template beam("Beam", BuildBeam);
    auto& beams = root.AddComponent<BeamParticleAssigner>();
    beams.beamParticlePrefab = beam;
    beams.particleTarget = root;
    SpriteRenderer& halo = AddLevelProp(root, "effects/particles#glow");
    // The same alpha as the first and last keys of "Blink"; keep them equal, or the light jumps
    // when the clip starts.
    halo.color = Color::Hex(0xff6f7f, 0.55f);
    halo.SceneObject().SetLocalScale(2.2f);
    // A warning light keeps a steady beat, unlike the twinkling lamps and stars.
    AddAnimator(halo.SceneObject())
        .Clip("Blink", 1.6f)
        .Loop()
        .Alpha(halo, {{0, 0.55f}, {0.2f, 0.1f}, {1.2f, 0.1f}, {1.4f, 0.55f}});
    AddLevelProp(root, "levels/rooftops#beacon").sortingOrder = 1;
}

/// Two posts with a tape across, just before the flag: the first runner through breaks it, for the rest of the match.
void BuildFinishTape(GameObject& root) {
    AddLevelProp(root, "levels/rooftops#tape-posts");
    GameObject& tape = root.AddChild("Tape");
    tape.SetLayer(layers::kDefault);
    // On the tape's own object, which the tape hides.
    auto& art = tape.AddComponent<SpriteRenderer>();
    art.sprite = "levels/rooftops#tape";
    art.sortingLayer = sorting::kDefault2;
    // The box is centred 0.6 up and is 1.2 high, so it reaches from the foot of the posts to 1.2
    // above. The posts belong to the root and stay when the tape goes.
    AddBoxTrigger(tape, {0.4f, 1.2f}, {0, 0.6f});
    tape.AddComponent<DuckTapeHide>();
}

}  // namespace

void RegisterRooftops() {
    Templates::Register("FinishTape", BuildFinishTape);
    Templates::Register("Beacon", BuildBeacon);
    Templates::Register("House", BuildHouse);
    Templates::Register("ChimneySmoke", BuildChimneySmoke);
    Templates::Register("WashingLine", BuildWashingLine);
    Templates::Register("RoofLamp", BuildRoofLamp);
    Templates::Register("RoofFan", BuildRoofFan);
    RegisterLevelScene(LevelName::ROOFTOPS, AddRooftopsBackdrop);
}

}  // namespace tarnwick
