/*
 * Checks the outlining of letters against a slow reference that stamps a brush at each inked
 * pixel. Both start from the same painted letter, and the resulting pictures must agree in size
 * and in every pixel.
 */
#include "engine/device/gui/GuiFonts.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Every inked pixel stamps the whole brush: the rim as it is defined, however slowly.
Texture StampedEverywhere(const Texture& ink, float width, float drop) {
    const int reach = static_cast<int>(std::ceil(width));
    const int fall = static_cast<int>(std::ceil(drop));
    // Room for the brush on all sides, and for the drop at the high end of y only. A width of 3.5
    // and a drop of 1.25 add 8 columns and 10 rows.
    Texture rim(ink.Width() + 2 * reach, ink.Height() + 2 * reach + fall);
    for (int y = 0; y < ink.Height(); ++y) {
        for (int x = 0; x < ink.Width(); ++x) {
            if (ink.At(x, y).a == 0) continue;
            for (int dy = -reach; dy <= reach + fall; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const Vec2 offset(dx, dy);
                    // Distance to an upright line as long as the drop, not to a point: with a drop
                    // of 1.25, an offset of 0, 3 is 1.75 away.
                    const float distance = glm::distance(offset, Vec2(0, std::clamp(offset.y, 0.0f, drop)));
                    // Negative beyond the brush, where the comparison below then drops it. Faint
                    // ink gives a fainter rim: alpha 100 at half a unit inside the edge gives 227.
                    const int value = std::min(static_cast<int>((width - distance) * 255) + ink.At(x, y).a, 255);
                    Color32& pixel = rim.At(x + dx + reach, y + dy + reach);
                    const auto alpha = static_cast<std::uint8_t>(value);
                    if (value > pixel.a) pixel = {alpha, alpha, alpha, alpha};  // premultiplied white
                }
            }
        }
    }
    return rim;
}

TEST(GuiFontsTest, OutlinesLettersAsStampingEveryInkedPixelWould) {
    GuiFonts fonts;
    // Thin and thick rims, with and without a drop, round large letters with solid middles and small ones without.
    const struct {
        char32_t code;
        int size;
        float width;
        float drop;
    } cases[] = {{U'B', 90, 3.5f, 1.25f},
                 {U'O', 60, 1, 0},
                 {U'e', 24, 0.75f, 0.5f},
                 {U'W', 140, 6, 2.75f},
                 {U'g', 40, 2.25f, 0}};
    for (const auto& sample : cases) {
        const AtlasPicture letter = fonts.Paint(FontWeight::Bold, sample.code, sample.size);
        ASSERT_FALSE(letter.texture.Empty());
        const AtlasPicture rim = Outlined(letter, sample.width, sample.drop);
        const Texture expected = StampedEverywhere(letter.texture, sample.width, sample.drop);
        // The pixels are compared as one flat run, so the shapes must be known to match first.
        ASSERT_EQ(rim.texture.Width(), expected.Width());
        ASSERT_EQ(rim.texture.Height(), expected.Height());
        EXPECT_TRUE(std::ranges::equal(rim.texture.Pixels(), expected.Pixels())) << static_cast<char>(sample.code);
    }
}

}  // namespace
}  // namespace engine
