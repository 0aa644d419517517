#include "game/StartUp.h"
#include "OwnTempDir.h"
#include "engine/app/App.h"
#include "engine/io/PackagedFiles.h"
#include "engine/net/HttpTransport.h"
#include "game/GameTestContext.h"
#include "game/Index.h"
#include "game/com/harlo/HarloStandIn.h"
#include "game/configs/AssetMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ShareMng.h"
#include "game/modules/Alert/Alert.h"
#include "game/modules/Alert/LoadingUI.h"
#include "game/modules/Alert/NetBusyUI.h"
#include "game/modules/login/LoginUI.h"
#include "game/net/NetMng.h"
#include "game/net/NetSendCmd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include <nlohmann/json.hpp>

namespace {

class RecordingTransport : public engine::HttpTransport {
public:
    RequestId post(std::string url, std::string body,
                   std::function<void(const engine::HttpResult&)> done) override {
        posts.push_back({std::move(url), std::move(body)});
        // Only the newest completion is kept, so a second post replaces the one before it.
        last = std::move(done);
        // The size after the push, so the first id is 1.
        return posts.size();
    }
    void abort(RequestId) override {}
    // Answers a held request when the exit polls, as the real transport would.
    void poll() override {
        // `last` is emptied before the completion runs, so a completion that posts again can store
        // its own without having it wiped.
        if (answerOnPoll && last) std::exchange(last, nullptr)({true, 200, "[]", ""});
    }
    std::vector<std::pair<std::string, std::string>> posts;
    std::function<void(const engine::HttpResult&)> last;
    // Off at first, so a request stays open until the test answers it.
    bool answerOnPoll = false;
};

class StartUpTest : public ::testing::Test {
protected:
    // The app's frames run on the manual clock: each frame is 17 ms whatever the machine's speed.
    GameTestContext gameContext;
    // Holds the local database, so the tests share no saved data.
    OwnTempDir dir{"elm-startup"};

    void makeApp(int width, int height) {
        ShareMng::dataFile() = dir.path() / "local.db";
        engine::PackagedFiles::setRoot(ELM_BINARY_DIR);
        engine::AppConfig config;
        config.width = width;
        config.height = height;
        config.headless = true;
        app = std::make_unique<engine::App>(config);
    }
    void start(int width, int height) {
        makeApp(width, height);
        publisher = HarloStandIn::install({"", nullptr, 0});
        ASSERT_TRUE(app->ok()) << app->error();
        auto fake = std::make_unique<RecordingTransport>();
        // Taken before the move, since StartUp then owns the transport. The pointer is good until
        // startUp is reset.
        transport = fake.get();
        startUp = std::make_unique<StartUp>(
            *app, std::move(fake),
            StartUp::Options{"login.test", 80, [this](const std::string& s) { steps.push_back(s); }});
        // The condition runs before every frame, so it also samples the loading bar on the way.
        ASSERT_TRUE(runUntil([this] {
            if (LoadingUI::isPopUp()) loadingRates.push_back(LoadingUI::Myself()->rate());
            return LoginUI::isPopUp();
        }));
        // The publisher's sign-in lands a few frames later and asks for the server list; an empty
        // answer leaves the login screen idle and unlocked.
        ASSERT_TRUE(runUntil([this] { return transport->last != nullptr; }));
        std::exchange(transport->last, nullptr)({true, 200, "[]", ""});
        // Waits until the busy cover has gone, so that the tests begin with the screen free.
        ASSERT_TRUE(runUntil([] { return !NetBusyUI::isPopUp(); }));
    }
    void TearDown() override {
        // The login screen goes while the app still stands, then StartUp, which was built on a
        // reference to the app, and the app last. A test can end before there is a login screen,
        // hence the question first.
        if (LoginUI::isInited()) LoginUI::Myself()->destroy();
        startUp.reset();
        app.reset();
    }
    // One frame of 17 ms on the manual clock.
    void frame() {
        gameContext.clock().advance(17);
        app->runFrames(1);
    }
    // Frames until `done`, for at most `limitMs` of the manual clock.
    bool runUntil(const std::function<bool()>& done, double limitMs = 60000) {
        // The condition is tested before the first frame, so one already met costs no frame, and
        // again after the last. 60000 ms at 17 ms a frame is at most 3530 frames.
        for (double spent = 0; !done(); spent += 17) {
            if (spent >= limitMs) return false;
            frame();
        }
        return true;
    }
    void key(SDL_Scancode code) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        // Both the scancode and the key symbol are filled in, so the press reads the same
        // whichever field is looked at.
        e.key.keysym.scancode = code;
        e.key.keysym.sym = SDL_GetKeyFromScancode(code);
        app->handleEvent(e);
    }

