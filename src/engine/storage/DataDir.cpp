#include "engine/storage/DataDir.h"

namespace engine {

std::filesystem::path defaultDataDir() {
    return "elmstride";
}

} // namespace engine
