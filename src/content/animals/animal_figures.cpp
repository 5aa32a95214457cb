/*
 * Builds the animals' pictures and the animation states that choose among them. A figure's
 * animator only writes a frame number into the AnimalFigure, and that number indexes the pictures
 * in the order of the pose book, so the same clips serve all the animals. Characters get a network
 * of states whose conditions exclude each other, plus short interruptions for being hurt and
 * turning. A second animator on the figure's own object deforms it at moments such as a jump or a
 * landing.
 */
#include "content/animals/animal_figures.h"

#include "content/animals/animal_designs.h"
#include "content/animals/animal_rig.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "game/character/anim_state.h"
#include "game/character/animal_figure.h"
#include "game/core/character_sprite_manager.h"
#include "game/core/layers.h"

namespace tarnwick {
namespace {

using FrameKeys = std::vector<AnimationClip::Key<int>>;

constexpr float kPeakSpeed = 5;  // units per second up or down, within which a jump floats
constexpr float kHurtSeconds = 0.3f;

// A clip can hold several rounds of the same frames, which makes room for something that happens
// once per clip, such as Idle's blink, or sets how long a state lasts.
struct MoveTiming {
    float seconds = 1;  // of one round
    int rounds = 1;
};

// The clip's length is the product of the two: Fall runs 5 rounds of 0.14 seconds, so 0.7 seconds
// pass before it gives way to Plummet. Moves not named here take one round of a second.
MoveTiming TimingOf(AnimalMove move) {
    switch (move) {
        case AnimalMove::Idle: return {1, 3};
        case AnimalMove::Sit: return {1.2f};
        case AnimalMove::Walk: return {0.42f};
        case AnimalMove::Run: return {0.3f};
        case AnimalMove::Fall: return {0.14f, 5};
        case AnimalMove::Rise:
        case AnimalMove::Slide: return {0.14f};
        case AnimalMove::Plummet: return {0.24f};
        case AnimalMove::Hurt: return {kHurtSeconds / 3, 3};
        case AnimalMove::DeadFall: return {0.4f};
        case AnimalMove::Dance: return {0.8f};
        default: return {};
    }
}

// Every list gets its entry in the same call, so one index means the same animal in all of them.
// Adding to one list alone would shift the animals after it.
void AddAnimal(CharacterSpriteManager& sprites, const AnimalDesign& design) {
    const auto set = std::make_shared<AnimationSet>(AnimationSet{AnimalBodyFrames(design.art),
                                                                 AnimalOverlayFrames(design.art, "scarf"),
                                                                 AnimalOverlayFrames(design.art, "ghost")});
    // Cursors, portraits and icons are single pictures, so the first frame of their move is all
    // there is to take.
    const auto picture = [&set](AnimalMove move) { return set->body[FramesOf(move).first]; };
    sprites.okCursors.push_back(picture(AnimalMove::OkCursor));
    sprites.badCursors.push_back(picture(AnimalMove::BadCursor));
    sprites.notebookCursors.push_back(picture(AnimalMove::NotebookCursor));
    sprites.portraits.push_back(picture(AnimalMove::Portrait));
    sprites.liveOutlines.push_back(picture(AnimalMove::LiveIcon));
    sprites.deadOutlines.push_back(picture(AnimalMove::DeadIcon));
    sprites.characterSpriteOverrides.push_back(set);
    sprites.spectatorSpriteOverrides.push_back(set);
    sprites.zombieColors.push_back(design.zombieTint);
}

/// A state that lasts for as long as its conditions hold. No two hold at once.
struct SteadyState {
    const char* name;
    AnimalMove move;
    AnimationClip::Conditions conditions;
};

// Crouching wins over most states: with State at WALK and SecondaryState at CROUCH, Walk fails on
// `upright` and Crouch holds. Only DIE and SIT are exempt, and their own entries do not ask for
// `upright`. In a jump the speed decides: 7 gives Rise, 0 gives Float and -8 gives Fall. A new
// entry must keep the conditions exclusive, or two states would hand over to each other again and
// again.
std::vector<SteadyState> SteadyStates() {
    using enum AnimState;
    using enum SecondaryAnimState;
    const auto state = [](AnimState value) { return when::Equal("State", value); };
    const auto with = [](SecondaryAnimState value) { return when::Equal("SecondaryState", value); };
    const auto without = [](SecondaryAnimState value) { return when::NotEqual("SecondaryState", value); };
    const auto above = [](float speed) { return when::Above("VerticalDirFloat", speed); };
    const auto below = [](float speed) { return when::Below("VerticalDirFloat", speed); };
    const auto upright = without(CROUCH);
    return {
        {"Idle", AnimalMove::Idle, {state(IDLE), upright, without(LOOKUP)}},
        {"LookUp", AnimalMove::LookUp, {state(IDLE), with(LOOKUP)}},
        {"Crouch", AnimalMove::Crouch, {with(CROUCH), when::NotEqual("State", DIE), when::NotEqual("State", SIT)}},
        {"Sit", AnimalMove::Sit, {state(SIT)}},
        {"Walk", AnimalMove::Walk, {state(WALK), upright}},
        {"Run", AnimalMove::Run, {state(RUN), upright}},
        {"Rise", AnimalMove::Rise, {state(JUMP), upright, above(kPeakSpeed)}},
        {"Float", AnimalMove::Float, {state(JUMP), upright, below(kPeakSpeed), above(-kPeakSpeed)}},
        {"Fall", AnimalMove::Fall, {state(JUMP), upright, below(-kPeakSpeed)}},
        {"Land", AnimalMove::Idle, {state(LAND), upright}},
        {"Slide", AnimalMove::Slide, {state(SLIDE), upright}},
        {"Dance", AnimalMove::Dance, {state(WIN), upright}},
        {"DeadFall", AnimalMove::DeadFall, {state(DIE), with(DEADFALL)}},
        {"Dead", AnimalMove::Dead, {state(DIE), without(DEADFALL)}},
    };
}

/// Squashes and stretches the whole figure about its feet, on top of whatever frame it shows.
Animator& AddSquashes(GameObject& figure) {
    // Each squash starts at its extreme and ends at 1, so the figure is left in its normal shape.
    // Thump, for one, begins at 0.74, overshoots to 1.05 after 0.13 seconds and settles at 0.22.
    return AddAnimator(figure)
        .Clip("Rest")
        .Clip("Stretch", 0.25f)
        .Squash({{0, 1.2f}, {0.25f, 1}}, Ease::Out)
        .Clip("Thump", 0.22f)
        .Squash({{0, 0.74f}, {0.13f, 1.05f}, {0.22f, 1}}, Ease::Out)
        .Clip("Turn", 0.1f)
        .ScaleX({{0, 0.55f}, {0.1f, 1}}, Ease::Out)
        .GetAnimator();
}

// Leaving a fall is not always a landing. From Fall to Plummet the State is still JUMP, and
// catching a wall makes it SLIDE, so neither thumps; a change to LAND does, and so does a dead
// body coming to rest, whose State is DIE.
void ThumpOnLanding(AnimationClip& falling, Animator& squashes) {
    falling.OnExit([&animator = falling.GetAnimator(), squashes = Ref<Animator>(squashes)] {
        const auto state = static_cast<AnimState>(animator.GetInteger("State"));
        const bool aloft = state == AnimState::JUMP || state == AnimState::SLIDE;
        if (!aloft) squashes->Play("Thump");
    });
}

}  // namespace

// The pictures are made on the first call and shared from then on, so the first caller bears the
// cost of drawing them all.
std::shared_ptr<const CharacterSpriteManager> AnimalSprites() {
    static const auto sprites = [] {
        auto made = std::make_shared<CharacterSpriteManager>();
        made->defaultBlankSprite = Sprite::FromSvg("animals/blank", R"(<svg viewBox="-24 -24 48 48"/>)");
        for (const AnimalDesign& design : kAnimalDesigns) AddAnimal(*made, design);
        return made;
    }();
    return sprites;
}

AnimalFigure& AddAnimalFigure(GameObject& object, Animals animal) {
    auto& body = object.AddComponent<SpriteRenderer>();
    body.sortingLayer = sorting::kPlayer;
    // With grey as the neutral colour, the grey set below shows the art unchanged, and another
    // tint can brighten as well as darken it.
    body.greyIsNeutral = true;
    body.color = colors::kGrey;

    auto& figure = object.AddComponent<AnimalFigure>();
    figure.body = body;
    figure.scarf = object.AddChild("Scarf").AddComponent<SpriteRenderer>();
    figure.ghost = object.AddChild("Ghost").AddComponent<SpriteRenderer>();
    figure.animationSet = AnimalSprites()->GetCharacterSprites(animal).value().characterSpriteOverride;
    return figure;
}

// Key times are worked out from the index rather than summed up, so rounding does not build up.
// Walk shows 10 frames in 0.42 seconds, one every 0.042, and the last is held until the clip's
// end. Idle's extra frame, the blink, is kept out of the regular rounds.
AnimationClip& AddMoveClip(Animator& animator, const char* name, AnimalFigure& figure, AnimalMove move) {
    const AnimalFrames frames = FramesOf(move);
    const MoveTiming timing = TimingOf(move);
    const bool blinks = move == AnimalMove::Idle;
    const int perRound = blinks ? frames.count - 1 : frames.count;

    FrameKeys keys;
    for (int i = 0; i < perRound * timing.rounds; ++i) {
        keys.push_back(
            {timing.seconds * static_cast<float>(i) / static_cast<float>(perRound), frames.first + i % perRound});
    }
    // The blink replaces the first frame of the last round. Idle has 6 regular frames and 3
    // rounds, so of its 18 keys number 12, at 2 seconds, shows frame `first + 6`, and the animal
    // blinks once in 3 seconds.
    if (blinks) keys[keys.size() - perRound].value = frames.first + perRound;
    return animator.Clip(name, timing.seconds * static_cast<float>(timing.rounds))
        .Loop()
        .Steps(figure, &AnimalFigure::frame, keys);
}

// States name each other before they are all added: Fall already leads to Plummet, which is made
// last. A renamed state must therefore be renamed wherever it is mentioned.
AnimationClip& AddCharacterStates(Animator& animator, AnimalFigure& figure) {
    Animator& squashes = AddSquashes(figure.SceneObject());
    const std::vector<SteadyState> states = SteadyStates();
    // `own` is the state that must not be a target, normally the clip itself. An empty name
    // excludes none, since no state is called that.
    const auto leaveForOthers = [&states](AnimationClip& clip, std::string_view own) {
        for (const SteadyState& other : states) {
            if (other.name != own) clip.To(other.name, other.conditions);
        }
    };

    for (const SteadyState& state : states) {
        AnimationClip& clip = AddMoveClip(animator, state.name, figure, state.move);
        leaveForOthers(clip, state.name);
        if (state.move == AnimalMove::Rise) clip.OnEnter(squashes, &Animator::Play, "Stretch", 0.0f, 0.0f);
        if (state.move == AnimalMove::Fall) clip.Then("Plummet");
        if (state.move == AnimalMove::Fall || state.move == AnimalMove::DeadFall) ThumpOnLanding(clip, squashes);
    }

    // Three jolts of 0.1 seconds make up the hurt. It can interrupt any state, and goes on to
    // whichever steady state then holds.
    AnimationClip& hurt = AddMoveClip(animator, "Hurt", figure, AnimalMove::Hurt);
    hurt.FromAny({when::Trigger("DeathTrigger")}).FromAny({when::Trigger("DeathTriggerForce")});
    for (const SteadyState& state : states) hurt.Then(state.name, state.conditions);

    // Turning has no frames of its own: it keeps the pose, starts the squash and may leave for any
    // steady state.
    AnimationClip& turn = animator.Clip("Turn").KeepPose().FromAny({when::Trigger("Flip")});
    leaveForOthers(turn.OnEnter(squashes, &Animator::Play, "Turn", 0.0f, 0.0f), "");

    AnimationClip& plummet = AddMoveClip(animator, "Plummet", figure, AnimalMove::Plummet);
    // Fall's conditions still hold during a plummet, so with Fall among the targets the figure
    // would drop straight back into it. For the same reason Plummet is no entry of SteadyStates.
    leaveForOthers(plummet, "Fall");
    ThumpOnLanding(plummet, squashes);
    return plummet;
}

// Each state is reachable from any other by its number, so no transitions between pairs are
// needed.
void AddSpectatorStates(Animator& animator, AnimalFigure& figure) {
    AddMoveClip(animator, "Idle", figure, AnimalMove::Idle).FromAny({when::Equal("State", 0)});
    AddMoveClip(animator, "Victory", figure, AnimalMove::Dance).FromAny({when::Equal("State", 1)});
    AddMoveClip(animator, "Dying", figure, AnimalMove::DeadFall).FromAny({when::Equal("State", 2)});
    AddMoveClip(animator, "Dead", figure, AnimalMove::Dead).FromAny({when::Equal("State", 3)});
}

}  // namespace tarnwick
