/*
 * Turns the shared poses into sprites of one animal, bare, under an overlay or in a skin.
 * `ComposedFrames` makes one sprite per pose and hands it a callback, which does the layout when
 * it runs. The callback takes its sheets from the cache in `RigSheet::Named` and lets a
 * `FrameComposer` place trunk and head, then append SVG text part by part from back to front. The
 * text collects in layers that either draw or erase, so the order of the calls decides what covers
 * what.
 */
#include "content/animals/animal_rig.h"

#include <map>
#include <optional>
#include <pugixml.hpp>
#include <sstream>

#include "content/animals/animal_pose.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace tarnwick {
namespace {

constexpr float kMarkRadius = 5;  // the size for which rig.svg draws eyes and mouths
constexpr Vec2 kHeadCentre{3, -55};
constexpr Rect kFigureBox{{-60, -112}, {60, 12}};
constexpr Rect kPortraitBox{{-33, -37}, {33, 29}};
constexpr Rect kCursorBox{{-42, -46}, {42, 38}};
constexpr const char* kPen = R"(stroke="#33263f" stroke-width="2.4" stroke-linejoin="round" stroke-linecap="round")";

/// A top-level group of a file, drawn where it sits on an animal that stands at 0 0.
struct RigPart {
    struct Mark {
        Vec2 centre;
        float radius = 0;
    };

    std::string svg;
    std::optional<Vec2> pivot;
    std::vector<Mark> marks;  // its circles: where eyes or a mouth go
    std::string markStroke;
};

class RigSheet {
public:
    // Reads a file on the first request and keeps its sheet, even one that failed to load, so
    // there is no second try. Map nodes stay put when others are added, which keeps references to
    // sheets and pointers to their parts valid.
    static const RigSheet& Named(const std::string& name) {
        static std::map<std::string, RigSheet> sheets;
        return sheets.try_emplace(name, name).first->second;
    }

    explicit RigSheet(const std::string& name) {
        pugi::xml_document document;
        const auto result = document.load_file((Paths::Assets() / "art/animals" / (name + ".svg")).c_str());
        if (!result) Log::Error("The animal art \"{}\" cannot be read: {}", name, result.description());
        for (const pugi::xml_node group : document.child("svg").children("g")) {
            parts[group.attribute("id").value()] = Read(group);
        }
    }

    const RigPart* Find(std::string_view id) const {
        const auto found = parts.find(id);
        return found == parts.end() ? nullptr : &found->second;
    }

private:
    static RigPart Read(pugi::xml_node group) {
        std::ostringstream text;
        group.print(text, "", pugi::format_raw);
        RigPart part{text.str(), std::nullopt, {}, group.attribute("stroke").as_string("#33263f")};
        // Both numbers must parse: "-8 -30" gives a pivot, while a missing attribute or a lone
        // number leaves it empty and callers' usual pivots apply.
        if (Vec2 pivot; std::istringstream(group.attribute("data-pivot").value()) >> pivot.x >> pivot.y) {
            part.pivot = pivot;
        }
        for (const pugi::xml_node circle : group.children("circle")) {
            const Vec2 centre(circle.attribute("cx").as_float(), circle.attribute("cy").as_float());
            part.marks.push_back({centre, circle.attribute("r").as_float()});
        }
        return part;
    }

    std::map<std::string, RigPart, std::less<>> parts;
};

// With y down, a positive angle turns clockwise.

Affine Shift(Vec2 offset) { return Affine::FromPose(WithZ(offset), 0, {1, 1}); }

// Scales and turns about `pivot`, then puts that point at `at`. Turned by 90 degrees, a point 10
// below the pivot ends up 10 to its left, so a hanging limb swings backwards for a positive angle.
// That is why the forward swing of arms and legs is negated by the callers.
Affine Joint(Vec2 pivot, Vec2 at, float degrees, Vec2 scale = {1, 1}) {
    return Affine::FromPose(WithZ(at), degrees, scale) * Shift(-pivot);
}

Affine Turn(Vec2 pivot, float degrees) { return Joint(pivot, pivot, degrees); }

Rect BoxOf(const AnimalPose& pose) {
    if (!pose.headOnly) return kFigureBox;
    return pose.propBehind.empty() ? kPortraitBox : kCursorBox;
}

/// Lays one frame out from back to front. Given an overlay it draws that instead, and the animal's parts only erase.
/// A whole overlay (a skin) is a figure of its own: its parts stand in for the animal's, and the rest are drawn.
class FrameComposer {
public:
    FrameComposer(const RigSheet& animal, const RigSheet* overlay, const AnimalPose& pose, bool mirrored, bool whole)
        : animal(animal), overlay(overlay), pose(pose), erases(overlay != nullptr && !whole), whole(whole) {
        view = pose.headOnly ? Shift(-kHeadCentre) : Joint({}, {}, 0, {mirrored ? -1 : 1, 1});
        const Vec2 seat{0, -12};
        // Squashes towards the seat. A height of 0.8 widens the trunk to 1 + 0.45 * 0.2 = 1.09;
        // without lean or hip offset, the neck at (1, -39) then comes to (1.09, -33.6).
        trunk = Joint(seat, seat + pose.hips, pose.lean, {1 + 0.45f * (1 - pose.height), pose.height});
    }