    std::unique_ptr<engine::App> app;
    engine::Token publisher;
    RecordingTransport* transport = nullptr;
    std::unique_ptr<StartUp> startUp;
    std::vector<std::string> steps;
    std::vector<double> loadingRates;
};

TEST_F(StartUpTest, ReachesTheLoginScreenOnAFittedCanvas) {
    start(2160, 1080);
    ASSERT_TRUE(LoginUI::isPopUp());
    EXPECT_TRUE(AssetMng::isBaseUIResLoaded());
    auto& root = *startUp->root();
    EXPECT_EQ(root.x(), 108);
    EXPECT_EQ(root.y(), 0);
    EXPECT_NEAR(SceneMng::SCALEX(), 1.6336, 5e-5);
    EXPECT_NEAR(root.scaleY(), 1.5429, 5e-5);
    ASSERT_TRUE(root.clipRect());
    // The clip is in canvas units, not pixels, so it stays 1190 at any scale and keeps the drawing
    // off the side bands.
    EXPECT_EQ(root.clipRect()->width, 1190);
    EXPECT_EQ(LoginUI::Myself()->parent(), SceneMng::baseLayer().get());
    EXPECT_EQ(SceneMng::index().get(), &root);
    EXPECT_EQ(steps.front(), "fit");
    EXPECT_EQ(steps.back(), "login");
    // The loading bar showed and moved forward until it went.
    EXPECT_FALSE(LoadingUI::isPopUp());
    ASSERT_FALSE(loadingRates.empty());
    // Equal neighbours count as sorted, so the bar may pause but never fall back; the check after
    // it rules out a bar that stayed at 0.
    EXPECT_TRUE(std::is_sorted(loadingRates.begin(), loadingRates.end()));
    EXPECT_GT(loadingRates.back(), 0);
}

TEST_F(StartUpTest, PublisherSignInAsksTheLoginServerForTheServerList) {
    start(1190, 700);
    ASSERT_FALSE(ShareMng::UDID().empty());
    ASSERT_FALSE(transport->posts.empty());
    // The list keeps every request, so the first one is still here although start() has answered
    // it.
    const auto& [url, body] = transport->posts.front();
    EXPECT_EQ(url, "http://login.test:80");
    auto request = nlohmann::json::parse(body);
    ASSERT_TRUE(request.is_array());
    ASSERT_EQ(request.size(), 4u);
    EXPECT_EQ(request[0], 1);
    EXPECT_EQ(request[1], ShareMng::UDID());
    EXPECT_EQ(request[2], "1.0.1");
    EXPECT_EQ(LoginUI::Myself()->uiState(), 1);
}

TEST_F(StartUpTest, BackKeyOffersToQuitAndASecondOneClosesTheOffer) {
    start(1024, 768);
    ASSERT_TRUE(LoginUI::isPopUp());
    EXPECT_EQ(startUp->root()->y(), 64);
    key(SDL_SCANCODE_ESCAPE);
    ASSERT_TRUE(Alert::isPopUp());
    EXPECT_EQ(Alert::Myself()->kind(), Alert::YES_ALERT);
    // The second back key goes to the alert once it is fully shown.
    ASSERT_TRUE(runUntil([] { return Alert::Myself()->scaleX() == 1; }));
    // The other key taken as back: Escape opened the offer and this one closes it.
    key(SDL_SCANCODE_AC_BACK);
    EXPECT_TRUE(runUntil([] { return !Alert::isPopUp(); }));
    // Other keys do nothing.
    key(SDL_SCANCODE_A);
    EXPECT_FALSE(Alert::isPopUp());
}

