/*
 * Builds the pieces of a waterfall level and its morning backdrop, and registers them for the
 * level scene. Builders take their size, and often settings with defaults, from the map object
 * behind their root, and lay out their parts around the centre of that area. Some pieces are only
 * seen, such as the falls and the swell; others drown, pull, strike or carry players through
 * components from the game's blocks. Animator clips drive most of the motion, and those that move
 * colliders run on the physics step. The surge and the drifting log are set pieces, whose
 * animators wait for triggers or flags before they move.
 */
#include "content/levels/waterfall.h"

#include "content/items/piece_builder.h"
#include "content/levels/level_props.h"
#include "content/levels/level_scene.h"
#include "content/levels/level_templates.h"
#include "content/scenery/backdrop.h"
#include "content/scenery/scatter.h"
#include "engine/animation/animator.h"
#include "engine/map/map_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "game/blocks/falling_ice.h"
#include "game/blocks/falling_ice_spawner.h"
#include "game/blocks/moving_level_block.h"
#include "game/blocks/offset_animation.h"
#include "game/blocks/surfboard_hider.h"
#include "game/blocks/water_pool.h"
#include "game/blocks/water_splash.h"
#include "game/blocks/wave_move_v2.h"
#include "game/blocks/wave_spawner.h"
#include "game/blocks/wave_system.h"
#include "game/blocks/wind_area.h"
#include "game/character/collision_tag.h"
#include "game/character/drown_component.h"
#include "game/core/layers.h"

