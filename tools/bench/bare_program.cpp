/*
 * Draws recorded frames with plain SDL calls, timing the first one shown and the repeated draws of
 * the rest. The run function opens a window and a renderer, then builds a BareFrame for each
 * recorded file and calls its draw(). Pictures, fonts and letters are all turned into textures
 * while a BareFrame is constructed, so the timed loop covers only events, drawing and presenting.
 * A BareFrame borrows the renderer and must be gone before the renderer is destroyed, which the
 * inner scopes ensure.
 */
#include "bare_program.h"

#include "bench_clock.h"
#include "frame_record.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace isles {
namespace {

/// Whether the thing covers its texture's own pixels exactly, unturned and on whole pixels: the game lays such a
/// picture or line of letters unfiltered, and smooths every other, and so does the bare program.
bool onItsPixels(SDL_Texture* texture, const DrawnThing& thing) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const auto& corner = thing.corners;
    const auto near = [](double first, double second) { return std::abs(first - second) < 0.01; };
    // The corners run top left, top right, bottom right, bottom left, as x and y in turn. A 64 x
    // 32 texture passes with 10,20 74,20 74,52 10,52. Moved to x = 10.5 it fails, being half a
    // pixel off the rounded 11, and mirrored it fails because its width comes out as -64.
    return near(corner[0], std::round(corner[0])) && near(corner[1], std::round(corner[1])) &&
           near(corner[2] - corner[0], width) && near(corner[3], corner[1]) && near(corner[4], corner[2]) &&
           near(corner[5] - corner[3], height) && near(corner[6], corner[0]) && near(corner[7], corner[5]);
}

/// The textures of one frame, made from its files.
class BareFrame {
public:
    // Gives `textures` one entry for each thing, null for a fill or a failed load, so that one
    // index serves both lists in draw().
    BareFrame(SDL_Renderer* target, std::vector<DrawnThing> recorded) : renderer(target), things(std::move(recorded)) {
        for (const DrawnThing& thing : things)
            textures.push_back(make(thing));
    }
    // A copy would hold the same raw pointers, and both destructors would free them.
    BareFrame(const BareFrame&) = delete;
    BareFrame& operator=(const BareFrame&) = delete;
    ~BareFrame() {
        // Textures are freed through the lists that own them, not through `textures`, where a
        // picture shown by several things stands several times.
        for (const auto& [file, texture] : pictures)
            SDL_DestroyTexture(texture);
        for (SDL_Texture* texture : letters)
            SDL_DestroyTexture(texture);
        for (const auto& [key, font] : fonts)
            TTF_CloseFont(font);
    }

    // Paints the things in their recorded order, so later ones cover earlier ones. The time spent
    // here includes the present at the end.
    void draw() const {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (std::size_t index = 0; index < things.size(); ++index) {
            const DrawnThing& thing = things[index];
            const SDL_Color colour{thing.colour[0], thing.colour[1], thing.colour[2], thing.colour[3]};
            // Texture coordinates in the same order as the corners, so each corner gets its own
            // end of the texture however the thing is turned.
            constexpr float texel[8] = {0, 0, 1, 0, 1, 1, 0, 1};
            SDL_Vertex corners[4];
            for (int corner = 0; corner < 4; ++corner)
                corners[corner] = {{thing.corners[2 * corner], thing.corners[2 * corner + 1]},
                                   colour,
                                   {texel[2 * corner], texel[2 * corner + 1]}};
            if (textures[index] != nullptr) {
                // As in the game, a texture's mode is changed only when it must be, since a change ends a batch.
                const SDL_ScaleMode wanted =
                    onItsPixels(textures[index], thing) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
                SDL_ScaleMode current = SDL_ScaleModeLinear;
                if (SDL_GetTextureScaleMode(textures[index], &current) == 0 && current != wanted)
                    SDL_SetTextureScaleMode(textures[index], wanted);
            }
            // Two triangles that share the diagonal from corner 0 to corner 2 make up the
            // four-sided shape. With a null texture SDL fills them with the vertex colour alone.
            constexpr int triangles[6] = {0, 1, 2, 0, 2, 3};
            SDL_RenderGeometry(renderer, textures[index], corners, 4, triangles, 6);
        }
        SDL_RenderPresent(renderer);
    }

private:
    // Finds or makes the texture of a thing; the result stays owned by `pictures` or `letters`. A
    // picture is looked up by its file first, and a failed load is remembered as null, so no file
    // is loaded twice for one frame.
    SDL_Texture* make(const DrawnThing& thing) {
        if (thing.kind == DrawnThing::Kind::picture) {
            if (const auto known = pictures.find(thing.file); known != pictures.end())
                return known->second;
            SDL_Surface* surface = IMG_Load(thing.file.c_str());
            SDL_Texture* texture = surface != nullptr ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
            SDL_FreeSurface(surface);
            return pictures[thing.file] = texture;
        }
        if (thing.kind == DrawnThing::Kind::letters) {
            // A reference into the map: a new pair of file and size starts as null and is filled
            // in by the opening below, so later letters of that size reuse the font.
            TTF_Font*& font = fonts[{thing.file, thing.pixels}];
            if (font == nullptr)
                font = TTF_OpenFont(thing.file.c_str(), thing.pixels);
            // The letters are made white because the vertex colour multiplies the texture's: a red
            // of 200 gives 255 * 200 / 255 = 200.
            SDL_Surface* surface =
                font != nullptr ? TTF_RenderUTF8_Blended(font, thing.text.c_str(), {255, 255, 255, 255}) : nullptr;
            SDL_Texture* texture = surface != nullptr ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
            SDL_FreeSurface(surface);
            letters.push_back(texture);
            return texture;
        }
        return nullptr;
    }

    SDL_Renderer* renderer;
    std::vector<DrawnThing> things;
    // One for each of `things`, by index; borrowed from `pictures` and `letters`.
    std::vector<SDL_Texture*> textures;
    std::map<std::string, SDL_Texture*> pictures;
    std::vector<SDL_Texture*> letters;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
};

// Takes every waiting event off the queue and drops it, which also lets SDL serve the window
// system.
void pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) == 1) {
    }
}

} // namespace

// `frames` must hold at least one file, since the first is read before anything else. Failures to
// open the display or a renderer are thrown with SDL's own message.
int runBareProgram(const std::vector<std::filesystem::path>& frames, int repeats, std::ostream& report) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 640,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window != nullptr
                                 ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                                 : nullptr;
    // Without an accelerated renderer the software one is tried, and the report names the one in
    // use.
    if (renderer == nullptr && window != nullptr)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr)
        throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
    {
        pumpEvents();
        const BareFrame first(renderer, loadFrame(frames.front()));
        first.draw();
        report << "shown " << steadyNanoseconds() << '\n';
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        report << "renderer " << info.name << '\n';
    }
    // Frame 0 was the first one shown, so the measured ones count from 1, as in `frame 1 2.35`.
    for (std::size_t index = 1; index < frames.size(); ++index) {
        const BareFrame frame(renderer, loadFrame(frames[index]));
        FrameTimes times;
        for (int repeat = 0; repeat < repeats; ++repeat) {
            // The clock starts before the events are taken, so their cost is part of the frame's
            // time.
            const auto start = steadyNanoseconds();
            pumpEvents();
            frame.draw();
            times.add(steadyNanoseconds() - start);
        }
        report << "frame " << index << ' ' << times.median() << '\n';
    }
    report << std::flush;
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return 0;
}

} // namespace isles
