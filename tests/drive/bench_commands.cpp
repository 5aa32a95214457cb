// For scripts/bench: a level filled with pieces of every kind, frames timed without drawing, and a timed level load.

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>

#include "drive/drive.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/display.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scenes.h"
#include "game/blocks/active_block.h"
#include "game/blocks/level.h"
#include "game/blocks/placeable.h"
#include "game/blocks/placeable_metadata_list.h"

namespace tarnwick::drive {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// COUNT [active]: pieces, cycling through the block table, on a lattice over the level's camera area. They are placed
// as the level's own, so they neither check their room nor count for a player. "active" sets them going, as the start
// of a run does.
const Command fill("bench-fill", [](Arguments& args, Json& answer) {
    const int count = args.Int();
    const bool active = !args.Empty() && args.Word() == "active";
    const auto table = PlaceableMetadataList::Instance();
    const auto level = GameObject::FindFirstOfType<Level>();
    if (!table || table->AllBlockListLength() == 0 || !level) throw std::runtime_error("no level with a block table");

    const Rect area = level->GetCameraBounds();
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(count * area.Size().x / area.Size().y))));
    const int rows = (count + columns - 1) / columns;
    const Vec2 spacing = area.Size() / Vec2(static_cast<float>(columns), static_cast<float>(rows));
    int placed = 0;
    for (int i = 0; i < count; ++i) {
        const Template& kind = table->allBlockTemplates[i % table->AllBlockListLength()];
        const Vec2 cell{static_cast<float>(i % columns) + 0.5f, static_cast<float>(i / columns) + 0.5f};
        const Vec2 corner = area.min + cell * spacing;
        const Vec2 at{std::round(corner.x), std::round(corner.y)};
        GameObject& root = Instantiate(kind, WithZ(at));
        if (const auto piece = root.GetComponent<Placeable>()) {
            piece->Place(0, true, false);
            ++placed;
        }
        if (active) {
            for (const auto& block : root.GetComponentsInChildren<ActiveBlock>()) block->SetActive(true);
        }
    }
    answer["placed"] = placed;
    answer["kinds"] = table->AllBlockListLength();
});

// FRAMES of 1/60 s without drawing: the mean and the slowest, in wall-clock milliseconds.
const Command frames("bench-frames", [](Arguments& args, Json& answer) {
    const int count = args.Int();
    if (count < 1) throw std::invalid_argument("time at least one frame");
    double total = 0, slowest = 0;
    for (int frame = 0; frame < count; ++frame) {
        const auto start = Clock::now();
        RunFrames(1);
        const double took = MillisecondsSince(start);
        total += took;
        slowest = std::max(slowest, took);
    }
    answer["mean_ms"] = total / count;
    answer["slowest_ms"] = slowest;
});

// A digest of where every collider's object stands and how every body moves: a change that only makes the frame
// cheaper leaves it as it was after the same frames. Two builds' digests are compared; the figure itself means nothing.
const Command poses("bench-poses", [](Arguments&, Json& answer) {
    std::uint64_t digest = 14695981039346656037u;
    const auto add = [&](float value) { digest = (digest ^ std::bit_cast<std::uint32_t>(value)) * 1099511628211u; };
    int objects = 0;
    for (const auto& collider : GameObject::FindAllOfType<Collider>()) {
        const GameObject& object = collider->SceneObject();
        const Vec3 position = object.Position();
        for (const float value : {position.x, position.y, position.z, object.Rotation()}) add(value);
        ++objects;
    }
    for (const auto& body : GameObject::FindAllOfType<Rigidbody>()) {
        for (const float value : {body->Velocity().x, body->Velocity().y, body->AngularVelocity()}) add(value);
        ++objects;
    }
    answer["digest"] = fmt::format("{:016x}", digest);
    answer["counted"] = objects;
});

// SCENE: builds and starts it, then draws its first frame as a player sees it, which rasterises its pictures, and
// waits until the graphics driver has finished that frame. `ms` is the wall time of all of it; the rest split it up,
// and `thread_ms` is the main thread's own share, since a software graphics driver draws on threads of its own.
const Command load("bench-load", [](Arguments& args, Json& answer) {
    const std::string scene = args.Rest();
    if (!Scenes::Exists(scene)) throw std::invalid_argument("unknown scene: " + scene);
    const auto start = Clock::now();
    const double threadStart = ThreadMilliseconds();
    Scenes::Load(scene);
    RunFrames(1);
    const auto built = Clock::now();
    Display::DrawFrame();
    const auto handed = Clock::now();
    Display::FinishDrawing();
    answer["ms"] = MillisecondsSince(start);
    answer["thread_ms"] = ThreadMilliseconds() - threadStart;
    answer["build_ms"] = std::chrono::duration<double, std::milli>(built - start).count();
    answer["draw_ms"] = std::chrono::duration<double, std::milli>(handed - built).count();
    answer["finish_ms"] = MillisecondsSince(handed);
    answer["scene"] = Scenes::ActiveName();
});

// The frames that `--as-played` drew since the last time this was asked, and the main thread's time for each.
const Command played("bench-played", [](Arguments&, Json& answer) {
    const PlayedFrames frames = TakePlayedFrames();
    answer["frames"] = frames.count;
    answer["thread_ms"] = frames.count ? frames.threadMs / frames.count : 0.0;
});

}  // namespace
}  // namespace tarnwick::drive
