/*
 * Builds the jetpack, bubble, signs, ice chips, fly and spectator image that go with a character,
 * and stores them in its fields for the game code to drive. `AddCharacterExtras` hangs them in
 * child spaces measured in cells from the floor: one under the art for the jetpack, one under the
 * root for the bubble, signs and ice. What should not show at once starts out inactive,
 * transparent or not emitting. The fly is a template of its own, which the character looks up by
 * name.
 */
#include "content/animals/character_extras.h"

#include <fmt/format.h>

#include "content/animals/animal_look.h"
#include "content/animals/character_signs.h"
#include "content/screens/kit.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/character/character.h"
#include "game/character/fly.h"
#include "game/character/ghost_recorder.h"
#include "game/character/name_tag.h"
#include "game/character/onlooker.h"
#include "game/core/layers.h"
#include "game/frame/grass_animator.h"

namespace tarnwick {
namespace {

/// Just above the tallest ears, in cells.
constexpr float kHeadroom = 1.85f;

/// A child in which a unit is a cell at the normal size, and 0 is the floor.
GameObject& AddCellSpace(GameObject& parent, const Character& character, const char* name) {
    constexpr float kOriginAboveFloor = 0.44f;
    // The scale is read once, so the character must have its normal size by now. At 1.3 the child
    // sits at -0.44 / 1.3 = -0.34 with scale 0.77, which makes one of its units one world unit. A
    // later change of the character's size carries over to everything in here.
    const float scale = character.SceneObject().LocalScale().x;
    GameObject& space = parent.AddChild(name, {0, -kOriginAboveFloor / scale});
    space.SetLocalScale(1 / scale);
    return space;
}

// Needs `character.animator`, so the animal's look has to be added first.
void AddJetpack(Character& character) {
    // Under the art, so that it turns round with the animal.
    GameObject& back = AddCellSpace(character.animator->SceneObject(), character, "Back");
    character.jetPackSr = AddSprite(back, "character/extras#jetpack", {-0.42f, 0.72f}, sorting::kPlayer);

    auto& flame = back.AddChild("Jetpack Flame", {-0.42f, 0.3f}).AddComponent<ParticleSystem>();
    flame.sortingLayer = sorting::kPlayer;
    // The flame waits to be started through `jetpackParticles`.
    flame.playOnAwake = false;
    flame.emissionRate = 70;
    flame.direction = -90;
    flame.spread = 12;
    flame.startLifetime = {0.2f, 0.4f};
    flame.startSpeed = {2, 4};
    flame.startSize = {0.25f, 0.4f};
    flame.sizeOverLifetime = {{0, 0.7f}, {0.25f, 1}, {1, 0.3f}};
    flame.colorOverLifetime = {
        {0, kit::kCream}, {0.2f, kit::kYellow}, {0.5f, kit::kOrange}, {1, kit::kMuted.WithAlpha(0)}};
    character.jetpackParticles = flame;
}

void AddBubble(Character& character, GameObject& space) {
    SpriteRenderer& bubble = AddSprite(space, "character/extras#bubble", {0, 0.8f}, sorting::kEffects);
    GameObject& object = bubble.SceneObject();
    // The "Off" clip sets no alpha, so the bubble must start out transparent.
    bubble.color.a = 0;
    // Makes callbacks that run long after this function has returned, hence the `Ref` by value.
    // They keep just the pointer to the event's name, which must therefore be a literal or live as
    // long.
    const auto sound = [at = Ref<GameObject>(object)](const char* event) {
        return [at, event] { Audio::PostEvent(event, at); };
    };
    character.invincibilityBubbleSr = bubble;
    // "BubbleOn" drives the cycle from Off through Inflate, On and Burst back to Off. Inflate and
    // Burst do not look at the flag: if it drops during the 0.2 seconds of inflating, the bubble
    // still fills, enters On and bursts from there. Burst ends at alpha 0, which Off relies on.
    // The loop of On begins and ends at a squash of 1, so it repeats without a jump.
    character.invincibilityAnimator = AddAnimator(object)
                                          .Clip("Off")
                                          .To("Inflate", {when::On("BubbleOn")})
                                          .Clip("Inflate", 0.2f)
                                          .Scale({{0, 0.3f}, {0.2f, 1}}, Ease::Back)
                                          .Alpha(bubble, {{0, 0}, {0.1f, 1}})
                                          .OnEnter(sound("SFX_Char_Bubble_On"))
                                          .Then("On")
                                          .Clip("On", 0.9f)
                                          .Loop()
                                          .Squash({{0, 1}, {0.22f, 1.04f}, {0.68f, 0.96f}, {0.9f, 1}}, Ease::InOut)
                                          .Alpha(bubble, {{0, 1}})
                                          .To("Burst", {when::Off("BubbleOn")})
                                          .Clip("Burst", 0.12f)
                                          .Scale({{0, 1}, {0.12f, 1.25f}})
                                          .Alpha(bubble, {{0, 1}, {0.12f, 0}})
                                          .OnEnter(sound("SFX_Char_Bubble_Off"))
                                          .Then("Off");
}

ParticleSystem& AddIceStreak(GameObject& space, const char* name, Vec2 position, float direction) {
    auto& chips = space.AddChild(name, position).AddComponent<ParticleSystem>();
    chips.sprite = "effects/particles#spark";
    chips.sortingLayer = sorting::kEffects;
    // The system is in place but gives off no chips until emission is switched on.
    chips.emissionEnabled = false;
    chips.emissionRate = 40;
    chips.direction = direction;
    chips.spread = 50;
    chips.startLifetime = {0.25f, 0.45f};
    chips.startSpeed = {1, 2.5f};
    chips.startSize = {0.15f, 0.3f};
    chips.startColor = {{0, colors::kWhite}, {1, Color::Hex(0xbfe6fa)}};
    chips.spin = {-200, 200};
    // Pulls the chips back down: one that leaves straight up at 2.5 peaks after 2.5 / 7 = 0.36
    // seconds, within the longest lifetime of 0.45.
    chips.gravity = {0, -7};
    return chips;
}

GameObject& AddHiddenSign(GameObject& space, const char* name, Vec2 position, Vec2 size) {
    GameObject& sign = space.AddChild(name, position);
    AddWorldCanvas(sign, size, 48, sorting::kUI1);
    sign.SetActive(false);
    return sign;
}

void AddSigns(Character& character, GameObject& space) {
    character.nameTag = AddNameBox(space, {0, kHeadroom});
    // The template wants a position in the character's own space, not in cells, hence the way
    // through world space. At scale 1.3 a height of 2.45 cells becomes (2.45 - 0.44) / 1.3 = 1.55.
    const Vec2 overName = space.TransformPoint(Vec2(0, kHeadroom + 0.6f));
    character.holdBEToGiveUpPrefab = HoldIndicatorTemplate(character.SceneObject().InverseTransformPoint(overName));

    GameObject& coins = AddHiddenSign(space, "Coin Counter", {1.1f, 1.5f}, {60, 28});
    // The coin takes the left 28 pixels and the number is inset by as much, which leaves it 32 of
    // the 60.
    AddImage(coins, "Coin", "character/extras#coin", Placement::Corner(align::kLeft, {0, 0}, {28, 28}));
    character.coinNumberText = kit::Outlined(kit::Value(coins, "Count", 24, Placement::Fill({28, 0, 0, 0})));
    character.coinCanvas = coins;

    character.slowedIcon = AddHiddenSign(space, "Slowed", {-0.9f, 1.5f}, {28, 34});
    AddImage(*character.slowedIcon, "Hourglass", "character/extras#slowed");

    GameObject& idle = AddHiddenSign(space, "Idle Warning", {0, kHeadroom + 1}, {340, 36});
    character.afkWarningText = kit::Outlined(kit::Value(idle, "Countdown", 26), kit::kYellow);
    character.afkWarningCanvas = idle;

    character.guideSelectTag = space.AddChild("Guide Tag", {0, kHeadroom});
    character.guideSelectTag->SetActive(false);
    // The arrow is a child of the tag because its animation sets its height from 0 to 0.3; on the
    // tag itself that would override the headroom.
    GameObject& arrow =
        AddSprite(*character.guideSelectTag, "character/extras#guide", {0, 0}, sorting::kUI1).SceneObject();
    AddAnimator(arrow).Clip("Bob", 0.9f).Loop().Y({{0, 0}, {0.45f, 0.3f}, {0.9f, 0}}, Ease::InOut);
}

void BuildZombieFly(GameObject& root) {
    // In front of its animal.
    SpriteRenderer& look = AddSprite(root, "character/extras#fly1_1", {0, 0}, sorting::kPlayer, 5);
    look.SceneObject().SetLocalScale(1.5f);
    auto& wings = root.AddComponent<GrassAnimator>();
    // Eight frames at this rate make a wing cycle of 8 / 14 = 0.57 seconds.
    wings.framerate = 14;
    wings.loop = true;
    wings.grassSR.emplace_back(look);

    auto& fly = root.AddComponent<Fly>();
    fly.customAnimator = wings;
    // Lags behind a running zombie and catches up the faster the further it is (by the squared distance).
    fly.flyFollowSpeed = {{0, 0.6f}, {1, 3}, {9, 12}, {36, 40}};
    fly.followOffset = {0, 1.7f, 0};
    // Sprite names count from 1 and the array from 0, hence `way - 1` below. The lists receive
    // their frames in playing order.
    std::vector<Sprite>* ways[] = {&fly.fly1, &fly.fly2, &fly.fly3, &fly.fly4};
    for (int way = 1; way <= 4; ++way) {
        for (int frame = 1; frame <= 8; ++frame)
            ways[way - 1]->emplace_back(fmt::format("character/extras#fly{}_{}", way, frame));
    }
}

}  // namespace

// Has to run before a character is built, since `AddCharacterExtras` looks up "Fly" at that
// moment.
void RegisterZombieFly() { Templates::Register("Fly", BuildZombieFly); }

void AddCharacterExtras(Character& character) {
    GameObject& root = character.SceneObject();
    // Under the root rather than the art, so that names and numbers do not turn round with the
    // animal.
    GameObject& space = AddCellSpace(root, character, "Extras");
    AddJetpack(character);
    AddBubble(character, space);
    AddSigns(character, space);
    character.footIceParticleSystem = AddIceStreak(space, "Ice Underfoot", {0, 0.05f}, 90);
    // Named for the side to which they spray, which is away from the wall.
    character.leftIceParticleSystem = AddIceStreak(space, "Ice Left", {0.33f, 0.5f}, 140);
    character.rightIceParticleSystem = AddIceStreak(space, "Ice Right", {-0.33f, 0.5f}, 40);
    character.zombieFlyPrefab = Templates::Find("Fly");
    character.replayRecorder = root.AddComponent<GhostRecorder>();

    GameObject& image = root.AddChild("Spectator");
    AddSpectatorLook(image);
    character.spectatorImage = image.AddComponent<Spectator>();
}

}  // namespace tarnwick
