#pragma once

#include "engine/core/Clock.h"
#include "engine/display/Sprite.h"
#include "game/FrameFixture.h"
#include "game/Index.h"
#include "game/PackagedArt.h"
#include "game/SampleItems.h"
#include "game/common/items/Copy.h"
#include "game/common/items/User.h"
#include "game/common/vo/ServerVO.h"
#include "game/configs/AssetMng.h"
#include "game/manager/CopyMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/Notices.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/manager/ShareMng.h"
#include "game/manager/UserMng.h"
#include "game/net/NetFixture.h"
#include "game/net/NetMng.h"
#include "game/net/ServerTimeMng.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

// A signed-in player on server 1 with the sample items, local storage in a folder of its own, the
// game server behind a transport the test answers, and the notices and prompts recorded.
class SocialTest : public NetTest {
protected:
    static constexpr std::int64_t NOW = 1700000000000; // 2023-11-14 22:13:20 UTC

    void SetUp() override {
        engine::setWallClock([this] { return now; });
        Copy::localOffset() = [](double) -> std::int64_t { return 0; };
        NetTest::SetUp();
        for (const char* atlas : {"renderRes", "cards"})
            AssetMng::loadTmpTextureAtlas(atlas);
        ServerTimeMng::init();
        dir = std::filesystem::temp_directory_path() /
              ("elm_social_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        ShareMng::dataFile() = dir / "local.db";
        ShareMng::initUDID();
        ShareMng::UDID("player-1");
        loadSampleItemConfig(extraItems());
        UserMng::init();
        CopyMng::init();
        CopyMng::setMyScenes(nlohmann::json::array({nlohmann::json::array()}));
        server(1);
        signIn();
        noticeToken =
            Notices::signals().told.connect([this](const std::string& text) { notices.push_back(text); });
    }
    // More records for a fixture that needs them.
    virtual std::string extraItems() const { return ""; }

    void TearDown() override {
        frames_.reset();
        ShareMng::close();
        std::filesystem::remove_all(dir);
        engine::setWallClock(nullptr);
    }

    void server(int index) { UserMng::curServer(ServerVO{index, "s", "game.test", 8001, 0}); }
    // gold 380, level 30, the robbery and stop counter as given.
    std::shared_ptr<User> signIn(double robStart = -1, int stops = 0, const std::string& name = "晨风") {
        UserMng::bindUser(
            std::make_shared<User>(samplePlayer(NOW, {{0, name}, {31, robStart}, {32, stops}})));
        return UserMng::bindUser();
    }
    // Moves the wall clock (the server clock follows it) and the frame clock together.
    void advance(double ms) {
        now += static_cast<std::int64_t>(ms);
        frames(static_cast<int>(ms / 100), 100);
    }
    // The commands posted so far, as [command, id, args...].
    std::vector<nlohmann::json> bodies() const {
        std::vector<nlohmann::json> out;
        for (std::size_t i = 0; i < transport.posts.size(); ++i)
            out.push_back(transport.body(i));
        return out;
    }
    int count(int command) const {
        int n = 0;
        for (const auto& body : bodies())
            if (body.at(0) == command) ++n;
        return n;
    }
    // Answers the last post with these replies and lets the completion run.
    void answerLast(const nlohmann::json& replies) {
        transport.answer(transport.posts.size() - 1, replies.dump());
        frames(2);
    }
    // Lets a send reach the transport (game-server sends wait for a free channel).
    void flush() { frames(3); }

    std::filesystem::path dir;
    std::int64_t now = NOW;
    std::vector<std::string> notices;
    engine::Token noticeToken;
};
