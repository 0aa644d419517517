// Card development in the real client against the test world's cards scenario: from the team
// screen the player feeds a card with two others, inlays two souls, enhances a piece of equipment and
// dresses the lord; each request reaches the server in turn and the client shows the state it applied.
#include "Desktop.h"

namespace {

using namespace desktop;

constexpr const char* READY = "晨曦  空闲";

// The chooser's grid: four cells of 162 x 204 with 60 between, centred, the first row from y 120.
Spot cell(int i) {
    return {181.0 + (i % 4) * 222 + 81, 120.0 + (i / 4) * 224 + 102};
}
// The enhancement screen's card slot at (128, 120), 272 x 449; the first equipment slot at (76, 128),
// an icon face at 0.9.
const Spot ENHANCE_SLOT = {128 + 136, 120 + 224};
const Spot EQUIP_SLOT = {76 + 85, 128 + 86};
// The feeding screen's main card at (194, 190) at 0.75 and its first fed slot at (42, 144) at 0.672;
// the inlaying screen's target card at (56, 104) at 0.9 and its first hole at (56, 536) at 0.7.
const Spot MAIN_SLOT = {194 + 102, 190 + 168};
const Spot FED_SLOT = {42 + 63, 144 + 64};
const Spot INLAY_TARGET = {56 + 122, 104 + 202};
const Spot FIRST_HOLE = {56 + 66, 536 + 66};

class CardsDesktop : public DesktopTest {
protected:
    using Screen = std::function<bool(const std::string&)>;
    static Screen has(const std::string& text) {
        return [text](const std::string& texts) { return texts.find(text) != std::string::npos; };
    }
    static Screen lacks(const std::string& text) {
        return [text](const std::string& texts) { return texts.find(text) == std::string::npos; };
    }
    // Taps until the screen shows what the tap leads to: a screen still sliding or zooming in takes
    // no touch yet, and a loaded machine can drop one.
    static bool tapUntil(Desktop& d, Spot at, const Screen& done) {
        for (int i = 0; i < 4; ++i) {
            d.tap(at);
            if (d.waitForScreen(done, 4s)) return true;
        }
        return false;
    }
    static bool tapUntilSent(Desktop& d, Spot at, const std::string& request) {
        for (int i = 0; i < 4; ++i) {
            d.tap(at);
            if (d.waitForLog(request, 4s)) return true;
        }
        return false;
    }
    // The silver of the hub's top bar: the line after the player's level.
    static long silverShown(Desktop& d) {
        d.waitForText("lv30");
        const std::string texts = d.texts();
        const auto at = texts.find("lv30\n");
        if (at == std::string::npos) return -1;
        const auto line = texts.find(": ", at + 5);
        return line == std::string::npos ? -1 : std::atol(texts.c_str() + line + 2);
    }
    // The commands among the bodies the world received, in order.
    static std::vector<int> commands(Desktop& d) {
        std::vector<int> out;
        for (const auto& body : d.bodies())
            if (body.size() > 1 && body[0] == '[') out.push_back(std::atoi(body.c_str() + 1));
        return out;
    }
};

TEST_F(CardsDesktop, FeedInlayEnhanceAndEquip) {
    Desktop& d = open("cards");
    ASSERT_TRUE(d.waitForText(READY, 120s)) << d.texts() << d.err();
    d.start();
    ASSERT_TRUE(d.waitForText("lv30", 120s)) << d.texts() << d.err();
    std::this_thread::sleep_for(900ms);
    d.screenshot("e2e_cards_team");

    // Feeding: the first card of the main chooser fed with the first two of the fed chooser.
    // A feature screen shows no text before it holds a card: its zoom-in is waited out.
    d.tap("Group.ui", "swallowBtn");
    std::this_thread::sleep_for(1200ms);
    d.screenshot("e2e_cards_feed_empty");
    ASSERT_TRUE(tapUntil(d, MAIN_SLOT, has("0/1"))) << d.texts();
    ASSERT_TRUE(tapUntil(d, cell(0), lacks("0/1"))) << d.texts();
    ASSERT_TRUE(tapUntil(d, centreOf("Second2.ui", "yesBtn"), lacks("/1\n"))) << d.texts();
    ASSERT_TRUE(tapUntil(d, FED_SLOT, has("0/6"))) << d.texts();
    ASSERT_TRUE(tapUntil(d, cell(0), has("1/6"))) << d.texts();
    ASSERT_TRUE(tapUntil(d, cell(1), has("2/6"))) << d.texts();
    d.screenshot("e2e_cards_feed_chooser");
    ASSERT_TRUE(tapUntil(d, centreOf("Second2.ui", "yesBtn"), lacks("2/6"))) << d.texts();
    std::this_thread::sleep_for(600ms);
    d.screenshot("e2e_cards_feed");
    d.tap("TunS.ui", "yesBtn");
    // One to three questions, each answered yes, then the request.
    for (int i = 0; i < 4 && !d.waitForLog("request cmd 14: [14,", 3s); ++i)
        d.tap("Alert.ui", "yesBtn");
    ASSERT_TRUE(d.waitForLog("request cmd 14: [14,")) << readAll(d.log());
    std::this_thread::sleep_for(2500ms);
    d.screenshot("e2e_cards_fed");
    // The price is paid: the hub's silver is no longer the fixture's.
    EXPECT_LT(silverShown(d), 52000) << d.texts();
    d.tap("TunS.ui", "backBtn");
    std::this_thread::sleep_for(1200ms);

    // Inlaying: the first card with holes, two souls into its holes.
    d.tap("Group.ui", "inlayBtn");
    std::this_thread::sleep_for(1200ms);
    d.screenshot("e2e_cards_inlay_empty");
    ASSERT_TRUE(tapUntil(d, INLAY_TARGET, has("0/1"))) << d.texts();
    ASSERT_TRUE(tapUntil(d, cell(0), lacks("0/1"))) << d.texts();
    ASSERT_TRUE(tapUntil(d, centreOf("Second2.ui", "yesBtn"), lacks("/1\n"))) << d.texts();
    std::this_thread::sleep_for(600ms);
    ASSERT_TRUE(tapUntil(d, FIRST_HOLE, has("-: 0/"))) << d.texts();
    ASSERT_TRUE(tapUntil(d, cell(0), lacks("-: 0/"))) << d.texts();
    ASSERT_TRUE(tapUntil(d, cell(1), has("-: 2/"))) << d.texts();
    d.screenshot("e2e_cards_inlay_chooser");
    ASSERT_TRUE(tapUntil(d, centreOf("Second2.ui", "yesBtn"), lacks("-: 2/"))) << d.texts();
    std::this_thread::sleep_for(600ms);
    d.screenshot("e2e_cards_inlay");
    ASSERT_TRUE(tapUntilSent(d, centreOf("XiangQ.ui", "yesBtn"), "request cmd 20: [20,")) << readAll(d.log());
    std::this_thread::sleep_for(1500ms);
    d.screenshot("e2e_cards_inlaid");
    d.tap("XiangQ.ui", "backBtn");
    std::this_thread::sleep_for(1200ms);

    // Enhancing: the piece of quality 2 at level 3 (the second listed) costs 4 x 137.7 silver.
    ASSERT_TRUE(tapUntil(d, centreOf("Group.ui", "enhanceBtn"), has("costLab: "))) << d.texts();
    d.screenshot("e2e_cards_enhance_empty");
    ASSERT_TRUE(tapUntil(d, ENHANCE_SLOT, has("0/1"))) << d.texts();
    ASSERT_TRUE(tapUntil(d, cell(1), lacks("0/1"))) << d.texts();
    d.screenshot("e2e_cards_enhance_chooser");
    ASSERT_TRUE(tapUntil(d, centreOf("Second2.ui", "yesBtn"), has("costLab: 550\n"))) << d.texts();
    d.screenshot("e2e_cards_enhance");
    const long silver = silverShown(d);
    ASSERT_TRUE(tapUntilSent(d, centreOf("Equip1.ui", "btn"), R"(request cmd 41: [41,"e2e-player",202])"))
        << readAll(d.log());
    // Silver is paid at once; after the effect the preview prices the next level.
    ASSERT_TRUE(d.waitForText("lv30\n-: " + std::to_string(silver - 550) + "\n")) << d.texts();
    ASSERT_TRUE(d.waitForText("costLab: 688\n")) << d.texts();
    d.screenshot("e2e_cards_enhanced");

    // Equipping: the worn sword (third listed) comes off, the spear and the enhanced shield go on.
    ASSERT_TRUE(tapUntil(d, centreOf("Equip1.ui", "backBtn"), lacks("costLab: "))) << d.texts();
    ASSERT_TRUE(tapUntil(d, centreOf("Group.ui", "equipBtn"), has("value1: 30"))) << d.texts();
    d.screenshot("e2e_cards_equip_worn");
    ASSERT_TRUE(tapUntil(d, EQUIP_SLOT, has("1/6"))) << d.texts();
    ASSERT_TRUE(tapUntil(d, cell(2), has("0/6"))) << d.texts();
    ASSERT_TRUE(tapUntil(d, cell(0), has("1/6"))) << d.texts();
    ASSERT_TRUE(tapUntil(d, cell(1), has("2/6"))) << d.texts();
    d.screenshot("e2e_cards_equip_chooser");
    // The pending set's sums: strength 20 + 19, HP 160 + 129.
    ASSERT_TRUE(tapUntil(d, centreOf("Second2.ui", "yesBtn"), has("gain5: 289\n"))) << d.texts();
    EXPECT_NE(d.texts().find("gain1: 39\n"), std::string::npos) << d.texts();
    ASSERT_TRUE(
        tapUntilSent(d, centreOf("Equip.ui", "btn"), R"(request cmd 40: [40,"e2e-player",[202,203]])"))
        << readAll(d.log());
    std::this_thread::sleep_for(900ms);
    d.screenshot("e2e_cards_equipped");
    // Now the worn set: confirming again changes nothing.
    d.tap("Equip.ui", "btn");
    EXPECT_TRUE(d.waitForText("装备未发生改变，请调整装备后再尝试！")) << d.texts();

    std::vector<int> development;
    for (int command : commands(d))
        if (command == 14 || command == 20 || command == 40 || command == 41) development.push_back(command);
    EXPECT_EQ(development, (std::vector<int>{14, 20, 41, 40})) << readAll(d.log());
}

} // namespace
