#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace tarnwick {

class PickableBlock;
class Placeable;
class PlaceableMetadata;
struct NumberedPiece;

/// The table of block numbers, by which files and peers name a kind of block. The first one made serves the whole run.
/// The Placeables and PickableBlocks that it takes and gives are those of the templates' prototypes.
class PlaceableMetadataList : public Component {
public:
    /// A block's number is its index, so the list only ever grows at its end.
    std::vector<Template> allBlockTemplates;
    /// Variants, which have no number. The first `FilterOverride` of each is its base block.
    std::vector<Template> extraBlocks;
    Ref<PlaceableMetadata> teleporterTemplateMetadata;

    /// Absent before the scene "Init".
    static Ref<PlaceableMetadataList> Instance() { return instance; }

    int AllBlockListLength() const { return static_cast<int>(allBlockTemplates.size()); }
    // Each of these gives nothing for a number outside the table.
    Template GetTemplateForPlaceableIndex(int index) const;
    Ref<Placeable> GetPlaceableByIndex(int index) const;
    Ref<PickableBlock> GetPickableByIndex(int index) const;

    /// The number of the block with that `Placeable::Name`, or -1.
    int GetIndexForPlaceable(std::string_view name) const;
    /// The numbered template with that object name, or an empty one.
    Template GetTemplateFormName(std::string_view objectName) const;

    /// A variant's place among those of its base block, which is 0 itself; -1 when it has none.
    int FindVariantIndex(const Placeable& variant) const;
    Ref<PickableBlock> GetPickableForVariantIndex(const PickableBlock& base, int variantIndex) const;

    using NameMap = std::map<std::string, int, std::less<>>;
    using VariantMap = std::map<Ref<Placeable>, std::vector<Ref<Placeable>>>;
    const NameMap& NameToIndexMap() const;
    /// For each block that has variants: the block, then its variants.
    const VariantMap& PlaceableVariants() const;

    /// What the rules' item filter knows of each numbered block.
    std::vector<NumberedPiece> NumberedPieces() const;

private:
    /// Whatever wakes with the table may ask for it.
    int ExecutionOrder() const override { return kEarly; }
    void Awake() override;

    static inline Ref<PlaceableMetadataList> instance;

    mutable NameMap nameToIndexMap;
    mutable VariantMap placeableVariants;
};

}  // namespace tarnwick
