/*
 * Paints a frame from a list of items: begin() clears the window and sets the letterbox, paint()
 * draws, and end() trims the textures kept between frames. An item's box goes through its own
 * transform and then the letterbox to become corners in pixels, which are drawn as triangles.
 * Pictures and texts are made into textures when first seen and then found again by key. Whether
 * colours are premultiplied is settled once in the constructor, and uploading, blending and
 * tinting must all follow it.
 */
#include "desktop/stage_painter.h"

#include "desktop/letters.h"
#include "host/pixels.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace isles {
namespace {

constexpr Colour missingColour{170, 40, 170};
constexpr int largestLetters = 512;

/// The dark edge of outlined letters, in pixels.
int edgeWidth(int pixels) {
    // Whole division, so 42 pixels give an edge of 3, and anything below 28 gives 1.
    return std::max(1, pixels / 14);
}

// Premultiplied blending adds the source colour as it is, so the fading must already be in it: red
// 200 at alpha 0.5 becomes red 100 with alpha 128. The clamp keeps a channel from wrapping around
// in its byte.
SDL_Color sdlColour(Colour colour, double alpha, bool premultiplied) {
    const double shade = premultiplied ? alpha : 1;
    const auto channel = [](double value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0, 255.0))); };
    return {channel(colour.red * shade), channel(colour.green * shade), channel(colour.blue * shade),
            channel(255 * alpha)};
}

SDL_FPoint sdlPoint(Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

/// Whether the quad covers the texture's own pixels exactly, unturned and on whole pixels.
bool onItsPixels(SDL_Texture* texture, const StagePainter::Quad& quad) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const auto whole = [](double value) { return std::abs(value - std::round(value)) < 0.01; };
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = quad.corners;
    // The top left corner alone is tested for whole pixels; the others follow, as the texture's
    // width and height are whole. A mirrored or turned quad fails the comparisons of the sides.
    return whole(topLeft.x) && whole(topLeft.y) && std::abs(topRight.y - topLeft.y) < 0.01 &&
           std::abs(bottomLeft.x - topLeft.x) < 0.01 && std::abs(topRight.x - topLeft.x - width) < 0.01 &&
           std::abs(bottomLeft.y - topLeft.y - height) < 0.01 && std::abs(bottomRight.x - topRight.x) < 0.01 &&
           std::abs(bottomRight.y - bottomLeft.y) < 0.01;
}

} // namespace

// The composed mode gives source + destination * (1 - source alpha), for colour and alpha alike.
StagePainter::StagePainter(SDL_Renderer* target, AssetFiles& files, FontSet& faces)
    : renderer(target), assets(files), fonts(faces),
      premultipliedBlend(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)) {
    // Where premultiplied colour cannot be blended, pictures are scaled unfiltered, which blends in no black either.
    const TexturePointer probe(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1));
    // A renderer that lacks the mode refuses it when it is set, so a texture of one pixel is
    // enough to find out.
    premultiplied = probe && SDL_SetTextureBlendMode(probe.get(), premultipliedBlend) == 0;
}

void StagePainter::begin(const Letterbox& box) {
    // The conversions to pixels and the choice of double pictures read this, so begin() must come
    // before paint().
    letterbox = box;
    // Shapes are drawn without a texture and take their blending from this mode; textures carry
    // their own.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderClear(renderer);
}

void StagePainter::paint(const std::vector<DrawItem>& items, std::optional<Box> clip) {
    if (clip) {
        const Point topLeft = letterbox.toPixels({clip->left, clip->top});
        const Point bottomRight = letterbox.toPixels({clip->right, clip->bottom});
        const SDL_Rect rect{static_cast<int>(std::floor(topLeft.x)), static_cast<int>(std::floor(topLeft.y)),
                            static_cast<int>(std::ceil(bottomRight.x - topLeft.x)),
                            static_cast<int>(std::ceil(bottomRight.y - topLeft.y))};
        SDL_RenderSetClipRect(renderer, &rect);
    }
    // Later items cover earlier ones, so the order of the list is the order of depth.
    for (const DrawItem& item : items) {
        // An invisible item is passed over before its texture is sought, so its picture is not
        // loaded until it shows.
        if (item.alpha <= 0)
            continue;
        switch (item.object->kind) {
        case ObjectKind::image:
            paintImage(item);
            break;
        case ObjectKind::text:
            paintText(item);
            break;
        case ObjectKind::rect:
        case ObjectKind::circle:
        case ObjectKind::line:
            paintShape(item);
            break;
        case ObjectKind::group:
            break;
        }
    }
    if (clip)
        SDL_RenderSetClipRect(renderer, nullptr);
}

void StagePainter::end() {
    // Both caches are trimmed before the results are joined; calling them inside the condition
    // would skip the second whenever the first had freed something.
    const bool freedPictures = pictures.trim();
    const bool freedLetters = texts.trim();
    // A software renderer keeps its textures in the heap; hand the pages of those just freed back to the system, or
    // the process would keep every size it ever reached.
    if (freedPictures || freedLetters)
        malloc_trim(0);
}

