/*
 * Builds the landscape behind the main menu and the camera that looks at it. The scenery hangs
 * under one root, from the sky in the distance to the course in front, and shares a small helper
 * for its looping clips. The title hangs from the camera instead, so the camera has to be made
 * first. The code runs once; after that animators, particles and components keep the scene moving.
 */
#include "content/screens/main_menu_backdrop.h"

#include "content/animals/animal_figures.h"
#include "content/animals/animal_rig.h"
#include "content/scenery/backdrop.h"
#include "content/scenery/ground.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/character/animal_figure.h"
#include "game/core/layers.h"
#include "game/input/camera_distance.h"
#include "game/tablet/fade_pulse.h"

namespace tarnwick {
namespace {

// The view is 15 units high: 20 wide at 4:3, and 35 at 21:9.
constexpr float kMenuHalfHeight = 7.5f;
// At 21:9 the view reaches 17.5 to either side and the camera's sway adds 0.7, so 32 leaves no
// bare edge.
constexpr float kMenuHalfWidth = 32;
constexpr float kShore = -2.3f;
// The tops of the two turf blocks. Props and animals on them take their foot height from here too,
// so that they move together.
constexpr float kLeftCliff = -4.4f;
constexpr float kRightCliff = -3.2f;
/// Clears the Play key below the middle of the menu.
constexpr float kPlankLift = 2.6f;
constexpr Color kMenuCream = Color::Hex(0xfffaf0);
constexpr Color kSunlight = Color::Hex(0xfff3cf);

/// Starts a looping clip on `object`, `phase` of the way through.
AnimationClip& Cycle(GameObject& object, float seconds, float phase = 0) {
    // Repeat wraps the phase into 0 to 1, so callers may pass any number, such as an x coordinate:
    // 11.3 starts 0.3 of the way through.
    Animator& animator = AddAnimator(object);
    animator.SetFloat("Phase", Repeat(phase, 1));
    return animator.Clip("Cycle", seconds).Loop().OffsetFrom("Phase");
}

// The first and last values are equal so that a loop has no jump, and `seconds` must match the
// length of the clip: (-3, 3, 4) gives -3 at 0, 3 at 2 and -3 again at 4.
AnimationClip::Keys ThereAndBack(float from, float to, float seconds) {
    return {{0, from}, {seconds / 2, to}, {seconds, from}};
}

void AddMenuSky(GameObject& root) {
    BackdropLayer sky(root, "Sky", 0.08f, kMenuHalfWidth);
    sky.Sky({{0, Color::Hex(0xf8b98b)}, {0.38f, Color::Hex(0xf5dcb5)}, {1, Color::Hex(0x79b4d2)}}, -2, kMenuHalfHeight);
    sky.Sun({1.2f, -0.2f}, 1.45f, kSunlight);
    sky.Clouds(9, 0.9f, 2.6f, kMenuCream.WithAlpha(0.6f), 0.6f, 0.07f);

    BackdropLayer clouds(root, "Clouds", 0.22f, kMenuHalfWidth);
    clouds.Clouds(8, 3.6f, 6.6f, kMenuCream, 1.1f, 0.18f);
    for (const Vec2& place : {Vec2(-7, 1.9f), Vec2(-7.9f, 2.25f), Vec2(-8.5f, 1.7f)}) {
        GameObject& bird = clouds.Put("scenery/nature#bird", place, 0.75f, Color::Hex(0x8d7fa3)).SceneObject();
        clouds.Drift(bird, 0.8f);
        // Going below zero turns the bird upside down for part of the cycle, which reads as a
        // wingbeat. Their different x keep the three out of step.
        Cycle(bird, 0.7f, place.x).ScaleY(ThereAndBack(0.9f, -0.5f, 0.7f), Ease::InOut);
    }
}

void AddMenuMountains(GameObject& root) {
    BackdropLayer range(root, "Mountains", 0.15f, kMenuHalfWidth);
    // The second number is a scale, not a height, as all the peaks share one foot line. The gap
    // between -3.4 and 6.4 leaves room for the sun.
    const Vec2 peaks[] = {{-19, 0.9f},   {-9.6f, 0.8f}, {-3.4f, 0.62f}, {-13.4f, 1.1f}, {-6.2f, 0.95f},
                          {10.4f, 0.8f}, {18.5f, 0.9f}, {6.4f, 0.9f},   {13.8f, 1.1f}};
    for (const Vec2& peak : peaks) {
        const Vec2 foot(peak.x, -1.9f);
        range.Put("scenery/nature#peak", foot, peak.y, Color::Hex(0xcbb8d4));
        range.Put("scenery/nature#snowcap", foot, peak.y, Color::Hex(0xfff5ec));
    }
    range.Hills({-1.2f, 0.4f, 11, 3.9f}, Color::Hex(0xbfb0cc), Color::Hex(0xd9bfc6), 1);
}

void AddMenuVillage(GameObject& root) {
    BackdropLayer village(root, "Village", 0.32f, kMenuHalfWidth);
    const Ridge ridge{-1.5f, 0.6f, 15, 4.3f};
    village.Hills(ridge, Color::Hex(0xb0c7ae), Color::Hex(0x9dbba8), 0.5f);
    const std::vector<Sprite> trees{"scenery/nature#tree", "scenery/nature#pine", "scenery/nature#poplar"};
    village.Plant(ridge, trees, Color::Hex(0x96b5a3), 0.5f, 1.1f, {-kMenuHalfWidth, -2.5f});
    village.Plant(ridge, trees, Color::Hex(0x96b5a3), 0.5f, 1.1f, {4, kMenuHalfWidth});

    const auto build = [&](const char* kind, float x, float scale) -> GameObject& {
        // Sinks a building 0.3 into the ridge, but keeps it at least 0.25 above the shore: with
        // the ridge at -1.5 it stands at -1.8, and with the ridge at -2 it is raised from -2.3 to
        // -2.05.
        const Vec2 plot(x, std::max(ridge.At(x) - 0.3f, kShore + 0.25f));
        return village.Put(fmt::format("scenery/village#{}", kind), plot, scale).SceneObject();
    };
    build("house", -5.3f, 0.8f);
    build("cottage", -4.1f, 0.8f);
    build("house", -2.9f, 0.65f);
    build("cottage", 4.6f, 0.7f);
    build("house", 5.7f, 0.7f);
    GameObject& sails =
        AddSprite(build("mill", -7.2f, 0.9f), "scenery/village#sails", {0, 1.7f}, sorting::kSky).SceneObject();
    Cycle(sails, 14).Rotation({{0, 0}, {14, -360}});
}

void AddMenuLake(GameObject& root) {
    BackdropLayer lake(root, "Lake", 0.36f, kMenuHalfWidth);
    // The two bands meet at -3.9 in the same colour, so that no seam shows.
    lake.Band(-3.9f, kShore, Color::Hex(0x93c2c8), Color::Hex(0xf0dcc0));
    lake.Band(-9, -3.9f, Color::Hex(0x3f6285), Color::Hex(0x93c2c8));

    Scatter scatter(7);
    // The X keys are positions, not offsets, so they are built round `place`. Each glint fades to
    // 0.35 of its own alpha and draws its own period and phase, so that the water does not pulse
    // as one.
    const auto glint = [&](Vec2 place, float length, Color color) {
        SpriteRenderer& ripple = lake.Put("scenery/nature#glint", place, 1, color);
        ripple.SceneObject().SetLocalScale(Vec2(length, 1));
        const float seconds = scatter.Between(3, 5);
        Cycle(ripple.SceneObject(), seconds, scatter.Between(0, 1))
            .X(ThereAndBack(place.x - 0.15f, place.x + 0.15f, seconds), Ease::InOut)
            .Alpha(ripple, ThereAndBack(color.a, color.a * 0.35f, seconds), Ease::InOut);
    };
    // A path of light below the sun, whose x of 1.2 it shares. It narrows from 1.9 at y = -2.48 to
    // 0.54 at -4.64; with more than twelve rows the length would turn negative.
    for (int row = 0; row < 9; ++row) {
        const float down = static_cast<float>(row);
        glint({1.2f + scatter.Between(-0.4f, 0.4f), kShore - 0.18f - down * 0.27f}, 1.9f - down * 0.17f, kSunlight);
    }
    for (int i = 0; i < 26; ++i) {
        glint(scatter.Within({{-9, -7}, {8, kShore - 0.3f}}), scatter.Between(0.4f, 0.9f), kMenuCream.WithAlpha(0.3f));
    }

    GameObject& boat = lake.Put("scenery/village#boat", {-1.6f, -2.85f}, 0.75f).SceneObject();
    // Tilt and bob share one period, so the boat is lowest at the -3 end of its roll. The Y keys
    // repeat the height given above and must change with it.
    Cycle(boat, 4).Rotation(ThereAndBack(-3, 3, 4), Ease::InOut).Y(ThereAndBack(-2.85f, -2.8f, 4), Ease::InOut);
}

/// Wooded banks that rise to either side and leave the lake open in the middle.
void AddMenuBanks(GameObject& root) {
    BackdropLayer banks(root, "Banks", 0.62f, kMenuHalfWidth);
    const Ridge ridge{-4.1f, 3.6f, 32, 36.1f};
    banks.Hills(ridge, Color::Hex(0x7fab90), Color::Hex(0x3f5a68), 0.5f);
    const std::vector<Sprite> trees{"scenery/nature#pine", "scenery/nature#poplar", "scenery/nature#tree"};
    // Planting stops at -4.5 and resumes at 5, so that no trunk stands before the open lake.
    banks.Plant(ridge, trees, Color::Hex(0x6a9a88), 1.05f, 1.5f, {-kMenuHalfWidth, -4.5f});
    banks.Plant(ridge, trees, Color::Hex(0x6a9a88), 1.05f, 1.5f, {5, kMenuHalfWidth});
}

GameObject& AddProp(GameObject& parent, const char* name, Vec2 position) {
    return AddSprite(parent, fmt::format("screens/menu_props#{}", name), position).SceneObject();
}

void AddFlameGlow(GameObject& parent, Vec2 position, float scale) {
    SpriteRenderer& glow = AddSprite(parent, "effects/particles#glow", position);
    glow.color = Color::Hex(0xffb84a, 0.45f);
    glow.additive = true;
    Cycle(glow.SceneObject(), 1.7f).Scale(ThereAndBack(scale, scale * 1.15f, 1.7f), Ease::InOut);
    // Out of step with the swell, so that the flame flickers rather than throbs.
    auto& pulse = glow.SceneObject().AddComponent<FadePulse>();
    pulse.period = 2.3f;
    pulse.min = 0.6f;
}

void AddMenuCourse(GameObject& root) {
    GameObject& course = root.AddChild("Course");
    SpriteRenderer& fence = AddSprite(course, "scenery/village#fence", {-12.6f, kLeftCliff});
    fence.drawMode = SpriteRenderer::DrawMode::Tiled;
    fence.size = fence.sprite.Size() * Vec2(7, 1);
    AddFlameGlow(AddProp(course, "lantern", {-9.5f, kLeftCliff}), {0.7f, 1.65f}, 2);
    for (const Vec2& place : {Vec2(-5.6f, kLeftCliff), Vec2(-10.1f, kLeftCliff), Vec2(-15.4f, kLeftCliff),
                              Vec2(6.9f, kRightCliff), Vec2(11.3f, kRightCliff), Vec2(11.8f, kRightCliff)}) {
        GameObject& flower = AddSprite(course, "scenery/nature#flower", place).SceneObject();
        Cycle(flower, 3, place.x).Rotation(ThereAndBack(-7, 7, 3), Ease::InOut);
    }

    GameObject& pennant = AddProp(course, "pennant", {8.35f, kRightCliff + 2.1f});
    Cycle(pennant, 1.6f)
        .Rotation(ThereAndBack(-3, 2, 1.6f), Ease::InOut)
        .ScaleX(ThereAndBack(0.9f, 1, 1.6f), Ease::InOut);
    AddProp(course, "pole", {8.3f, kRightCliff});

    // The ground stops at -5 and starts again at 5.6, leaving the gap for the planks and the saw.
    // Its bottom of -9 lies below the view's -7.5.
    AddTurfGround(course, {{-kMenuHalfWidth, -9}, {-5, kLeftCliff}});
    AddTurfGround(course, {{5.6f, -9}, {kMenuHalfWidth, kRightCliff}});

    // The planks float above the menu's Play key, which hides what lies lower.
    Cycle(AddProp(course, "saw", {2.9f, -5.5f + kPlankLift}), 0.9f).Rotation({{0, 0}, {0.9f, -360}});
    AddProp(course, "plank", {2.9f, -4.3f + kPlankLift});
    // The sheep's feet are placed at this same spot, so change both together.
    AddProp(course, "plank", {-2, -4.9f + kPlankLift});
    // The Y keys take over from the height of 0 given here. The width holds for 1.6 s, then runs
    // through zero to -1 and back, which looks like a quick spin.
    Cycle(AddProp(course, "coin", {3.6f, 0}), 2.4f)
        .Y(ThereAndBack(-0.4f, -0.1f, 2.4f), Ease::InOut)
        .ScaleX({{0, 1}, {1.6f, 1}, {2, -1}, {2.4f, 1}}, Ease::InOut);

    auto& motes = course.AddChild("Motes", {0, -3}).AddComponent<ParticleSystem>();
    motes.sprite = "effects/particles#glow";
    motes.sortingLayer = sorting::kEffects;
    motes.area = {36, 8};
    motes.emissionRate = 6;
    motes.burst = 14;
    motes.direction = 60;
    motes.spread = 40;
    motes.startLifetime = {4, 7};
    motes.startSpeed = {0.1f, 0.35f};
    motes.startSize = {0.18f, 0.36f};
    motes.colorOverLifetime = {{0, kSunlight.WithAlpha(0)}, {0.4f, kSunlight}, {1, kSunlight.WithAlpha(0)}};
}

void AddMenuAnimals(GameObject& root) {
    struct Extra {
        Animals animal;
        std::uint32_t scarf;
        AnimalMove move;
        Vec2 feet;
    };
    const Extra cast[] = {
        {Animals::RACCOON, 0x4aa3d8, AnimalMove::Idle, {-8, kLeftCliff}},
        {Animals::QUANDOR, 0xffc93c, AnimalMove::LookUp, {-6.3f, kLeftCliff}},
        {Animals::SHEEP, 0xf0739b, AnimalMove::Idle, {-2, -4.9f + kPlankLift}},
        {Animals::BRIMBLE, 0xff8a3c, AnimalMove::Dance, {7.1f, kRightCliff}},
    };
    for (const Extra& extra : cast) {
        GameObject& object = root.AddChild(std::string(EnumName(extra.animal)), extra.feet);
        // Mirrors those to the right of the middle, so that the two sides face opposite ways.
        object.SetLocalScale(Vec2(-Sign(extra.feet.x), 1) * kAnimalArtScale * 1.15f);
        AnimalFigure& figure = AddAnimalFigure(object, extra.animal);
        figure.scarfColor = Color::Hex(extra.scarf);
        AddMoveClip(AddAnimator(object), "Pose", figure, extra.move);
    }
}

void AddCandleFlame(GameObject& candle) {
    AddFlameGlow(candle, {0, 2.2f}, 3.2f);
    Cycle(AddSprite(candle, "screens/title#flame", {0, 1.78f}).SceneObject(), 1.5f)
        .Squash({{0, 1}, {0.3f, 1.1f}, {0.55f, 0.95f}, {0.9f, 1.07f}, {1.2f, 0.97f}, {1.5f, 1}}, Ease::InOut)
        .Rotation({{0, -4}, {0.5f, 5}, {0.8f, -1}, {1.1f, 3}, {1.5f, -4}}, Ease::InOut);
}

/// The letters pop up one after another, and then ride a slow wave.
void AddTitle(GameObject& camera) {
    GameObject& title = camera.AddChild("Title");
    // The camera stands kCameraDistance before the plane z = 0, so this is one unit in front of
    // that plane. As the camera's child, the title holds still on screen while the scenery sways.
    title.SetLocalPosition(Vec3(0, 3, kCameraDistance - 1));
    const std::pair<char, float> letters[] = {{'t', -6.7f}, {'a', -4.95f}, {'r', -2.95f}, {'n', -1},
                                              {'w', 1.4f},  {'i', 3.3f},   {'c', 4.9f},   {'k', 6.8f}};
    float delay = 0.1f;
    for (const auto& [letter, x] : letters) {
        // The seat carries the arc, the tilt and the entrance, and the glyph below it the wave, so
        // each clip has an object to itself. At x = 6.8 a letter sits 0.37 below the top of the
        // arc and leans by about 4.8 degrees.
        GameObject& seat = title.AddChild("Letter", {x, -0.008f * x * x});
        seat.SetLocalRotation(-0.7f * x);
        // The key at `delay` keeps the letter at zero size until its turn: the first starts to
        // grow at 0.1 s, the eighth at 0.59 s.
        AddAnimator(seat).Clip("Appear", delay + 0.45f).Scale({{0, 0}, {delay, 0}, {delay + 0.45f, 1}}, Ease::Back);
        GameObject& glyph = AddSprite(seat, fmt::format("screens/title#{}", letter)).SceneObject();
        Cycle(glyph, 3.2f, -x / 12).Y(ThereAndBack(0, 0.16f, 3.2f), Ease::InOut);
        if (letter == 'i') AddCandleFlame(glyph);
        delay += 0.07f;
    }
}

}  // namespace

Camera& AddMainMenuBackdrop() {
    GameObject& root = GameObject::Create("Backdrop");
    AddMenuSky(root);
    AddMenuMountains(root);
    AddMenuVillage(root);
    AddMenuLake(root);
    AddMenuBanks(root);
    AddMenuCourse(root);
    AddMenuAnimals(root);

    GameObject& eye = GameObject::Create("Main Camera");
    eye.SetTag("MainCamera");
    eye.SetPosition(Vec3(0, 0, -kCameraDistance));
    auto& camera = eye.AddComponent<Camera>();
    // Fits the field of view to the distance, so that the plane z = 0 shows 15 units from top to
    // bottom whatever kCameraDistance is.
    camera.fieldOfView = 2 * std::atan(kMenuHalfHeight / kCameraDistance) * kRadToDeg;
    camera.cullingMask = ~MaskOf(layers::kUI);
    // A quarter of the way through the cycle x is 0, so the sway starts from the centre, where the
    // camera was placed.
    Cycle(eye, 26, 0.25f).X(ThereAndBack(-0.7f, 0.7f, 26), Ease::InOut).OnEnter([] {
        Audio::PostEvent("MUS_Menu_Start");
    });
    AddTitle(eye);
    return camera;
}

}  // namespace tarnwick
