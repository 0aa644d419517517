/*
 * Runs NetMng over real HTTP against a server started as a child process. TestWorld forks the
 * server and reads its port from the first line it prints; SetUp then points the login channel at
 * that port and hooks the transport's poll into the frame step. Replies are taken in while frames
 * run, so a test sends, lets its callbacks record what they get, and pumps frames until the record
 * has grown.
 */
#include "engine/app/FrameStep.h"
#include "engine/core/Clock.h"
#include "engine/display/Stage.h"
#include "engine/net/CurlTransport.h"
#include "game/GameTestContext.h"
#include "game/Index.h"
#include "game/PackagedArt.h"
#include "game/com/timer/IntervalTimer.h"
#include "game/configs/AssetMng.h"
#include "game/manager/SceneMng.h"
#include "game/modules/Alert/Alert.h"
#include "game/modules/Alert/NetBusyUI.h"
#include "game/net/NetMng.h"
#include "game/net/NetReceiveCmd.h"
#include "game/net/NetSendCmd.h"
#include "game/net/NetState.h"
#include "game/net/ServerTimeMng.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <csignal>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The local test world as a child process on a port of its choosing.
class TestWorld {
public:
    TestWorld() {
        int out[2];
        if (pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            // The child's standard output becomes the write end of the pipe, which carries the
            // "listening" line to the parent.
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            std::string binary = ELM_BINARY_DIR "/tools/testworld/testworld";
            std::string fixtures = ELM_SOURCE_DIR "/tests/game/net/fixtures";
            execl(binary.c_str(), binary.c_str(), "--port", "0", "--fixtures", fixtures.c_str(),
                  "--time-limit", "60", static_cast<char*>(nullptr));
            // Reached when execl fails. _exit skips the exit handlers and stream buffers copied
            // from the parent, which must not run twice.
            _exit(127);
        }
        // The parent has to give up its own write end: with it open, fgets would never see end of
        // file if the child died before printing.
        close(out[1]);
        FILE* in = fdopen(out[0], "r");
        if (!in) return;
        char line[128] = {};
        // A line such as "listening 40123" sets port_ to 40123. With no line or another text it
        // stays 0, which SetUp rejects.
        if (fgets(line, sizeof line, in)) std::sscanf(line, "listening %d", &port_);
        fclose(in);
    }
    ~TestWorld() {
        // kill() with -1 would signal every process within reach, so a failed pipe or fork must
        // skip this. Waiting afterwards reaps the child.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    int port() const { return port_; }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

class LoopbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body.
        ASSERT_GT(world.port(), 0) << "the test world did not start";
        Index::connectDialogs();
        root = engine::Sprite::create();
        SceneMng::init(root);
        NetMng::init(transport, "127.0.0.1", world.port());
        ServerTimeMng::init();
        IntervalTimer::init(*stage);
        poll = step.addFrameHook([this] { transport.poll(); });
    }
    // Runs frames through the app's frame step on the real clocks until `done` or the time limit.
    bool pumpUntil(const std::function<bool()>& done, Uint32 limitMs = 5000) {
        Uint32 start = SDL_GetTicks();
        while (!done()) {
            // The unsigned subtraction stays right even when the tick counter wraps round.
            if (SDL_GetTicks() - start > limitMs) return false;
            SDL_Delay(2);
            step.run();
        }
        return true;
    }

    // Members go in reverse order: the poll token first, while the step and the transport it
    // refers to still exist, and the server process last.
    TestWorld world;
    engine::CurlTransport transport;
    GameTestContext gameContext{engine::FrameServices::RealTime{}};
    PackagedArt art;
    std::shared_ptr<engine::Sprite> root;
    engine::StagePtr stage = engine::Stage::create(1190, 700);
    engine::FrameStep step{*stage};
    engine::Token poll;
};

