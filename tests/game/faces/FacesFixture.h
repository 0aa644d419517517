#pragma once

#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "game/FrameFixture.h"
#include "game/PackagedArt.h"
#include "game/SampleItems.h"
#include "game/common/items/Award.h"
#include "game/common/items/Copy.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/configs/AssetMng.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/ItemMng.h"
#include "game/net/DebugMng.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// The packaged art with the card and icon atlases, the sample item configuration, and a root on
// the stage of frames driven as the app runs them.
class Faces : public ::testing::Test {
protected:
    void SetUp() override {
        art = std::make_unique<PackagedArt>();
        for (const char* atlas : {"renderRes", "cards"})
            AssetMng::loadTmpTextureAtlas(atlas);
        ASSERT_TRUE(AssetMng::getTexture("CardFrame_1"));
        DebugMng::sink() = [this](const std::string& msg, const std::string&, int) { notes.push_back(msg); };
        installPlayerlessHooks(40);
        Award::installBuilder();
        loadSampleItemConfig();
        root = engine::Sprite::create();
        frames.stage().addChild(root);
    }
    void TearDown() override {
        root->removeFromParent();
        root.reset();
        art.reset();
    }

    // A record the test needs: a miss fails here instead of dereferencing null later.
    template <class T> std::shared_ptr<T> record(int bid) {
        auto found = ItemMng::getItemByBId<T>(bid);
        if (!found) throw std::runtime_error("no record " + std::to_string(bid));
        return found;
    }
    bool noted(const std::string& part) const {
        for (const auto& n : notes)
            if (n.find(part) != std::string::npos) return true;
        return false;
    }
    // The names of the visible elements among `names` below `face`.
    static std::vector<std::string> visibleOf(const engine::Sprite& face,
                                              const std::vector<std::string>& names) {
        std::vector<std::string> shown;
        for (const auto& name : names)
            if (auto node = face.findDescendant(name); node && node->visible()) shown.push_back(name);
        return shown;
    }

    HeadlessFrames frames;
    std::unique_ptr<PackagedArt> art;
    std::vector<std::string> notes;
    engine::SpritePtr root;
};
