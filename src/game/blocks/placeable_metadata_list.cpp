/*
 * Builds the table of block numbers and answers lookups in it. Awake keeps the first table alive
 * as the shared instance and hands RoomRules a summary of each numbered block. Lookups by number
 * go through GetTemplateForPlaceableIndex, whose range check covers them all. The maps for names
 * and variants are built on first use and then kept, so the template lists have to be complete
 * before anything asks for them.
 */
#include "game/blocks/placeable_metadata_list.h"

#include "engine/core/collections.h"
#include "game/blocks/pickable_block.h"
#include "game/blocks/placeable.h"
#include "game/rules/room_rules.h"

namespace tarnwick {
namespace {

PieceKind KindOf(const Ref<Placeable>& piece) {
    return piece ? PieceKind{piece->name, piece->baseRarity} : PieceKind{};
}

}  // namespace

void PlaceableMetadataList::Awake() {
    // A later table removes its own object and leaves the first one, with its numbers and cached
    // maps, in charge.
    if (instance) {
        DestroyImmediate(SceneObject());
        return;
    }
    instance = this;
    SceneObject().MakePersistent();
    // Now rather than on first use, which could be inside the builder of a block that the filter has to read.
    RoomRules::TakePieces(NumberedPieces());
}

std::vector<NumberedPiece> PlaceableMetadataList::NumberedPieces() const {
    // Sized to the whole table up front, so that an entry's position stays equal to its block
    // number. A slot without a Placeable keeps a default entry instead of shifting those after it.
    std::vector<NumberedPiece> pieces(allBlockTemplates.size());
    for (int number = 0; number < AllBlockListLength(); ++number) {
        const Ref<Placeable> block = GetPlaceableByIndex(number);
        if (!block) continue;
        NumberedPiece& piece = pieces[static_cast<std::size_t>(number)];
        piece.kind = KindOf(block);
        for (const Ref<Placeable>& carrier : block->filterOverride) piece.carriers.push_back(KindOf(carrier));
    }
    return pieces;
}

Template PlaceableMetadataList::GetTemplateForPlaceableIndex(int index) const {
    return index >= 0 && index < AllBlockListLength() ? allBlockTemplates[index] : Template();
}

Ref<Placeable> PlaceableMetadataList::GetPlaceableByIndex(int index) const {
    const Template block = GetTemplateForPlaceableIndex(index);
    return block ? block.Prototype().GetComponent<Placeable>() : nullptr;
}

Ref<PickableBlock> PlaceableMetadataList::GetPickableByIndex(int index) const {
    const auto placeable = GetPlaceableByIndex(index);
    return placeable ? placeable->pickableBlock : nullptr;
}

int PlaceableMetadataList::GetIndexForPlaceable(std::string_view name) const {
    const auto found = NameToIndexMap().find(name);
    return found == NameToIndexMap().end() ? -1 : found->second;
}

Template PlaceableMetadataList::GetTemplateFormName(std::string_view objectName) const {
    // Compares the name of the template object, whereas GetIndexForPlaceable goes by the
    // Placeable's own name. Empty slots are passed over and the first match wins.
    for (const Template& block : allBlockTemplates) {
        if (block && block.Name() == objectName) return block;
    }
    return {};
}

int PlaceableMetadataList::FindVariantIndex(const Placeable& variant) const {
    if (variant.filterOverride.empty()) {
        Log::Error("FindVariantIndex: Supplied placeable has no filter overrides");
        return -1;
    }
    const Ref<Placeable> base = variant.filterOverride.front();
    if (!base) {
        Log::Error("FindVariantIndex: Base Placeable is null");
        return -1;
    }
    const auto found = PlaceableVariants().find(base);
    if (found == PlaceableVariants().end()) {
        Log::Error("FindVariantIndex: Could not find placeable {} in variant list for {}", variant.name, base->name);
        return -1;
    }
    // The base sits at 0 in this list, so the first variant listed for it gets 1.
    // GetPickableForVariantIndex reads the same list, which makes the two calls inverses.
    return IndexOf(found->second, &variant);
}

Ref<PickableBlock> PlaceableMetadataList::GetPickableForVariantIndex(const PickableBlock& base,
                                                                     int variantIndex) const {
    const auto found = PlaceableVariants().find(base.placeablePrefab);
    if (found == PlaceableVariants().end()) {
        Log::Error("GetPickableForVariantIndex: Could not find placeable {} in list of blocks with variants",
                   base.placeablePrefab->name);
        return nullptr;
    }
    if (variantIndex < 0 || variantIndex >= Count(found->second)) {
        Log::Error("GetPickableForVariantIndex: Variant index {} seems invalid.", variantIndex);
        return nullptr;
    }
    const Ref<Placeable> variant = found->second[variantIndex];
    if (!variant) {
        Log::Error("GetPickableForVariantIndex: Null placeable found");
        return nullptr;
    }
    return variant->pickableBlock;
}

const PlaceableMetadataList::NameMap& PlaceableMetadataList::NameToIndexMap() const {
    // An empty map means that it has not been built yet.
    if (!nameToIndexMap.empty()) return nameToIndexMap;

    for (int index = 0; index < AllBlockListLength(); ++index) {
        // With emplace, the lowest number wins when two blocks share a name.
        if (const auto block = GetPlaceableByIndex(index)) nameToIndexMap.emplace(block->name, index);
    }
    return nameToIndexMap;
}

const PlaceableMetadataList::VariantMap& PlaceableMetadataList::PlaceableVariants() const {
    if (!placeableVariants.empty()) return placeableVariants;

    for (const Template& extra : extraBlocks) {
        const auto variant = extra.Prototype().GetComponent<Placeable>();
        // Extras without a filter override have no base block and stay out of the map.
        if (variant->filterOverride.empty()) continue;

        const Ref<Placeable> base = variant->filterOverride.front();
        // The first variant of a base creates the list with the base already in place 0; later
        // ones are only appended. Extras A and B of base X give X, A, B, so their indices depend
        // on the order of extraBlocks.
        placeableVariants.try_emplace(base, std::vector{base}).first->second.push_back(variant);
    }
    return placeableVariants;
}

}  // namespace tarnwick
