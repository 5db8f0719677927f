/*
 * Renders item pictures and reads their raw pixels, to find two that look alike or one that runs
 * over its edge, then checks how readName splits a name into what the draw functions need. Most
 * pixel tests take their subjects from the shared registry and go through render. The sword test
 * draws on a surface of its own instead, so that a rank's halo is not counted as ink. A name can
 * fail in two places: in readName, or later in a draw function that does not know its shape.
 */
#include "catalogue/item_rows_sword.h"
#include "items/item.h"
#include "picture.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace isles::art {
namespace {

std::string pixelsOf(const Subject& s) {
    Surface surface = render(s, 1);
    // Scale 1 matters: only then does the picture have as many pixel rows as its height in points.
    // At scale 2 the product would cover just the upper half.
    const auto bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(surface.surface)) * s.size.height;
    // The length is passed along because clear pixels are zero bytes, which would otherwise end
    // the string early.
    return {reinterpret_cast<const char*>(cairo_image_surface_get_data(surface.surface)), bytes};
}

// Pixels along the picture's outermost edge that are more than half covered.
int solidEdgePixels(const Subject& s) {
    Surface surface = render(s, 2);
    const int w = cairo_image_surface_get_width(surface.surface), h = cairo_image_surface_get_height(surface.surface);
    const int stride = cairo_image_surface_get_stride(surface.surface);
    const unsigned char* data = cairo_image_surface_get_data(surface.surface);
    int solid = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) {
                std::uint32_t pixel;
                // Cairo keeps an ARGB32 pixel as one 32-bit number in the machine's own byte
                // order, so copying it whole puts alpha in the top byte everywhere.
                std::memcpy(&pixel, data + y * stride + 4 * x, 4);
                solid += (pixel >> 24) > 128;
            }
    return solid;
}

TEST(ItemPictures, NoTwoItemsLookTheSame) {
    const Registry& r = everything();
    const auto items = r.ofFamily("items");
    // 6 x 121 x 3 = 2178 pictures. Without this count the loop would also pass on an empty family.
    ASSERT_EQ(items.size(), 6u * 121 * 3);
    std::map<std::string, std::string> seen;
    for (const Subject* s : items) {
        // The pixels are the key, so emplace fails on a repeat and leaves at on the earlier item,
        // whose file the message then names.
        auto [at, fresh] = seen.emplace(pixelsOf(*s), s->file);
        EXPECT_TRUE(fresh) << s->file << " is drawn exactly like " << at->second;
    }
}

TEST(ItemPictures, NoItemIsCutByTheEdgeOfItsSquare) {
    // A blade's tip or a brim may touch the edge with its ink; a cut shape leaves a long run of solid edge.
    constexpr int touch = 16;
    const Registry& r = everything();
    for (const Subject* s : r.ofFamily("items"))
        EXPECT_LE(solidEdgePixels(*s), touch) << s->file;
}

// The most ink on the outermost rows and columns of a sword drawn alone, without its rank's halo, as the picture
// lays it out.
int swordInkOnEdge(const items::Item& item, int scale) {
    const int side = 30 * scale;
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side));
    cairo_t* cr = cairo_create(surface.surface);
    cairo_scale(cr, scale, scale);
    {
        Canvas canvas(cr, 30, 30);
        // The factor turns half a unit square's side into 30 / 2 = 15 points, the distance from
        // the centre to the edge.
        auto at = canvas.place(15, 15, 30 / (2 * items::half));
        items::drawSword(canvas, item);
    }
    cairo_destroy(cr);
    int most = 0;
    // One pass walks all four sides. Corners are read twice, which does not change a maximum.
    for (int k = 0; k < side; ++k)
        for (auto [x, y] : {std::pair{k, 0}, std::pair{k, side - 1}, std::pair{0, k}, std::pair{side - 1, k}})
            most = std::max(most, alphaAt(surface, x, y));
    return most;
}

TEST(ItemPictures, EverySwordStaysInsideItsPicture) {
    // Long and curved blades swing their tips furthest out; guards, tassels and wheels stand out beside them.
    for (int row = 1; row <= itemRowCount; ++row)
        for (auto rank : {items::Rank::common, items::Rank::uncommon, items::Rank::rare}) {
            // Rows count from 1 and the array from 0, so row 1 reads swordRows[0].
            const items::Item sword = items::readName(swordRows[static_cast<std::size_t>(row - 1)].name, row, rank);
            for (int scale : {1, 2})
                EXPECT_EQ(swordInkOnEdge(sword, scale), 0)
                    << "row " << row << " rank " << static_cast<int>(rank) << " at " << scale << "x";
        }
}

TEST(ItemPictures, ReadTheMakeMaterialAndShapeFromTheName) {
    const items::Item famed = items::readName("Famed Steel Katana", 44, items::Rank::rare);
    EXPECT_EQ(famed.material.word, "Steel");
    EXPECT_EQ(famed.make, items::Make::famed);
    EXPECT_EQ(famed.shape, "Katana");

    // With two words the first is the material and the make falls back to plain; with three the
    // make comes first.
    const items::Item plain = items::readName("Basic Sword", 3, items::Rank::common);
    EXPECT_EQ(plain.material.word, "Basic");
    EXPECT_EQ(plain.make, items::Make::plain);
    EXPECT_EQ(plain.wear(), 0);
    EXPECT_EQ(items::readName("Battered Cloth Cap", 1, items::Rank::common).wear(), 2);
}

TEST(ItemPictures, RefuseNamesNoPictureKnows) {
    // One word is too few and five are too many; the names of three words have the right form but
    // hold a word that is not known.
    for (const char* name : {"Sword", "Rusty Iron Cutlass", "Chipped Glass Blade", "A Very Long Iron Cutlass"})
        EXPECT_THROW(items::readName(name, 1, items::Rank::common), std::invalid_argument) << name;

    // readName takes any shape, so a spoon gets through here and has to be refused by each draw
    // function.
    const items::Item spoon = items::readName("Iron Spoon", 1, items::Rank::common);
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 30, 30));
    cairo_t* cr = cairo_create(surface.surface);
    Canvas canvas(cr, 30, 30);
    for (auto draw :
         {items::drawSword, items::drawHelm, items::drawArmour, items::drawBoots, items::drawRing, items::drawAmulet})
        EXPECT_THROW(draw(canvas, spoon), std::invalid_argument);
    cairo_destroy(cr);
}

} // namespace
} // namespace isles::art
