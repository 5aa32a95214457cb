#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace tarnwick {

/// One attitude of the shared rig, for an animal that faces right. Lengths are art pixels with y down, as in the SVG
/// files; angles are degrees. Expressions and props name groups of animals/rig.svg.
struct AnimalPose {
    struct Leg {
        float swing = 0;  // forwards from hanging
        float lift = 0;
        float shift = 0;  // forwards, at the hip
    };

    Vec2 hips = {};
    float lean = 0;    // forwards
    float height = 1;  // of the trunk, which widens as it sinks
    Vec2 head = {};
    float nod = 0;  // forwards
    float nearArm = -12;
    float farArm = 16;  // both forwards from hanging
    Leg nearLeg = {};
    Leg farLeg = {};
    float tail = 0;      // upwards
    float ears = 0;      // backwards
    float streamer = 0;  // upwards
    std::string_view eyes = "eye-open";
    std::string_view mouth = "mouth-smile";
    std::string_view propBehind = {};
    std::string_view propInFront = {};
    bool looksBack = false;
    bool headOnly = false;
};

/// In the order in which their frames are numbered. Those from Portrait on are single pictures.
enum class AnimalMove {
    Idle,
    LookUp,
    Crouch,
    Sit,
    Walk,
    Run,
    Rise,
    Float,
    Fall,
    Plummet,
    Slide,
    Dance,
    Hurt,
    DeadFall,
    Dead,
    Portrait,
    LiveIcon,
    DeadIcon,
    OkCursor,
    BadCursor,
    NotebookCursor,
};

struct AnimalFrames {
    int first = 0;
    int count = 0;

    bool Contains(int frame) const { return frame >= first && frame < first + count; }
};

/// Every frame of every move. All animals and outfits share these numbers.
const std::vector<AnimalPose>& AnimalPoses();
AnimalFrames FramesOf(AnimalMove move);

}  // namespace tarnwick
