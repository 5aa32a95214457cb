/*
 * Gathers the sprites and texts below each holder, colours them, and fades them together as phases
 * change. Phase events and direct calls lead to `FadeGrid`, which runs one fade at a time; its
 * routine sends alpha through `ShowAlpha` to the groups and the canvas group.
 */
#include "game/blocks/graphpaper.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/core/events/match_events.h"
#include "game/rules/room_rules.h"

namespace tarnwick {
namespace {

// Serves sprites and texts with one generic action, as both have a `color`; entries that are gone
// are skipped.
void ForEachColored(const ColoredThings& group, const auto& action) {
    for (const auto& sprite : group.spriteRenderers) {
        if (sprite) action(*sprite);
    }
    for (const auto& text : group.texts) {
        if (text) action(*text);
    }
}

}  // namespace

void ColoredThings::InitializeColoredThing() {
    if (!holder) return;
    spriteRenderers = holder->GetComponentsInChildren<SpriteRenderer>();
    texts = holder->GetComponentsInChildren<Text>();
    UpdateColorArray();
}

void ColoredThings::UpdateColorArray() const {
    ForEachColored(*this, [this](auto& thing) {
        const auto pick = thing.template GetComponent<ColorPicked>();
        // Anything without a `ColorPicked` takes colour A. The whole colour is written, alpha
        // included.
        thing.color = pick && pick->colorPicked == ColorPick::B ? colorB : colorA;
    });
}

void ColoredThings::UpdateArrayAlpha(float alpha) const {
    ForEachColored(*this, [alpha](auto& thing) { thing.color.a = alpha; });
}

void Graphpaper::Awake() {
    for (ColoredThings& group : coloredThings) group.InitializeColoredThing();
}

void Graphpaper::Start() {
    GameEventManager::ChangeListener<StartPhaseEvent>(*this, true);
    // Awake has just given the groups their own alpha, so it is zeroed here without a fade.
    QuickDisableGrid();
}

void Graphpaper::Update() {
    if (!updateColorEveryFrame) return;
    for (const ColoredThings& group : coloredThings) group.UpdateColorArray();
}

void Graphpaper::HandleEvent(GameEvent& e) {
    const RoomRules& rules = RoomRules::Instance();
    if (rules.gameMode == GameMode::PARTY && rules.partyBoxMode == PartyBoxMode::Disabled) return;

    // The result is used unchecked because this is the one event type registered in Start; another
    // would need a test here.
    const GamePhase phase = e.As<StartPhaseEvent>()->phase;
    if (phase == GamePhase::PLAY) DisableGrid();
    if (phase == GamePhase::PLACE) EnableGrid();
}

void Graphpaper::FadeGrid(bool in) {
    // A repeated request would restart the fade. On an inactive object the request isn't recorded,
    // so the same one can succeed later.
    if (isEnabled == in || !SceneObject().ActiveInHierarchy()) return;
    isEnabled = in;
    // Two fades at once would both write alpha in the same frames.
    fade.Stop();
    fade = StartRoutine(FadeAlpha(in ? 0 : maxAlpha, in ? maxAlpha : 0, fadeTime));
}

void Graphpaper::QuickDisableGrid() {
    isEnabled = false;
    fade.Stop();
    ShowAlpha(0);
}

Routine Graphpaper::FadeAlpha(float from, float to, float time) {
    for (float timer = 0; timer < time; timer += Time::Delta()) {
        // Fading in over 1 second to 0.7, the alpha at half a second is 0.35. A time of 0 skips
        // the loop, and with it the division.
        ShowAlpha(Lerp(from, to, timer / time));
        co_await NextFrame();
    }
    // The loop ends short of the target, so the exact value is set here.
    ShowAlpha(to);
}

void Graphpaper::ShowAlpha(float alpha) const {
    for (const ColoredThings& group : coloredThings) group.UpdateArrayAlpha(alpha);
    if (canvasGroup) canvasGroup->alpha = alpha;
}

}  // namespace tarnwick
