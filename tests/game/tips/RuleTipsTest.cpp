#include "TipsFixture.h"

#include "game/common/components/MyBtn.h"
#include "game/common/components/MyTextArea.h"
#include "game/common/events/MyUIEvent.h"
#include "game/configs/FileMng.h"
#include "game/modules/tips/RuleTips.h"
#include "game/utils/NumUtil.h"

namespace {

// A rule long enough to scroll: forty numbered lines.
std::string longRule() {
    std::string text = "<font color='#ffcc00'>长规则</font>";
    for (int i = 1; i <= 40; ++i)
        text += "\n" + std::to_string(i) + ". 第" + std::to_string(i) + "条说明。";
    return text;
}

} // namespace

class RuleTipsTest : public TipsTest {
protected:
    void SetUp() override {
        TipsTest::SetUp();
        // The packaged configuration with one more rule.
        auto xml = FileMng::getFileStr(ItemMng::CLIENT_CONFIG);
        ASSERT_TRUE(xml);
        const auto end = xml->rfind("</");
        ASSERT_NE(end, std::string::npos);
        xml->insert(end, "<config name=\"long.rule\"><![CDATA[" + longRule() + "]]></config>");
        ItemMng::loadClientConfig(*xml);
    }
    RuleTips& tips() { return *RuleTips::Myself(); }
};

// The rule text from its top, the thumb sized to the share in view, the popup zoomed in on the
// tip layer; another rule starts at its top again, and a short one hides the thumb.
TEST_F(RuleTipsTest, ShowsTheRuleAndSizesTheThumb) {
    tips().showRule("long");
    settle();
    ASSERT_TRUE(RuleTips::isPopUp());
    EXPECT_EQ(tips().parent(), SceneMng::tipLayer().get());
    EXPECT_EQ(tips().scaleX(), 1);
    const auto& txt = tips().txt();
    EXPECT_EQ(txt->htmlText(), *ItemMng::getRuleConfig("long.rule"));
    ASSERT_GT(txt->textHeight(), RuleTips::TEXT_HEIGHT);
    const auto& thumb = tips().thumb();
    EXPECT_TRUE(thumb->visible());
    EXPECT_EQ(thumb->y(), RuleTips::TEXT_Y);
    EXPECT_NEAR(thumb->height(), 520.0 * 520 / txt->textHeight(), 1);

    // A drag up scrolls the text and moves the thumb down its track.
    touches->pointerDown(600, 500);
    frames.run(1, 17);
    touches->pointerMove(600, 300);
    frames.run(1, 500);
    touches->pointerUp(600, 300);
    frames.run(30, 17);
    EXPECT_GT(txt->scrollV(), 0);
    EXPECT_EQ(thumb->y(),
              RuleTips::TEXT_Y + NumUtil::toInt32(double(txt->scrollV()) / txt->textHeight() * 520));

    tips().showRule("bag");
    EXPECT_EQ(txt->scrollV(), 0);
    EXPECT_EQ(txt->htmlText(), *ItemMng::getRuleConfig("bag.rule"));
    EXPECT_LE(txt->textHeight(), RuleTips::TEXT_HEIGHT);
    EXPECT_FALSE(thumb->visible());
}

// The back key and the back button close it with the zoom-out; a rule without a text opens nothing.
TEST_F(RuleTipsTest, BackKeyBackButtonAndMissingRule) {
    tips().showRule("jjc");
    settle();
    ASSERT_TRUE(RuleTips::isPopUp());
    EXPECT_EQ(SceneMng::returnUI(), 1);
    EXPECT_TRUE(tips().isClosing());
    settle();
    EXPECT_FALSE(RuleTips::isPopUp());

    tips().showRule("jjc");
    settle();
    auto back = tips().get<MyBtn>("backBtn");
    ASSERT_TRUE(back);
    int reachedBelow = 0;
    auto token =
        SceneMng::tipLayer()->addEventListener(MyUIEvent::TRIGGERED, [&](engine::Event&) { ++reachedBelow; });
    back->dispatchEventWith(MyUIEvent::TRIGGERED, true);
    EXPECT_EQ(reachedBelow, 0);
    settle();
    EXPECT_FALSE(RuleTips::isPopUp());

    tips().showRule("nosuch");
    EXPECT_FALSE(RuleTips::isPopUp());
}

// The popup is built from "help.ui": its thumb and back button, under the text area.
TEST_F(RuleTipsTest, BuiltFromItsLayout) {
    for (pugi::xml_node e : ItemMng::getXMLConfig("help.ui").children("e"))
        if (const std::string name = e.attribute("n").value(); !name.empty()) {
            EXPECT_TRUE(tips().find(name)) << name;
        }
    EXPECT_EQ(tips().get("barSp"), tips().thumb());
    EXPECT_EQ(tips().txt()->x(), RuleTips::TEXT_X);
    EXPECT_EQ(tips().txt()->y(), RuleTips::TEXT_Y);
}

// Every rule a feature screen asks for has a text.
TEST_F(RuleTipsTest, EveryFeatureRuleExists) {
    for (const char* rule : {"auction", "VIP", "bara", "enhance", "bag", "jjc", "swallowHero", "swallowSoul",
                             "inlay", "equip", "dmcs", "wghc"}) {
        SCOPED_TRACE(rule);
        EXPECT_TRUE(ItemMng::getRuleConfig(std::string(rule) + ".rule"));
    }
}
