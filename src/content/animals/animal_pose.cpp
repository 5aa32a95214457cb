/*
 * Computes the poses of all moves and files them in one flat list, from which each move owns a run
 * of neighbouring frames. A pose function describes its move as offsets and angles built from sine
 * waves, and the book samples it at even phases when first asked. Waves run a whole number of
 * times per round, so the end of a round meets its beginning without a jump; a new pose has to
 * keep to that. The finished book is never changed, and callers use it through the list and
 * through FramesOf.
 */
#include "content/animals/animal_pose.h"

namespace tarnwick {
namespace {

// Each move gives its pose for a phase that runs from 0 to 1.

float Wave(float phase, float delay = 0) { return std::sin((phase - delay) * 2 * kPi); }

/// The foot is off the ground while it swings forwards.
AnimalPose::Leg Stride(float phase, float reach, float lift, float shift) {
    // The second wave runs a quarter round ahead, so it is positive exactly while the first one
    // grows, and the foot lifts only on the forward swing. With Walk's near leg, phase 0 gives {0,
    // 4, 4.5} in mid-swing, phase 0.25 gives {42, -1.5, 7.5} at full reach, and phase 0.5 gives
    // {0, 0, 4.5} on the way back.
    return {reach * Wave(phase), lift * std::max(0.0f, Wave(phase, -0.25f)) - 1.5f * std::abs(Wave(phase)),
            shift + 3 * Wave(phase)};
}

// Breathing leads, and the other parts follow with growing delays, the streamer at 0.1, the nod at
// 0.15, the tail at 0.2 and the ears at 0.3, so the body does not move as one stiff piece.
AnimalPose IdlePose(float phase) {
    const float breath = Wave(phase);
    return {.height = 1 + 0.025f * breath,
            .nod = 1.5f * Wave(phase, 0.15f),
            .nearArm = -14 - 4 * breath,
            .farArm = 22 + 4 * breath,
            .tail = 6 * Wave(phase, 0.2f),
            .ears = 2.5f * Wave(phase, 0.3f),
            .streamer = -8 + 5 * Wave(phase, 0.1f)};
}

// Moves of two frames are sampled at phases 0 and 0.5, where a plain wave is zero both times and
// nothing would move. The delay of 0.25 turns these into -1 and 1, so the height here alternates
// between 1.025 and 1.055. Crouch, Rise, Fall, Slide, Hurt and Dead rely on the same delay.
AnimalPose LookUpPose(float phase) {
    return {.lean = -5,
            .height = 1.04f + 0.015f * Wave(phase, 0.25f),
            .nod = -17,
            .nearArm = -28,
            .farArm = 30,
            .tail = 3 * Wave(phase, 0.25f),
            .ears = 8,
            .streamer = -12,
            .eyes = "eye-up",
            .mouth = "mouth-gasp"};
}

// `height` does most of the work, at about half the usual, while the hips and both legs share an
// offset of 7 to go with it.
AnimalPose CrouchPose(float phase) {
    return {.hips = {-1, 7},
            .lean = 6,
            .height = 0.52f + 0.015f * Wave(phase, 0.25f),
            .head = {3, 3},
            .nod = -4,
            .nearArm = -15,
            .farArm = 60,
            .nearLeg = {0, 7, -2},
            .farLeg = {0, 7, 4},
            .tail = -14 + 3 * Wave(phase, 0.25f),
            .ears = 38,
            .streamer = 18,
            .eyes = "eye-up",
            .mouth = "mouth-frown"};
}

// The two legs take the wave with opposite signs, so they dangle in turn: 85 and 87 at phase 0.25,
// 75 and 97 at phase 0.75.
AnimalPose SitPose(float phase) {
    return {.hips = {-2, 9},
            .lean = -7,
            .height = 0.96f + 0.02f * Wave(phase),
            .nod = 5,
            .nearArm = -25,
            .farArm = 40,
            .nearLeg = {80 + 5 * Wave(phase)},
            .farLeg = {92 - 5 * Wave(phase)},
            .tail = 14 + 5 * Wave(phase, 0.2f),
            .streamer = -12};
}

// A round is two steps, so whatever follows the steps uses twice the phase. The body is tallest,
// at 1.02, when the legs pass each other at phase 0, and lowest, at 0.98, when they are furthest
// apart at 0.25. Each arm swings against the leg on its side, and the far leg is half a round away
// from the near one.
AnimalPose WalkPose(float phase) {
    const float bounce = Wave(2 * phase, -0.25f);
    return {.hips = {0, -1.2f * bounce},
            .lean = 7,
            .height = 1 + 0.02f * bounce,
            .nod = -4 + 2 * Wave(2 * phase),
            .nearArm = -48 * Wave(phase),
            .farArm = 15 + 48 * Wave(phase),
            .nearLeg = Stride(phase, 42, 4, 4.5f),
            .farLeg = Stride(phase + 0.5f, 42, 4, -3.5f),
            .tail = -6 + 8 * Wave(2 * phase),
            .ears = 7 + 5 * Wave(2 * phase),
            .streamer = 10 + 9 * Wave(2 * phase, 0.15f)};
}

// The bounce is the reverse of walking: the body is lowest, at 0.965, as the legs pass and
// highest, at 1.035, when they are spread at phase 0.25, which looks like a leap between steps.
AnimalPose RunPose(float phase) {
    const float flight = Wave(2 * phase, 0.25f);
    return {.hips = {-3, -1.5f - 2 * flight},
            .lean = 20,
            .height = 1 + 0.035f * flight,
            .nod = -12,
            .nearArm = -15 - 75 * Wave(phase),
            .farArm = 35 + 70 * Wave(phase),
            .nearLeg = Stride(phase, 66, 4, 5.5f),
            .farLeg = Stride(phase + 0.5f, 66, 4, -2.5f),
            .tail = -28 + 9 * Wave(2 * phase),
            .ears = 26 + 6 * Wave(2 * phase),
            .streamer = 4 + 13 * Wave(2 * phase, 0.15f),
            .eyes = "eye-keen",
            .mouth = "mouth-grin"};
}

AnimalPose RisePose(float phase) {
    return {.lean = 3,
            .height = 1.07f,
            .nod = -11,
            .nearArm = -52,
            .farArm = 118,
            .nearLeg = {-30},
            .farLeg = {42, 3},
            .tail = -26,
            .ears = 20,
            .streamer = -28 + 7 * Wave(phase, 0.25f),
            .eyes = "eye-up",
            .mouth = "mouth-grin"};
}

// One frame is all this move has, so the phase goes unused; the parameter is there to match the
// other pose functions.
AnimalPose FloatPose(float) {
    return {.lean = 6,
            .nod = -5,
            .nearArm = -85,
            .farArm = 98,
            .nearLeg = {-48, 2},
            .farLeg = {52, 2},
            .tail = -4,
            .ears = 4,
            .streamer = 6,
            .mouth = "mouth-grin"};
}

AnimalPose FallPose(float phase) {
    // Both arms get the flutter with the same sign, so they tilt together: -118 and 106 in the
    // first frame, -106 and 118 in the second.
    const float flutter = Wave(phase, 0.25f);
    return {.lean = -2,
            .height = 1.04f,
            .nod = 8,
            .nearArm = -112 + 6 * flutter,
            .farArm = 112 + 6 * flutter,
            .nearLeg = {-14},
            .farLeg = {26, 1},
            .tail = 16,
            .ears = -9,
            .streamer = 36 + 8 * flutter,
            .eyes = "eye-down",
            .mouth = "mouth-gasp"};
}

// With four frames a plain wave gives 0, 1, 0 and -1, so no delay is needed to see movement. The
// legs run in the air on the same stride as on the ground, with less reach.
AnimalPose PlummetPose(float phase) {
    return {.lean = -6,
            .height = 1.08f,
            .nod = 6,
            .nearArm = -105 + 28 * Wave(phase),
            .farArm = 102 + 24 * Wave(phase),
            .nearLeg = Stride(phase, 38, 2, 3),
            .farLeg = Stride(phase + 0.5f, 38, 2, -3),
            .tail = 22 + 5 * Wave(phase),
            .ears = -12 + 6 * Wave(phase),
            .streamer = 46 + 10 * Wave(phase, 0.25f),
            .eyes = "eye-wide",
            .mouth = "mouth-gasp"};
}

/// The character mirrors its art on a wall, so the wall is on the right and the face turns to the left.
AnimalPose SlidePose(float phase) {
    const float judder = Wave(phase, 0.25f);
    return {.hips = {-1, 0.5f * judder},
            .lean = -3,
            .head = {1, 0},
            .nod = 4,
            .nearArm = 72 + 4 * judder,
            .farArm = 128,
            .nearLeg = {30, 0, 3},
            .farLeg = {58, 4},
            .tail = 10 + 3 * judder,
            .ears = -6,
            .streamer = 22 + 8 * judder,
            .eyes = "eye-keen",
            .mouth = "mouth-frown",
            .looksBack = true};
}

AnimalPose DancePose(float phase) {
    const float sway = Wave(phase);
    // Taking the absolute value makes two hops of one sway. The legs kick in turn, each on its own
    // half: at phase 0.25 the far leg is at 63 and the near one rests at -8, and at 0.75 the near
    // leg is at -58 and the far one rests at 8.
    const float hop = std::abs(sway);
    return {.hips = {3 * sway, 1 - 7 * hop},
            .lean = -9 * sway,
            .height = 0.9f + 0.15f * hop,
            .nod = 15 * Wave(phase, 0.08f),
            .nearArm = -82 - 46 * sway,
            .farArm = 82 - 42 * sway,
            .nearLeg = {-8 - 50 * std::max(0.0f, -sway)},
            .farLeg = {8 + 55 * std::max(0.0f, sway)},
            .tail = 16 * Wave(phase, 0.15f),
            .ears = 14 * Wave(phase, 0.2f),
            .streamer = 8 + 20 * Wave(2 * phase, 0.4f),
            .eyes = "eye-happy",
            .mouth = "mouth-grin"};
}

AnimalPose HurtPose(float phase) {
    // In the two frames the hips jump from -1.5 to 1.5 and the nod from -10 to -2, while the limbs
    // stay spread.
    const float jolt = Wave(phase, 0.25f);
    return {.hips = {1.5f * jolt, -3},
            .lean = -10,
            .height = 1.1f,
            .nod = -6 + 4 * jolt,
            .nearArm = -112,
            .farArm = 105,
            .nearLeg = {-52},
            .farLeg = {58},
            .tail = 16,
            .ears = -14,
            .streamer = 30,
            .eyes = "eye-wide",
            .mouth = "mouth-gasp",
            .propInFront = "stars"};
}

// The different delays keep arms and legs out of step, so the body looks limp instead of swimming.
AnimalPose DeadFallPose(float phase) {
    return {.hips = {-8, -4},
            .lean = 48 + 5 * Wave(phase),
            .nod = -24,
            .nearArm = -75 + 18 * Wave(phase, 0.15f),
            .farArm = 50 + 18 * Wave(phase, 0.3f),
            .nearLeg = {-82 + 14 * Wave(phase, 0.2f), 3},
            .farLeg = {-52 - 14 * Wave(phase, 0.2f)},
            .tail = -25 + 8 * Wave(phase),
            .ears = 26,
            .streamer = -5 + 12 * Wave(phase, 0.25f),
            .eyes = "eye-out",
            .mouth = "mouth-tongue"};
}

/// Flat on its belly, which leaves room for every tail and shell.
AnimalPose DeadPose(float phase) {
    const float twitch = Wave(phase, 0.25f);
    return {.hips = {-15, 0},
            .lean = 84,
            .height = 0.92f,
            .head = {7, 12},
            .nod = -74,
            .nearArm = 30,
            .farArm = 170,
            .nearLeg = {-108 - 7 * twitch, 2},
            .farLeg = {-94, -4, -10},
            .tail = -66,
            .ears = 42,
            .streamer = -58,
            .eyes = "eye-out",
            .mouth = "mouth-tongue"};
}

// An empty prop name means none. The names are kept as views for the whole run, so pass string
// literals and no temporary strings.
AnimalPose HeadPose(std::string_view eyes, std::string_view mouth, std::string_view behind = {},
                    std::string_view inFront = {}) {
    return {.eyes = eyes, .mouth = mouth, .propBehind = behind, .propInFront = inFront, .headOnly = true};
}

// `moves` is indexed by the number of the move and holds where its frames start in `poses` and how
// many there are.
struct PoseBook {
    std::vector<AnimalPose> poses;
    std::vector<AnimalFrames> moves;

