/*
 * Checks the way from a registered subject through render to files on disk: sizes, repeatable
 * pixels, areas that must be clear or opaque, and the removal of old files. The pixel tests look
 * up real pictures in the shared registry, while the file and registry tests build small ones of
 * their own. Positions are written in points and multiplied by the scale before a pixel is read.
 */
#include "picture.h"
#include "ui/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace isles::art {
namespace {

TEST(Render, DoubleSizeIsExactlyTwiceTheDrawnSize) {
    const Registry& r = everything();
    const Subject& frame = *r.find("frame.png");
    for (int scale : {1, 2}) {
        Surface s = render(frame, scale);
        EXPECT_EQ(cairo_image_surface_get_width(s.surface), 600 * scale);
        EXPECT_EQ(cairo_image_surface_get_height(s.surface), 600 * scale);
    }
    EXPECT_EQ(doubledName("frame.png"), "frame@2x.png");
}

TEST(Render, EveryPictureIsTheSameEachTime) {
    const Registry& r = everything();
    for (const Subject& s : r.all()) {
        // Two renders in one process differ if drawing depends on anything carried over from the
        // first, such as a random sequence that runs on.
        Surface a = render(s, 1), b = render(s, 1);
        const auto bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(a.surface)) * s.size.height;
        EXPECT_EQ(std::memcmp(cairo_image_surface_get_data(a.surface), cairo_image_surface_get_data(b.surface), bytes),
                  0)
            << s.file;
    }
}

TEST(Render, FrameIsClearOverTheStageAndOpaqueAroundIt) {
    const Registry& r = everything();
    const Subject& frame = *r.find("frame.png");
    for (int scale : {1, 2}) {
        Surface s = render(frame, scale);
        // The stage runs from (60, 140) to (540, 460) inside the frame.
        for (auto [x, y] : {std::pair{60, 140}, {539, 140}, {60, 459}, {539, 459}, {300, 300}, {80, 160}})
            EXPECT_EQ(alphaAt(s, x * scale, y * scale), 0) << x << "," << y << " at " << scale << "x";
        // These points lie just outside the stage or at the frame's corners. The right and bottom
        // limits are exclusive, so 540 and 460 already belong to the frame while 539 and 459 above
        // are still clear.
        for (auto [x, y] : {std::pair{0, 0}, {59, 300}, {540, 300}, {300, 139}, {300, 460}, {599, 599}})
            EXPECT_EQ(alphaAt(s, x * scale, y * scale), 255) << x << "," << y << " at " << scale << "x";
    }
}

// The right and bottom limits are exclusive. The result is 0 only if every pixel in the area is
// wholly clear, but an empty area gives 0 as well, so a window must have some width and height to
// prove anything.
int mostOpaqueIn(const Surface& s, int left, int top, int right, int bottom) {
    int most = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            most = std::max(most, alphaAt(s, x, y));
    return most;
}

// Where something of the game shows through a picture, the picture must be wholly clear there.
TEST(Render, OverlaysLeaveClearWhatMustShowThrough) {
    using namespace layout;
    struct Window {
        const char* file;
        int left, top, right, bottom;
    };
    // Limits are whole points, and int() cuts the fractions off those taken from the layout. One
    // picture may have several windows, each checked by itself.
    const Window windows[] = {
        {"frame.png", 60, 140, 540, 460},
        {"tutorial.png", 159, 140, 321, 180}, // the Fight button in the middle of the screen
        {"tutorial.png", 0, 0, 480, 60},      // the HUD's bars and battle items along the top
        {"menuBigMask.png", int(gridWindowLeft), int(gridWindowTop), int(gridWindowRight), int(gridWindowBottom)},
        // The picture's frame may ink its very edge.
        {"cardFrame2.png", int(cardPicture.left) + 2, int(cardPicture.top) + 2, int(cardPicture.right) - 2,
         int(cardPicture.bottom) - 26},
        {"HPFrame.png", 45, 7, 145, 14},
        {"staminaFrame.png", 45, 7, 145, 14},
        {"progressBarFrame.png", 7, 2, 157, 10},
        {"battleUIBG.png", 2, 2, 102, 16},
        {"dangerSign.png", 110, 95, 370, 225},
        // The travel bar beneath it, which the sign blinks over.
        {"dangerSign.png", int(travelBarPlayerStat.left), int(travelBarPlayerStat.top), int(travelBarPlayerStat.right),
         int(travelBarPlayerStat.bottom)},
        {"dangerSign.png", int(travelBarRetreat.left), int(travelBarRetreat.top), int(travelBarRetreat.right),
         int(travelBarRetreat.bottom)},
        {"dangerSign.png", int(travelBarGold.left), int(travelBarGold.top), int(travelBarGold.right),
         int(travelBarGold.bottom)},
        {"dangerSign.png", int(travelBarProgress.left), int(travelBarProgress.top), int(travelBarProgress.right),
         int(travelBarProgress.bottom)},
    };
    const Registry& r = everything();
    for (const Window& w : windows)
        for (int scale : {1, 2}) {
            Surface s = render(*r.find(w.file), scale);
            // Scaling the exclusive limits keeps both pixels of the last point: the HP frame's
            // rows 7 to 13 become 14 to 27 at double size.
            EXPECT_EQ(mostOpaqueIn(s, w.left * scale, w.top * scale, w.right * scale, w.bottom * scale), 0)
                << w.file << " at " << scale << "x";
        }
}

TEST(Render, AFullRunLeavesOnlyThePicturesStillDrawn) {
    const auto folder = std::filesystem::temp_directory_path() / "pictures-stale-test";
    // Clears what an interrupted earlier run may have left, which could otherwise make the checks
    // below pass or fail wrongly.
    std::filesystem::remove_all(folder);
    Registry r;
    r.add({"test", "kept.png", {3, 2}, [](Canvas& c) { c.fillAll(ink::gold); }});
    // The pointer leads into the registry, so it is taken after the last add, and r has to outlive
    // the list.
    std::vector<const Subject*> subjects{&r.all()[0]};
    ASSERT_TRUE(writeAll(subjects, folder, 2).empty());
    // Written after writeAll, which has made the images folder by then. The stream closes at the
    // end of the statement, so the file is there for removeStale to find.
    std::ofstream(folder / "images" / "renamed.png") << "old";
    // The list names only kept.png, so its double-size file has to be recognised as belonging to
    // it and spared.
    removeStale(subjects, folder);
    EXPECT_TRUE(std::filesystem::exists(folder / "images" / "kept.png"));
    EXPECT_TRUE(std::filesystem::exists(folder / "images" / "kept@2x.png"));
    EXPECT_FALSE(std::filesystem::exists(folder / "images" / "renamed.png"));
    std::filesystem::remove_all(folder);
}

TEST(Registry, RefusesAPictureDrawnTwiceOrWithoutASize) {
    Registry r;
    auto nothing = [](Canvas&) {};
    r.add({"test", "a.png", {4, 4}, nothing});
    // The same size and family as before, so only the repeated name can be the reason to refuse
    // it. The next two fail on a width of zero and on a folder in the name.
    EXPECT_THROW(r.add({"test", "a.png", {4, 4}, nothing}), std::invalid_argument);
    EXPECT_THROW(r.add({"test", "b.png", {0, 4}, nothing}), std::invalid_argument);
    EXPECT_THROW(r.add({"test", "sub/c.png", {4, 4}, nothing}), std::invalid_argument);
    // A picture is also found without its ending, and the refused ones have not disturbed it.
    EXPECT_NE(r.find("a"), nullptr);
}

} // namespace
} // namespace isles::art
