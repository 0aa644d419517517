#include "WorldFixture.h"

#include "game/ShotStage.h"

#include "engine/app/App.h"
#include "engine/core/Clock.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/display/TouchProcessor.h"
#include "game/GameTestContext.h"
#include "game/Index.h"
#include "game/PackagedArt.h"
#include "game/com/timer/IntervalTimer.h"
#include "game/common/items/User.h"
#include "game/manager/AuctionMng.h"
#include "game/manager/HeroMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/group/GroupUI.h"
#include "game/modules/tips/UserTips.h"
#include "game/modules/world/WorldUI.h"
#include "game/net/ServerTimeMng.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

struct Shot {
    std::string name;
    // Runs once the hub is shown; may hold a touch on the stage.
    std::function<void(engine::TouchProcessor&)> extra;
};

// Holds a finger on a button of the hub: its pressed look.
void press(engine::TouchProcessor& touches, const std::string& button) {
    const auto b = WorldUI::Myself()->get<MyBtn>(button)->getBounds(nullptr);
    touches.pointerDown(b.x + b.width / 2, b.y + b.height / 2);
}

// The hub of a sample player, at both screen sizes, saved for a person to look at: as it stands,
// with the player's tips held open, and with the dungeon button held down beside a selected one.
TEST(WorldShot, HubOfASamplePlayer) {
    const Shot shots[] = {
        {"hub", [](engine::TouchProcessor&) {}},
        {"hub_user_tips", [](engine::TouchProcessor&) { UserTips::Myself()->show(UserMng::bindUser()); }},
        {"hub_pressed",
         [](engine::TouchProcessor& touches) {
             press(touches, "copyBtn");
             WorldUI::Myself()->get<MyBtn>("jjcBtn")->setSelected(true);
         }},
        // As after sign-in: the team screen over the hub, three heroes in the line-up.
        {"hub_team",
         [](engine::TouchProcessor&) {
             HeroMng::setAllHeros(nlohmann::json::array(
                 {{{10001, 1, 1, 0, 1}, {10002, 2, 2, 1500, 2}, {10005, 3, 1, 300, 3}}}));
             GroupUI::Myself()->onShow();
         }},
    };
    for (auto [w, h] : {std::pair{1190, 700}, std::pair{2160, 1080}}) {
        for (const Shot& shot : shots) {
            GameTestContext context;
            PackagedArt art;
            art.loadCardArt();
            loadSampleItemConfig();
            ShotStage stage(w, h);
            ASSERT_TRUE(stage.ok()) << stage.error();
            stage.setWallClock(SAMPLE_NOW);
            UserMng::init();
            AuctionMng::init();
            WorldUI::connect();
            auto user = std::make_shared<User>(
                userArray(37, 86, 120, SAMPLE_NOW + 163000, "晨星骑士", 1286500, 2480, 150));
            user->lastJJCRank = 42;
            UserMng::bindUser(user);
            AuctionMng::setMyAuctionInfo({{{0, 11, "北风", 10, 5, 0, 30101},
                                           {1, 12, "北风", 10, 5, 0, 30101},
                                           {1, 13, "北风", 10, 5, 0, 30101}}});
            WorldUI::Myself()->onShow();
            engine::TouchProcessor touches(stage.app().stage());
            shot.extra(touches);
            stage.shoot(shot.name, context.clock(), 12);
        }
    }
}

} // namespace