    std::vector<Sprite::Layer> Compose() {
        const Vec2 neck{1, -39};
        // The trunk carries the neck point along, but the head takes no scale from it, so a
        // sinking trunk lowers the head without flattening it.
        const Affine head =
            Shift(pose.head) * Joint(neck, trunk.Point(neck), pose.lean + pose.nod, {pose.looksBack ? -1 : 1, 1});
        DrawProp(pose.propBehind, head);
        if (!pose.headOnly) DrawTrunk();
        DrawHead(head);
        if (!pose.headOnly) DrawOnTrunk("arm", kShoulder, -pose.nearArm);
        DrawProp(pose.propInFront, head);
        return std::move(layers);
    }

private:
    // Arms and legs are drawn once, on the near side.
    static constexpr Vec2 kShoulder{-8, -30};
    static constexpr Vec2 kHip{-5.5f, -14};
    static constexpr Vec2 kToFarArm{18.5f, 0};
    static constexpr Vec2 kToFarLeg{10.5f, 0};

    void DrawTrunk() {
        // An animal without legs rests on a base, which stays on the floor and takes the tail with it.
        const Affine base = Shift({-0.07f * pose.nearLeg.swing, std::min(pose.hips.y, 0.0f)});
        if (animal.Find("base")) {
            DrawTurned("tail", base, {}, pose.tail / 2);
        } else {
            DrawOnTrunk("tail", {-9, -20}, pose.tail);
        }
        Draw("back", trunk);
        DrawOnTrunk("streamer", {-9, -38}, pose.streamer);
        DrawOnTrunk("arm", kShoulder, -pose.farArm, kToFarArm);
        DrawLeg(pose.farLeg, kToFarLeg);
        // Beyond 72 degrees the leg points almost straight ahead and is drawn over the body; up to
        // 72 the body covers its top.
        const bool legInLap = pose.nearLeg.swing > 72;
        if (!legInLap) DrawLeg(pose.nearLeg, {});
        Draw("base", base);
        Draw("body", trunk);
        if (legInLap) DrawLeg(pose.nearLeg, {});
        DrawOnTrunk("neck", {1, -38}, 0);
    }

    // The other parts follow the ears by fractions: 20 degrees back turns the front ear by 14, the
    // flap by 12, and the snout by 6 the other way. Their fallback pivot is 0 0, between the feet,
    // so they need a `data-pivot` to turn in place.
    void DrawHead(const Affine& head) {
        DrawTurned("ear-back", head, {}, -pose.ears);
        DrawTurned("ear-front", head, {}, -pose.ears * 0.7f);
        Draw("head", head);
        DrawTurned("flap", head, {}, -pose.ears * 0.6f);
        DrawOnMarks("eyes", pose.eyes, pose.eyes == "eye-out" ? "" : "eye", head);
        DrawOnMarks("mouth", pose.mouth, "", head);
        DrawTurned("snout", head, {}, pose.ears * 0.3f);
        Draw("hat", head);
    }

    // Legs follow the hips but neither the lean nor the squash of the trunk, so the feet stay put
    // when `height` shrinks.
    void DrawLeg(AnimalPose::Leg leg, Vec2 side) {
        Draw("leg", Joint(kHip, kHip + side + pose.hips + Vec2(leg.shift, -leg.lift), -leg.swing));
    }

    /// The part rides on the trunk without being squashed with it.
    void DrawOnTrunk(std::string_view id, Vec2 usualPivot, float degrees, Vec2 side = {}) {
        const Vec2 pivot = PivotOf(id, usualPivot);
        Draw(id, Joint(pivot, trunk.Point(pivot + side), pose.lean + degrees));
    }

