#include "WorldFixture.h"

#include "engine/app/App.h"
#include "engine/core/Clock.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "game/GameTestContext.h"
#include "game/Index.h"
#include "game/PackagedArt.h"
#include "game/com/timer/IntervalTimer.h"
#include "game/common/items/User.h"
#include "game/manager/AuctionMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/tips/UserTips.h"
#include "game/modules/world/WorldUI.h"
#include "game/net/ServerTimeMng.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

constexpr std::int64_t NOW = 1700000000000;

struct Shot {
    std::string name;
    std::function<void()> extra;
};

// The hub of a sample player, at both screen sizes, saved for a person to look at: as it stands,
// and with the player's tips held open.
TEST(WorldShot, HubOfASamplePlayer) {
    const Shot shots[] = {
        {"hub", [] {}},
        {"hub_user_tips", [] { UserTips::Myself()->show(UserMng::bindUser()); }},
    };
    for (auto [w, h] : {std::pair{1190, 700}, std::pair{2160, 1080}}) {
        for (const Shot& shot : shots) {
            GameTestContext context;
            engine::setWallClock([] { return NOW; });
            PackagedArt art;
            loadSampleItems();
            engine::AppConfig config;
            config.width = w;
            config.height = h;
            config.headless = true;
            engine::App app(config);
            ASSERT_TRUE(app.ok()) << app.error();
            IntervalTimer::init(app.stage());
            ServerTimeMng::init();
            UserMng::init();
            AuctionMng::init();
            WorldUI::connect();
            const Index::Fit fit = Index::fitCanvas(w, h);
            engine::TextField::setContentScale(std::max(fit.scaleX, fit.scaleY));
            auto root = engine::Sprite::create();
            root->setScale(fit.scaleX, fit.scaleY);
            root->setPosition(fit.x, fit.y);
            root->setClipRect(engine::Rect{0, 0, 1190, 700});
            app.stage().addChild(root);
            SceneMng::init(root);

            auto user =
                std::make_shared<User>(nlohmann::json{"晨星骑士", 1286500, 2480, 86, 120, NOW + 163000,
                                                      1240,       37,      150,  35, 28,  31,
                                                      24,         "",      2,    1,  1,   0,
                                                      0,          3,       1,    0,  0,   2,
                                                      0,          1520,    340,  3,  0,   0,
                                                      1600,       -1,      0});
            user->lastJJCRank = 42;
            UserMng::bindUser(user);
            AuctionMng::setMyAuctionInfo({{{0, 11}, {1, 12}, {1, 13}}});
            WorldUI::Myself()->onShow();
            shot.extra();
            app.frameStep().runFrames(context.clock(), 12, 17);
            const std::string path = std::string(ELM_BINARY_DIR) + "/screenshots/" + shot.name + "_" +
                                     std::to_string(w) + "x" + std::to_string(h) + ".png";
            std::string error;
            EXPECT_TRUE(app.saveScreenshot(path, &error)) << error;
            engine::TextField::setContentScale(1);
            engine::setWallClock(nullptr);
        }
    }
}

} // namespace
