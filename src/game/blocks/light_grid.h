#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/curve.h"
#include "engine/net/net_component.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "game/core/game_event.h"

namespace tarnwick {

class BoxCollider;
class LightGrid;
class SpriteRenderer;

/// One square of a light floor: dark, lit by a runner who passed through it, or solid for the run after that.
class LightCell : public Component {
public:
    enum class State { OFF, LIT, SOLID };

    State cellState = State::OFF;
    Color defaultColour{0, 1, 1, 1};
    /// Seconds after the level loads before it begins to pulse.
    float cycleOffset = 0;
    /// Entry 0 is the solid look.
    std::vector<Sprite> filledSprites;
    /// Entry 0 is the dark look, entry 1 the lit one.
    std::vector<Sprite> emptySprites;
    int xPos = 0, yPos = 0;
    Ref<LightGrid> grid;
    float fadeTime = 0.3f;
    /// Alpha over a change of state.
    Curve fadeCurve{{0, 0.35f}, {1, 1}};
    float pulsePeriod = 1.6f;
    Curve litPulseCurve{{0, 1}, {0.5f, 0.8f}, {1, 1}};
    Curve unlitPulseCurve{{0, 0.75f}, {0.5f, 0.45f}, {1, 0.75f}};
    Ref<SpriteRenderer> spriteRenderer;
    Ref<BoxCollider> boxCollider;

    void TurnOn(Color colour);
    void Solidify();
    void TurnOff();
    void SetSprite();
    float Alpha() const { return alpha; }

protected:
    void Awake() override;
    void Update() override;

private:
    Routine AnimateStateTransition(bool reverse);
    void SetAlpha(float value);

    Color colour{0, 1, 1, 1};
    float alpha = 1;
    bool fading = false;
    bool pulsing = false;
    float animTime = 0;
    RoutineHandle transition;
};

/// A floor of light cells over a rectangle of the level. Runners light the cells they pass through; when the run ends
/// the host turns every lit cell into a block to stand on for the next run, and the rest go dark. A solid cell is not
/// lit again, so it lasts one run. A level reset darkens everything, except in hot-seat play, where each turn of a
/// round resets the level and the floor must gather the turns of the whole round.
class LightGrid : public NetComponent, public IGameEventListener {
public:
    /// The trigger that covers the grid. Its lower left corner lies on a half unit, so that cell edges lie on half
    /// units too and the cell that lights is the one a runner stands in.
    Ref<BoxCollider> gridSize;
    Template lightCellPrefab;
    /// How far from a runner's middle, in units, it still lights a cell.
    float triggerRadius = 0.3f;
    /// [column][row]
    std::vector<std::vector<Ref<LightCell>>> cells;
    Vec2 referenceCorner;
    int width = 0, height = 0;
    std::vector<std::uint8_t> rpcCellArray;

    Ref<LightCell> CellAt(int x, int y) const;
    /// Seconds since the grid was built: the level's age, for the pulses.
    float Age() const;
    /// Lights the cells about a runner at `position`.
    void LightAround(Vec2 position, bool crouching);
    void HandleEvent(GameEvent& e) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerStay(Collider& other) override;

private:
    /// Lays out the cells over the area, in rows from its lower left corner.
    void BuildCells();
    void ReportSolidCells(std::vector<std::uint8_t> solid);
    void ClearAll();

    float builtAt = 0;
    bool running = false;

public:
    ClientCall<&LightGrid::ReportSolidCells> rpcReportSolidCells{*this, "RpcReportSolidCells"};
};

}  // namespace tarnwick