TEST_F(LoopbackTest, ServerListPointsTheGameChannelAtTheWorld) {
    nlohmann::json servers;
    std::string notice;
    engine::Token binding1 =
        NetMng::registerReceiveCmd(NetReceiveCmd::SET_SERVER_LIST, [&](const nlohmann::json& f) {
            servers = f;
            const auto& server = f.at(1).at(0);
            // The second field is the list of servers; items 3 and 4 of its first entry are host
            // and port. The game channel needs them before its first send.
            NetMng::resetUrl(server.at(3).get<std::string>(), server.at(4).get<int>());
        });
    engine::Token binding2 = NetMng::registerReceiveCmd(NetReceiveCmd::SET_NOTICE,
                                                        [&](const nlohmann::json& f) { notice = f.at(1); });
    std::string nickname;
    engine::Token binding3 = NetMng::registerReceiveCmd(NetReceiveCmd::SET_WHO_I_AM,
                                                        [&](const nlohmann::json& f) { nickname = f.at(0); });

    std::vector<int> states;
    NetMng::sendMainServerMsg(NetSendCmd::GET_SERVER_LIST, {"1.0.1", 0}, [&](int s) { states.push_back(s); });
    ASSERT_TRUE(pumpUntil([&] { return !states.empty(); }));
    // The state callback comes after the reply's handlers, so the notice and the address are
    // already set once a state is recorded.
    EXPECT_EQ(states, std::vector<int>{NetState::NET_CONNECT_SUCCESS});
    EXPECT_EQ(notice, "欢迎");
    ASSERT_EQ(NetMng::subRequest()->url(), "http://127.0.0.1:" + std::to_string(world.port()));

    std::int64_t before = engine::wallClockMs();
    NetMng::sendServerMsg(NetSendCmd::WHO_I_AM, {}, [&](int s) { states.push_back(s); });
    ASSERT_TRUE(pumpUntil([&] { return states.size() == 2; }));
    EXPECT_EQ(states.back(), NetState::SET_SUCCESS);
    EXPECT_EQ(nickname, "晨风");
    // Both clocks are this machine's, so the server clock is ahead by about the assumed delay.
    EXPECT_NEAR(static_cast<double>(ServerTimeMng::getTime() - engine::wallClockMs()), 80, 1000);
    EXPECT_GE(ServerTimeMng::getTime(), before);
    EXPECT_FALSE(SceneMng::isLocked());
}

TEST_F(LoopbackTest, FaultsOfThePeer) {
    // SetUp gives an address to the login channel alone; without this one a game send would be
    // dropped.
    NetMng::resetUrl("127.0.0.1", world.port());
    std::vector<int> states;
    auto record = [&](int s) { states.push_back(s); };

    // A body that is not JSON fails at once; the retry sends it again and the world answers.
    NetMng::sendServerMsg(NetSendCmd::SWALLOW, {1}, record);
    ASSERT_TRUE(pumpUntil([&] { return !states.empty(); }));
    EXPECT_EQ(states, std::vector<int>{NetState::NET_CONNECT_FAILED});
    ASSERT_TRUE(Alert::isPopUp());
    Alert::Myself()->answer("retryBtn");
    ASSERT_TRUE(pumpUntil([&] { return states.size() == 2; }));
    EXPECT_EQ(states.back(), NetState::SET_SUCCESS);

    // A refused connection.
    NetMng::sendServerMsg(NetSendCmd::BUY_SILVER, {1}, record);
    ASSERT_TRUE(pumpUntil([&] { return states.size() == 3; }));
    EXPECT_EQ(states.back(), NetState::NET_CONNECT_FAILED);
    // Turns the retry down, so the refused request does not go out again beside the next one.
    Alert::Myself()->answer("cancleBtn");

    // A slow answer shows the busy indicator until it comes.
    bool busySeen = false;
    NetMng::sendServerMsg(NetSendCmd::LOTTERY, {}, [&](int s) {
        // Read inside the callback, at the moment the answer comes, because the indicator closes
        // soon after.
        busySeen = NetBusyUI::isPopUp();
        states.push_back(s);
    });
    ASSERT_TRUE(pumpUntil([&] { return states.size() == 4; }));
    EXPECT_TRUE(busySeen);
    EXPECT_EQ(states.back(), NetState::SET_FAILED);
    ASSERT_TRUE(pumpUntil([&] { return !NetBusyUI::isPopUp(); }));
}

} // namespace
