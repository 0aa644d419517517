// The tutorial and the player services in the real client against the test world's tutorial
// scenario: a level-4 player is led from the hub to claim the new-player award, then, signed in
// again, buys silver twice, looks at the VIP screen and draws once and ten times.
#include "Desktop.h"

#include "engine/storage/KeyValueDb.h"

#include <cstdio>
#include <string_view>

namespace {

using namespace desktop;

// One hint of the overlay as the client reports it: the word and its target's middle.
struct Hint {
    int word = -1;
    Spot at;
};

class TutorialDesktop : public DesktopTest {
protected:
    // The hints shown so far, in order.
    static std::vector<Hint> hints(Desktop& d) {
        std::vector<Hint> out;
        const std::string err = d.err();
        static constexpr std::string_view prefix = "elmstride: tutorial word ";
        for (std::size_t at = err.find(prefix); at != std::string::npos; at = err.find(prefix, at + 1)) {
            int word = 0, x = 0, y = 0;
            if (std::sscanf(err.c_str() + at + prefix.size(), "%d at %d,%d", &word, &x, &y) == 3)
                out.push_back({word, {static_cast<double>(x), static_cast<double>(y)}});
        }
        return out;
    }
    // Waits for the `n`-th hint (from 1).
    static std::optional<Hint> waitForHint(Desktop& d, std::size_t n, std::chrono::seconds limit = 30s) {
        for (auto until = std::chrono::steady_clock::now() + limit;
             std::chrono::steady_clock::now() < until;) {
            const auto shown = hints(d);
            if (shown.size() >= n) return shown[n - 1];
            std::this_thread::sleep_for(50ms);
        }
        return std::nullopt;
    }
    static bool waitForErr(Desktop& d, const std::string& want, std::chrono::seconds limit = 60s) {
        for (auto until = std::chrono::steady_clock::now() + limit;
             std::chrono::steady_clock::now() < until;) {
            if (d.err().find(want) != std::string::npos) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }
    static void settle() { std::this_thread::sleep_for(900ms); }
    // The stored progress of server 1 in the client's local database.
    std::optional<nlohmann::json> storedProgress() {
        engine::KeyValueDb db;
        if (!db.open(dir_ / "data" / "local.db")) return std::nullopt;
        auto udid = db.get("tmp", "udid");
        if (!udid || !udid->is_string()) return std::nullopt;
        return db.get(udid->get<std::string>() + "general", "s1_guidekey");
    }
};

TEST_F(TutorialDesktop, LedToTheNewPlayerAwardThenSilverVipAndTheLottery) {
    Desktop& d = open("tutorial");
    ASSERT_TRUE(d.waitForText("晨曦  空闲", 120s)) << d.texts() << d.err();
    d.start();
    ASSERT_TRUE(d.waitForText("lv4", 120s)) << d.texts() << d.err();

    // The team screen points at its awards button.
    auto awards = waitForHint(d, 1);
    ASSERT_TRUE(awards) << d.err();
    EXPECT_EQ(awards->word, 12);
    settle();
    d.screenshot("e2e_tutorial_team");
    // Outside the hole a tap reaches nothing.
    d.tap(centreOf("Group.ui", "lotteryBtn"));
    settle();
    EXPECT_EQ(hints(d).size(), 1u) << d.err();
    d.tap(awards->at);

    // The awards screen points at the new-player award's claim button.
    auto claim = waitForHint(d, 2);
    ASSERT_TRUE(claim) << d.err();
    EXPECT_EQ(claim->word, 13);
    settle();
    d.screenshot("e2e_tutorial_awards");
    d.tap(claim->at);
    ASSERT_TRUE(d.waitForLog(R"(request cmd 18: [18,"e2e-player",301])")) << readAll(d.log());
    EXPECT_TRUE(waitForErr(d, "elmstride: tutorial guidekey 4\n")) << d.err();

    // Back to the team screen, then on to the gift box in the bag.
    auto back = waitForHint(d, 3);
    ASSERT_TRUE(back) << d.err();
    EXPECT_EQ(back->word, 4);
    settle();
    d.screenshot("e2e_tutorial_back");
    d.tap(back->at);
    auto bag = waitForHint(d, 4);
    ASSERT_TRUE(bag) << d.err();
    EXPECT_EQ(bag->word, 14);
    settle();
    d.screenshot("e2e_tutorial_bag");
    std::vector<int> words;
    for (const Hint& h : hints(d))
        words.push_back(h.word);
    EXPECT_EQ(words, (std::vector<int>{12, 13, 4, 14})) << d.err();
    EXPECT_EQ(d.sent(18).size(), 1u);

    // The progress outlives the client.
    d.stopClient();
    EXPECT_EQ(storedProgress(), nlohmann::json(4));

    // Signed in again at level 5: nothing is due, the progress read back is not redone.
    // A loaded machine can be slow to show the new window: the start is tried again once.
    ASSERT_TRUE(d.startClient("e2e-player") || d.startClient("e2e-player")) << d.err();
    ASSERT_TRUE(d.waitForText("晨曦  空闲", 120s)) << d.texts() << d.err();
    d.start();
    ASSERT_TRUE(d.waitForText("lv5", 120s)) << d.texts() << d.err();
    settle();
    EXPECT_TRUE(hints(d).empty()) << d.err();
    EXPECT_EQ(d.err().find("tutorial guidekey"), std::string::npos) << d.err();

    // Silver twice: the count goes up with each purchase.
    d.tap("Main.ui", "silverAddBtn");
    settle();
    d.screenshot("e2e_buy_silver");
    d.tap("Buy2.ui", "yesBtn");
    ASSERT_TRUE(d.waitForLog(R"(request cmd 15: [15,"e2e-player",1])")) << readAll(d.log());
    // The dialog stays for another purchase at the next count's price.
    settle();
    d.tap("Buy2.ui", "yesBtn");
    ASSERT_TRUE(d.waitForLog(R"(request cmd 15: [15,"e2e-player",2])")) << readAll(d.log());
    EXPECT_EQ(d.sent(15).size(), 2u);
    settle();
    d.screenshot("e2e_buy_silver_twice");
    d.tap("Buy2.ui", "cancelBtn");
    settle();

    // The VIP screen.
    d.tap("Main.ui", "vipBtn");
    settle();
    d.screenshot("e2e_vip");
    d.tap("VIP.ui", "backBtn");
    settle();

    // One draw, then ten, which the server refuses: the gold prompt.
    settle();
    d.tap("Group.ui", "lotteryBtn");
    settle();
    d.screenshot("e2e_lottery");
    d.tap("ChouJ.ui", "btn1");
    ASSERT_TRUE(d.waitForLog(R"(request cmd 17: [17,"e2e-player",1])")) << readAll(d.log());
    std::this_thread::sleep_for(1500ms);
    d.screenshot("e2e_lottery_draw");
    std::this_thread::sleep_for(2000ms);
    d.tap("Second3.ui", "yesBtn");
    settle();
    d.tap("ChouJ.ui", "btn2");
    ASSERT_TRUE(d.waitForLog(R"(request cmd 17: [17,"e2e-player",10])")) << readAll(d.log());
    ASSERT_TRUE(d.waitForText("此次抽奖需要金子")) << d.texts();
    settle();
    d.screenshot("e2e_lottery_refused");
    EXPECT_EQ(d.sent(17), (std::vector<std::string>{R"([17,"e2e-player",1])", R"([17,"e2e-player",10])"}));
}

} // namespace
