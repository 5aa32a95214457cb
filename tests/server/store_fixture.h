#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "server/store.h"

namespace tarnwick {

/// A folder of the running test's own. A parameterised test's name holds a '/', which would make the folder that
/// the test removes a folder inside the one that it leaves behind.
inline std::filesystem::path OwnStoreFolder() {
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    return std::filesystem::temp_directory_path() / ("tarnwick-store-" + std::to_string(::getpid()) + "-" + name);
}

/// A store filled with published levels of given names, and what searches by name must find among them.
struct StoreFixture {
    struct Named {
        std::string id;
        std::string name;
        std::int64_t updated;
    };

    std::unique_ptr<Store> store;
    std::vector<Named> levels;  // in the order they were made

    void Publish(const std::string& name, std::int64_t updated) {
        const std::string id = "L" + std::to_string(levels.size());
        ASSERT_EQ(store->CreateItem({.id = id, .owner = "ann", .metadata = {.name = name}, .created = 1, .updated = 1},
                                    std::numeric_limits<std::int64_t>::max()),
                  Store::Creation::Made);
        store->AddVersion(id, {.id = "1.0.0", .file = "f", .created = updated}, 2);
        levels.push_back({id, name, updated});
    }

    /// The ids that a search by name must find, in order: newest first, the later made first among equals.
    std::vector<std::string> Expected(const std::string& text) const {
        const auto lower = [](std::string value) {
            for (char& c : value) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
            return value;
        };
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            if (lower(levels[i].name).find(lower(text)) != std::string::npos) found.push_back(i);
        }
        std::sort(found.begin(), found.end(), [&](std::size_t a, std::size_t b) {
            return levels[a].updated != levels[b].updated ? levels[a].updated > levels[b].updated : a > b;
        });
        std::vector<std::string> ids;
        for (const std::size_t i : found) ids.push_back(levels[i].id);
        return ids;
    }

    /// Every page of a search by name, joined, with each page's total.
    std::vector<std::string> Found(const std::string& text, int perPage, std::vector<std::int64_t>* totals = nullptr) {
        std::vector<std::string> ids;
        for (int page = 0;; ++page) {
            const Store::Page found = *store->SearchItems({.nameText = text}, page, perPage);
            if (totals) totals->push_back(found.total);
            for (const Store::Item& item : found.items) ids.push_back(item.id);
            if (static_cast<int>(found.items.size()) < perPage) return ids;
        }
    }

    void FillWithAwkwardNames() {
        const std::vector<std::string> names = {
            "Farm windy 1",
            "WINDY FARM",
            "farmhouse",
            "Far m",
            "Lava Tower",
            "lava lava",
            "Tower of \"Lava\"",
            "100% lava",
            "a_b_c",
            "x\" OR \"y",
            "Ünïcode Tower",
            "ünïcode tower",
            "ab",
            "Spiral",
            "Night*",
            "n",
        };
        for (std::size_t i = 0; i < names.size(); ++i) Publish(names[i], 1000 + static_cast<std::int64_t>(i % 4));
    }
};

}  // namespace tarnwick
