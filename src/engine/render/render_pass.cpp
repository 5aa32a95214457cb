/*
 * Draws one pass: gathers the enabled renderers that the camera shows, files them under their
 * nearest sorting groups, then sorts and draws each list, going into a group where its entry comes
 * up. A camera with effects has its picture drawn into a scratch sheet and then laid over the
 * target; a plain camera and the overlays draw straight into the target. The draw list is built
 * anew for each pass.
 */
#include "engine/render/render_pass.h"

#include <unordered_map>

#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/ui/ui.h"

namespace tarnwick {
namespace {

/// The renderers of one pass, filed under their sorting groups.
class DrawList {
public:
    explicit DrawList(const Camera* camera) {
        // Groups come first, since filing a renderer looks up its ancestors among them.
        SortingGroup::ForEachEnabled([this](SortingGroup& group) { groups[&group.SceneObject()].group = &group; });
        Renderer::ForEachEnabled([&](Renderer& renderer) {
            if (!renderer.IsShownBy(camera)) return;
            const GameObject& object = renderer.SceneObject();
            File(&object, {renderer.sortingLayer, renderer.sortingOrder, object.Position().z, &renderer, nullptr});
        });
    }

    void Draw(Painter& painter) { Draw(painter, ungrouped); }

private:
    struct Entry {
        SortingLayer layer;
        int order;
        float z;
        Renderer* renderer;  // or else
        std::vector<Entry>* members;

        // The two depths swap sides, so the greater one sorts first: at equal layer and order, z 5
        // is drawn before z 2.
        bool operator<(const Entry& other) const {
            return std::tie(layer, order, other.z) < std::tie(other.layer, other.order, z);
        }
    };
    struct Group {
        const SortingGroup* group = nullptr;
        std::vector<Entry> members;
    };

    /// Puts `entry` into the nearest group at or above `object`. A group is filed in turn with its first member.
    void File(const GameObject* object, const Entry& entry) {
        for (; object && !groups.empty(); object = object->Parent().Get()) {
            const auto found = groups.find(object);
            if (found == groups.end()) continue;
            auto& [group, members] = found->second;
            // The first member files its group further up, so a group with nothing to show is
            // never listed and no group is listed twice. The entry points at `members`, which
            // stays put because the map gains no keys once filing has begun.
            if (members.empty()) {
                File(object->Parent().Get(),
                     {group->sortingLayer, group->sortingOrder, object->Position().z, nullptr, &members});
            }
            members.push_back(entry);
            return;
        }
        ungrouped.push_back(entry);
    }

    static void Draw(Painter& painter, std::vector<Entry>& entries) {
        // Stable, so that entries equal in layer, order and depth keep the order in which they
        // were filed.
        std::stable_sort(entries.begin(), entries.end());
        for (const Entry& entry : entries) {
            if (entry.members) {
                Draw(painter, *entry.members);
                continue;
            }
            painter.SetTransform(entry.renderer->SceneObject().DrawnMatrix());
            Guarded("a renderer's Draw", [&] { entry.renderer->Draw(painter); });
        }
    }

    std::unordered_map<const GameObject*, Group> groups;
    std::vector<Entry> ungrouped;
};

void DrawRenderers(Device& device, const Camera* camera) {
    const Vec2 size = device.TargetSize();
    if (camera && camera->clearsBackground) device.Clear(camera->backgroundColor);
    Painter painter(device, camera ? camera->DrawnProjection(size) : Projection::Overlay(size));
    DrawList(camera).Draw(painter);
}

/// Lays a camera's picture over the target on a grid, whose points the fisheye pulls outwards from the middle.
void Composite(Device& device, Sheet& picture, const Camera::Effects& effects) {
    constexpr int kCells = 24;
    const int first = device.Begin(picture);
    for (int row = 0; row <= kCells; ++row) {
        for (int column = 0; column <= kCells; ++column) {
            const Vec2 share = Vec2(column, row) / Vec2(kCells, kCells);
            const Vec2 fromMiddle = share - 0.5f;
            const float pull = Clamp01(effects.fisheye) * (1 - 2 * Dot(fromMiddle, fromMiddle));
            // In the middle `pull` is the whole fisheye; in the corners, where the dot product is
            // 0.5, it is 0. At fisheye 1 the middle is thus read at half steps and looks twice as
            // large, while the corners stay in place.
            const Vec2 source = 0.5f + fromMiddle * (1 - pull / 2);
            device.AddVertex(share * device.TargetSize(), {source.x, 1 - source.y}, colors::kWhite * effects.opacity);
            if (row == kCells || column == kCells) continue;
            // Points run 25 to a row: the cell at row 1, column 2 starts at point 27 and spans 27,
            // 28, 52 and 53.
            const int corner = first + row * (kCells + 1) + column;
            device.AddTriangle(corner, corner + 1, corner + kCells + 1);
            device.AddTriangle(corner + 1, corner + kCells + 2, corner + kCells + 1);
        }
    }

    // Blending cannot mix channels, so a veil of grey stands in for the loss of colour.
    const Vec2 size = device.TargetSize();
    Painter veil(device, Projection::Overlay(size));
    // At full opacity the veil's alpha runs from 0 at saturation 1 to 0.5 at saturation 0.
    veil.FillRect({{0, 0}, size}, colors::kGrey.WithAlpha((1 - effects.saturation) * effects.opacity / 2));
}

}  // namespace

void DrawPass(Device& device, const Camera* camera) {
    Ui::LayOutIfDue();  // the interface is drawn where its layouts put it
    if (!camera || camera->effects == Camera::Effects{}) {
        DrawRenderers(device, camera);
    } else if (camera->effects.opacity > 0) {
        Sheet& picture = device.Scratch();
        device.DrawInto(picture, [&] {
            // A camera that does not clear its background would otherwise draw over what the
            // scratch sheet still holds.
            device.Clear(colors::kClear);
            DrawRenderers(device, camera);
        });
        Composite(device, picture, camera->effects);
    }
}

}  // namespace tarnwick
