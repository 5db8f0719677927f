#include "picture.h"
#include "ui/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace isles::art {
namespace {

std::string numbered(const char* stem, int id) {
    const std::string n = std::to_string(id);
    return stem + std::string(3 - n.size(), '0') + n + ".png";
}

// The card's frames lie over the picture: anything drawn past the window would cover the texts' plates.
TEST(AllyPictures, TheCardPictureFillsTheCardsWindowAndNothingElse) {
    using layout::cardPicture;
    for (int id = 1; id <= 50; ++id) {
        const Picture p(numbered("cardImage", id));
        const int left = static_cast<int>(cardPicture.left), top = static_cast<int>(cardPicture.top);
        const int right = static_cast<int>(cardPicture.right), bottom = static_cast<int>(cardPicture.bottom);
        for (int x = left - 4; x < right + 4; x += 3) {
            EXPECT_EQ(p.alpha(x, top - 2), 0) << id << " above the window at " << x;
            EXPECT_EQ(p.alpha(x, bottom + 1), 0) << id << " below the window at " << x;
        }
        for (int y = top; y < bottom; y += 3) {
            EXPECT_EQ(p.alpha(left - 2, y), 0) << id << " left of the window at " << y;
            EXPECT_EQ(p.alpha(right + 1, y), 0) << id << " right of the window at " << y;
            EXPECT_EQ(p.alpha(left + 1, y), 255) << id << " inside the window at " << y;
            EXPECT_EQ(p.alpha(right - 2, y), 255) << id << " inside the window at " << y;
        }
    }
}

// Before the reveal the shadow shows only the ally's outline, dark where its head and shoulders stand, and
// the icon shows the ally in the same place: a figure framed off its tile would leave both blank there.
TEST(AllyPictures, EachShadowIconIsTheAllysDarkOutlineOverAPalerTile) {
    for (int id = 1; id <= 50; ++id) {
        const Picture shadow(numbered("petIconShadow", id));
        for (auto [x, y] : {std::pair{25, 24}, {25, 40}})
            EXPECT_LT(shadow.brightness(x, y), 45) << id << " at " << x << "," << y;
        EXPECT_GT(std::max(shadow.brightness(7, 12), shadow.brightness(43, 12)), 45) << id;
        EXPECT_FALSE(Picture(numbered("petIcon", id)).sameAs(shadow)) << id;
    }
}

TEST(AllyPictures, NoTwoAlliesShareAnIconOrABanner) {
    for (const char* stem : {"petIcon", "petSkillTrigger"}) {
        std::vector<Picture> pictures;
        for (int id = 1; id <= 50; ++id)
            pictures.emplace_back(numbered(stem, id));
        for (int a = 0; a < 50; ++a)
            for (int b = a + 1; b < 50; ++b)
                EXPECT_FALSE(pictures[a].sameAs(pictures[b])) << stem << " " << a + 1 << " and " << b + 1;
    }
}

// A ready ally's glow lies behind its icon: 58 points behind 50 in a fight, and on the ally page 65 behind a cell of
// 50, both at 0.6. Only the band round the icon shows, so the light must lie there, and it must fade before the
// picture's edge, or the glow would show as a square.
TEST(AllyPictures, TheGlowShinesRoundTheIconItLiesBehind) {
    const Picture glow("petIconGlow.png");
    struct Placement {
        const char* where;
        double glow, icon;
    };
    for (const auto& [where, shown, icon] : {Placement{"in a fight", 58, 50}, Placement{"on the ally page", 65, 50}}) {
        const double half = glow.width / 2.0, covered = half * icon / shown;
        double light = 0;
        int pixels = 0;
        for (int y = 0; y < glow.height; ++y)
            for (int x = 0; x < glow.width; ++x) {
                if (std::abs(x + .5 - half) < covered && std::abs(y + .5 - half) < covered)
                    continue;
                light += glow.alpha(x, y) / 255.0;
                ++pixels;
            }
        EXPECT_GT(light / pixels, .35) << where;
    }
    for (int i = 0; i < glow.width; ++i)
        for (auto [x, y] : {std::pair{i, 0}, {i, glow.height - 1}, {0, i}, {glow.width - 1, i}})
            EXPECT_LT(glow.alpha(x, y), 24) << "at " << x << "," << y;
}

// A shot flies scaled up from its own size: a glow cut by the picture's edge would show as a square.
TEST(AllyShots, EveryShotSitsInsideItsPictureAndNoTwoAreAlike) {
    for (int k = 1; k <= 23; ++k) {
        const Picture p("bullet" + std::to_string(k) + ".png");
        for (int i = 0; i < p.width; ++i) {
            EXPECT_LT(p.alpha(i, 0), 24) << k;
            EXPECT_LT(p.alpha(i, p.height - 1), 24) << k;
            EXPECT_LT(p.alpha(0, i), 24) << k;
            EXPECT_LT(p.alpha(p.width - 1, i), 24) << k;
        }
    }
    std::vector<Picture> shots;
    for (int k = 1; k <= 23; ++k)
        shots.emplace_back("bullet" + std::to_string(k) + ".png");
    for (int a = 0; a < 23; ++a)
        for (int b = a + 1; b < 23; ++b)
            EXPECT_FALSE(shots[a].sameAs(shots[b])) << a + 1 << " and " << b + 1;
}

} // namespace
} // namespace isles::art
