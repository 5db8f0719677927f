/*
 * Checks that premultiplyAlpha scales a pixel's three colours in place by the alpha that follows
 * them: 255 at alpha 128 becomes 128.
 */
#include "host/pixels.h"

#include <gmock/gmock.h>

#include <vector>

namespace isles {
namespace {

TEST(Pixels, CarryTheirColourInProportionToTheirAlpha) {
    std::vector<std::uint8_t> pixels{255, 255, 255, 255, 255, 0, 0, 128, 200, 100, 50, 0, 10, 20, 30, 255};
    premultiplyAlpha(pixels);
    EXPECT_THAT(pixels, testing::ElementsAre(255, 255, 255, 255, 128, 0, 0, 128, 0, 0, 0, 0, 10, 20, 30, 255));
}

} // namespace
} // namespace isles
