#include "game/common/items/Award.h"
#include "game/common/items/Prop.h"
#include "game/modules/awards/GetAwardsUIRender.h"
#include "game/modules/copy/CopyIntoUI.h"
#include "game/modules/equip/EnhanceUI.h"
#include "game/modules/group/GroupChooseUI.h"
#include "game/modules/group/GroupUI.h"
#include "game/services/ServicesFixture.h"

#include <functional>

namespace {

using nlohmann::json;

// Buttons that send a request, tapped twice in quick succession through the frames.
class DoubleTap : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        EnhanceUI::connect();
        heroes({{10001, 1, 1, 0, 1}, {10002, 2, 1, 0, 2}, {10003, 3, 1, 0, 0}});
        scenes({{50001, 11}});
        awards({{90002, 7, 1}});
        PropMng::setMyProps(json::array({json::array({json::array({30101, 9, 0, -1})})}));
        PropMng::getPropById(9)->isEnhanced = 1;
    }
    int sent(int command) const {
        int n = 0;
        for (int c : commands())
            n += c == command ? 1 : 0;
        return n;
    }
};

struct Case {
    const char* what;
    int command;
    // Opens the screen and gives the button that sends the command.
    std::function<std::shared_ptr<MyBtn>()> open;
};

std::vector<Case> cases() {
    return {
        {"silver purchase", 15,
         [] {
             ScreenLinks::get().showBuySilver();
             return BuySilverUI::Myself()->find<MyBtn>("yesBtn");
         }},
        {"lottery draw", 17,
         [] {
             SceneMng::addMidUI(LotteryUI::Myself());
             return LotteryUI::Myself()->find<MyBtn>("btn1");
         }},
        {"award claim", 18,
         [] {
             SceneMng::addMidUI(GetAwardsUI::Myself());
             return std::shared_ptr<MyBtn>();
         }},
        {"enhancing", 41,
         [] {
             SceneMng::addMidUI(EnhanceUI::Myself());
             return EnhanceUI::Myself()->enhanceBtn();
         }},
        {"line-up", 8,
         [] {
             GroupUI::Myself()->adjustOutHeros();
             return GroupChooseUI::Myself()->getYesBtn();
         }},
        {"battle entry", 10,
         [] {
             CopyIntoUI::Myself()->onShow();
             CopyIntoUI::Myself()->show(ItemMng::getItemByBId<Scene>(50001, false));
             return CopyIntoUI::Myself()->get<MyBtn>("startBtn");
         }},
    };
}

// However soon the second tap comes, and whatever unlocks the screen meanwhile (a tutorial hint that
// stands, an effect that ends), one request goes out until its reply is in.
TEST_F(DoubleTap, OneRequestUntilTheReplyIsIn) {
    for (const Case& c : cases()) {
        for (int between : {0, 2, 30}) {
            auto btn = c.open();
            settle();
            if (!btn && GetAwardsUI::isPopUp())
                for (const auto& card : GetAwardsUI::Myself()->cards())
                    if (card->visible() && card->award() && card->award()->id == 7) btn = card->getBtn();
            ASSERT_TRUE(btn) << c.what;
            const int before = sent(c.command);
            tapBtn(btn);
            ASSERT_EQ(sent(c.command), before + 1) << c.what;
            // A screen's own lock lifted meanwhile frees nothing the request holds.
            SceneMng::lockScreen(true);
            frames(between);
            SceneMng::lockScreen(false);
            tapBtn(btn);
            frames(3);
            // A second send would wait for the channel and go out once the reply is in.
            answerLast(FAILED);
            settle();
            EXPECT_EQ(sent(c.command), before + 1) << c.what << " after " << between << " frames";
            SceneMng::clearAll();
            if (SystemAlert::isPopUp()) SystemAlert::Myself()->onClose();
        }
    }
}

} // namespace
