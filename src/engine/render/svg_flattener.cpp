/*
 * Builds a new SVG document from one piece of a larger one. `FlattenSvg` first copies the shared
 * styles and gradients, then sets up a group that maps the view box to pixels, and lets `Copy`
 * fill it recursively. `Copy` carries the opacity product and the nesting depth down the tree, and
 * goes through `TargetOf` to replace each `use` with what it refers to. The source document is
 * only read.
 */
#include "engine/render/svg_flattener.h"

#include <string_view>

#include "engine/core/log.h"

namespace tarnwick {
namespace {

constexpr int kMaxNesting = 48;  // ends a `use` that refers to itself

struct StringWriter : pugi::xml_writer {
    void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
    std::string text;
};

// Children with these tags are not painted where they stand. `Copy` checks only children against
// this, so a symbol that is itself the art or the target of a `use` is still copied.
bool IsDefinition(std::string_view tag) {
    return tag == "defs" || tag == "symbol" || tag == "style" || tag.ends_with("Gradient");
}

pugi::xml_node TargetOf(pugi::xml_node use) {
    // A plain `href` wins over the older `xlink:href`.
    std::string_view id = use.attribute("href").as_string(use.attribute("xlink:href").value());
    if (id.starts_with('#')) id.remove_prefix(1);
    const pugi::xml_node target =
        use.root().find_node([id](pugi::xml_node node) { return id == node.attribute("id").value(); });
    // The null node returned here is not an element, so `Copy` adds nothing for it and the rest of
    // the art is still drawn.
    if (!target) Log::Error("Art uses \"{}\", which its file does not define", id);
    return target;
}

void Copy(pugi::xml_node source, pugi::xml_node parent, float opacity, int nesting) {
    if (source.type() != pugi::node_element || nesting > kMaxNesting) return;
    const std::string_view tag = source.name();
    // A symbol is not painted by itself, so it has to become a plain group to show up.
    const bool becomesGroup = tag == "use" || tag == "symbol" || tag == "svg";
    pugi::xml_node copy = parent.append_child(becomesGroup ? "g" : source.name());
    for (const pugi::xml_attribute attribute : source.attributes()) copy.append_copy(attribute);
    // A path of opacity 0.5 in a group of 0.5 is written with 0.25. An element without the
    // attribute gets none, but hands the product on to its children.
    if (pugi::xml_attribute own = copy.attribute("opacity")) {
        opacity *= own.as_float();
        own = fmt::format("{:f}", opacity).c_str();
    }

    if (tag == "use") {
        const std::string shift =
            fmt::format("translate({} {})", source.attribute("x").as_string("0"), source.attribute("y").as_string("0"));
        // The shift has a group of its own inside the copy, so that it applies before any
        // `transform` that the `use` itself carries.
        pugi::xml_node shifted = copy.append_child("g");
        shifted.append_attribute("transform") = shift.c_str();
        // Two levels are added, one for the copy and one for the shifted group. A `use` that
        // refers to itself directly from depth 0 is thus copied at 0, 2, up to 48, and stops at
        // 50.
        Copy(TargetOf(source), shifted, opacity, nesting + 2);
        return;
    }
    for (const pugi::xml_node child : source.children()) {
        if (!IsDefinition(child.name())) Copy(child, copy, opacity, nesting + 1);
    }
}

}  // namespace

std::string FlattenSvg(pugi::xml_node art, const Rect& viewBox, Int2 size) {
    const pugi::xml_node sourceRoot = art.root().child("svg");
    pugi::xml_document flat;
    pugi::xml_node root = flat.append_child("svg");
    root.append_attribute("width") = size.x;
    root.append_attribute("height") = size.y;
    // The search covers the whole document, however deep, because `Copy` leaves these elements out
    // and the copied shapes may refer to them by id.
    for (const pugi::xpath_node shared : sourceRoot.select_nodes("//style | //linearGradient | //radialGradient")) {
        root.append_copy(shared.node());
    }

    // For a view box from (10, 20) to (110, 70) and a `size` of 200 by 100, the scale is 2 by 2.
    // The translation applies first, so (10, 20) lands on (0, 0) and (110, 70) on (200, 100).
    const Vec2 scale = Vec2(size) / viewBox.Size();
    pugi::xml_node view = root.append_child("g");
    view.append_attribute("transform") =
        fmt::format("scale({:f} {:f}) translate({:f} {:f})", scale.x, scale.y, -viewBox.min.x, -viewBox.min.y).c_str();
    // When the art is the root itself, `Copy` brings these attributes along.
    if (art != sourceRoot) {
        // Symbols inherit the root's presentation, such as one stroke for the whole file.
        view = view.append_child("g");
        for (const pugi::xml_attribute attribute : sourceRoot.attributes()) view.append_copy(attribute);
    }
    Copy(art, view, 1, 0);

    StringWriter writer;
    flat.save(writer, "", pugi::format_raw | pugi::format_no_declaration);
    return std::move(writer.text);
}

}  // namespace tarnwick
