/*
 * Checks how the 480 by 320 stage is scaled and centred in a window, and from which scale double
 * pictures are used.
 */
#include "host/letterbox.h"

#include <gmock/gmock.h>

namespace isles {
namespace {

TEST(Letterbox, FitsTheStageAndCentresIt) {
    struct Case {
        Size window;
        double scale;
        Point offset;
    };
    // The smaller ratio of window to stage sets the scale and the spare room is halved: 1920 by
    // 640 allows 4 and 2, so the stage is 960 wide and starts at 480.
    const Case cases[] = {
        {{960, 640}, 2, {0, 0}},
        {{1920, 640}, 2, {480, 0}},
        {{480, 1000}, 1, {0, 340}},
        {{720, 480}, 1.5, {0, 0}},
    };
    for (const Case& test : cases) {
        const Letterbox box = Letterbox::fitting(test.window);
        EXPECT_DOUBLE_EQ(box.scale, test.scale);
        EXPECT_EQ(box.offset, test.offset);
        EXPECT_EQ(box.toStage(box.toPixels({123, 45})), (Point{123, 45}));
    }
    EXPECT_EQ(Letterbox::fitting({1920, 640}).toStage({480, 0}), (Point{0, 0}));
}

TEST(Letterbox, TakesDoublePicturesFromOneAndAHalf) {
    EXPECT_FALSE(wantsDoublePictures(1.49));
    EXPECT_TRUE(wantsDoublePictures(1.5));
    EXPECT_TRUE(wantsDoublePictures(3));
}

} // namespace
} // namespace isles