TEST_F(StartUpTest, BackKeyOverTheSplashIsIgnored) {
    // No frame has run when the key comes, so the root does not exist yet.
    makeApp(1190, 700);
    int exits = 0;
    auto exiting = app->addEventListener(engine::App::exiting, [&](engine::Event&) { ++exits; });
    startUp = std::make_unique<StartUp>(*app, std::make_unique<RecordingTransport>(),
                                        StartUp::Options{"login.test"});
    key(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(exits, 0);
    EXPECT_FALSE(startUp->root());
    EXPECT_FALSE(Alert::isPopUp());
    EXPECT_TRUE(runUntil([&] { return startUp->root() != nullptr; })); // the start went on
    EXPECT_EQ(exits, 0);
}

TEST_F(StartUpTest, ResizingRefitsTheCanvasOnTheNextFrame) {
    start(1190, 700);
    ASSERT_TRUE(LoginUI::isPopUp());
    // The window itself is resized as well, because the event below carries no size (its data
    // fields stay 0) and the new fit has to come from the window.
    SDL_SetWindowSize(app->window(), 2160, 1080);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    app->handleEvent(e);
    frame();
    auto& root = *startUp->root();
    EXPECT_EQ(root.x(), 108);
    EXPECT_NEAR(SceneMng::SCALEX(), 1.6336, 5e-5);
    EXPECT_NEAR(root.scaleY(), 1.5429, 5e-5);
}

TEST_F(StartUpTest, BackKeyWhileLockedOnlyPlaysTheSound) {
    start(1280, 800);
    SceneMng::lockScreen(true);
    key(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(Alert::isPopUp());
    // Released so that the lock does not reach past this test.
    SceneMng::lockScreen(false);
}

TEST_F(StartUpTest, ExitingSendsExitingOnlyOnceAServerIsChosen) {
    start(1280, 800);
    // Counted after start(), which has already posted the server list request. No game server has
    // been set, so quitting must add nothing.
    std::size_t before = transport->posts.size();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    app->handleEvent(quit);
    EXPECT_EQ(transport->posts.size(), before);
}

TEST_F(StartUpTest, ExitingSendsExitingWithoutArguments) {
    start(1280, 800);
    // Plays the choice of a server, which is what makes the exit send its message.
    NetMng::resetUrl("game.test", 8001);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    app->handleEvent(quit);
    ASSERT_FALSE(transport->posts.empty());
    EXPECT_EQ(transport->posts.back().first, "http://game.test:8001");
    auto body = nlohmann::json::parse(transport->posts.back().second);
    // Just the command and the id; arguments would follow them.
    EXPECT_EQ(body.size(), 2u);
    EXPECT_EQ(body[0], 6);
    // Its failure opens no dialog.
    transport->last(engine::HttpResult{});
    EXPECT_FALSE(Alert::isPopUp());
    EXPECT_FALSE(NetBusyUI::isPopUp());
}

TEST_F(StartUpTest, ExitingReachesTheServerOverAnOutstandingRequest) {
    start(1280, 800);
    NetMng::resetUrl("game.test", 8001);
    NetMng::sendServerMsg(NetSendCmd::SELL);
    // Counted with SELL already sent and unanswered. It holds the channel, so the exit message has
    // to queue and the count stays the same after the quit.
    std::size_t before = transport->posts.size();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    app->handleEvent(quit);
    // EXITING waits for the channel; the loop has ended, so the exit drives it.
    EXPECT_EQ(transport->posts.size(), before);
    // From here a poll answers the held request: SELL completes first, which frees the channel for
    // EXITING.
    transport->answerOnPoll = true;
    // The wait is on the real clock: it ends once EXITING is out, long before a budget this large.
    Uint32 started = SDL_GetTicks();
    startUp->flushExit(60000);
    EXPECT_LT(SDL_GetTicks() - started, 30000u);
    ASSERT_EQ(transport->posts.size(), before + 1);
    EXPECT_EQ(nlohmann::json::parse(transport->posts.back().second)[0], 6);
}

TEST_F(StartUpTest, ExitWaitIsBoundedWhenTheServerNeverAnswers) {
    start(1280, 800);
    NetMng::resetUrl("game.test", 8001);
    NetMng::sendServerMsg(NetSendCmd::SELL);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    app->handleEvent(quit);
    Uint32 started = SDL_GetTicks();
    // answerOnPoll is still off, so SELL never completes and only the 300 ms budget can end the
    // wait.
    startUp->flushExit(300);
    Uint32 spent = SDL_GetTicks() - started;
    // The whole budget, and then an end however slow the machine is.
    EXPECT_GE(spent, 290u);
    EXPECT_LT(spent, 10000u);
}

} // namespace
