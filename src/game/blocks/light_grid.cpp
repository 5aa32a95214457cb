/*
 * Lights cells under runners, then turns the lit ones solid when a run of play ends. OnTriggerStay
 * feeds LightAround while `running` holds, and HandleEvent opens and closes that window and packs
 * the cell states into a flat list that ReportSolidCells unpacks. Each cell's alpha is moved by
 * two sources, a repeating pulse in Update and a fade routine, and the `pulsing` and `fading`
 * flags make them take turns.
 */
#include "game/blocks/light_grid.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/character/character.h"
#include "game/character/collision_tag.h"
#include "game/core/events/match_events.h"
#include "game/core/game_event_manager.h"
#include "game/core/game_state.h"
#include "game/frame/modifiers.h"

namespace tarnwick {

// ---- A cell ----

void LightCell::Awake() {
    if (!spriteRenderer) spriteRenderer = GetComponentInChildren<SpriteRenderer>();
    if (!boxCollider) boxCollider = GetComponent<BoxCollider>();
    colour = defaultColour;
    if (boxCollider) boxCollider->SetEnabled(false);
    SetAlpha(fadeCurve.Evaluate(0));
    SetSprite();
}

// `alpha` is stored without the colour's own alpha, so setting it again does not compound:
// colour.a 0.5 with value 0.8 shows 0.4 however often this runs.
void LightCell::SetAlpha(float value) {
    alpha = value;
    if (spriteRenderer) spriteRenderer->color = colour.WithAlpha(colour.a * alpha);
}

void LightCell::SetSprite() {
    if (!spriteRenderer) return;
    const auto pick = [](const std::vector<Sprite>& sprites, std::size_t i) {
        return i < sprites.size() ? sprites[i] : Sprite();
    };
    switch (cellState) {
        case State::SOLID: spriteRenderer->sprite = pick(filledSprites, 0); break;
        case State::LIT: spriteRenderer->sprite = pick(emptySprites, 1); break;
        case State::OFF: spriteRenderer->sprite = pick(emptySprites, 0); break;
    }
    SetAlpha(alpha);
}

void LightCell::TurnOn(Color lit) {
    colour = lit;
    cellState = State::LIT;
    SetSprite();
    Audio::PostEvent("SFX_Level_Light_Light_On", SceneObject());
}

void LightCell::Solidify() {
    transition = StartRoutine(AnimateStateTransition(false));
    cellState = State::SOLID;
    colour = defaultColour;
    if (boxCollider) boxCollider->SetEnabled(true);
    SetSprite();
}

// The state is tested before it is overwritten, so a cell already dark does not fade again when a
// reset sweeps the grid. Sprite, colour and collider change at once; the fade moves only the
// alpha.
void LightCell::TurnOff() {
    if (cellState != State::OFF) transition = StartRoutine(AnimateStateTransition(true));
    if (boxCollider) boxCollider->SetEnabled(false);
    cellState = State::OFF;
    colour = defaultColour;
    // Lets the fade begin without waiting for the pulse period to close. Solidify leaves the flag
    // as it is, so its fade may have to wait.
    pulsing = false;
    SetSprite();
}

// Waits until no pulse or earlier fade is moving the alpha, then runs fadeCurve forwards for solid
// or backwards for dark. With fadeTime 0.3 and 0.15 seconds gone, u is 0.5. A fadeTime of zero
// skips the loop and leaves the alpha alone.
Routine LightCell::AnimateStateTransition(bool reverse) {
    while (pulsing || fading) co_await NextFrame();
    fading = true;
    for (float t = 0; t < fadeTime;) {
        t += Time::Delta();
        const float u = std::min(t / fadeTime, 1.0f);
        SetAlpha(fadeCurve.Evaluate(reverse ? 1 - u : u));
        co_await NextFrame();
    }
    fading = false;
}

void LightCell::Update() {
    if (!grid || grid->Age() < cycleOffset) return;
    if (cellState != State::OFF && !fading) pulsing = true;
    // The clock runs for dark cells too, so a cell lit halfway through a period joins the pulse at
    // its middle, in step with the wave.
    if (animTime < pulsePeriod) {
        animTime += Time::Delta();
        if (pulsing && cellState != State::OFF) {
            const Curve& pulse = cellState == State::SOLID ? litPulseCurve : unlitPulseCurve;
            SetAlpha(pulse.Evaluate(std::min(animTime / pulsePeriod, 1.0f)));
        }
    } else {
        // The flag stays down only until the next Update raises it, and a waiting fade starts in
        // that gap. Subtracting the period keeps the overshoot, 1.61 becoming 0.01, so cells do
        // not drift apart.
        pulsing = false;
        animTime -= pulsePeriod;
    }
}

// ---- The grid ----

void LightGrid::Awake() { builtAt = Time::Now(); }

void LightGrid::BuildCells() {
    if (!gridSize) gridSize = GetComponent<BoxCollider>();
    if (!gridSize || !lightCellPrefab) {
        Log::Error("A light grid needs its area and a cell");
        return;
    }
    const Rect bounds = gridSize->Bounds();
    const Vec2 p = SceneObject().Position2D();
    // The middle of the first cell, relative to the grid. Bounds from -3.5 to 4.5 put the middles
    // at -3 to 4, and the width is 5 - (-3) = 8.
    referenceCorner = {std::ceil(bounds.min.x) - p.x, std::ceil(bounds.min.y) - p.y};
    // Whole units of the world, not of the distance from the grid's position: a grid that stands on a half unit
    // would otherwise lose its last column and row.
    width = static_cast<int>(std::ceil(bounds.max.x) - std::ceil(bounds.min.x));
    height = static_cast<int>(std::ceil(bounds.max.y) - std::ceil(bounds.min.y));
    width = std::max(width, 0);
    height = std::max(height, 0);
    cells.assign(static_cast<std::size_t>(width), std::vector<Ref<LightCell>>(static_cast<std::size_t>(height)));
    rpcCellArray.assign(static_cast<std::size_t>(width * height), 0);
    // Runs in the same order as the flat report: with width 4, index 9 is column 1, row 2. A width
    // of zero makes no pass, so nothing is divided by it.
    for (int i = 0; i < width * height; ++i) {
        const int x = i % width, y = i / width;
        const Vec2 local = referenceCorner + Vec2(static_cast<float>(x), static_cast<float>(y));
        GameObject& object = Instantiate(lightCellPrefab, SceneObject());
        object.SetLocalPosition(local);
        auto cell = object.GetComponent<LightCell>();
        if (!cell) continue;
        // The pulses start in a wave that spreads from the grid's origin.
        cell->cycleOffset = Length(local) / 5;
        cell->grid = this;
        cell->xPos = x;
        cell->yPos = y;
        cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = cell;
    }
}

void LightGrid::Start() {
    BuildCells();
    GameEventManager::ChangeListener<EndPhaseEvent>(*this, true);
    GameEventManager::ChangeListener<StartPhaseEvent>(*this, true);
    GameEventManager::ChangeListener<LevelResetEvent>(*this, true);
}

void LightGrid::OnDestroy() {
    GameEventManager::ChangeListener<EndPhaseEvent>(*this, false);
    GameEventManager::ChangeListener<StartPhaseEvent>(*this, false);
    GameEventManager::ChangeListener<LevelResetEvent>(*this, false);
}

float LightGrid::Age() const { return Time::Now() - builtAt; }

Ref<LightCell> LightGrid::CellAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
    return cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

void LightGrid::OnTriggerStay(Collider& other) {
    // Any part of a runner counts, once it is the runner's middle that lights: the shells that players bump each other
    // with, which alone are tagged both Player and Solid, are off where players pass through each other.
    if (!HasAny(CollisionTag::Of(other), Tag::Player)) return;
    const auto character = other.SceneObject().GetComponentInParent<Character>();
    if (!character || character->dying || character->dead) return;
    LightAround(character->SceneObject().Position2D(), character->crouchingDown);
}

void LightGrid::LightAround(Vec2 position, bool crouching) {
    // Only runners light it: whoever dances or waits after a run would light cells for the run after next.
    if (!running) return;
    // Measured from the cells' own edges: the first cell's middle is the reference corner.
    const Vec2 origin = SceneObject().Position2D() + referenceCorner - Vec2(0.5f, 0.5f);
    const float h = position.y - origin.y + (crouching ? 0 : 0.5f);
    const float r = triggerRadius * Modifiers::Instance().CharacterLightCellTriggerRadiusMultiplier();
    // Samples nine points around the runner. With origin (-3.5, -3.5), a runner standing at (0.4,
    // 0) and r 0.3, the columns come from 4.2, 3.9 and 3.6 and the rows from 4.3, 4.0 and 3.7, so
    // four cells light: columns 3 and 4, rows 3 and 4. Crouching lowers h to 3.5 and leaves only
    // row 3.
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            // The floor matters left of the grid: a sample at -0.2 becomes -1, which CellAt
            // rejects, while a bare cast would give 0 and light a cell the runner is outside.
            const auto column = static_cast<int>(std::floor(position.x - origin.x - r * static_cast<float>(i)));
            const auto row = static_cast<int>(std::floor(h - r * static_cast<float>(j)));
            const auto cell = CellAt(column, row);
            // Trigger calls repeat while a runner stays, so only dark cells are lit: the sound
            // plays once and a solid cell stays solid.
            if (cell && cell->cellState == LightCell::State::OFF) cell->TurnOn(cell->defaultColour);
        }
    }
}

