/*
 * Renders the service screens to pictures: a table pairs a name and an opening action with a frame
 * count, and the single test runs the whole table once per screen size. Every picture gets its own
 * context, art, stage and manager data, so nothing one screen changes reaches the next. The
 * opening action runs last, once the signed-in user and the item lists are in place. The only
 * assertion is that the stage came up; how the pictures look is left to the viewer.
 */
#include "game/GameTestContext.h"
#include "game/PackagedArt.h"
#include "game/SampleItems.h"
#include "game/ShotStage.h"
#include "game/common/components/MyJump.h"
#include "game/common/items/User.h"
#include "game/manager/AwardsMng.h"
#include "game/manager/BoxMng.h"
#include "game/manager/HeroMng.h"
#include "game/manager/PropMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/awards/GetAwardsUI.h"
#include "game/modules/group/GroupUI.h"
#include "game/modules/lottery/LotteryEffectUI.h"
#include "game/modules/lottery/LotteryUI.h"
#include "game/modules/shop/BuyGoldUI.h"
#include "game/modules/shop/BuySilverUI.h"
#include "game/modules/shop/VipShowUI.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using nlohmann::json;

// Milliseconds since the epoch, given to both the stage's wall clock and the sample player so that
// their times agree.
constexpr std::int64_t NOW = 1700000000000;

struct Shot {
    std::string name;
    std::function<void()> show;
    // Entries that leave this out get 40. The lottery overlay needs its own values: LotteryTest
    // has the opening clip up to tick 66 and the end at tick 95, so 46 falls inside the opening
    // and 110 after the end.
    int frames = 40;
};

// Hands the reply straight to the screen, so no request or server answer is needed. The leading 1
// is the state of a successful draw, and items are [configuration id, number] pairs.
void drawResult(const json& items) {
    SceneMng::addMidUI(LotteryUI::Myself());
    LotteryUI::Myself()->onRecall(json::array({1, items}));
}

// The awards on both pages, the silver dialog over the team screen, the gold packages, the VIP screen, the
// lottery and its overlay (mid-animation, one card, the grid), at both screen sizes, saved for a
// person to look at.
TEST(ServicesShot, EachScreen) {
    const Shot shots[] = {
        {"awards", [] { SceneMng::addMidUI(GetAwardsUI::Myself()); }},
        // Its second page: awards that cannot be claimed yet, their state lines in red.
        {"awards_page_2",
         [] {
             SceneMng::addMidUI(GetAwardsUI::Myself());
             GetAwardsUI::Myself()->jump()->turnRight(false);
         }},
        {"buy_silver",
         [] {
             SceneMng::addMidUI(GroupUI::Myself());
             BuySilverUI::Myself()->onShow();
         }},
        {"buy_gold", [] { SceneMng::addMidUI(BuyGoldUI::Myself()); }},
        {"vip", [] { SceneMng::addMidUI(VipShowUI::Myself()); }},
        {"lottery", [] { SceneMng::addMidUI(LotteryUI::Myself()); }},
        {"lottery_opening", [] { drawResult(json::parse(R"([[10001,77]])")); }, 46},
        {"lottery_card", [] { drawResult(json::parse(R"([[10001,77]])")); }, 110},
        {"lottery_pair", [] { drawResult(json::parse(R"([[100003,20],[10001,70]])")); }, 110},
        {"lottery_grid",
         [] {
             // Ten items, as many as the grid shows, already in the overlay's order: system items,
             // heroes, props.
             drawResult(json::parse(R"([[100002,800],[100003,20],[10001,70],[10002,71],[10003,72],
                                        [10005,73],[10008,74],[30001,80],[30101,81],[30106,82]])"));
         },
         110},
    };
    for (auto [w, h] : {std::pair{1190, 700}, std::pair{2160, 1080}}) {
        for (const Shot& shot : shots) {
            GameTestContext context;
            PackagedArt art;
            art.loadCardArt();
            loadSampleItemConfig();
            ShotStage stage(w, h);
            // A failure here leaves the test, so the remaining pictures are not taken.
            ASSERT_TRUE(stage.ok()) << stage.error();
            stage.setWallClock(NOW);
            UserMng::init();
            HeroMng::init();
            PropMng::init();
            BoxMng::init();
            AwardsMng::init();
            GetAwardsUI::connect();
            BuySilverUI::connect();
            VipShowUI::connect();
            LotteryUI::connect();
            // Index 8 is the VIP experience; 320 is past the 300 that ShopTest shows as level 3.
            UserMng::bindUser(std::make_shared<User>(samplePlayer(NOW, {{8, 320}})));
            HeroMng::setAllHeros(json::array(
                {json::array({json::array({10001, 1, 1, 0, 1}), json::array({10002, 2, 2, 1500, 2}),
                              json::array({10005, 3, 1, 300, 3})})}));
            PropMng::setMyProps(json::array({json::array()}));
            BoxMng::setMyBoxes(json::array({json::array()}));
            AwardsMng::setMyAwards(json::parse(
                R"([[[90000,1,1],[90001,2,2],[90002,3,0],[90004,4,30],[90006,5,1],[90003,6,0]]])"));
            shot.show();
            stage.shoot(shot.name, context.clock(), shot.frames);
        }
    }
}

} // namespace
