#include "engine/render/skyline.h"

#include <gtest/gtest.h>

#include <random>

namespace tarnwick {
namespace {

struct Placed {
    Int2 corner;
    Int2 size;
};

bool Overlap(const Placed& a, const Placed& b) {
    return a.corner.x < b.corner.x + b.size.x && b.corner.x < a.corner.x + a.size.x &&
           a.corner.y < b.corner.y + b.size.y && b.corner.y < a.corner.y + a.size.y;
}

TEST(SkylineTest, SmallPicturesFillTheRoomBesideATallOne) {
    Skyline sheet({256, 256});
    ASSERT_EQ(sheet.Reserve({64, 256}), Int2(0, 0));
    // Rows as high as the tall picture that opened them would have had room for none of these.
    for (int y = 0; y < 256; y += 32) {
        for (int x = 64; x < 256; x += 32) EXPECT_EQ(sheet.Reserve({32, 32}), Int2(x, y));
    }
    EXPECT_EQ(sheet.Reserve({1, 1}), std::nullopt);
    // A longer sheet places below what it holds.
    sheet.Lengthen(300);
    EXPECT_EQ(sheet.Reserve({256, 45}), std::nullopt);
    EXPECT_EQ(sheet.Reserve({256, 44}), Int2(0, 256));
}

TEST(SkylineTest, EachGoesWhereItEndsHighestAndLeftmost) {
    Skyline sheet({100, 100});
    const struct {
        Int2 size;
        std::optional<Int2> corner;
    } steps[] = {
        {{40, 30}, Int2(0, 0)},    // the top left of an empty sheet
        {{40, 10}, Int2(40, 0)},   // beside it
        {{30, 20}, Int2(40, 10)},  // on the shorter picture: the rest of the top row is too narrow
        {{20, 50}, Int2(80, 0)},   // the rest of the top row
        {{50, 10}, Int2(0, 30)},   // spans the first picture and the third
        {{101, 1}, std::nullopt},  // wider than the sheet
        {{10, 91}, std::nullopt},  // taller than any room left
        {{10, 90}, Int2(70, 10)},  // the deepest room left
        {{0, 5}, std::nullopt},    // nothing to place
    };
    for (const auto& [size, corner] : steps) EXPECT_EQ(sheet.Reserve(size), corner) << size.x << " x " << size.y;
}

TEST(SkylineTest, PlacesNeverOverlapAndStayOnTheSheet) {
    std::mt19937 chance(7);
    std::uniform_int_distribution<int> side(1, 90);
    Skyline sheet({512, 256});
    std::vector<Placed> placed;
    int area = 0;
    for (int attempt = 0; attempt < 400; ++attempt) {
        const Int2 size(side(chance), side(chance) / (attempt % 3 + 1));
        const std::optional<Int2> corner = sheet.Reserve(size);
        if (!corner) continue;
        const Placed here{*corner, size};
        ASSERT_GE(corner->x, 0);
        ASSERT_GE(corner->y, 0);
        ASSERT_LE(corner->x + size.x, 512);
        ASSERT_LE(corner->y + size.y, 256);
        for (const Placed& other : placed) ASSERT_FALSE(Overlap(here, other));
        placed.push_back(here);
        area += size.x * size.y;
    }
    // Most of the sheet is used before pictures stop fitting.
    EXPECT_GT(area, 512 * 256 * 3 / 4);
}

}  // namespace
}  // namespace tarnwick