void StagePainter::paintImage(const DrawItem& item) {
    SDL_Texture* shown = picture(item.object->content);
    if (shown == nullptr)
        paintMissing(item);
    else
        texture(shown, toPixels(item.transform, item.object->box()), item.object->colour, item.alpha);
}

void StagePainter::paintText(const DrawItem& item) {
    const DisplayObject& text = *item.object;
    if (text.content.empty())
        return;
    // Letters are rendered at the size they will have on the screen, so size 20 at scale 1.5 takes
    // 30 pixels. Beyond the largest size the texture is stretched instead.
    const int pixels = std::clamp(static_cast<int>(std::lround(text.fontSize * pixelScale(item))), 1, largestLetters);
    SDL_Texture* shown = letters({text.content, text.font, pixels, text.outlined});
    if (shown == nullptr)
        return;
    Box box = text.box();
    // The edge is known in pixels and the box is in points. At font size 20 and 28 pixels, an edge
    // of 2 pixels grows the box by 2 * 20 / 28, about 1.43 points.
    if (text.outlined) {
        // The edge lies outside the letters' own box.
        const double grow = edgeWidth(pixels) * text.fontSize / pixels;
        box = {box.left - grow, box.top - grow, box.right + grow, box.bottom + grow};
    }
    texture(shown, toPixels(item.transform, box), text.colour, item.alpha);
}

void StagePainter::paintShape(const DrawItem& item) {
    const DisplayObject& shape = *item.object;
    const Box box = shape.box();
    if (shape.kind == ObjectKind::rect) {
        const Quad quad = toPixels(item.transform, box);
        // Two triangles that share the diagonal from the first corner to the third.
        fill({quad.corners.begin(), quad.corners.end()}, {0, 1, 2, 0, 2, 3}, shape.colour, item.alpha);
    } else if (shape.kind == ObjectKind::circle) {
        const Point centre = box.centre();
        const Size radius{box.size().width / 2, box.size().height / 2};
        // About one segment for each pixel of the radius: 40 pixels give 40 segments, while tiny
        // circles still get 12 and huge ones stop at 96.
        const int segments = std::clamp(static_cast<int>(radius.width * pixelScale(item)), 12, 96);
        std::vector<Point> points{letterbox.toPixels(item.transform.apply(centre))};
        std::vector<int> indices;
        // A fan around the centre, which is point 0, so the rim point of a step has the index step
        // + 1. The last step repeats the first rim point and closes the circle.
        for (int step = 0; step <= segments; ++step) {
            const double angle = 2 * std::numbers::pi * step / segments;
            const Point rim{centre.x + radius.width * std::cos(angle), centre.y + radius.height * std::sin(angle)};
            points.push_back(letterbox.toPixels(item.transform.apply(rim)));
            if (step > 0)
                indices.insert(indices.end(), {0, step, step + 1});
        }
        fill(points, indices, shape.colour, item.alpha);
    } else {
        const Point from = letterbox.toPixels(item.transform.apply(Point{0, 0}));
        const Point to = letterbox.toPixels(item.transform.apply(Point{shape.size.width, shape.size.height}));
        const double length = distance(from, to);
        const double halfWidth = shape.lineWidth * pixelScale(item) / 2;
        // Leaving here also keeps the next step from dividing by a length of zero.
        if (length <= 0 || halfWidth <= 0)
            return;
        // A step of half the width, square to the line. From (0, 0) to (10, 0) with a width of 4
        // it is (0, 2), so the quad reaches from 2 above to 2 below.
        const Point across = Point{(from.y - to.y) / length, (to.x - from.x) / length} * halfWidth;
        fill({from + across, to + across, to - across, from - across}, {0, 1, 2, 0, 2, 3}, shape.colour, item.alpha);
    }
}

// Fills the picture's place with a see-through box and writes the file's name on it.
void StagePainter::paintMissing(const DrawItem& item) {
    const Quad quad = toPixels(item.transform, item.object->box());
    fill({quad.corners.begin(), quad.corners.end()}, {0, 1, 2, 0, 2, 3}, missingColour, item.alpha * 0.7);
    paintLabel(item, item.object->content);
}

void StagePainter::paintLabel(const DrawItem& item, const std::string& label) {
    const double scale = pixelScale(item);
    const Box box = item.object->box();
    // At most 10 points, and no more than half the box: a box 12 high gets letters of 6.
    const double points = std::min(10.0, box.size().height / 2);
    const int pixels = std::clamp(static_cast<int>(std::lround(points * scale)), 1, largestLetters);
    SDL_Texture* shown = letters({label, Font::corbenRegular, pixels, false});
    // The scale is a divisor below, so an item squeezed to nothing must leave here.
    if (shown == nullptr || scale <= 0)
        return;
    int width = 0;
    int height = 0;
    SDL_QueryTexture(shown, nullptr, nullptr, &width, &height);
    // Shrinks a label that is too wide but never enlarges one: 200 pixels of text in a box 100
    // pixels wide are halved.
    const double shrink = std::min(1.0, box.size().width * scale / std::max(width, 1));
    const Size size{width * shrink / scale, height * shrink / scale};
    texture(shown, toPixels(item.transform, Box::around(box.centre(), size)), white, item.alpha);
}

