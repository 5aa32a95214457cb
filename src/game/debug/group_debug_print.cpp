/*
 * Prints the attachment groups of the placed pieces as text and checks that the pieces' links
 * agree with each other. Both start from Placed and reach the groups through the pieces, so a
 * group that no placed piece points to does not appear as a group of its own. Update runs the two
 * together on a key press, and neither changes a piece.
 */
#include "game/debug/group_debug_print.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "game/blocks/attachment_group.h"

namespace tarnwick {
namespace {

using Group = std::shared_ptr<AttachmentGroup>;

std::string NameOf(const Ref<Placeable>& piece) {
    if (!piece) return "<null>";
    return piece->name.empty() ? piece->SceneObject().Name() : piece->name;
}

/// "[id] name", with an S after the id of a set piece.
std::string Labelled(const Ref<Placeable>& piece) {
    if (!piece) return "<null>";
    // A set piece with ID 12 named Ramp reads "[12S] Ramp".
    return fmt::format("[{}{}] {}", piece->id, piece->isSetPiece ? "S" : "", NameOf(piece));
}

// Leaves out null entries, so the code that works on the result can dereference every piece.
std::vector<Ref<Placeable>> Placed() {
    std::vector<Ref<Placeable>> placed;
    for (const auto& piece : Placeable::allPlaceables) {
        if (piece && piece->placed) placed.push_back(piece);
    }
    return placed;
}

std::vector<Group> GroupsOf(const std::vector<Ref<Placeable>>& pieces) {
    std::vector<Group> groups;
    for (const auto& piece : pieces) {
        // Groups are compared by pointer and not by ID, so two different groups that share an ID
        // are both listed. They keep the order in which they are first met.
        if (piece->attachmentGroup && std::find(groups.begin(), groups.end(), piece->attachmentGroup) == groups.end()) {
            groups.push_back(piece->attachmentGroup);
        }
    }
    return groups;
}

void DescribeGroup(std::string& text, const AttachmentGroup& group) {
    const Ref<Placeable> top = group.TopParent();
    if (!top) {
        text += fmt::format("Non-mobile group {}\n", group.id);
    } else {
        text += fmt::format("Group {} of {}\n", group.id, Labelled(top));
        // The top parent is found through the group but holds a group pointer of its own, and the
        // two can disagree.
        if (top->attachmentGroup.get() != &group) {
            text += fmt::format("WARNING: Group {}'s top parent is not in the group! ({})\n", group.id, NameOf(top));
        }
    }
    if (group.id == -1) text += "WARNING: Group was deleted but is still in use by a placeable.\n";
    // Each piece is one node, keyed by itself, so its links are those that touch it.
    std::vector<Ref<Placeable>> nodes;
    // The nodes are gathered from the links alone, so a piece that points to the group without a
    // link gets no node. A null end is printed as "<null>" and skipped as a node.
    for (const AttachmentLink& link : group.Links()) {
        text += fmt::format("\tLink:\t{} / {}\n", Labelled(link.top), Labelled(link.bottom));
        for (const auto& end : {link.top, link.bottom}) {
            if (end && std::find(nodes.begin(), nodes.end(), end) == nodes.end()) nodes.push_back(end);
        }
    }
    text += "Per-node links:\n";
    for (const auto& node : nodes) {
        text += fmt::format("\tNode {}\n", NameOf(node));
        // Goes through all links again for each node, so a link between two pieces appears under
        // both.
        for (const AttachmentLink& link : group.Links()) {
            if (link.Touches(node)) text += fmt::format("\t\t{} <-> {}\n", NameOf(link.top), NameOf(link.bottom));
        }
    }
    text += "\n";
}

}  // namespace

std::string GroupDebugPrint::Dump() {
    const std::vector<Ref<Placeable>> placed = Placed();
    const std::vector<Group> groups = GroupsOf(placed);
    std::string text = fmt::format("Dumping groups... (Total: {})\n\nPlaceables with groups:\n", groups.size());
    for (const auto& piece : placed) {
        if (piece->attachmentGroup) text += fmt::format("{}: {}\n", NameOf(piece), piece->attachmentGroup->id);
    }
    for (const auto& group : groups) DescribeGroup(text, *group);
    return text;
}

// Returns the number of warnings, 0 when everything agrees. One mistake can count twice: if A
// lists C as a child, C names B as its parent and B does not list C, both A and C are reported.
int GroupDebugPrint::SanityCheck() {
    int found = 0;
    const auto warn = [&found](const std::string& problem) {
        Log::Warning("Sanity Check Warning: {}", problem);
        ++found;
    };
    const std::vector<Ref<Placeable>> placed = Placed();
    for (const auto& piece : placed) {
        const std::string self = Labelled(piece);
        for (std::size_t i = 0; i < piece->childPieces.size(); ++i) {
            const Ref<Placeable>& child = piece->childPieces[i];
            if (!child) {
                warn(fmt::format("{} has null child at index {}", self, i));
            } else if (child->parentPiece != piece) {
                warn(fmt::format("{} is child {} of {} but has a different parent piece: {}", Labelled(child), i, self,
                                 child->parentPiece ? Labelled(child->parentPiece) : "NULL"));
            }
        }
        // The reverse of the loop above, which cannot notice a parent that lacks the entry.
        if (const Ref<Placeable>& parent = piece->parentPiece) {
            const auto& siblings = parent->childPieces;
            if (std::find(siblings.begin(), siblings.end(), piece) == siblings.end()) {
                warn(fmt::format("{} has parent {} but parent has no child entry for it", self, Labelled(parent)));
            }
        }
    }
    for (const auto& group : GroupsOf(placed)) {
        for (const Ref<Placeable>& member : group->AllPieces()) {
            // Membership comes from the group's links, while the pointer is the piece's own. A
            // member can therefore belong to another group or to none, and both cases are
            // reported.
            if (member->attachmentGroup == group) continue;
            warn(fmt::format(
                "{} is in links for group {} but has its group set to: {}", Labelled(member), group->id,
                member->attachmentGroup ? fmt::format("group id {}", member->attachmentGroup->id) : "null"));
        }
    }
    return found;
}

void GroupDebugPrint::Update() {
    if (!Input::GetKeyDown(KeyCode::F2)) return;
    Log::Info(Dump());
    // The count is not needed here, as each problem has already been logged as a warning.
    SanityCheck();
}

}  // namespace tarnwick
