#include "engine/graphics/Texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

// Every float in [0, 1] must come out as std::lround of its 255ths: the hard cases are those a few steps either
// side of each half, where a sum in float would round up wrongly.
TEST(ToByte, RoundsHalvesAwayFromZeroAndClampsTheRest) {
    for (int byte = 0; byte < 256; ++byte) {
        for (const float target : {byte - 0.5f, static_cast<float>(byte), byte + 0.5f}) {
            float fraction = std::max(0.0f, target / 255);
            for (int step = 0; step < 64; ++step) fraction = std::nextafter(fraction, 0.0f);
            for (int step = 0; step < 128 && fraction <= 1; ++step) {
                const auto expected = static_cast<std::uint8_t>(std::lround(fraction * 255));
                ASSERT_EQ(ToByte(fraction), expected) << fraction;
                fraction = std::nextafter(fraction, 2.0f);
            }
        }
    }
    EXPECT_EQ(ToByte(-3), 0);
    EXPECT_EQ(ToByte(7), 255);
    EXPECT_EQ(ToByte(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(ToByte(0.5f / 255), 1);
    EXPECT_EQ(ToByte(std::nextafter(0.5f / 255, 0.0f)), 0);
}

}  // namespace
}  // namespace engine
