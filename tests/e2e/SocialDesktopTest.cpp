// Chat, grave robbing and the besieged city in the real client against the test world's social
// scenario, opened with the screen keys: what the player sees and what reaches the server.
#include "Desktop.h"

namespace {

using namespace desktop;

class SocialDesktop : public DesktopTest {
protected:
    // Signed in and in the hub.
    Desktop& hub() {
        extraArgs = {"--screen-keys"};
        Desktop& d = open("social");
        EXPECT_TRUE(d.waitForText("晨曦  空闲", 120s)) << d.texts() << d.err();
        d.start();
        EXPECT_TRUE(d.waitForText("lv30", 120s)) << d.texts() << d.err();
        return d;
    }
    // Taps until `done` holds: a screen still sliding or zooming in takes no touch yet.
    static bool tapUntil(Desktop& d, Spot at, const std::function<bool()>& done) {
        for (int i = 0; i < 5; ++i) {
            d.tap(at);
            for (int j = 0; j < 20; ++j) {
                if (done()) return true;
                std::this_thread::sleep_for(100ms);
            }
        }
        return false;
    }
    static bool logged(Desktop& d, const std::string& body) {
        return readAll(d.log()).find(body) != std::string::npos;
    }
    static void key(Desktop& d, const std::string& name) { d.key(name); }
    static void settle() { std::this_thread::sleep_for(900ms); }
    static std::vector<std::string> sent(Desktop& d, int command) { return d.sent(command); }
};

// The side-game cards: two of 244 x 404 with a 24 px gap, centred on the canvas from y 150.
const Spot GRAVE_CARD = {595 - 12 - 122, 150 + 202};
const Spot CITY_CARD = {595 + 12 + 122, 150 + 202};
// City 4 at (510, 485) drawn at 0.9.
const Spot EMPTY_CITY = {510 + 85, 485 + 86};

TEST_F(SocialDesktop, AMessageWithMarkupIsSentAndShownAsTyped) {
    Desktop& d = hub();
    key(d, "F9");
    settle();
    // The input lies inside labaBg's box, 30 in from its left and 15 down.
    d.tap({152 + 30 + 320, 552 + 15 + 40});
    settle();
    d.type("<b>hi</b> & <i>x</i>");
    d.tap("Chat.ui", "sendBtn");
    ASSERT_TRUE(d.waitForLog(R"(request cmd 39: [39,"e2e-player","<b>hi</b> & <i>x</i>"])"))
        << d.bodies().size();
    // The echo's row holds the text as text: escaped, not as markup.
    ASSERT_TRUE(d.waitForText("[晨风] &lt;b&gt;hi&lt;/b&gt; &amp; &lt;i&gt;x&lt;/i&gt;"))
        << d.texts() << d.err() << readAll(d.log());
    d.screenshot("e2e_chat");
    // Sent once, and the input emptied.
    EXPECT_EQ(sent(d, 39).size(), 1u);
    d.tap("Chat.ui", "closeBtn");
    settle();
    EXPECT_TRUE(d.waitForNoText("[晨风] &lt;b&gt;")) << d.texts();
}

TEST_F(SocialDesktop, AGraveRobberyIsStartedAndStoppedForGold) {
    Desktop& d = hub();
    key(d, "F10");
    settle();
    d.screenshot("e2e_small_games");
    ASSERT_TRUE(tapUntil(d, GRAVE_CARD, [&] { return d.waitForText("a10b00", 1s); })) << d.texts();
    ASSERT_TRUE(tapUntil(d, centreOf("game_dmcs.ui", "startBtn"), [&] {
        return logged(d, R"(request cmd 42: [42,"e2e-player"])");
    })) << d.bodies().size();
    ASSERT_TRUE(d.waitForText("a09b5")) << d.texts();
    EXPECT_NE(d.texts().find("E20"), std::string::npos) << d.texts();
    d.screenshot("e2e_rob_grave");
    ASSERT_TRUE(tapUntil(d, centreOf("game_dmcs.ui", "stopBtn"), [&] {
        return logged(d, R"(request cmd 43: [43,"e2e-player",1])");
    })) << d.bodies().size();
    ASSERT_TRUE(d.waitForText("在墓穴中发现一些碎陶片")) << d.texts();
    // The stop's completion ends the robbery here; the next tick shows the full ten minutes.
    EXPECT_TRUE(d.waitForText("a10b00")) << d.texts();
    // The stop ended it here: no timed end follows.
    std::this_thread::sleep_for(2s);
    EXPECT_TRUE(sent(d, 44).empty());
    EXPECT_EQ(sent(d, 42).size(), 1u);
    EXPECT_EQ(sent(d, 43).size(), 1u);
}

TEST_F(SocialDesktop, AnEmptyCityIsOccupied) {
    Desktop& d = hub();
    key(d, "F10");
    settle();
    ASSERT_TRUE(tapUntil(d, CITY_CARD, [&] { return logged(d, R"(request cmd 45: [45,"e2e-player"])"); }))
        << d.bodies().size();
    ASSERT_TRUE(d.waitForText("守城人")) << d.texts();
    ASSERT_TRUE(tapUntil(d, EMPTY_CITY, [&] { return logged(d, R"(request cmd 46: [46,"e2e-player",4])"); }))
        << d.bodies().size();
    ASSERT_TRUE(d.waitForText("占领成功！")) << d.texts();
    EXPECT_NE(d.texts().find("西宫"), std::string::npos) << d.texts();
    d.screenshot("e2e_besiege_city");
}

} // namespace
