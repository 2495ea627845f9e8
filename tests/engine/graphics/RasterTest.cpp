#include "engine/graphics/Raster.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace engine {
namespace {

// The plain walk over the whole picture, which the row spans must agree with pixel for pixel.
std::vector<std::pair<int, int>> Everywhere(const std::array<Vec2, 3>& corners, glm::ivec2 size) {
    std::vector<std::pair<int, int>> covered;
    const PixelCoverage coverage(corners);
    if (!coverage.HasArea()) return covered;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const auto atPixel = [&](Vec3) { covered.emplace_back(x, y); };
            coverage.Test(x, y, atPixel);
        }
    }
    return covered;
}

std::vector<std::pair<int, int>> Walked(const std::array<Vec2, 3>& corners, glm::ivec2 size) {
    std::vector<std::pair<int, int>> covered;
    ForEachCoveredPixel(corners, size, [&](int x, int y, Vec3) { covered.emplace_back(x, y); });
    return covered;
}

TEST(RasterTest, CoversTheSamePixelsAsTheWholeBoxWould) {
    const glm::ivec2 size(97, 61);
    const std::vector<std::array<Vec2, 3>> fixed{
        {Vec2(10, 10), Vec2(80, 12), Vec2(40, 50)},              // clockwise
        {Vec2(10, 10), Vec2(40, 50), Vec2(80, 12)},              // the other way round
        {Vec2(-30, 5), Vec2(130, 5.5f), Vec2(50, 5.2f)},         // a sliver along a row, beyond both sides
        {Vec2(20, -40), Vec2(20.3f, 100), Vec2(21, 30)},         // a sliver down a column
        {Vec2(0, 0), Vec2(97, 61), Vec2(0, 61)},                 // corner to corner, centres on the diagonal
        {Vec2(5.5f, 5.5f), Vec2(9.5f, 5.5f), Vec2(5.5f, 9.5f)},  // corners on pixel centres
        {Vec2(1e4f, 20), Vec2(-1e4f, 21), Vec2(50, 40)},         // far outside the picture
    };
    for (const auto& corners : fixed) EXPECT_EQ(Walked(corners, size), Everywhere(corners, size));

    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-20, 120);
    std::uniform_real_distribution<float> nudge(-0.02f, 0.02f);
    for (int trial = 0; trial < 3000; ++trial) {
        std::array<Vec2, 3> corners{Vec2(coordinate(random), coordinate(random)),
                                    Vec2(coordinate(random), coordinate(random)),
                                    Vec2(coordinate(random), coordinate(random))};
        // Every third one is nearly flat along a row, where bounds from the edges are least precise.
        if (trial % 3 == 0) corners[2].y = corners[1].y + nudge(random);
        ASSERT_EQ(Walked(corners, size), Everywhere(corners, size)) << trial;
    }
}

}  // namespace
}  // namespace engine
