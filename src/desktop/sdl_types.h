/*
 * Gives SDL's resources owners that free them with the matching SDL function. That function is a
 * template argument, so an owner needs no deleter passed to it.
 */
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>

namespace isles {

template <auto release>
struct Releaser {
    template <typename Resource>
    void operator()(Resource* resource) const {
        release(resource);
    }
};

using SurfacePointer = std::unique_ptr<SDL_Surface, Releaser<SDL_FreeSurface>>;
using TexturePointer = std::unique_ptr<SDL_Texture, Releaser<SDL_DestroyTexture>>;
using FontPointer = std::unique_ptr<TTF_Font, Releaser<TTF_CloseFont>>;
using RendererPointer = std::unique_ptr<SDL_Renderer, Releaser<SDL_DestroyRenderer>>;
using WindowPointer = std::unique_ptr<SDL_Window, Releaser<SDL_DestroyWindow>>;

// Copied into a string, because SDL reuses its message buffer at the next error.
inline std::string sdlError() {
    return SDL_GetError();
}

} // namespace isles
