#pragma once

#include "engine/core/Clock.h"
#include "engine/display/TouchProcessor.h"
#include "game/EffectLog.h"
#include "game/FrameFixture.h"
#include "game/Index.h"
#include "game/PackagedArt.h"
#include "game/SampleItems.h"
#include "game/common/components/MyBtn.h"
#include "game/common/items/Box.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/common/items/User.h"
#include "game/configs/AssetMng.h"
#include "game/manager/BoxMng.h"
#include "game/manager/HeroMng.h"
#include "game/manager/MusicMng.h"
#include "game/manager/PropMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/manager/ShareMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/Alert/Alert.h"
#include "game/net/NetFixture.h"
#include "game/net/NetMng.h"
#include "game/net/ServerTimeMng.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

// The card screens over the screen layers: the sample items, a signed-in player (level 30, 380
// gold, 52000 silver, VIP 0, no bag purchase, soul level 2, no split today) with the heroes, props and boxes
// a test gives, a local store on server 1 for the locks and the tutorial keys, the game-server channel on a
// transport the test answers, the notices and the sounds recorded.
class BagTest : public ::testing::Test {
public:
    static constexpr std::int64_t NOW = 1700000000000;
    static constexpr const char* OK = R"([[22,1]])";
    static constexpr const char* FAILED = R"([[22,0]])";

    void SetUp() override {
        frames_ = std::make_unique<HeadlessFrames>(100000);
        engine::setWallClock([] { return NOW; });
        ServerTimeMng::init();
        art_ = std::make_unique<PackagedArt>();
        for (const char* atlas : {"renderRes", "cards"})
            AssetMng::loadTmpTextureAtlas(atlas);
        AssetMng::isBaseUIResLoaded() = true;
        loadSampleItemConfig();
        root = engine::Sprite::create();
        frames_->stage().addChild(root);
        SceneMng::init(root);
        effects = std::make_shared<EffectLog>();
        MusicMng::setBackend(effects);
        touches = std::make_unique<engine::TouchProcessor>(frames_->stage());
        NetMng::init(transport, "login.test", 80);
        NetMng::resetUrl("game.test", 8001);
        UserMng::init();
        HeroMng::init();
        PropMng::init();
        BoxMng::init();
        Index::connectDialogs();
        Index::connectDungeonRoad();
        ScreenLinks& links = ScreenLinks::get();
        links.notice = [this](const std::string& t) { notices.push_back(t); };
        links.gainNotice = [this](const std::string& name, int, int) { gains.push_back(name); };
        dir_ = std::filesystem::temp_directory_path() /
               ("elm_bag_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        ShareMng::dataFile() = dir_ / "local.db";
        ShareMng::initUDID();
        ShareMng::UDID("p1");
        ShareMng::curServerIndex().install([] { return std::optional<int>(1); });
        signIn();
    }
    void TearDown() override {
        touches.reset();
        ShareMng::close();
        std::filesystem::remove_all(dir_);
        engine::setWallClock(nullptr);
    }

public:
    // VIP points 0 are VIP 0 (no extra bag slots, no extra free splits); 2000 VIP 6 (the ten-split),
    // 7000 VIP 8 (the super split too).
    static nlohmann::json userArray(double gold = 380, int buyPocket = 0, int vipPoints = 0) {
        return {"晨风", 52000, gold, 50, 100, NOW + 150000, 1240, 30, vipPoints, 35,
                28,     31,    24,   "", 2,   buyPocket,    1,    0,  0,         3,
                0,      0,     0,    2,  0,   1520,         340,  3,  0,         0,
                1600,   -1,    0};
    }

protected:
    void signIn(double gold = 380, int buyPocket = 0, int vipPoints = 0) {
        user = std::make_shared<User>(userArray(gold, buyPocket, vipPoints));
        UserMng::bindUser(user);
        HeroMng::setAllHeros(nlohmann::json::array({nlohmann::json::array()}));
        PropMng::setMyProps(nlohmann::json::array({nlohmann::json::array()}));
        BoxMng::setMyBoxes(nlohmann::json::array({nlohmann::json::array()}));
    }
    // Heroes [configuration id, instance id, star, exp, state]; props [configuration id, instance id,
    // exp, owner]; boxes [configuration id, instance id].
    static void heroes(const nlohmann::json& rows) { HeroMng::setAllHeros(nlohmann::json::array({rows})); }
    static void props(const nlohmann::json& rows) { PropMng::setMyProps(nlohmann::json::array({rows})); }
    static void boxes(const nlohmann::json& rows) { BoxMng::setMyBoxes(nlohmann::json::array({rows})); }
    // `n` idle heroes of one kind from instance id `from`.
    static nlohmann::json manyHeroes(int n, int from = 1, int bId = 10002) {
        nlohmann::json rows = nlohmann::json::array();
        for (int i = 0; i < n; ++i)
            rows.push_back({bId, from + i, 1, 0, 0});
        return rows;
    }

    void frames(int n, double ms = 17) { frames_->run(n, ms); }
    // Long enough for any slide or zoom effect of these screens.
    void settle() { frames(40); }
    std::vector<int> commands() const {
        std::vector<int> out;
        for (const auto& post : transport.posts)
            out.push_back(nlohmann::json::parse(post.body).at(0).get<int>());
        return out;
    }
    // The arguments of the last request, after its command and sender.
    nlohmann::json lastArgs() const {
        const nlohmann::json body = transport.body(transport.posts.size() - 1);
        return nlohmann::json(body.begin() + 2, body.end());
    }
    void answerLast(const std::string& body) { transport.answer(transport.posts.size() - 1, body); }
    void tapNode(const engine::DisplayObject& node) {
        const auto b = node.getBounds(nullptr);
        touches->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        touches->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    }
    void tapBtn(const std::shared_ptr<MyBtn>& btn) {
        ASSERT_TRUE(btn);
        tapNode(*btn);
    }
    int played(const std::string& effect) const {
        int n = 0;
        for (const auto& path : effects->played)
            if (path.find("/" + effect + ".mp3") != std::string::npos) ++n;
        return n;
    }
    std::string lastNotice() const { return notices.empty() ? "" : notices.back(); }

    // Before the context: the channels it holds abort on the transport when they go.
    FakeTransport transport;
    std::unique_ptr<HeadlessFrames> frames_;
    std::unique_ptr<PackagedArt> art_;
    std::shared_ptr<engine::Sprite> root;
    std::shared_ptr<EffectLog> effects;
    std::unique_ptr<engine::TouchProcessor> touches;
    std::shared_ptr<User> user;
    std::vector<std::string> notices;
    std::vector<std::string> gains;

private:
    std::filesystem::path dir_;
};
