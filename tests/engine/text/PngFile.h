#pragma once

#include <SDL.h>

#include <string>

// Writes an RGBA32 surface as an uncompressed PNG, creating the folder; the text tests have no
// image library to do it.
bool writePng(SDL_Surface* rgba, const std::string& path);
