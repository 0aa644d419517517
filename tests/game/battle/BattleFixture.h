#pragma once

#include "engine/core/Clock.h"
#include "engine/net/HttpTransport.h"
#include "game/FrameFixture.h"
#include "game/SampleItems.h"
#include "game/common/items/Copy.h"
#include "game/common/items/Prop.h"
#include "game/common/items/Scene.h"
#include "game/common/items/User.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/battle/BattleActions.h"
#include "game/modules/battle/BattleEvent.h"
#include "game/modules/battle/BattleMng.h"
#include "game/modules/battle/BattleViews.h"
#include "game/modules/battle/BoutCtrl.h"
#include "game/modules/battle/Person.h"
#include "game/net/DebugMng.h"
#include "game/net/NetMng.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// Keeps the bodies of the requests sent; the test answers them when it likes.
class SentRequests : public engine::HttpTransport {
public:
    RequestId post(std::string, std::string body,
                   std::function<void(const engine::HttpResult&)> done) override {
        bodies.push_back(nlohmann::json::parse(body));
        pending.push_back(std::move(done));
        return bodies.size();
    }
    // Every request waiting so far gets an empty list of replies.
    void answerAll() {
        auto waiting = std::exchange(pending, {});
        engine::HttpResult result;
        result.ok = true;
        result.status = 200;
        result.body = "[]";
        for (auto& done : waiting)
            if (done) done(result);
    }
    void abort(RequestId) override {}
    void poll() override {}
    // How many requests carried that command number.
    int count(int command) const {
        int n = 0;
        for (const auto& b : bodies)
            if (b.is_array() && !b.empty() && b[0] == command) ++n;
        return n;
    }
    std::vector<nlohmann::json> bodies;
    std::vector<std::function<void(const engine::HttpResult&)>> pending;
};

// Battle playback headless (the shipped actions, drawing nothing): the sample item configuration, a signed-in
// player on a fixed server clock, the battle manager bound as at start-up and one controller, all driven by
// 20 ms frames through the app's frame step. Everything the controller reports goes into `trace`, together
// with the debug notes ("log LEVEL text").
class BattleTest : public ::testing::Test {
protected:
    static constexpr std::int64_t NOW = 1700000000000;
    static constexpr double FRAME_MS = 20;

    void SetUp() override {
        engine::setWallClock([] { return NOW; });
        NetMng::init(transport, "login.test", 80);
        NetMng::resetUrl("game.test", 8001);
        quietBusy = NetMng::signals().busy.connect([](bool) {});
        quietRetry = NetMng::signals().askRetry.connect([](std::function<void()>) {});
        installPlayerlessHooks(30);
        ItemMng::buildAward().install([](const Item&) { return std::shared_ptr<BaseItem>(); });
        loadSampleItemConfig();
        UserMng::bindUser(std::make_shared<User>(userArray()));
        BattleMng::init();
        DebugMng::sink() = [this](const std::string& msg, const std::string&, int level) {
            trace.push_back("log " + std::to_string(level) + " " + msg);
        };
        BoutCtrl::trace() = [this](const std::string& line) { trace.push_back(line); };
        ctrl = BoutCtrl::create();
        completion = ctrl->addEventListener(BattleEvent::BATTLE_FIELD_COMPLETE,
                                            [this](engine::Event&) { ++fieldsComplete; });
    }
    void TearDown() override { engine::setWallClock(nullptr); }

    // A player with 40 of 60 vigour, the next point due 100 s before NOW.
    static nlohmann::json userArray() {
        return samplePlayer(NOW, {{3, 40}, {4, 60}, {5, NOW - 100000}, {7, 12}, {8, 0}});
    }

    HeadlessBattle& headless() { return ctrl->headless(); }
    void fight(int sceneBId, int camp = 0, int field = 1) {
        headless().scene->fought = ItemMng::getItemByBId<Scene>(sceneBId);
        headless().scene->field = field;
        headless().scene->firstField = field;
        BattleMng::myCamp() = camp;
    }
    // Reply 24 with the list.
    void reply(const nlohmann::json& list) { BattleMng::updateBattleCmds(nlohmann::json::array({list})); }
    void frames(int count) { pump.run(count, FRAME_MS); }
    // Frames until nothing plays any more; the frames it took.
    int playOut(int limit = 3000) {
        int n = 0;
        while (ctrl->isPlaying() && n < limit) {
            frames(1);
            ++n;
        }
        return n;
    }

    // The trace against tests/game/battle/golden/NAME.trace. With ELM_UPDATE_GOLDEN=1 in the
    // environment the file is written instead; review the difference before committing it.
    void expectGolden(const std::string& name) {
        const std::string path = std::string(ELM_SOURCE_DIR) + "/tests/game/battle/golden/" + name + ".trace";
        std::string actual;
        for (const auto& line : trace)
            actual += line + "\n";
        if (const char* update = std::getenv("ELM_UPDATE_GOLDEN"); update && std::string(update) == "1") {
            std::ofstream(path) << actual;
            return;
        }
        std::ifstream in(path);
        ASSERT_TRUE(in) << "no golden file " << path << " (run with ELM_UPDATE_GOLDEN=1 to write it)";
        std::stringstream expected;
        expected << in.rdbuf();
        EXPECT_EQ(expected.str(), actual) << "trace differs from " << path;
    }

    bool logged(const std::string& text) const {
        for (const auto& line : trace)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    // Before the context: the channels the context holds abort on it when they go.
    SentRequests transport;
    HeadlessFrames pump{static_cast<double>(1000)};
    std::shared_ptr<BoutCtrl> ctrl;
    engine::Token completion;
    // No busy indicator, no retry dialog.
    engine::Token quietBusy;
    engine::Token quietRetry;
    int fieldsComplete = 0;
    std::vector<std::string> trace;
};
