// The bag, selling and soul splitting in the real client against the test world's bag scenario:
// a box opened and bag space bought, a card holding a soul sold (the soul stays, free), one split.
#include "Desktop.h"

namespace {

using namespace desktop;

class BagDesktop : public DesktopTest {
protected:
    // Taps until `done` holds: a screen still sliding or zooming in takes no touch yet.
    static bool tapUntil(Desktop& d, Spot at, const std::function<bool()>& done) {
        for (int i = 0; i < 5; ++i) {
            d.tap(at);
            for (int j = 0; j < 30; ++j) {
                if (done()) return true;
                std::this_thread::sleep_for(100ms);
            }
        }
        return false;
    }
    static bool shows(Desktop& d, const std::string& text, std::chrono::seconds limit = 3s) {
        return d.waitForText(text, limit);
    }
    static bool logged(Desktop& d, const std::string& body) {
        return readAll(d.log()).find(body) != std::string::npos;
    }
    static void settle() { std::this_thread::sleep_for(900ms); }
};

// The first cell of the bag (cells of 162 x 204 from x 181, y 176, faces at 0.8) and of the sale
// (from y 120, faces at 0.85); the first unlock cell of a last bag page is its fifth cell.
const Spot BAG_CELL_0 = {181 + 75, 176 + 76};
const Spot BAG_CELL_4 = {181 + 75, 380 + 3 + 76};
const Spot SELL_CELL_0 = {181 + 80, 120 + 81};
const char* const CHOOSE_ONE = "请选择一张可使用的卡牌！";

TEST_F(BagDesktop, ABoxSpaceASaleAndASplit) {
    Desktop& d = open("bag");
    ASSERT_TRUE(d.waitForText("晨曦  空闲", 120s)) << d.texts() << d.err();
    d.start();
    ASSERT_TRUE(d.waitForText("lv12", 120s)) << d.texts() << d.err();
    d.screenshot("e2e_bag_hub");

    // The bag: five heroes, two free props and the gift box in 24 + 12 + 8 (VIP 2) places.
    ASSERT_TRUE(tapUntil(d, centreOf("Main.ui", "pocketBtn"), [&] { return shows(d, "spaceLab: 8/44", 1s); }))
        << d.texts();
    settle();
    d.screenshot("e2e_bag");
    // The box leads the all tab: select it and use it. A dropped tap is tapped again.
    bool used = false;
    for (int i = 0; i < 4 && !used; ++i) {
        d.tap(BAG_CELL_0);
        settle();
        d.tap("Bag.ui", "useBtn");
        used = d.waitForLog(R"(request cmd 38: [38,"e2e-player",401])", 4s);
        if (!used && shows(d, CHOOSE_ONE, 1s)) {
            d.tap("Sys.ui", "closeBtn");
            settle();
        }
    }
    ASSERT_TRUE(used) << d.texts() << readAll(d.log());
    // The client took the box out; the hero and the soul it held came with the server's updates.
    ASSERT_TRUE(shows(d, "spaceLab: 9/44", 10s)) << d.texts();
    EXPECT_TRUE(shows(d, "57000")) << d.texts();

    // Buying space from the last page's unlock cells: 44 places and 4 unlock cells make 6 pages.
    for (int i = 0; i < 8 && !shows(d, "6/6", 1s); ++i)
        d.tap("Bag.ui", "rightBtn");
    ASSERT_TRUE(shows(d, "6/6")) << d.texts();
    settle();
    ASSERT_TRUE(tapUntil(d, BAG_CELL_4, [&] { return shows(d, "12格背包空位", 1s); })) << d.texts();
    d.screenshot("e2e_bag_buy");
    ASSERT_TRUE(tapUntil(d, centreOf("Alert.ui", "yesBtn"), [&] {
        return logged(d, R"(request cmd 19: [19,"e2e-player",2])");
    })) << readAll(d.log());
    ASSERT_TRUE(shows(d, "购买成功！", 10s)) << d.texts();
    EXPECT_TRUE(shows(d, "spaceLab: 9/56")) << d.texts();
    d.tap("Sys.ui", "closeBtn");
    settle();

    // Back to the team screen, then the sale: the one white card, hero 5, holds a soul.
    ASSERT_TRUE(tapUntil(d, centreOf("Bag.ui", "backBtn"), [&] { return !shows(d, "spaceLab:", 1s); }))
        << d.texts();
    settle();
    ASSERT_TRUE(tapUntil(d, centreOf("Group.ui", "sellBtn"), [&] { return shows(d, "sumLab: 0", 1s); }))
        << d.texts();
    settle();
    ASSERT_TRUE(tapUntil(d, SELL_CELL_0, [&] { return !shows(d, "sumLab: 0\n", 1s); })) << d.texts();
    d.screenshot("e2e_sell");
    d.tap("Sell.ui", "yesBtn");
    // The card holds a soul: the warning first.
    ASSERT_TRUE(shows(d, "镶嵌有宝物", 10s)) << d.texts();
    ASSERT_TRUE(tapUntil(d, centreOf("Alert.ui", "yesBtn"), [&] {
        return logged(d, R"(request cmd 22: [22,"e2e-player",[5]])");
    })) << readAll(d.log());
    ASSERT_TRUE(shows(d, "sumLab: 0", 10s)) << d.texts();
    settle();
    d.screenshot("e2e_sold");
    // The bag counts one hero less and one free soul more: the soul came free.
    ASSERT_TRUE(tapUntil(d, centreOf("Sell.ui", "backBtn"), [&] { return !shows(d, "sumLab:", 1s); }))
        << d.texts();
    settle();
    ASSERT_TRUE(tapUntil(d, centreOf("Main.ui", "pocketBtn"), [&] { return shows(d, "spaceLab: 9/56", 1s); }))
        << d.texts();
    settle();
    d.tap("Bag.ui", "tab3");
    settle();
    d.screenshot("e2e_bag_souls");
    // The bag covers the hub's dock: back to the team screen first.
    ASSERT_TRUE(tapUntil(d, centreOf("Bag.ui", "backBtn"), [&] { return !shows(d, "spaceLab:", 1s); }))
        << d.texts();
    settle();

    // One split, free: a soul flies, the level rises to 3, the popup shows it.
    ASSERT_TRUE(tapUntil(d, centreOf("Main.ui", "baraBtn"), [&] { return shows(d, "lab1: D2", 1s); }))
        << d.texts();
    settle();
    d.screenshot("e2e_bara");
    ASSERT_TRUE(tapUntil(d, centreOf("Liehun.ui", "baraBtn"), [&] {
        return logged(d, R"(request cmd 23: [23,"e2e-player",0])");
    })) << readAll(d.log());
    ASSERT_TRUE(shows(d, "lab1: D1", 10s)) << d.texts();
    EXPECT_TRUE(shows(d, "upLab: 30%", 10s)) << d.texts();
    std::this_thread::sleep_for(1500ms);
    d.screenshot("e2e_bara_result");
    ASSERT_TRUE(tapUntil(d, centreOf("Second3.ui", "yesBtn"), [&] { return true; }));
    settle();
    d.screenshot("e2e_bara_after");

    for (const char* body : {R"([38,"e2e-player",401])", R"([19,"e2e-player",2])", R"([22,"e2e-player",[5]])",
                             R"([23,"e2e-player",0])"})
        EXPECT_TRUE(logged(d, body)) << body << "\n" << readAll(d.log());
}

} // namespace
