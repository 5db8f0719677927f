/*
 * Splits a text into lines, measures them for one common picture and draws them into it, edges
 * first if there are any. The font is shared, so its outline is set back to 0 after drawing, or
 * later measurements would include the edge.
 */
#include "desktop/letters.h"

#include <algorithm>
#include <vector>

namespace isles {

SurfacePointer renderLetters(TTF_Font* font, const std::string& text, int edge) {
    const int lineHeight = TTF_FontHeight(font);
    std::vector<std::string> lines;
    // Running up to and including the text's size keeps a last empty line: "a\n" gives "a" and "".
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    int width = 1;
    for (const std::string& line : lines) {
        int lineWidth = 0;
        TTF_SizeUTF8(font, line.c_str(), &lineWidth, nullptr);
        width = std::max(width, lineWidth);
    }
    SurfacePointer sheet(SDL_CreateRGBSurfaceWithFormat(
        0, width + 2 * edge, lineHeight * static_cast<int>(lines.size()) + 2 * edge, 32, SDL_PIXELFORMAT_RGBA32));
    if (!sheet)
        return nullptr;

    // White, so that one picture serves every colour, while the edge stays dark under any tint. All edges go first,
    // so that no line's edge covers the letters of the line above.
    const auto draw = [&](bool edges) {
        TTF_SetFontOutline(font, edges ? edge : 0);
        const SDL_Color colour = edges ? SDL_Color{0, 0, 0, 255} : SDL_Color{255, 255, 255, 255};
        for (std::size_t index = 0; index < lines.size(); ++index) {
            if (lines[index].empty())
                continue;
            const SurfacePointer line(TTF_RenderUTF8_Blended(font, lines[index].c_str(), colour));
            if (!line)
                continue;
            // Over an edge the letters must blend. Without one they are copied, since blending
            // into the empty sheet would darken their soft rims.
            SDL_SetSurfaceBlendMode(line.get(), edge > 0 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            // An outlined rendering is already larger by the edge on each side, so the bare
            // letters start that much further in.
            const int inset = edges ? 0 : edge;
            SDL_Rect place{inset, static_cast<int>(index) * lineHeight + inset, 0, 0};
            SDL_BlitSurface(line.get(), nullptr, sheet.get(), &place);
        }
        TTF_SetFontOutline(font, 0);
    };
    if (edge > 0)
        draw(true);
    draw(false);
    return sheet;
}

} // namespace isles
