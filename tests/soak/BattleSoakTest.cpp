// Battles played for a long time on the real screens, drawn by a headless window: the pace of the
// frames and what stays alive from one battle to the next. Slow, so outside the default run: set
// ELM_SOAK=1 to run them.
#include "game/BattleStage.h"
#include "game/common/items/User.h"
#include "game/manager/UserMng.h"
#include "game/modules/battle/BattleEndUI.h"
#include "game/modules/battle/BattleScene.h"
#include "game/modules/battle/BattleTopUI.h"

#include "game/common/components/MyList.h"

#include "engine/display/LiveCounts.h"
#include "engine/display/Redraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using json = nlohmann::json;
constexpr double FRAME_MS = 1000.0 / 60;

bool soakWanted() {
    const char* v = std::getenv("ELM_SOAK");
    return v && *v && std::string(v) != "0";
}

std::size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

json unit(int id, int bId, int hp, int anger, int targetId) {
    return {id, bId, 1, 0, anger, hp, targetId};
}

// Six cards against six monsters over five bouts: every card strikes its opposite (now and then a
// skill, every seventh blow critical), the monsters strike back while they live, anger rises, the
// monsters carry drops and all fall in the fifth bout. The last field ends in a win.
json field(int number, int fields) {
    json own = json::array(), foes = json::array();
    for (int i = 0; i < 6; ++i) {
        own.push_back(unit(1 + i, 10001 + i, 900, 20 * i, 501 + i));
        foes.push_back(unit(11 + i, 60001 + i % 6, 300, 0, 0));
    }
    json list = json::array({{1, 1, own, foes}, {3, 0, 31, std::to_string(number) + "_1"}});
    for (int i = 0; i < 6; ++i)
        list.push_back({3, 11 + i, 30, 30001 + i});
    int blow = 0;
    for (int bout = 1; bout <= 5; ++bout) {
        list.push_back({4, bout});
        for (int i = 0; i < 6; ++i) {
            const bool critical = ++blow % 7 == 0;
            const int skill = blow % 5 == 0 ? 70001 + blow % 3 : -1;
            list.push_back({2, 1 + i, skill, json::array({11 + i}), json::array({critical ? -60 : 60})});
            list.push_back({3, 1 + i, 22, std::min(100, 20 * i + 15 * bout)});
            if (bout < 5)
                list.push_back({2, 11 + i, -1, json::array({1 + (i + bout) % 6}), json::array({20})});
        }
    }
    if (number == fields)
        list.push_back({6, json::array({53000, 60, -1, 900, 300, 52000}),
                        json::array({json::array({10007, 700 + number}), json::array({100002, 1000})})});
    return list;
}

// A battle road on a headless window: the battle screen entered through the place, the game
// server answered by the test (each field's list, the end, the line-up), the next field asked for
// as soon as it may be, the end screen left once its count-up is over.
class BattleRoad {
public:
    BattleRoad(int fields, int speed) : fields_(fields), speed_(speed), stage_(1190, 700) {
        if (!stage_.ok()) return;
        user_ = std::make_shared<User>();
        user_->setLevel(40);
        user_->setVipNum(1000);
        user_->silver = 52000;
        user_->curVigour = 50;
        user_->totalVigour = 100;
        user_->numHeros = 6;
        BattleStage::signIn(user_);
        // The server answers as HTTP completions do, from a frame hook inside the frame.
        serveHook_ = stage_.canvas.app().addFrameHook([this] { serve(); });
        // The first step only starts the frame clock.
        stage_.canvas.app().frameStep().runFrames(stage_.context.clock(), 1, FRAME_MS);
    }

    bool ok() const { return stage_.ok(); }
    void enter() {
        ++battles_;
        UserMng::update({13, "50004_1"});
    }
    // One frame as the app runs it, timed: the server's answers, the step and the drawing, drawn
    // whether or not anything moved, as during an animated battle. `own` is the client's work (the
    // step and the walk that issues the draw calls), `whole` adds SDL's rasterising and present.
    struct FrameTime {
        double own;
        double whole;
    };
    // A still frame lets no time pass: the same frame drawn again.
    FrameTime frame(bool still = false) {
        if (!still) stage_.context.clock().advance(FRAME_MS);
        engine::requestRedraw();
        const auto start = std::chrono::steady_clock::now();
        stage_.canvas.app().runFrames(1);
        const double whole =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const auto& times = stage_.canvas.app().lastFrameTimes();
        return {times.stepMs + times.drawMs, whole};
    }
    // Frames until the battle has been left for the hub (or the limit passes).
    bool playOut(int limit = 60 * 600) {
        for (int i = 0; i < limit; ++i) {
            frame();
            if (left_) {
                left_ = false;
                return true;
            }
        }
        return false;
    }
    int battles() const { return battles_; }
    int fieldsAsked() const {
        return static_cast<int>(std::count_if(stage_.transport.posts.begin(), stage_.transport.posts.end(),
                                              [](const auto& p) { return p.body.rfind("[12,", 0) == 0; }));
    }

private:
    void serve() {
        auto& posts = stage_.transport.posts;
        for (; served_ < posts.size(); ++served_) {
            const json body = json::parse(posts[served_].body);
            const int cmd = body.at(0).get<int>();
            std::string reply = "[]";
            if (cmd == 12) reply = json::array({{24, field(body.at(2).get<int>(), fields_)}}).dump();
            if (cmd == 8) reply = "[[22,1]]";
            stage_.transport.answer(served_, reply);
        }
        if (!BattleScene::exists()) return;
        const auto& top = BattleScene::Myself()->topUI();
        if (BattleScene::Myself()->isPopUp() && !speedSet_) {
            speedSet_ = true;
            for (int i = 1; i < speed_; ++i)
                top->pressSpeed();
        }
        if (top->nextImg() && top->nextImg()->visible()) top->requestNextField();
        if (BattleEndUI::isPopUp() && !BattleEndUI::Myself()->counting()) {
            BattleEndUI::Myself()->back();
            left_ = true;
        }
    }

