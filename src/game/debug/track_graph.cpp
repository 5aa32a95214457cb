/*
 * Samples one quantity of the tracked object in each physics step and draws the history as a line.
 * Start sizes the buffer and the line, gathers the characters and follows one of them. FixedUpdate
 * then reads the card's bounds, follows another character if whoIs has changed, shifts the buffer,
 * takes a Sample and calls Plot. Follow and Sample share the last position and speeds, from which
 * the differences are made.
 */
#include "game/debug/track_graph.h"

#include <algorithm>
#include <numeric>

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "game/character/character.h"

namespace tarnwick {

void TrackGraph::Start() {
    // At least one sample must exist, because FixedUpdate uses data.end() - 1 and data.back()
    // without checking.
    data.assign(static_cast<std::size_t>(std::max(graphPoints, 1)), 0.0f);
    if (lineRenderer) {
        lineRenderer->useWorldSpace = false;
        lineRenderer->startWidth = lineRenderer->endWidth = lineWidth;
        lineRenderer->startColor = lineRenderer->endColor = lineColor;
        lineRenderer->positions.assign(data.size(), Vec3{});
    }
    CollectCharacters();
    if (trackedObjects.empty()) return;
    selector = std::clamp(selector, 0, static_cast<int>(trackedObjects.size()) - 1);
    Follow(selector);
}

void TrackGraph::CollectCharacters() {
    for (const Ref<Character>& each : GameObject::FindAllOfType<Character>()) {
        const Ref<GameObject> object = each->SceneObject();
        // New objects go only to the end and known ones are skipped, so existing indices, selector
        // among them, keep their meaning.
        if (std::find(trackedObjects.begin(), trackedObjects.end(), object) == trackedObjects.end())
            trackedObjects.push_back(object);
    }
}

// The index must be within trackedObjects; the entry itself may be empty, which leaves no
// character and a last position of zero.
void TrackGraph::Follow(int index) {
    selector = index;
    const Ref<GameObject> tracked = trackedObjects[static_cast<std::size_t>(index)];
    character = tracked ? tracked->GetComponent<Character>() : nullptr;
    isCharacter = static_cast<bool>(character);
    // The first speeds after a change of object would otherwise be the jump between the two.
    lastPosition = tracked ? tracked->Position2D() : Vec2{};
    lastSpeed = currentSpeed = {};
}

void TrackGraph::FixedUpdate() {
    // Without a card, center and size keep the values they had.
    if (background) {
        GameObject& card = background->SceneObject();
        if (controlGraph) {
            card.SetLocalPosition(graphMove);
            card.SetLocalScale(graphScale);
        }
        // The line is drawn in the holder's space, which is not scaled.
        const Rect bounds = background->WorldBounds();
        center = SceneObject().InverseTransformPoint(bounds.Center());
        size = bounds.Extents();
    }
    if (lineRenderer) lineRenderer->SetEnabled(trackedValueType != TrackValue::Off);
    // Off hides the line and takes no samples, so the history stays as it was.
    if (trackedValueType == TrackValue::Off) return;

    // lastWhoIs starts as NONE, so any other whoIs is looked up in the first sampled step and may
    // override selector. If several characters match, the last one wins; if none does, the
    // tracking stays as it was and the search waits for the next change of whoIs.
    if (whoIs != lastWhoIs) {
        lastWhoIs = whoIs;
        CollectCharacters();
        for (int index = 0; index < static_cast<int>(trackedObjects.size()); ++index) {
            const auto* each = trackedObjects[static_cast<std::size_t>(index)].Get();
            const auto found = each ? each->GetComponent<Character>() : nullptr;
            if (found && found->animalType == whoIs) Follow(index);
        }
    }

    // The average is of the samples before this step, the oldest included and the newest left out.
    average = std::accumulate(data.begin(), data.end() - 1, 0.0f);
    // The oldest sample moves to the back and is overwritten there: {1, 2, 3} becomes {2, 3, 1},
    // and a new 4 makes it {2, 3, 4}.
    std::rotate(data.begin(), data.begin() + 1, data.end());
    data.back() = Sample();
    average /= static_cast<float>(data.size());
    Plot();
}

float TrackGraph::Sample() {
    const bool tracking = selector >= 0 && selector < static_cast<int>(trackedObjects.size()) &&
                          trackedObjects[static_cast<std::size_t>(selector)];
    if (!tracking) return 0;
    const Vec2 position = trackedObjects[static_cast<std::size_t>(selector)]->Position2D();
    lastSpeed = currentSpeed;
    // This is a distance per physics step, not per second, and is taken backwards: rising from 1
    // to 3 gives -2, which YSpeed returns as 2.
    currentSpeed = lastPosition - position;
    lastPosition = position;
    // Objects without a Character can still be plotted by position and motion; only the two
    // control values need this pointer and give 0 without it.
    const CharacterControls* controls = isCharacter && character ? character.Get() : nullptr;
    switch (trackedValueType) {
        case TrackValue::XAxis: return position.x;
        case TrackValue::YAxis: return position.y;
        case TrackValue::XSpeed: return currentSpeed.x;
        case TrackValue::YSpeed: return -currentSpeed.y;
        // As both speeds are backward differences, last less current has the usual sign: positions
        // 0, 1, 3 give speeds -1 and -2, and an acceleration of 1.
        case TrackValue::XAccel: return lastSpeed.x - currentSpeed.x;
        case TrackValue::YAccel: return lastSpeed.y - currentSpeed.y;
        case TrackValue::LeftRight:
            if (!controls) return 0;
            // Left wins when both are pressed, and is drawn below zero.
            return controls->leftInput > 0 ? -controls->leftInput : controls->rightInput;
        case TrackValue::UpDown:
            if (!controls) return 0;
            return controls->up > 0 ? controls->up : -controls->down;
        case TrackValue::Off: break;
    }
    return 0;
}

void TrackGraph::Plot() {
    if (!lineRenderer) return;
    const auto count = data.size();
    lineRenderer->positions.resize(count);
    for (std::size_t index = 0; index < count; ++index) {
        // Dividing by the count leaves the newest point just short of the right edge: on a card
        // from -5 to 5 with 100 points, it lies at 4.9.
        const float along = static_cast<float>(index) / static_cast<float>(count);
        const float value = (data[index] - (averageMode ? average : 0.0f)) * scaleY + offsetY;
        // Values beyond the card are flattened against its upper or lower edge.
        lineRenderer->positions[index] = {std::lerp(center.x - size.x, center.x + size.x, along),
                                          std::clamp(value, center.y - size.y, center.y + size.y), 0};
    }
}

}  // namespace tarnwick
