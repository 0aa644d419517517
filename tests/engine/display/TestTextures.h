#pragma once

#include "engine/display/Texture.h"

#include <SDL.h>

#include <memory>

namespace engine {

// A solid w x h texture of one RGBA colour.
inline std::shared_ptr<Texture> solidTexture(int w, int h, Uint8 r = 255, Uint8 g = 255, Uint8 b = 255,
                                             Uint8 a = 255) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, r, g, b, a));
    auto texture = Texture::fromSurface(*surface);
    SDL_FreeSurface(surface);
    return texture;
}

} // namespace engine