    PoseBook() {
        Add(AnimalMove::Idle, 6, IdlePose);
        // This has to come straight after Idle's own frames, because a move can only own
        // neighbours. Idle then has 7 frames, the blink being the last.
        AddBlink();
        Add(AnimalMove::LookUp, 2, LookUpPose);
        Add(AnimalMove::Crouch, 2, CrouchPose);
        Add(AnimalMove::Sit, 4, SitPose);
        Add(AnimalMove::Walk, 10, WalkPose);
        Add(AnimalMove::Run, 8, RunPose);
        Add(AnimalMove::Rise, 2, RisePose);
        Add(AnimalMove::Float, 1, FloatPose);
        Add(AnimalMove::Fall, 2, FallPose);
        Add(AnimalMove::Plummet, 4, PlummetPose);
        Add(AnimalMove::Slide, 2, SlidePose);
        Add(AnimalMove::Dance, 12, DancePose);
        Add(AnimalMove::Hurt, 2, HurtPose);
        Add(AnimalMove::DeadFall, 4, DeadFallPose);
        Add(AnimalMove::Dead, 2, DeadPose);
        Add(AnimalMove::Portrait, HeadPose("eye-open", "mouth-smile"));
        Add(AnimalMove::LiveIcon, HeadPose("eye-open", "mouth-grin"));
        Add(AnimalMove::DeadIcon, HeadPose("eye-out", "mouth-tongue"));
        Add(AnimalMove::OkCursor, HeadPose("eye-open", "mouth-smile", "pointer"));
        Add(AnimalMove::BadCursor, HeadPose("eye-keen", "mouth-frown", "pointer-refused", "refusal"));
        Add(AnimalMove::NotebookCursor, HeadPose("eye-down", "mouth-smile", "badge", "book"));
    }

