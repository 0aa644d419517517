#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/EffectLog.h"
#include "game/FrameFixture.h"
#include "game/PackagedArt.h"
#include "game/SampleItems.h"
#include "game/common/components/MyFrameClip.h"
#include "game/common/items/Monster.h"
#include "game/configs/AssetMng.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/MusicMng.h"
#include "game/modules/battle/BattleActions.h"
#include "game/modules/battle/BattleCardShow.h"
#include "game/modules/battle/BattleCardShowRender.h"
#include "game/modules/battle/BattleViews.h"
#include "game/modules/battle/BoutCtrl.h"
#include "game/modules/battle/Person.h"
#include "game/net/DebugMng.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

// Actions drawn frame by frame: the packaged art of the battle, the sample items, a
// controller, a silent sound device, headless screens (whose tint, counters and game state the
// tests read) and units on real slots at a home point of the card layer.
class ActionTest : public ::testing::Test {
protected:
    static constexpr engine::Point LEFT_HOME{340, 235};
    static constexpr engine::Point RIGHT_HOME{740, 235};

    void SetUp() override {
        art = std::make_unique<PackagedArt>();
        for (const char* atlas : {"battleUI", "warEffect", "cardEffect", "effect", "cards"})
            AssetMng::loadTmpTextureAtlas(atlas);
        loadSampleItemConfig();
        ConfigMng::userLevel().install([] { return std::optional<int>(40); });
        MusicMng::setBackend(sounds);
        DebugMng::sink() = [this](const std::string& msg, const std::string&, int) { logs.push_back(msg); };
        ctrl = BoutCtrl::create();
        frames.stage().addChild(field);
        frames.stage().addChild(layer);
        // The layer the actions draw on.
        headless().scene->layer = layer;
    }

    // A wolf on a slot of its side, at full HP.
    std::shared_ptr<Person> unit(bool left, bool mine = false, int hp = 600) {
        auto record = ItemMng::getItemByBId<Monster>(60001);
        record->id = ++ids;
        record->HP = hp;
        record->curHP = hp;
        auto person = std::make_shared<Person>(record, left, mine);
        auto slot = BaseSprite::create<BattleCardShowRender>(false);
        const engine::Point home = left ? LEFT_HOME : RIGHT_HOME;
        slot->setOriginP(home);
        slot->setScale(BattleCardShowRender::DRAWN_SCALE);
        slot->setPosition(home.x, home.y);
        field->addChild(slot);
        person->content(slot);
        slots.push_back(slot);
        return person;
    }
    static BattleCardShowRender& slotOf(const Person& p) {
        return *std::dynamic_pointer_cast<BattleCardShowRender>(p.content());
    }
    // A corner of the slot (in its own units) on the card layer.
    static engine::Point corner(const Person& p, double x, double y) {
        auto& slot = slotOf(p);
        return slot.transformationMatrix().transform({x, y});
    }
    int played(const std::string& id) const {
        int n = 0;
        for (const auto& path : sounds->played)
            if (path.find("/" + id + ".mp3") != std::string::npos) ++n;
        return n;
    }
    bool logged(const std::string& text) const {
        for (const auto& line : logs)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    static double degrees(double radians) { return radians * 180 / std::numbers::pi; }
    // The texture a clip shows, as its frame number from 1; 0 for none.
    static int shownFrame(const MyFrameClip& clip, const std::string& prefix) {
        if (clip.numChildren() == 0) return 0;
        auto image = std::dynamic_pointer_cast<engine::Image>(clip.childAt(0));
        if (!image) return 0;
        const auto textures = AssetMng::getTextures(prefix);
        for (std::size_t i = 0; i < textures.size(); ++i)
            if (textures[i] == image->texture()) return static_cast<int>(i) + 1;
        return 0;
    }
    HeadlessBattle& headless() { return ctrl->headless(); }

    HeadlessFrames frames;
    std::unique_ptr<PackagedArt> art;
    std::shared_ptr<EffectLog> sounds = std::make_shared<EffectLog>();
    std::vector<std::string> logs;
    std::shared_ptr<BoutCtrl> ctrl;
    engine::SpritePtr field = engine::Sprite::create();
    engine::SpritePtr layer = engine::Sprite::create();
    std::vector<std::shared_ptr<BattleCardShowRender>> slots;
    int ids = 0;
};
