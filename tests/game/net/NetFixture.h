#pragma once

#include "engine/net/HttpTransport.h"
#include "game/FrameFixture.h"
#include "game/Index.h"
#include "game/PackagedArt.h"
#include "game/com/timer/IntervalTimer.h"
#include "game/configs/AssetMng.h"
#include "game/manager/SceneMng.h"
#include "game/modules/Alert/Alert.h"
#include "game/modules/Alert/NetBusyUI.h"
#include "game/net/NetMng.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// Records every POST; the test answers them when it likes.
class FakeTransport : public engine::HttpTransport {
public:
    struct Post {
        std::string url;
        std::string body;
        std::function<void(const engine::HttpResult&)> done;
        bool aborted = false;
        bool answered = false;
    };

    RequestId post(std::string url, std::string body,
                   std::function<void(const engine::HttpResult&)> done) override {
        posts.push_back({std::move(url), std::move(body), std::move(done)});
        return posts.size();
    }
    void abort(RequestId id) override {
        if (id >= 1 && id <= posts.size()) posts[id - 1].aborted = true;
    }
    void poll() override {}

    // Answers post i (0-based) with a body, or with a transfer failure.
    void answer(std::size_t i, const std::string& body, bool ok = true) {
        Post& p = posts.at(i);
        ASSERT_FALSE(p.answered);
        p.answered = true;
        engine::HttpResult result;
        result.ok = ok;
        result.status = ok ? 200 : 0;
        result.body = body;
        auto done = p.done;
        done(result);
    }
    nlohmann::json body(std::size_t i) const { return nlohmann::json::parse(posts.at(i).body); }

    std::vector<Post> posts;
};

class NetTest : public ::testing::Test {
protected:
    void SetUp() override {
        frames_ = std::make_unique<HeadlessFrames>(100000);
        art_ = std::make_unique<PackagedArt>();
        if (dialogs) Index::connectDialogs();
        root = engine::Sprite::create();
        SceneMng::init(root);
        AssetMng::isBaseUIResLoaded() = true;
        NetMng::init(transport, "login.test", 80);
        NetMng::resetUrl("game.test", 8001);
    }
    // Frames of `ms` each through the app's frame step.
    void frames(int n, double ms = 1000.0 / 60) { frames_->run(n, ms); }
    void wait(double ms) {
        int n = static_cast<int>(ms / 10);
        frames(n, 10);
    }

    // Whether the dialogs hear the channels.
    bool dialogs = true;
    // Before the context: the channels it holds abort on the transport when they go.
    FakeTransport transport;
    // The frames own the test's game context.
    std::unique_ptr<HeadlessFrames> frames_;
    std::unique_ptr<PackagedArt> art_;
    std::shared_ptr<engine::Sprite> root;
};