namespace tarnwick {
namespace {

// Used with lowered alpha for the gorge's mist and the streaks of the falls.
constexpr Color kSpray = Color::Hex(0xf4fbfa);

void AddMorningSky(GameObject& backdrop) {
    BackdropLayer sky(backdrop, "Sky", 0.05f);
    sky.Sky({{0, Color::Hex(0xfbe7b8)},
             {0.3f, Color::Hex(0xd5efe0)},
             {0.7f, Color::Hex(0x9ed3dc)},
             {1, Color::Hex(0x6aa9cf)}},
            -4, 12);
    sky.Sun({-9, 4.5f}, 1.6f, Color::Hex(0xfff6d8));
    BackdropLayer(backdrop, "Clouds", 0.12f).Clouds(14, 3, 10, Color::Hex(0xfffaf0, 0.7f), 1.1f, 0.07f);
}

void AddWaterfallBackdrop() {
    GameObject& backdrop = GameObject::Create("Backdrop");
    backdrop.SetPosition(Vec2(26, 13));
    AddMorningSky(backdrop);

    const Ridge peaks{0.4f, 2.6f, 16, 0.7f};
    BackdropLayer range(backdrop, "Far Peaks", 0.2f);
    range.Hills(peaks, Color::Hex(0xb6c9d6), Color::Hex(0xc9d9dd), 3);

    const std::vector<Sprite> pines{"levels/waterfall#pine", "levels/waterfall#pine-tall"};
    // Trees and hills of a layer must get the same ridge, or the pines no longer stand on the line
    // of the slope. The gorge below follows the same rule.
    const Ridge slopes{-2.4f, 1.3f, 21, 2.1f};
    BackdropLayer woods(backdrop, "Pine Slopes", 0.4f);
    woods.Plant(slopes, pines, Color::Hex(0x7fab9c), 0.8f, 1.6f, {-70, 70});
    woods.Hills(slopes, Color::Hex(0x8fbaa4), Color::Hex(0x6c9a8e), 3);

    const Ridge gorge{-5.6f, 0.9f, 14, 5.5f};
    BackdropLayer near(backdrop, "Gorge", 0.62f);
    near.Plant(gorge, pines, Color::Hex(0x4f7f74), 1.2f, 2.6f, {-70, 70});
    near.Hills(gorge, Color::Hex(0x5e8c7c), Color::Hex(0x3f5f62), 5);
    // Mist: large, faint glows scattered over the gorge, from a fixed seed.
    Scatter scatter(7);
    for (int i = 0; i < 26; ++i) {
        const Vec2 at = scatter.Within({{-40, -6}, {40, 2}});
        near.Put("effects/particles#glow", at, scatter.Between(2.5f, 4), kSpray.WithAlpha(0.25f));
    }
}

/// The falls: a curtain of water from the lip at the top of its area to the pool at the bottom. It cannot be touched.
void BuildFalls(GameObject& root) {
    const MapObject& map = MapObject::Of(root);
    const Rect area = Rect::FromCenter({0, 0}, map.size);
    ShapeRenderer& body = AddShape(root, map.Outline(), Color::Hex(0xbfe7ec, 0.9f), sorting::kMainBackground);
    body.bottomColor = Color::Hex(0xeaf8f6, 0.95f);
    // Three sheets of streaks slide over one another. Later strands lie on top, are more opaque
    // (alpha 0.35, 0.55, 0.75) and pour more slowly (0.7, 0.95 and 1.2 seconds a loop), so the
    // pattern doesn't visibly repeat with each loop.
    for (int strand = 0; strand < 3; ++strand) {
        GameObject& flow = root.AddChild(fmt::format("Flow {}", strand));
        SpriteRenderer& streaks = AddSprite(flow, "levels/waterfall#streaks", {}, sorting::kMainBackground, 1 + strand);
        streaks.drawMode = SpriteRenderer::DrawMode::Tiled;
        // Two cells taller than the area, to make up for the slide from y 1 to -1. With an area 10
        // high, the 12-high sheet spans -5 to 7 at the start and -7 to 5 at the end, so the area
        // is covered throughout. Change the slide and this margin together.
        streaks.size = {map.size.x, map.size.y + 2};
        streaks.color = kSpray.WithAlpha(0.35f + 0.2f * static_cast<float>(strand));
        const float seconds = 0.7f + 0.25f * static_cast<float>(strand);
        AddAnimator(flow).Clip("Pour", seconds).Loop().Y({{0, 1}, {seconds, -1}});
    }
    SpriteRenderer& lip = AddSprite(root, "levels/waterfall#lip", {0, area.max.y}, sorting::kMainBackground, 5);
    lip.drawMode = SpriteRenderer::DrawMode::Sliced;
    // Overhangs the curtain by half a cell on each side and keeps the picture's own height; the
    // foam below does the same with a whole cell.
    lip.size = {map.size.x + 1, lip.sprite.Size().y};
    SpriteRenderer& foam = AddSprite(root, "levels/waterfall#foam", {0, area.min.y + 0.3f}, sorting::kDefault, 5);
    foam.drawMode = SpriteRenderer::DrawMode::Tiled;
    foam.size = {map.size.x + 2, foam.sprite.Size().y};
    AddAnimator(foam.SceneObject()).Clip("Churn", 0.8f).Loop().ScaleY({{0, 1}, {0.4f, 1.25f}, {0.8f, 1}}, Ease::InOut);
}

// One splash: it waits in "Still" until the "Splash" trigger, plays for half a second and returns.
// DoneSplashing fires at the clip's last key, when the spray has faded to alpha 0, so nothing
// visible is cut off.
void BuildSplash(GameObject& root) {
    auto& splash = root.AddComponent<WaterSplash>();
    GameObject& art = root.AddChild("Spray");
    splash.spriteRenderer = AddSprite(art, "levels/waterfall#splash", {0, 0.5f}, sorting::kForegroundBackground, 8);
    splash.animator = AddAnimator(art)
                          .Clip("Still")
                          .To("Splash", {when::Trigger("Splash")})
                          .Clip("Splash", 0.5f)
                          .Scale({{0, 0.2f}, {0.15f, 1.1f}, {0.5f, 0.8f}}, Ease::Out)
                          .Alpha(*splash.spriteRenderer, {{0, 1}, {0.3f, 0.9f}, {0.5f, 0}})
                          .Event(0.5f, splash, &WaterSplash::DoneSplashing)
                          .Then("Still");
}

/// Deep water, which drowns; whatever falls in splashes.
void BuildPlungePool(GameObject& root) {
    // Static, so that pools share one splash template.
    static const Template splash("Pool Splash", BuildSplash);
    const MapObject& map = MapObject::Of(root);
    const Rect area = Rect::FromCenter({0, 0}, map.size);
    // The tag and the DrownComponent go together, here and on the surge's water: both mark the
    // water as deadly, and `isLava` is off because this is water.
    AddZone(root, Tag::Deathpit, layers::kDefault);
    root.AddComponent<DrownComponent>().isLava = false;
    auto& pool = root.AddComponent<WaterPool>();
    pool.splashPrefab = splash;
    pool.poolSize = 8;

    // Another river may bring colours of its own.
    ShapeRenderer& water =
        AddShape(root, map.Outline(), map.Colour("water", Color::Hex(0x4f9fb8)), sorting::kForegroundBackground);
    // Each of the three colours has its own default, so a map may set one and leave the others.
    water.topColor = map.Colour("surface", Color::Hex(0x7fc7d3));
    water.bottomColor = map.Colour("deep", Color::Hex(0x2f5f7a));
    SpriteRenderer& ripples =
        AddSprite(root, "levels/waterfall#ripples", {0, area.max.y - 0.1f}, sorting::kForegroundBackground, 2);
    ripples.drawMode = SpriteRenderer::DrawMode::Tiled;
    ripples.size = {map.size.x, ripples.sprite.Size().y};
    AddAnimator(ripples.SceneObject())
        .Clip("Lap", 2.4f)
        .Loop()
        .X({{0, -0.5f}, {1.2f, 0.5f}, {2.4f, -0.5f}}, Ease::InOut);
}

/// A whirl in the pool that pulls whoever comes near down to its middle, `depth` cells below the area's middle.
void BuildWhirlpool(GameObject& root) {
    const MapObject& map = MapObject::Of(root);
    root.SetLayer(layers::kDefault);
    AddBoxTrigger(root, map.size);
    auto& whirl = root.AddComponent<WindArea>();
    whirl.operationMode = WindArea::OperationMode::Blackhole;
    whirl.characterBlowPower = map.Number("pull", 14);
    // Characters and projectiles share one strength, the map's "pull", so a single number tunes
    // the whirl.
    whirl.projectileBlowPower = whirl.projectileBlowPowerAgainstGravity = whirl.characterBlowPower;
    // Strongest near the middle, and a breath at the rim.
    whirl.blackHoleDistanceAttenuation = {{0, 1}, {2, 0.8f}, {6, 0.25f}};
    // The centre of the pull lies under the area's bottom edge, by `depth` cells. An area 4 high
    // with the default 0.5 puts it at y -2.5, while the visible eddy turns just above that edge,
    // at -1.9. Whoever is caught is therefore drawn down and out through the bottom of the
    // trigger.
    whirl.blackholeCenter = root.AddChild("Centre", {0, -map.size.y / 2 - map.Number("depth", 0.5f)});
    GameObject& eddy = AddLevelProp(root, "levels/waterfall#eddy", {0, -map.size.y / 2 + 0.1f}).SceneObject();
    AddSpin(eddy, -120);
}

void BuildFallingRock(GameObject& root) {
    root.SetLayer(layers::kDefault);
    SetCollisionTag(root, Tag::Hazard | Tag::NoAttach);
    auto& body = root.AddComponent<Rigidbody>();
    // The same value as `rock.gravityScale` below; keep the two in step.
    body.gravityScale = 0.6f;
    auto& rock = root.AddComponent<FallingIce>();
    rock.speed = 1.5f;
    rock.useGravity = true;
    rock.gravityScale = 0.6f;
    rock.lifespan = 7;
    rock.hitSoundEvent = "SFX_Level_Waterfall_Rock_Hit";
    rock.hitSoundEventPlayer = "SFX_Level_Waterfall_Rock_Hit";
    // A trigger, so the rock reports what it meets without being stopped or pushed by it.
    rock.collider = AddCircleTrigger(root, 0.42f);
    rock.spriteRenderer = AddSprite(root, "levels/waterfall#rock", {}, sorting::kEffects, 3);
}

/// Rocks that come over the lip at random along the line from the area's left to its right edge.
void BuildRockFall(GameObject& root) {
    static const Template rock("Falling Rock", BuildFallingRock);
    const MapObject& map = MapObject::Of(root);
    auto& spawner = root.AddComponent<FallingIceSpawner>();
    spawner.fallingIcePrefabs = {rock};
    // World positions, worked out once from where the root stands while it is built. An area 10
    // wide centred at x 20 gives a line from 15 to 25 at the root's height.
    spawner.startPoint = root.Position2D() - Vec2{map.size.x / 2, 0};
    spawner.endPoint = root.Position2D() + Vec2{map.size.x / 2, 0};
    spawner.averagePeriod = map.Number("period", 2.6f);
    spawner.randomRange = 1;
    spawner.shooterTimer = 1.5f;
    spawner.maxRotateSpeed = 160;
    spawner.minScale = 0.8f;
    spawner.maxScale = 1.3f;
}

/// The pool surges up over the area from below its bottom edge, drowning whoever it catches, and holds respawns
/// while it stands high. It rolls all through a run, and once only in sudden death.
void BuildSurge(GameObject& root) {
    // One cycle lasts 10.2 seconds: low until 6, up by 7.4, high until 8.6 and low again at 10.2.
    // Clip length, keys and events are all derived from these parts, so change the parts and not
    // the sums.
    constexpr float kCalm = 6, kRise = 1.4f, kHigh = 1.2f, kFall = 1.6f, kCycle = kCalm + kRise + kHigh + kFall;
    const MapObject& map = MapObject::Of(root);
    const Rect area = Rect::FromCenter({0, 0}, map.size);
    // Different map ids give different piece ids, so several surges can stand in one level: map id
    // 12 gives 121. The drifting log uses the same formula.
    auto& wave = AddSetPiece<WaveMoveV2>(root, "Surge", Cells(1, 1), map.id * 10 + 1);
    auto& hider = root.AddComponent<SurfboardHider>();

    // At rest the water lies under the pool's surface, its top at the area's bottom edge.
    GameObject& water = root.AddChild("Water", {0, -map.size.y});
    water.SetLayer(layers::kDefault);
    AddBoxTrigger(water, map.size);
    SetCollisionTag(water, Tag::Deathpit);
    water.AddComponent<DrownComponent>().isLava = false;
    // Behind the pool's own water, which hides it while it lies low.
    ShapeRenderer& body =
        AddShape(water, map.Outline(), Color::Hex(0x5fb0c4, 0.92f), sorting::kForegroundBackground, -3);
    body.topColor = Color::Hex(0x9fdbe2, 0.95f);
    SpriteRenderer& crest =
        AddSprite(water, "levels/waterfall#foam", {0, area.max.y}, sorting::kForegroundBackground, -2);
    crest.drawMode = SpriteRenderer::DrawMode::Tiled;
    crest.size = {map.size.x, crest.sprite.Size().y};

    const Vec2 low = {0, -map.size.y}, high = {0, 0};
    // Gives both wave clips the same keys and events, and returns the clip so that the caller can
    // go on chaining. Respawns are held from 6 seconds, when the water starts to rise, until 10.0,
    // just before it is fully down: the rise and nearly all of the fall count as dangerous too.
    const auto surge = [&](AnimationClip& clip) -> AnimationClip& {
        return clip.On(water)
            .Y({{0, low.y}, {kCalm, low.y}, {kCalm + kRise, high.y}, {kCalm + kRise + kHigh, high.y}, {kCycle, low.y}},
               Ease::InOut)
            .Event(kCalm, hider, &SurfboardHider::HoldRespawn)
            .Event(kCycle - 0.2f, hider, &SurfboardHider::AllowRespawn);
    };
    // Runs on the physics step because the clip carries a trigger, which has to move in time with
    // the bodies that it catches.
    Animator& animator = AddAnimator(root, Animator::Timing::PhysicsStep);
    // Both ways out of "Calm" need "Start", and the plain one would also match while "OneWave" is
    // on, so the narrower one is listed first. Either reset trigger leads back here from any clip.
    animator.Clip("Calm")
        .FromAny({when::Trigger("Reset")})
        .FromAny({when::Trigger("InstantReset")})
        .To("OneWave", {when::Trigger("Start"), when::On("OneWave")})
        .To("Surging", {when::Trigger("Start")});
    // Loops until a reset, whereas "OneWave" plays the same cycle once and falls back to "Calm" by
    // itself.
    surge(animator.Clip("Surging", kCycle).Loop());
    surge(animator.Clip("OneWave", kCycle)).Then("Calm");
    wave.animator = animator;
}

/// A log that drifts `drift` cells to the right and back, over `seconds`, while players run.
void BuildDriftingLog(GameObject& root) {
    const MapObject& map = MapObject::Of(root);
    auto& log = AddSetPiece<MovingLevelBlock>(root, "DriftingLog", Cells(3, 1), map.id * 10 + 1);
    log.defaultSortingLayer = "MovingBlocks";
    // One rectangle serves as both footprint and solid, so the two can't disagree: 3 cells long
    // and half a cell thick, centred on the root.
    const Rect deck{{-1.5f, -0.25f}, {1.5f, 0.25f}};
    AddFootprint(log, {deck}, Surface::Solid);
    GameObject& raft = root.AddChild("Raft");
    log.mover = raft;
    AddSolid(log, {deck}, raft);
    // The rocking has an object of its own under the raft. Only the picture tilts, by 2 degrees
    // either way, and the deck that players stand on stays level.
    GameObject& bob = raft.AddChild("Bob");
    AddArt(log, "levels/waterfall#log", {0, 0}, bob);
    AddAnimator(bob).Clip("Bob", 2.2f).Loop().Rotation({{0, -2}, {1.1f, 2}, {2.2f, -2}}, Ease::InOut);
    const float drift = map.Number("drift", 5), seconds = map.Number("seconds", 8);
    // Drifts only while "Moving" is on. The log reaches `drift` halfway through `seconds` and is
    // back at the end: by default 5 cells out in 4 seconds and 5 back in the next 4. It moves the
    // raft, which carries the solid, hence the physics step.
    log.moverAnimator = AddAnimator(raft, Animator::Timing::PhysicsStep)
                            .Clip("Moored")
                            .To("Drift", {when::On("Moving")})
                            .Clip("Drift", seconds)
                            .Loop()
                            .X({{0, 0}, {seconds / 2, drift}, {seconds, 0}}, Ease::InOut)
                            .To("Moored", {when::Off("Moving")});
}

/// Three rows of waves across the pool: one behind the players, one at the surface, one before them.
void BuildWaveRows(GameObject& root) {
    const MapObject& map = MapObject::Of(root);
    auto& waves = root.AddComponent<WaveSystem>();
    // Makes one row of crests, two cells apart, and returns its holder for the WaveSystem. An area
    // 10 wide gets five, at x -4, -2, 0, 2 and 4. The X keys contain the crest's own `x` because
    // the clip sets the position outright; without it all the crests would gather in the middle of
    // the row. `phase` is a shift in cells, not in time, and the random offset keeps neighbours
    // from rolling in step.
    const auto row = [&](const char* name, float height, float phase) {
        GameObject& holder = root.AddChild(name, {0, height});
        for (float x = -map.size.x / 2 + 1; x < map.size.x / 2; x += 2) {
            GameObject& crest = holder.AddChild("Crest", {x, 0});
            AddSprite(crest, "levels/waterfall#wave");
            const float seconds = 2.4f;
            crest.AddComponent<OffsetAnimation>().animator =
                AddAnimator(crest)
                    .Clip("Roll", seconds)
                    .Loop()
                    .OffsetFrom("RandomOffset")
                    .X({{0, x - 0.3f + phase}, {seconds / 2, x + 0.3f + phase}, {seconds, x - 0.3f + phase}},
                       Ease::InOut)
                    .Y({{0, 0}, {seconds / 4, 0.12f}, {seconds * 3 / 4, -0.08f}, {seconds, 0}}, Ease::InOut);
        }
        return Ref<GameObject>(holder);
    };
    // The back row shows just above the area's top edge, the front row just under it, and the last
    // one near the bottom edge. Their shifts of 0.5, 0 and 1 keep crests of different rows from
    // lining up.
    waves.backwaves = row("Back", map.size.y / 2 + 0.15f, 0.5f);
    waves.frontwaves = row("Front", map.size.y / 2 - 0.1f, 0);
    waves.veryFrontWaves = row("Very Front", -map.size.y / 2 + 0.2f, 1);
    waves.backWaveColor = Color::Hex(0xa9dde3);
    waves.frontWaveColor = Color::Hex(0xe6f6f6);
    waves.veryFrontWaveColor = Color::Hex(0x7fc7d3, 0.85f);
    waves.backAnimatorSpeed = 0.7f;
    waves.veryFrontAnimatorSpeed = 1.3f;
}

/// A swell that rolls down the pool with the current, `speed` cells a second, from the area's left edge to its right,
/// and comes round again from the left. It is only seen.
void BuildSwell(GameObject& root) {
    const MapObject& map = MapObject::Of(root);
    const Rect area = Rect::FromCenter({0, 0}, map.size);
    GameObject& swell = root.AddChild("Swell", {area.min.x, 0});
    swell.SetLayer(layers::kIntangible);
    // The kinematic body moves the whole swell at a steady speed, unaffected by gravity. The
    // crests heave on child objects, so their clips don't fight the body over a position.
    auto& drift = swell.AddComponent<Rigidbody>(BodyType::Kinematic);
    drift.SetVelocity({map.Number("speed", 1.2f), 0});
    for (const float x : {-1.6f, 0.0f, 1.6f}) {
        GameObject& crest = swell.AddChild("Crest", {x, 0});
        SpriteRenderer& art = AddSprite(crest, "levels/waterfall#wave", {}, sorting::kForegroundBackground, 1);
        art.color = Color::Hex(0xf4fbfa, 0.8f);
        // The middle crest is the tallest, 1.1, and the outer two drop to 0.7, which gives the
        // swell its rounded outline.
        crest.SetLocalScale(Vec2(1.4f, 1.1f - 0.25f * std::abs(x)));
        AddAnimator(crest).Clip("Heave", 1.8f).Loop().Y({{0, 0}, {0.9f, 0.12f}, {1.8f, 0}}, Ease::InOut);
    }
    auto& spawner = root.AddComponent<WaveSpawner>();
    spawner.waveOfDoom = swell;
    // `endPoint` is a world x, but `startPoint` is minus the area's width, a distance and not a
    // place. For an area 24 wide centred at x 30 they are 42 and -24, and 42 - 24 = 18 is the left
    // edge.
    spawner.endPoint = root.Position2D().x + area.max.x;
    spawner.startPoint = -area.Width();
}

}  // namespace

// The splash and the falling rock have no names here: the pool and the rock fall hold them as
// static templates of their own.
void RegisterWaterfall() {
    Templates::Register("Swell", BuildSwell);
    Templates::Register("WaveRows", BuildWaveRows);
    Templates::Register("Surge", BuildSurge);
    Templates::Register("DriftingLog", BuildDriftingLog);
    Templates::Register("Falls", BuildFalls);
    Templates::Register("PlungePool", BuildPlungePool);
    Templates::Register("Whirlpool", BuildWhirlpool);
    Templates::Register("RockFall", BuildRockFall);
    RegisterLevelScene(LevelName::WATERFALL, AddWaterfallBackdrop);
}

}  // namespace tarnwick
