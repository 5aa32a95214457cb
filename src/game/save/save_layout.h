#pragma once

#include <string>
#include <vector>

#include "game/save/stat.h"

/// Which statistics a save has, and where each stands in its document. The profile, the writer and the reader all
/// follow this one table, so a new statistic is one new row.
namespace tarnwick::SaveLayout {

/// What the elements of an array are numbered by.
struct Index {
    const char* attribute = nullptr;
    int count = 0;
};

struct Field {
    const char* element;
    const char* stat;
    StatBase::StatType type = StatBase::StatType::Count;
    // Arrays only: the element of each entry.
    const char* entry = nullptr;
    Index index{};
    /// Whether warnings about the entries name `element` in their path.
    bool namedInWarnings = true;
};

struct Group {
    const char* element;
    std::vector<Field> fields;
};

/// The children of "stats", in writing order.
const std::vector<Group>& StatGroups();
const Group& Unlocks();

/// The UTC date and time of this moment, as "12/31/2030 23:59:59".
std::string DateNow();

}  // namespace tarnwick::SaveLayout
