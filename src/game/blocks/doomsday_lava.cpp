/*
 * Builds a sheet of lava to fit the level and moves it from one edge to the opposite one.
 * Initialize has to run after direction and padding are set: it works out the path and rotation,
 * then lays out each wave layer in the object's own space, where x follows the surface and y
 * points the way the lava moves. The layout is therefore the same for all four directions. From
 * then on FixedUpdate shifts the whole object and tells the sound how far it has come.
 */
#include "game/blocks/doomsday_lava.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/blocks/collider_over_start.h"
#include "game/blocks/level.h"
#include "game/core/events/menu_events.h"
#include "game/core/match_in_play.h"
#include "game/frame/modifiers.h"
#include "game/net/lobby_manager.h"

namespace tarnwick {
namespace {

/// The body's picture is this much smaller than a unit.
constexpr float kBodyScale = 1.5625f;

// True for lava that moves vertically; the callers pick their axes by it.
bool Along(LavaDirection direction) { return direction == LavaDirection::Up || direction == LavaDirection::Down; }

/// Tiles of one layer share its tint and its pace.
void DressTile(GameObject& tile, Color tint, float speed) {
    for (const auto& sprite : tile.GetComponentsInChildren<SpriteRenderer>()) sprite->color = tint;
    for (const auto& animator : tile.GetComponentsInChildren<Animator>()) animator->speed = speed;
}

}  // namespace

void DoomsdayLava::Start() { GameEventManager::ChangeListener<PauseEvent>(*this, true); }

void DoomsdayLava::HandleEvent(GameEvent& e) {
    if (const auto* pause = e.As<PauseEvent>()) paused = pause->paused;
}

// False until Initialize has looked for the child, and also when there is none.
bool DoomsdayLava::OverStartZone() const { return overStartObj && overStartObj->overStartZone; }

void DoomsdayLava::Initialize() {
    overStartObj = GetComponentInChildren<ColliderOverStart>();
    // x runs along the surface for lava that rises or sinks, y for lava that comes from a side.
    const int along = Along(lavaDirection) ? 0 : 1;
    const int across = 1 - along;

    const Ref<MatchInPlay> match = MatchInPlay::Current();
    const Ref<Level> level = match ? match->Layout() : nullptr;
    // Without a lobby or a level the default size and path from the header stay in force.
    if (LobbyManager::Instance() && level) {
        Rect box = level->GetCameraBounds();
        Vec2 half = box.Size() / 2.0f;
        // Padding goes on both sides, as it is added to the half-size. A camera box of 60 by 30
        // without extra padding becomes 260 by 34 for rising lava, which thus starts 2 units below
        // the view.
        half[along] += extraPadding[along] + 100;
        half[across] += extraPadding[across] + 2;
        box = Rect::FromCenter(box.Center(), half * 2.0f);
        levelSize = box.Size();
        // Each start is the corner from which the turned x axis runs along the edge and the turned
        // y axis points into the level.
        switch (lavaDirection) {
            case Direction::Up:
                lavaStart = {box.min.x, box.min.y}, lavaEnd = {box.min.x, box.max.y}, lavaRot = 0;
                break;
            case Direction::Down:
                lavaStart = {box.max.x, box.max.y}, lavaEnd = {box.max.x, box.min.y}, lavaRot = 180;
                break;
            case Direction::Left:
                lavaStart = {box.max.x, box.min.y}, lavaEnd = {box.min.x, box.min.y}, lavaRot = 90;
                break;
            case Direction::Right:
                lavaStart = {box.min.x, box.max.y}, lavaEnd = {box.max.x, box.max.y}, lavaRot = -90;
                break;
        }
    }

    GameObject& object = SceneObject();
    object.SetPosition(WithZ(lavaStart, object.Position().z));
    object.SetRotation(lavaRot);
    for (std::size_t layer = 0; layer < subwaves.size(); ++layer) LayOutLayer(layer);
    Audio::PostEvent("ENV_DoomsdayLava_Start", object);
}

// The lists of a layer's parts are read by the same index, so each needs an entry for every one of
// the `subwaves`.
void DoomsdayLava::LayOutLayer(std::size_t i) {
    const int along = Along(lavaDirection) ? 0 : 1;
    const int across = 1 - along;
    GameObject& layer = *subwaves[i];
    GameObject& element = *waveElements[i];
    DressTile(element, waveColors[i], subwaveAnimationSpeeds[i]);

    const Vec3 offset = subwaveOffsets[i];
    const float scale = subwaveScales[i];
    // The first tile is there already, so the loop makes one fewer. A length of 260 with no offset
    // and scale 1 needs 14 tiles, 13 of them new.
    const int count = CeilToInt((levelSize[along] - offset.x) / (waveElementWidth * scale));
    for (int j = 1; j < count; ++j) {
        GameObject& copy = Instantiate(waveElementPrefab, layer);
        // Spacing is given unscaled, because the layer's own scale below stretches it along with
        // the tiles.
        copy.SetLocalPosition(Vec3(waveElementWidth * static_cast<float>(j), 0, 0));
        DressTile(copy, waveColors[i], subwaveAnimationSpeeds[i]);
        generatedElements.emplace_back(copy);
    }
    layer.SetLocalPosition(offset);
    layer.SetLocalScale(Vec3(scale, scale, 1));

    GameObject& body = *bottomSprites[i];
    for (const auto& sprite : body.GetComponentsInChildren<SpriteRenderer>()) sprite->color = waveColors[i];
    const float width = waveElementWidth * static_cast<float>(count) * scale;
    // The first two layers get a shallow body; later ones reach back over the whole depth of the
    // box, so that no gap opens behind the surface as it advances.
    const float depth = i < 2 ? 5 : levelSize[across];
    body.SetLocalScale(Vec3(width * kBodyScale, depth * kBodyScale, 1));
    // Half the depth down puts the body's upper edge at the layer's offset.
    body.SetLocalPosition(Vec3(width * 0.5f + offset.x, offset.y - depth * 0.5f, offset.z));
    // What kills follows the third layer's body, in plain units without the picture's scale.
    if (i == 2 && hazardCollider) {
        hazardCollider->SetOffset(XY(body.LocalPosition()));
        hazardCollider->SetSize({width, depth});
    }
}

void DoomsdayLava::FixedUpdate() {
    if (paused) return;
    GameObject& object = SceneObject();
    const float rise = lavaSpeedMultiplier * Modifiers::Instance().doomsdayLavaRiseSpeed * Time::kStep;
    object.SetPosition(WithZ(MoveTowards(object.Position2D(), lavaEnd, rise), object.Position().z));

    const int axis = Along(lavaDirection) ? 1 : 0;
    const float way = lavaEnd[axis] - lavaStart[axis];
    // The signs cancel for lava that moves down or left: from 20 to -20, a position of 10 gives
    // 0.25, sent as 25. A path of no length counts as completed.
    const float come = way == 0 ? 1 : (object.Position2D()[axis] - lavaStart[axis]) / way;
    Audio::SetParameter("Lava_Height", 100 * Clamp01(come), object);
}

}  // namespace tarnwick
