/*
 * Draws small scenes with the software renderer into memory and reads single pixels back, so that
 * the painter is judged by the colours that come out. The fixture writes its own pictures beside a
 * copy of the game's fonts, then links assets, fonts, measurer, engine and scope. Tests add nodes
 * through the scope; each draw makes a new screen, renderer and painter, while assets and the
 * record of missing pictures last for the whole test. The final test measures texts and needs no
 * renderer.
 */
#include "desktop/stage_painter.h"

#include "desktop/quiet_console.h"
#include "disk/temporary_folder.h"
#include "engine/scope.h"

#include <gmock/gmock.h>

#include <fstream>

namespace isles {
namespace {

/// A picture of one colour, written where the game's pictures lie.
void writePicture(const std::filesystem::path& file, int size, SDL_Color colour) {
    // RGBA32 fixes the order of the bytes in memory as red, green, blue, alpha on any machine,
    // which reading pixels back relies on.
    const SurfacePointer picture(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(picture.get(), nullptr, SDL_MapRGBA(picture->format, colour.r, colour.g, colour.b, colour.a));
    std::filesystem::create_directories(file.parent_path());
    // A failed ASSERT leaves this helper only; its caller runs on.
    ASSERT_EQ(IMG_SavePNG(picture.get(), file.c_str()), 0);
}

/// A folder of assets with the game's fonts in it.
struct AssetFolder {
    AssetFolder() {
        std::filesystem::copy(std::filesystem::path(SIXISLES_ASSET_FOLDER) / "fonts", folder.path() / "fonts");
    }

    TemporaryFolder folder;
};

struct Painter : testing::Test {
    Painter() {
        // The two files differ in colour, so one pixel tells which was drawn: blue for the plain
        // picture, red for the double one.
        writePicture(folder.path() / "images" / "gem.png", 8, {0, 0, 255, 255});
        writePicture(folder.path() / "images" / "gem@2x.png", 16, {255, 0, 0, 255});
    }

    /// Draws the stage on a picture `scale` times its size, and gives back the colour at a stage point.
    SDL_Color draw(double scale, Point at) {
        const int width = static_cast<int>(stageSize.width * scale);
        const int height = static_cast<int>(stageSize.height * scale);
        const SurfacePointer screen(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
        // Made after the screen and so destroyed before it, since it draws into that surface.
        const RendererPointer renderer(SDL_CreateSoftwareRenderer(screen.get()));
        StagePainter painter(renderer.get(), assets, fonts);
        // The picture has the stage's proportions, so no bars shift it and a stage point times the
        // scale is its pixel.
        painter.begin(Letterbox::fitting({static_cast<double>(width), static_cast<double>(height)}));
        painter.paint(engine.stage.drawList());
        painter.end();
        SDL_RenderPresent(renderer.get());
        // Rows are stepped by pitch, which may exceed width times 4. At scale 2, the point (195,
        // 115) is row 230 and byte 390 * 4 = 1560 within it.
        const auto* pixel = static_cast<const std::uint8_t*>(screen->pixels) +
                            static_cast<std::ptrdiff_t>(at.y * scale) * screen->pitch +
                            static_cast<std::ptrdiff_t>(at.x * scale) * 4;
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

    // The order of these members matters: each is built from ones above it, and they are destroyed
    // in reverse.
    AssetFolder withFonts;
    const TemporaryFolder& folder = withFonts.folder;
    QuietConsole console;
    MissingAssets missing{console};
    AssetFiles assets{folder.path(), missing};
    FontSet fonts{assets};
    FontMeasurer measurer{assets, fonts};
    Engine engine{measurer};
    Scope scope{engine};
};

// Alpha is left out of the comparison.
bool same(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

constexpr SDL_Color red{255, 0, 0, 255};
constexpr SDL_Color blue{0, 0, 255, 255};
constexpr SDL_Color black{0, 0, 0, 255};

TEST_F(Painter, TakesTheDoublePictureFromOneAndAHalfPixelsAPoint) {
    const Node gem = scope.stage().addImageAtOwnSize("images/gem.png", {100, 100});
    EXPECT_EQ(gem.size(), (Size{8, 8})) << "sized by the plain picture";
    EXPECT_TRUE(same(draw(1, {100, 100}), blue));
    EXPECT_TRUE(same(draw(1.5, {100, 100}), red));
    EXPECT_TRUE(same(draw(2, {100, 100}), red));
    // Placed at 100 and 8 points wide, the gem ends short of 110, so the background shows.
    EXPECT_TRUE(same(draw(2, {110, 100}), black));
}

TEST_F(Painter, PlacesShapesThroughEveryTransform) {
    const Node group = scope.stage().addGroup();
    group.addRect({20, 10}, {0, 0}, Colour{0, 255, 0}).setAnchor(anchor::topLeft);
    group.setPosition({200, 100}).setRotation(90);
    const SDL_Color green{0, 255, 0, 255};
    // A quarter turn takes (x, y) to (-y, x), so the rectangle now covers 190 to 200 across and
    // 100 to 120 down. The next point, (215, 105), lay inside it only before the turn.
    EXPECT_TRUE(same(draw(2, {195, 115}), green)) << "turned clockwise about the group's origin";
    EXPECT_TRUE(same(draw(2, {215, 105}), black));
    group.setRotation(0).setXScale(-1);
    // A scale of -1 flips it to the left of the origin, over 180 to 200 across.
    EXPECT_TRUE(same(draw(2, {185, 105}), green)) << "mirrored";
    group.setAlpha(0.5);
    // Half of 255 over black is 127.5; the tolerance allows for rounding.
    EXPECT_NEAR(draw(2, {185, 105}).g, 128, 2);
}

TEST_F(Painter, DrawsAMissingOrBrokenPictureAsABoxAndReportsItOnce) {
    std::ofstream(folder.path() / "images" / "broken.png") << "not a picture";
    scope.stage().addImage("images/lost.png", {100, 60}, {240, 160});
    // The same lost picture on two nodes, drawn twice below, must still give a single report.
    scope.stage().addImage("images/lost.png", {10, 10}, {20, 20});
    scope.stage().addImage("images/broken.png", {40, 40}, {60, 260});
    EXPECT_FALSE(same(draw(2, {200, 140}), black));
    EXPECT_FALSE(same(draw(2, {45, 245}), black));
    // The list comes in order of name, although the lost picture was added first.
    EXPECT_THAT(missing.all(), testing::ElementsAre("images/broken.png", "images/lost.png"));
    ASSERT_EQ(console.lines.size(), 2U);
    EXPECT_THAT(console.lines, testing::Contains(testing::HasSubstr("images/lost.png: not found")));
    EXPECT_THAT(console.lines, testing::Contains(testing::HasSubstr("images/broken.png: cannot be read")));
}

TEST(FontMeasurer, GivesTextsTheirSizeInPoints) {
    const AssetFolder withFonts;
    QuietConsole console;
    MissingAssets missing(console);
    AssetFiles assets(withFonts.folder.path(), missing);
    FontSet fonts(assets);
    FontMeasurer measurer(assets, fonts);
    for (const Font font : {Font::corbenRegular, Font::impact}) {
        const Size small = measurer.lineSize("Gold 200", font, 12);
        const Size large = measurer.lineSize("Gold 200", font, 24);
        EXPECT_GT(small.width, 20);
        // So tight a tolerance holds only if sizes grow in proportion, not rounded to whole points
        // at each font size.
        EXPECT_NEAR(large.width, 2 * small.width, 1e-9);
        EXPECT_NEAR(large.height, 2 * small.height, 1e-9);
        // An empty text has no width but keeps the height of a line.
        EXPECT_EQ(measurer.lineSize("", font, 12), (Size{0, small.height}));
    }
    // A picture that does not exist still gets a size to lay out with.
    EXPECT_EQ(measurer.imageSize("images/none.png"), (Size{64, 64}));
}

} // namespace
} // namespace isles
