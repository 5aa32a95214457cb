#pragma once

#include <string_view>

namespace tarnwick {

/// Why a held piece may not be put down where it is. The first rule that a piece breaks is its reason.
enum class PlacementRefusal {
    None,
    /// It touches something other than an attachment.
    Overlaps,
    /// What it must rest on or hang from is not there.
    NeedsSupport,
    /// It rests on something that may not carry it.
    WrongSupport,
    /// It lies outside the area in which players build.
    OutsideArea,
    /// A rule of its own kind.
    DoesNotFit,
};

/// The localization term that tells a player the reason; empty for None.
constexpr std::string_view RefusalTerm(PlacementRefusal refusal) {
    switch (refusal) {
        case PlacementRefusal::None: return "";
        case PlacementRefusal::Overlaps: return "Inventory/Refused/Overlaps";
        case PlacementRefusal::NeedsSupport: return "Inventory/Refused/NeedsSupport";
        case PlacementRefusal::WrongSupport: return "Inventory/Refused/WrongSupport";
        case PlacementRefusal::OutsideArea: return "Inventory/Refused/OutsideArea";
        case PlacementRefusal::DoesNotFit: break;
    }
    return "Inventory/Refused/DoesNotFit";
}

}  // namespace tarnwick
