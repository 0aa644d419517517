/*
 * Puts the auction manager over a fake transport, so that a test drives it by calling it and
 * answering its requests by hand. A test calls signIn(), acts, then gives reply() the server's
 * answer to the latest request; the effects show in the notices, calls, asked and debug lists. The
 * clock stands still at NOW, and a confirmation waits in confirmed until the test runs it.
 */
#pragma once

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/display/TouchProcessor.h"
#include "game/Index.h"
#include "game/PackagedArt.h"
#include "game/SampleItems.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/common/items/User.h"
#include "game/common/vo/AuctionVO.h"
#include "game/configs/AssetMng.h"
#include "game/manager/AuctionMng.h"
#include "game/manager/BoxMng.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/HeroMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/Notices.h"
#include "game/manager/PropMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/manager/UserMng.h"
#include "game/modules/Alert/Alert.h"
#include "game/net/DebugMng.h"
#include "game/net/NetFixture.h"
#include "game/net/NetMng.h"
#include "game/net/ServerTimeMng.h"

// The sample items, the player's managers and the auction manager bound as at start-up, a game
// server the test answers by hand, and the notices, confirmations and what the screens are told
// recorded.
class AuctionTest : public ::testing::Test {
public:
    static constexpr std::int64_t NOW = 1700000000000;

protected:
    void SetUp() override {
        engine::setWallClock([] { return NOW; });
        // Comes before the managers' init() calls because it opens the game context they work in.
        frames_ = std::make_unique<HeadlessFrames>(100000);
        art_ = std::make_unique<PackagedArt>();
        root = engine::Sprite::create();
        frames_->stage().addChild(root);
        touches = std::make_unique<engine::TouchProcessor>(frames_->stage());
        SceneMng::init(root);
        AssetMng::isBaseUIResLoaded() = true;
        Index::connectDialogs();
        NetMng::init(transport, "login.test", 80);
        NetMng::resetUrl("game.test", 8001);
        ServerTimeMng::init();
        loadSampleItemConfig();
        UserMng::init();
        HeroMng::init();
        PropMng::init();
        BoxMng::init();
        AuctionMng::init();
        ScreenLinks& links = ScreenLinks::get();
        links.hubShown = [] { return true; };
        heard.push_back(
            Notices::signals().told.connect([this](const std::string& t) { notices.push_back(t); }));
        // Heard as the auction screens would; a test of the real screens lets them listen instead.
        AuctionMng::Signals& signals = AuctionMng::signals();
        // Each signal leaves a short text in calls, so a test can check both that it came and in
        // what order.
        heard.push_back(signals.recordsChanged.connect([this] { calls.push_back("badge"); }));
        heard.push_back(signals.showTab.connect([this](int tab) {
            AuctionMng::setTab(tab);
            calls.push_back("tab " + std::to_string(tab));
        }));
        heard.push_back(signals.found.connect([this] { calls.push_back("close search"); }));
        heard.push_back(signals.bidDone.connect([this] { calls.push_back("close tip"); }));
        heard.push_back(signals.sold.connect([this] { calls.push_back("clear sell"); }));
        heard.push_back(signals.sessionEnded.connect([this] { calls.push_back("signed in"); }));
        heard.push_back(
            signals.confirm.connect([this](const std::string& text, const std::function<void()>& yes) {
                asked.push_back(text);
                // Kept, not run: the test decides whether the player says yes. A new question
                // replaces the old one.
                confirmed = yes;
            }));
        DebugMng::sink() = [this](const std::string& msg, const std::string&, int) { debug.push_back(msg); };
    }
    void TearDown() override { engine::setWallClock(nullptr); }

public:
    // Overrides a sample player's fields by index, 0 being the name and 2 the gold. The default
    // name matters, as a listing by that seller counts as the player's own.
    static nlohmann::json userArray(double gold = 380, const std::string& name = "晨风") {
        return samplePlayer(NOW, {{0, name}, {2, gold}, {7, 35}});
    }

protected:
    // Signs in with these own records, heroes and props.
    void signIn(const nlohmann::json& records, const nlohmann::json& heroes = nlohmann::json::array(),
                const nlohmann::json& props = nlohmann::json::array(), double gold = 380) {
        // The user is bound before the lists. Each list is wrapped in one more array because the
        // managers take a reply's whole argument list, of which it is the first element.
        UserMng::bindUser(std::make_shared<User>(userArray(gold)));
        HeroMng::setAllHeros(nlohmann::json::array({heroes}));
        PropMng::setMyProps(nlohmann::json::array({props}));
        AuctionMng::signIn(nlohmann::json::array({records}));
    }
    // Fields come in the order the server sends them: state, id, seller, buy-out price, current
    // price, end time an hour after NOW, and the item as a bare id or an array.
    static nlohmann::json record(int state, std::int64_t id, nlohmann::json item = 30101, int aPrice = 100,
                                 int price = 50, const std::string& seller = "北风") {
        return {state, id, seller, aPrice, price, NOW + 3600000, std::move(item)};
    }
    // Answers the last request with these replies.
    void reply(const nlohmann::json& replies) {
        // With nothing sent this fails, but the assertion leaves only this helper and the test
        // goes on.
        ASSERT_FALSE(transport.posts.empty());
        transport.answer(transport.posts.size() - 1, replies.dump());
    }
    std::size_t skipped() const {
        return static_cast<std::size_t>(std::count_if(debug.begin(), debug.end(), [](const std::string& d) {
            return d.find("skipped") != std::string::npos;
        }));
    }
    // At least one request must have been sent, or the index would wrap round.
    nlohmann::json lastBody() const { return transport.body(transport.posts.size() - 1); }
    // The arguments of the last request, after its command and sender.
    nlohmann::json lastArgs() const {
        const nlohmann::json body = lastBody();
        // A body of [command, sender, 3, 100] gives [3, 100].
        return nlohmann::json(body.begin() + 2, body.end());
    }
    // Keeps the list's order, so a comparison checks sorting as well as contents.
    static std::vector<std::pair<std::int64_t, int>> keys(const AuctionMng::Records& list) {
        std::vector<std::pair<std::int64_t, int>> out;
        for (const auto& r : list)
            out.emplace_back(r->id, r->state);
        return out;
    }

    // Declared first, so it is destroyed after all the members below.
    FakeTransport transport;
    std::unique_ptr<HeadlessFrames> frames_;
    std::unique_ptr<PackagedArt> art_;
    std::shared_ptr<engine::Sprite> root;
    std::unique_ptr<engine::TouchProcessor> touches;
    std::vector<std::string> notices;
    std::vector<std::string> calls;
    std::vector<engine::Token> tokens;
    std::vector<std::string> debug;
    // What the player was asked to confirm, and the last confirmation's yes.
    std::vector<std::string> asked;
    std::function<void()> confirmed;
    // Declared last, so the tokens are destroyed first, while the lists their callbacks write to
    // still exist.
    std::vector<engine::Token> heard;
};
