#pragma once

#include <optional>
#include <string>

#include "engine/core/collections.h"

namespace tarnwick {

/// A record of the back end, by key.
// TODO(services): numbers, flags, nested records and lists.
class DataRecord {
public:
    std::optional<std::string> GetString(const std::string& key) const {
        const std::string* value = strings.Find(key);
        return value ? std::optional(*value) : std::nullopt;
    }
    void SetString(const std::string& key, std::string value) { strings[key] = std::move(value); }

private:
    OrderedMap<std::string, std::string> strings;
};

}  // namespace tarnwick