SDL_Texture* StagePainter::picture(const std::string& file) {
    // The wish for double pictures is part of the key, so when the letterbox's scale changes that
    // wish, the other version is fetched rather than the held one reused.
    const std::pair key{file, wantsDoublePictures(letterbox.scale)};
    if (SDL_Texture* held = pictures.find(key))
        return held;
    if (assets.missing.isMissing(file))
        return nullptr;
    std::optional<Picture> loaded = assets.loadPicture(file, key.second);
    if (!loaded)
        return nullptr;
    // Four bytes for each RGBA pixel, widened first so that the product is not worked out in int.
    const std::size_t bytes = static_cast<std::size_t>(loaded->surface->w) * loaded->surface->h * 4;
    TexturePointer made = upload(loaded->surface.get());
    if (!made) {
        // loadPicture() notes its own failures; this one is noted here, so that the check above
        // spares later frames another attempt.
        assets.missing.note(file, "cannot be shown: " + sdlError());
        return nullptr;
    }
    // The cache takes the texture over, and callers borrow a bare pointer they must not free.
    return pictures.add(key, std::move(made), bytes);
}

SDL_Texture* StagePainter::letters(const TextKey& key) {
    if (SDL_Texture* held = texts.find(key))
        return held;
    const SurfacePointer sheet =
        renderLetters(fonts.at(key.font, key.pixels), key.content, key.outlined ? edgeWidth(key.pixels) : 0);
    TexturePointer made = sheet ? upload(sheet.get()) : nullptr;
    if (!made)
        return nullptr;
    return texts.add(key, std::move(made), static_cast<std::size_t>(sheet->w) * sheet->h * 4);
}

// Premultiplies the surface's own bytes, so a surface must be RGBA and uploaded just once, or its
// colours would darken twice.
TexturePointer StagePainter::upload(SDL_Surface* surface) {
    if (premultiplied) {
        SDL_LockSurface(surface);
        // Goes row by row, because the pitch may be longer than the row's pixels.
        for (int row = 0; row < surface->h; ++row)
            premultiplyAlpha(
                {static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(row) * surface->pitch,
                 static_cast<std::size_t>(surface->w) * 4});
        SDL_UnlockSurface(surface);
    }
    TexturePointer made(SDL_CreateTextureFromSurface(renderer, surface));
    if (made) {
        SDL_SetTextureBlendMode(made.get(), premultiplied ? premultipliedBlend : SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(made.get(), premultiplied ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    return made;
}

// The square root of how much the transform enlarges an area. Axes of (2, 0) and (0, 2) give 2,
// and with a letterbox scale of 1.5 that makes 3. A stretch of 4 by 1 also counts as 2, and the
// absolute value lets mirrored items through.
double StagePainter::pixelScale(const DrawItem& item) const {
    const Transform& map = item.transform;
    return letterbox.scale * std::sqrt(std::abs(map.xAxis.x * map.yAxis.y - map.xAxis.y * map.yAxis.x));
}

// The corners go around the box from its top left; the triangle indices and the texture's corners
// rely on that order.
StagePainter::Quad StagePainter::toPixels(const Transform& transform, const Box& box) const {
    const auto corner = [&](double x, double y) { return letterbox.toPixels(transform.apply(Point{x, y})); };
    return {{corner(box.left, box.top), corner(box.right, box.top), corner(box.right, box.bottom),
             corner(box.left, box.bottom)}};
}

void StagePainter::fill(const std::vector<Point>& points, const std::vector<int>& indices, Colour colour,
                        double alpha) {
    // Not premultiplied even when textures are, since shapes use the renderer's ordinary blending.
    const SDL_Color shade = sdlColour(colour, alpha, false);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(points.size());
    for (const Point point : points)
        vertices.push_back({sdlPoint(point), shade, {0, 0}});
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void StagePainter::texture(SDL_Texture* shown, const Quad& quad, Colour colour, double alpha) {
    if (premultiplied) {
        // A picture laid pixel on pixel looks the same unfiltered, and costs a software renderer far less.
        const SDL_ScaleMode wanted = onItsPixels(shown, quad) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
        SDL_ScaleMode current = SDL_ScaleModeLinear;
        if (SDL_GetTextureScaleMode(shown, &current) == 0 && current != wanted)
            SDL_SetTextureScaleMode(shown, wanted);
    }
    // This shade multiplies the texture's colours, so white leaves them as they are.
    // Premultiplied, the alpha fades the colour channels too.
    const SDL_Color shade = sdlColour(colour, alpha, premultiplied);
    // Parts of the texture's size, in the same order as the quad's corners.
    constexpr std::array<SDL_FPoint, 4> corners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    std::array<SDL_Vertex, 4> vertices{};
    for (std::size_t index = 0; index < vertices.size(); ++index)
        vertices[index] = {sdlPoint(quad.corners[index]), shade, corners[index]};
    constexpr std::array indices{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, shown, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

} // namespace isles
