/*
 * Launches the given names one by one from this object, moves each along a curve to a random point
 * above it, then destroys the names and at last the object itself. Initialize fills the list, and
 * Update does both the launching and the moving, on unscaled time. Placing may be held up from
 * Start until OnDestroy.
 */
#include "game/party/twitch_name_fireworks.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/text/utf8.h"
#include "engine/ui/text.h"
#include "game/core/match_in_play.h"

namespace tarnwick {
namespace {

constexpr float kPixelsPerUnit = 48;

}  // namespace

void TwitchNameFireworks::Initialize(const std::vector<std::string>& given) {
    tweens.clear();
    // Every voter flies, however many; the launches only come closer together. A peer's name is cut to a readable
    // length between two characters, never inside one.
    names.clear();
    names.reserve(given.size());
    for (const std::string& name : given) names.push_back(Utf8::Truncate(Utf8::Repair(name), kMaxNameCharacters));
    timer = 0;
    currentNameIdx = 0;
}

float TwitchNameFireworks::LaunchInterval() const {
    // Up to 16 names keep the 0.3 second gap; with more it shrinks so that all launches fit in
    // about 5 seconds, as 50 names fly 0.1 seconds apart.
    return names.empty() ? 0.3f : std::min(5.0f / static_cast<float>(names.size()), 0.3f);
}

void TwitchNameFireworks::Start() {
    // The answer is kept so that OnDestroy releases only a hold that was taken.
    if (const auto match = MatchInPlay::Current()) holding = match->HoldUpPlacing(boxCollider.Get());
}

void TwitchNameFireworks::OnDestroy() {
    if (!holding) return;
    if (const auto match = MatchInPlay::Current()) match->ReleasePlacing(boxCollider.Get());
}

void TwitchNameFireworks::Update() {
    if (names.empty()) return;
    const float interval = LaunchInterval();
    timer += Time::UnscaledDelta();
    // One long frame can cover several intervals, so several names may launch in it; the remainder
    // stays in the timer.
    while (currentNameIdx < static_cast<int>(names.size()) && timer > interval) {
        GameObject& flying = twitchFlyingNamePrefab ? Instantiate(twitchFlyingNamePrefab, SceneObject())
                                                    : SceneObject().AddChild("Name");
        if (const auto text = flying.GetComponentInChildren<Text>()) {
            text->text = names[static_cast<std::size_t>(currentNameIdx)];
            if (!colors.empty()) text->color = Random::Pick(colors);
        }
        Audio::PostEvent("UI_Twitch_Courtesy_of_Firework", SceneObject());
        // Zero degrees points straight up and 90 to the left, so targets lie in the upper half
        // circle, by default 200 / 48 to 500 / 48 units away, about 4.2 to 10.4.
        const float angle = Random::Range(-90.0f, 90.0f) * 3.14159265f / 180;
        const float distance = Random::Range(fireworksRadiusMin, fireworksRadiusMax) / kPixelsPerUnit;
        const Vec2 target{-std::sin(angle) * distance, std::cos(angle) * distance};
        FireworksTweener tween{flying, target * 0.01f, target,
                               Random::Range(fireworksMinRotateSpeed, fireworksMaxRotateSpeed)};
        tween.duration = fireworksCurve.keys.empty() ? 1 : fireworksCurve.EndTime();
        flying.SetLocalPosition(tween.origin);
        tweens.push_back(tween);
        ++currentNameIdx;
        timer -= interval;
    }
    for (FireworksTweener& tween : tweens) {
        if (!tween.name) {
            tween.done = true;
            continue;
        }
        const float progress = std::clamp(fireworksCurve.Evaluate(tween.timer), 0.0f, 1.0f);
        tween.name->SetLocalPosition(tween.origin + (tween.target - tween.origin) * progress);
        tween.name->Rotate(tween.rotateSpeed);
        // Judged before the timer advances, so the pass that ends a flight has already placed the
        // name with a timer at or past its duration.
        tween.done = tween.timer >= tween.duration;
        tween.timer += Time::UnscaledDelta();
    }
    std::erase_if(tweens, [](const FireworksTweener& tween) {
        if (tween.done && tween.name) Destroy(tween.name);
        return tween.done;
    });
    if (tweens.empty() && currentNameIdx >= static_cast<int>(names.size())) Destroy(SceneObject());
}

}  // namespace tarnwick