    void Add(AnimalMove move, int count, AnimalPose (*poseAt)(float)) {
        // The phase stops short of 1, since that would repeat the pose of phase 0: six frames give
        // 0, 1/6 and so on up to 5/6.
        for (int i = 0; i < count; ++i) Add(move, poseAt(static_cast<float>(i) / static_cast<float>(count)));
    }

    void Add(AnimalMove move, const AnimalPose& pose) {
        const auto index = static_cast<std::size_t>(move);
        // The start is fixed when the list first grows to hold the move, so moves must be added in
        // the order of their numbers and each one finished before the next. Idle then starts at 0
        // with 7 frames, LookUp at 7 with 2 and Crouch at 9. A move added out of order would find
        // an entry already there, with the wrong start.
        if (index >= moves.size()) moves.resize(index + 1, {static_cast<int>(poses.size()), 0});
        ++moves[index].count;
        poses.push_back(pose);
    }

    /// The last frame of Idle is its first with the eyes shut.
    void AddBlink() {
        // Starting from phase 0 lets the blink stand in for the first frame of a round without the
        // body jumping.
        AnimalPose blink = IdlePose(0);
        blink.eyes = "eye-shut";
        Add(AnimalMove::Idle, blink);
    }
};

const PoseBook& ThePoseBook() {
    static const PoseBook book;
    return book;
}

}  // namespace

// Pictures made from this list must keep its order, because frame numbers are positions in it.
const std::vector<AnimalPose>& AnimalPoses() { return ThePoseBook().poses; }

// A move numbered beyond the last one added throws std::out_of_range.
AnimalFrames FramesOf(AnimalMove move) { return ThePoseBook().moves.at(static_cast<std::size_t>(move)); }

}  // namespace tarnwick
