#pragma once

#include "engine/io/PackagedFiles.h"
#include "game/configs/AssetMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/PoolMng.h"

#include <filesystem>

// The packaged client configuration (layouts, picture records) and the base and loading atlases of
// the build, for tests that build screens; the packaged root goes back when it goes. Open it inside
// the test's game context.
class PackagedArt {
public:
    PackagedArt() {
        engine::PackagedFiles::setRoot(ELM_BINARY_DIR);
        AssetMng::init();
        ItemMng::initClientConfig();
        PoolMng::init();
        for (const char* atlas : {"base", "loading"})
            AssetMng::loadTmpTextureAtlas(atlas);
    }
    ~PackagedArt() { engine::PackagedFiles::setRoot(savedRoot_); }
    // The card and icon atlases of the base screen art, and that art counted as loaded, as after
    // sign-in (the back key walks the screens then).
    void loadCardArt() {
        for (const char* atlas : {"renderRes", "cards"})
            AssetMng::loadTmpTextureAtlas(atlas);
        AssetMng::isBaseUIResLoaded() = true;
    }
    PackagedArt(const PackagedArt&) = delete;
    PackagedArt& operator=(const PackagedArt&) = delete;

private:
    std::filesystem::path savedRoot_ = engine::PackagedFiles::root();
};