    void DrawTurned(std::string_view id, const Affine& parent, Vec2 usualPivot, float degrees) {
        Draw(id, parent * Turn(PivotOf(id, usualPivot), degrees));
    }

    // The overlay is asked just for parts that the animal lacks. Where both have a part, one pivot
    // serves both and they stay aligned.
    Vec2 PivotOf(std::string_view id, Vec2 usual) const {
        const RigPart* part = animal.Find(id);
        if (!part && overlay) part = overlay->Find(id);
        return part ? part->pivot.value_or(usual) : usual;
    }

    // The places come from the animal's circles even in a skin; without that group no expression
    // is drawn.
    void DrawOnMarks(std::string_view id, std::string_view expression, std::string_view overlayId, const Affine& head) {
        const RigPart* marked = animal.Find(id);
        if (!marked) return;
        for (const RigPart::Mark& mark : marked->marks) {
            const Affine place = head * Joint({}, mark.centre, 0, Vec2(mark.radius / kMarkRadius));
            Append(RigSheet::Named("rig").Find(expression), place, erases, marked->markStroke);
            if (overlay) Append(overlay->Find(overlayId), place, false);
        }
    }

    void DrawProp(std::string_view id, const Affine& head) { Append(RigSheet::Named("rig").Find(id), head, erases); }

    // With an overlay, the animal's part first erases what lies beneath it, then the overlay's
    // part is drawn. In a skin the animal's part is skipped if the skin has its own, and drawn
    // otherwise.
    void Draw(std::string_view id, const Affine& place) {
        const RigPart* own = overlay ? overlay->Find(id) : nullptr;
        if (!whole || !own) Append(animal.Find(id), place, erases);
        if (own) Append(own, place, false);
    }

    void Append(const RigPart* part, const Affine& place, bool cuts, std::string_view stroke = "#33263f") {
        // Before the first drawn part there is nothing to cut. For an overlay with just a "body",
        // the cuts of the back and far limbs are dropped, the body is drawn, and neck, head and
        // near arm share one erasing layer: two layers in all.
        if (!part || (cuts && layers.empty())) return;
        if (layers.empty() || layers.back().erases != cuts) layers.push_back({{}, cuts});
        const Affine m = view * place;
        layers.back().svg += fmt::format(
            R"svg(<g {}><g stroke="{}" transform="matrix({:.4f} {:.4f} {:.4f} {:.4f} {:.3f} {:.3f})">{}</g></g>)svg",
            kPen, stroke, m.xAxis.x, m.xAxis.y, m.yAxis.x, m.yAxis.y, m.origin.x, m.origin.y, part->svg);
    }

    const RigSheet& animal;
    const RigSheet* overlay;
    const AnimalPose& pose;
    const bool erases;  // the animal's own parts cut the overlay rather than being drawn
    const bool whole;
    Affine view;
    Affine trunk;
    std::vector<Sprite::Layer> layers;
};

}  // namespace

std::vector<Sprite> AnimalBodyFrames(const std::string& animal) { return AnimalOverlayFrames(animal, ""); }

namespace {

std::vector<Sprite> ComposedFrames(const std::string& animal, const std::string& overlay, bool mirroredSitting,
                                   bool whole) {
    std::vector<Sprite> frames;
    for (const AnimalPose& pose : AnimalPoses()) {
        const int number = static_cast<int>(frames.size());
        const bool mirrored = mirroredSitting && FramesOf(AnimalMove::Sit).Contains(number);
        // Runs later, so the names are copied. The pose is held by reference and relies on the
        // vector behind `AnimalPoses()` staying unchanged.
        const auto compose = [animal, overlay, &pose, mirrored, whole] {
            const RigSheet* over = overlay.empty() ? nullptr : &RigSheet::Named(overlay);
            return FrameComposer(RigSheet::Named(animal), over, pose, mirrored, whole).Compose();
        };
        frames.push_back(
            Sprite::FromLayers(fmt::format("animals/{}{}{}#{}", animal, whole ? "=" : "+", overlay, number),
                               BoxOf(pose), 48 * kAnimalArtScale, compose));
    }
    return frames;
}

}  // namespace

std::vector<Sprite> AnimalOverlayFrames(const std::string& animal, const std::string& overlay, bool mirroredSitting) {
    return ComposedFrames(animal, overlay, mirroredSitting, false);
}

std::vector<Sprite> AnimalSkinFrames(const std::string& animal, const std::string& skin, bool mirroredSitting) {
    return ComposedFrames(animal, skin, mirroredSitting, true);
}

}  // namespace tarnwick
