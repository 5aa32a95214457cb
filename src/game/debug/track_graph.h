#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/core/animals.h"

namespace tarnwick {

class Character;
class LineRenderer;
class SpriteRenderer;

/// For developers: a live line graph of one quantity of a character's motion (or of any object's position), drawn over
/// a background card. The newest sample is on the right; each physics step moves the line one place to the left.
class TrackGraph : public Component {
public:
    enum class TrackValue { Off, XAxis, YAxis, XSpeed, YSpeed, XAccel, YAccel, LeftRight, UpDown };

    /// Draws the samples less their average, so that a slow drift stays on the card.
    bool averageMode = false;
    std::vector<Ref<GameObject>> trackedObjects;  // every character of the scene, and whatever the scene adds
    int selector = 0;                             // which of them is tracked
    TrackValue trackedValueType = TrackValue::XAxis;
    Animals whoIs = Animals::BRIMBLE;  // picks the tracked character by its animal
    int graphPoints = 100;
    float lineWidth = 0.5f;
    Color lineColor{1, 1, 1};
    float scaleY = 1;
    float offsetY = 0;
    /// With ControlGraph, the card follows GraphMove and GraphScale, so that it can be moved while the game runs.
    bool controlGraph = false;
    Vec2 graphMove;
    Vec2 graphScale{1, 1};

    Ref<LineRenderer> lineRenderer;  // in the card's parent's space
    Ref<SpriteRenderer> background;

    // What it reads as it goes.
    Vec2 center, size;  // the card's middle and half extents
    float average = 0;
    std::vector<float> data;
    bool isCharacter = false;
    Ref<Character> character;
    Vec2 lastSpeed, currentSpeed, lastPosition;

    /// Looks for the scene's characters again, as they come and go.
    void CollectCharacters();

private:
    void Start() override;
    void FixedUpdate() override;

    void Follow(int index);
    float Sample();
    void Plot();

    Animals lastWhoIs = Animals::NONE;
};

}  // namespace tarnwick
