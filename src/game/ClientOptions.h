#pragma once

#include "engine/settings/Settings.h"

#include <vector>

// The client's option table, with its help texts, for the engine's settings reader.
std::vector<engine::Settings::Option> clientOptions();