void LightGrid::HandleEvent(GameEvent& e) {
    if (const auto* started = e.As<StartPhaseEvent>()) {
        running = started->phase == GamePhase::PLAY || started->phase == GamePhase::SUDDENDEATH;
    } else if (const auto* ended = e.As<EndPhaseEvent>()) {
        running = false;
        // Cells also light in sudden death, but only the end of PLAY makes them solid.
        if (ended->phase != GamePhase::PLAY || !HasAuthority()) return;
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) {
                const auto cell = CellAt(x, y);
                // A cell that is already solid counts as 0 here, so the report darkens it.
                rpcCellArray[static_cast<std::size_t>(x + y * width)] =
                    cell && cell->cellState == LightCell::State::LIT;
            }
        }
        rpcReportSolidCells(rpcCellArray);
    } else if (e.Is<LevelResetEvent>()) {
        // In hot seat each turn of a round begins with a reset: what earlier runners lit, and the floor they stand
        // on, belong to the whole round.
        if (running && GameState::Instance().usingHotSeat) return;
        ClearAll();
    }
}

void LightGrid::ReportSolidCells(std::vector<std::uint8_t> solid) {
    if (solid.size() != static_cast<std::size_t>(width * height)) {
        Log::Warning("A light grid report of {} cells for a grid of {}", solid.size(), width * height);
        return;
    }
    Audio::PostEvent("SFX_Level_Light_Solidifying", SceneObject());
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const auto cell = CellAt(x, y);
            if (!cell) continue;
            if (solid[static_cast<std::size_t>(x + y * width)] != 0) {
                cell->Solidify();
            } else {
                cell->TurnOff();
            }
        }
    }
}

void LightGrid::ClearAll() {
    for (const auto& column : cells) {
        for (const auto& cell : column) {
            if (cell) cell->TurnOff();
        }
    }
    std::fill(rpcCellArray.begin(), rpcCellArray.end(), 0);
}

}  // namespace tarnwick
