#pragma once

#include "engine/core/Clock.h"
#include "engine/display/Image.h"
#include "engine/display/TouchProcessor.h"
#include "game/EffectLog.h"
#include "game/FrameFixture.h"
#include "game/Index.h"
#include "game/PackagedArt.h"
#include "game/SampleItems.h"
#include "game/common/components/MyBtn.h"
#include "game/common/items/Copy.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Scene.h"
#include "game/common/items/User.h"
#include "game/configs/AssetMng.h"
#include "game/manager/AwardsMng.h"
#include "game/manager/BoxMng.h"
#include "game/manager/CopyMng.h"
#include "game/manager/HeroMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/MusicMng.h"
#include "game/manager/PropMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/manager/ShareMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/Alert/SystemAlert.h"
#include "game/modules/guide/GuideMng.h"
#include "game/net/NetFixture.h"
#include "game/net/NetMng.h"
#include "game/net/ServerTimeMng.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

// The dungeon road's screens over the screen layers: the sample items with three more normal
// dungeons of one scene each (40011 to 40013, scenes 50031 to 50033; the last needs level 40), a
// signed-in player of level 30, a local store on server 1, the game-server channel on a transport the test
// answers, and a sound log.
class RoadTest : public ::testing::Test {
protected:
    static constexpr std::int64_t NOW = 1700000000000;
    static constexpr const char* OK = R"([[22,1]])";
    static constexpr const char* FAILED = R"([[22,0]])";

    void SetUp() override {
        frames_ = std::make_unique<HeadlessFrames>(100000);
        engine::setWallClock([] { return NOW; });
        ServerTimeMng::init();
        art_ = std::make_unique<PackagedArt>();
        art_->loadCardArt();
        std::stringstream text;
        for (int i = 0; i < 3; ++i) {
            const std::string copy = std::to_string(40011 + i), scene = std::to_string(50031 + i);
            text << "\n"
                 << scene << "_5:#名称:新关" << i
                 << "##排序:1##活力:6##波数:1##怪物:60001##地图:map1##名字形象:" << scene
                 << "##银子:100#\n\n";
            text << copy << "_4:#名称:新副本" << i << "##等级:" << (i == 2 ? 40 : 1) << "##场景:" << scene
                 << "##类型:1##排序:" << 5 + i << "##开放时间:0##形象:copy1##名字形象:copy1#\n\n";
        }
        text << extraItems();
        loadSampleItemConfig(text.str());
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
        CopyMng::init();
        AwardsMng::init();
        Index::connectDialogs();
        Index::connectDungeonRoad();
        dir_ = std::filesystem::temp_directory_path() /
               ("elm_road_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        ShareMng::dataFile() = dir_ / "local.db";
        ShareMng::initUDID();
        ShareMng::UDID("p1");
        ShareMng::curServerIndex().install([] { return std::optional<int>(1); });
        user = std::make_shared<User>(userArray());
        UserMng::bindUser(user);
    }
    // More records for a fixture that needs them (the item configuration loads once).
    virtual std::string extraItems() const { return ""; }

    void TearDown() override {
        touches.reset();
        ShareMng::close();
        std::filesystem::remove_all(dir_);
        engine::setWallClock(nullptr);
    }

    static nlohmann::json userArray(int vigour = 50, int level = 30) {
        return samplePlayer(NOW, {{3, vigour}, {7, level}});
    }
    // Heroes [configuration id, instance id, star, exp, state].
    void heroes(const std::vector<std::array<int, 5>>& list) {
        nlohmann::json rows = nlohmann::json::array();
        for (const auto& h : list)
            rows.push_back({h[0], h[1], h[2], h[3], h[4]});
        HeroMng::setAllHeros(nlohmann::json::array({rows}));
    }
    // Opens scenes [bId, id] (id 0 stays locked).
    void scenes(const std::vector<std::pair<int, int>>& list) {
        nlohmann::json rows = nlohmann::json::array();
        for (const auto& [bid, id] : list)
            rows.push_back({bid, id, 0});
        CopyMng::setMyScenes(nlohmann::json::array({rows}));
    }
    // The tutorial on, for a level-4 player whose stored progress is `progress`: the function step it
    // leads to is due.
    void functionStepAt(int progress) {
        GuideMng::connect();
        user->setLevel(4);
        ShareMng::setGeneral(GuideMng::GUIDE_KEY, progress);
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
    std::string noticeText() const { return SystemAlert::isPopUp() ? SystemAlert::Myself()->text() : ""; }
    void tapBtn(const std::shared_ptr<MyBtn>& btn) {
        ASSERT_TRUE(btn);
        tapNode(*btn);
    }
    // A tap at the middle of a node on the stage.
    void tapNode(const engine::DisplayObject& node) {
        const auto b = node.getBounds(nullptr);
        touches->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        touches->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    }
    int played(const std::string& effect) const {
        int n = 0;
        for (const auto& path : effects->played)
            if (path.find("/" + effect + ".mp3") != std::string::npos) ++n;
        return n;
    }

    // Before the context: the channels it holds abort on the transport when they go.
    FakeTransport transport;
    std::unique_ptr<HeadlessFrames> frames_;
    std::unique_ptr<PackagedArt> art_;
    std::shared_ptr<engine::Sprite> root;
    std::shared_ptr<EffectLog> effects;
    std::unique_ptr<engine::TouchProcessor> touches;
    std::shared_ptr<User> user;

private:
    std::filesystem::path dir_;
};
