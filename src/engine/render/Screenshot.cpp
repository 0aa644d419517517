/*
 * Reads the renderer's current target into a 32-bit RGBA surface of the output size and writes it
 * as a PNG. Failures go through one lambda that fills the optional error text and yields false.
 */
#include "engine/render/Screenshot.h"

#include <SDL_image.h>

#include <filesystem>
#include <system_error>

namespace engine {

bool saveScreenshot(SDL_Renderer* renderer, const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    int w = 0, h = 0;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0)
        return fail("no render target");
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code ec;
    // A folder that already exists sets no error code; a bare file name has no parent and skips
    // this.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (ec) return fail(ec.message());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return fail(SDL_GetError());
    bool ok =
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
    // Copied before SDL_FreeSurface, so cleanup cannot disturb SDL's message.
    std::string why = ok ? "" : SDL_GetError();
    if (ok && IMG_SavePNG(surface, path.c_str()) != 0) {
        ok = false;
        why = IMG_GetError();
    }
    SDL_FreeSurface(surface);
    return ok || fail(why);
}

} // namespace engine
