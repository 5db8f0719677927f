#pragma once

#include "desktop/font_set.h"
#include "desktop/texture_cache.h"
#include "engine/stage.h"
#include "host/letterbox.h"

#include <optional>
#include <tuple>
#include <vector>

namespace isles {

/// Draws what the engine shows through an SDL renderer, in a window or on a picture in memory.
class StagePainter {
public:
    /// The budgets of the picture and letter caches, in bytes of texture.
    static constexpr std::size_t pictureBudget = std::size_t{128} << 20U;
    static constexpr std::size_t textBudget = std::size_t{32} << 20U;

    StagePainter(SDL_Renderer* renderer, AssetFiles& assets, FontSet& fonts);

    /// Starts a frame on black; `box` tells where the stage lies in the renderer's pixels.
    void begin(const Letterbox& box);
    void paint(const std::vector<DrawItem>& items, std::optional<Box> clip = std::nullopt);
    void end();

    struct Quad {
        std::array<Point, 4> corners;
    };

private:
    struct TextKey {
        std::string content;
        Font font;
        int pixels;
        bool outlined;

        friend bool operator<(const TextKey& a, const TextKey& b) {
            return std::tie(a.content, a.font, a.pixels, a.outlined) <
                   std::tie(b.content, b.font, b.pixels, b.outlined);
        }
    };

    void paintImage(const DrawItem& item);
    void paintText(const DrawItem& item);
    void paintShape(const DrawItem& item);
    void paintMissing(const DrawItem& item);
    void paintLabel(const DrawItem& item, const std::string& label);

    SDL_Texture* picture(const std::string& file);
    SDL_Texture* letters(const TextKey& key);
    TexturePointer upload(SDL_Surface* surface);

    /// Pixels per point along the item's own axes.
    double pixelScale(const DrawItem& item) const;
    Quad toPixels(const Transform& transform, const Box& box) const;
    void fill(const std::vector<Point>& points, const std::vector<int>& indices, Colour colour, double alpha);
    void texture(SDL_Texture* texture, const Quad& quad, Colour colour, double alpha);

    SDL_Renderer* renderer;
    AssetFiles& assets;
    FontSet& fonts;
    Letterbox letterbox;
    bool premultiplied = false;
    SDL_BlendMode premultipliedBlend;
    TextureCache<std::pair<std::string, bool>> pictures{pictureBudget};
    TextureCache<TextKey> texts{textBudget};
};

} // namespace isles