    int fields_;
    int speed_;
    BattleStage stage_;
    std::shared_ptr<User> user_;
    engine::Token serveHook_;
    std::size_t served_ = 0;
    int battles_ = 0;
    bool speedSet_ = false;
    bool left_ = false;
};

struct Pace {
    double median;
    double p99;
    double worst;
    std::size_t frames;
};
Pace paceOf(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const auto at = [&ms](double q) {
        return ms[static_cast<std::size_t>(q * static_cast<double>(ms.size() - 1))];
    };
    return {at(0.5), at(0.99), ms.back(), ms.size()};
}

// The frame time of the app's 60 Hz loop if the client's own work were all it did: a frame period,
// or the work when it takes longer. The work itself is a fraction of a millisecond, where the very
// same frame drawn again and again already spreads its p99 to about 1.7 x its median on a shared
// machine (told as "the same frame"), so the spread is judged on the frame the player would get.
double loopFrameMs(double ownMs) {
    return std::max(FRAME_MS, ownMs);
}

std::ostream& operator<<(std::ostream& out, const Pace& pace) {
    return out << "median " << pace.median << " ms, p99 " << pace.p99 << " ms (" << pace.p99 / pace.median
               << " x), worst " << pace.worst << " ms";
}

// Sixty seconds of a many-field battle at speeds 1 and 3, sixty frames a second. The client's own
// work (the step and the walk that issues the draw calls) never takes more than two frames' time,
// and the frames it gives stay close to the usual one. The whole frame, SDL's software drawing and
// present included, is told beside it.
TEST(BattleSoak, SixtySecondsOfBattleKeepAnEvenPace) {
    if (!soakWanted()) GTEST_SKIP() << "set ELM_SOAK=1";
    for (int speed : {1, 3}) {
        BattleRoad road(40, speed);
        ASSERT_TRUE(road.ok());
        road.enter();
        // The opening loads the map and draws the cards for the first time: until the bars come with
        // the first field's cards, it is not the pace of play, but its worst frame is told.
        double opening = 0;
        const auto open = [&] { opening = std::max(opening, road.frame().own); };
        for (int i = 0; i < 60 * 10 && !BattleScene::Myself()->topUI()->buffList(true)->visible(); ++i)
            open();
        for (int i = 0; i < 10; ++i)
            open();
        std::vector<double> same;
        for (int i = 0; i < 600; ++i)
            same.push_back(road.frame(true).own);
        std::vector<double> own, loop, whole;
        for (int i = 0; i < 60 * 60; ++i) {
            const auto t = road.frame();
            own.push_back(t.own);
            loop.push_back(loopFrameMs(t.own));
            whole.push_back(t.whole);
            if (!BattleScene::exists() || !BattleScene::Myself()->isPopUp()) road.enter();
        }
        const Pace work = paceOf(own), frames = paceOf(loop);
        std::cout << "speed " << speed << ": " << work.frames << " frames, battles " << road.battles()
                  << ", fields asked for " << road.fieldsAsked() << "\n  own work: " << work
                  << "; opening's worst " << opening << " ms\n  the same frame's own work: " << paceOf(same)
                  << "\n  frames of the own work: " << frames << "\n  whole frame: " << paceOf(whole) << "\n";
        EXPECT_LE(frames.p99, 1.5 * frames.median) << "speed " << speed;
        EXPECT_LE(work.worst, 33) << "speed " << speed;
    }
}

// Twenty battles in a row: after the first, the resident memory, the live textures and the display
// nodes stay where they were.
TEST(BattleSoak, TwentyBattlesLeaveNothingBehind) {
    if (!soakWanted()) GTEST_SKIP() << "set ELM_SOAK=1";
    BattleRoad road(2, 3);
    ASSERT_TRUE(road.ok());
    std::size_t rss = 0, textures = 0, nodes = 0;
    for (int battle = 1; battle <= 20; ++battle) {
        road.enter();
        ASSERT_TRUE(road.playOut()) << "battle " << battle;
        for (int i = 0; i < 30; ++i)
            road.frame();
        const std::size_t nowRss = residentBytes(), nowTextures = engine::liveTextureRoots(),
                          nowNodes = engine::liveDisplayObjects();
        std::cout << "battle " << battle << ": rss " << nowRss / 1024 << " KiB, textures " << nowTextures
                  << ", nodes " << nowNodes << "\n";
        if (battle == 1) {
            rss = nowRss;
            textures = nowTextures;
            nodes = nowNodes;
            continue;
        }
        EXPECT_EQ(nowTextures, textures) << "battle " << battle;
        EXPECT_EQ(nowNodes, nodes) << "battle " << battle;
    }
    // Allocator slack, not growth: at most 4 MiB over twenty battles.
    EXPECT_LE(residentBytes(), rss + 4u * 1024 * 1024);
}

} // namespace
