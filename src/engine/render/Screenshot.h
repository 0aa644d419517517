#pragma once

#include <SDL.h>

#include <string>

namespace engine {

// Saves what the renderer has drawn so far (before SDL_RenderPresent) as a PNG. Creates missing
// parent directories. False with `error` filled on failure.
bool saveScreenshot(SDL_Renderer* renderer, const std::string& path, std::string* error = nullptr);

} // namespace engine
