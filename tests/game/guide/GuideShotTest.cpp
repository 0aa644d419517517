#include "game/ShotStage.h"
#include "game/world/WorldFixture.h"

#include "engine/core/Clock.h"
#include "game/GameTestContext.h"
#include "game/common/items/User.h"
#include "game/manager/AwardsMng.h"
#include "game/manager/BoxMng.h"
#include "game/manager/CopyMng.h"
#include "game/manager/HeroMng.h"
#include "game/manager/PropMng.h"
#include "game/manager/ShareMng.h"
#include "game/modules/guide/GuideMng.h"
#include "game/modules/guide/GuideUI.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

struct Shot {
    const char* name;
    int level;
    int progress;
    // Sets up the player's items before the hub shows.
    std::function<void()> items;
};

nlohmann::json list(nlohmann::json rows = nlohmann::json::array()) {
    return nlohmann::json::array({rows});
}

// The ring is centred on its target at its one size: round a button of the hub's bottom dock it runs
// past the canvas's lower edge. Nothing else may leave the canvas, the arrow beside it included.
const std::vector<ShotStage::KnownFault> KNOWN_LAYOUT_FAULTS = ShotStage::atBothSizes({
    {"guide_first_fight", shotcheck::Check::OnCanvas, "guideRing"},
    {"guide_gift_box", shotcheck::Check::OnCanvas, "guideRing"},
});

// The hub as the tutorial leads a player from it, at both screen sizes, saved for a person to look
// at: the first fight (word 0 on the dungeon button over the team screen), the awards step on the
// team screen, and the gift box step on the hub's bag button.
TEST(GuideShot, OverlayOverTheHub) {
    const Shot shots[] = {
        {"guide_first_fight", 1, 0,
         [] {
             HeroMng::setAllHeros(list({{10002, 1, 1, 0, 1}}));
         }},
        {"guide_awards", 4, 3,
         [] {
             HeroMng::setAllHeros(list({{10001, 1, 2, 0, 1},
                                        {10002, 2, 1, 0, 2},
                                        {10003, 3, 1, 0, 3},
                                        {10004, 4, 1, 0, 4},
                                        {10005, 5, 1, 0, 5}}));
             AwardsMng::setMyAwards(list({{90000, 71, 1}}));
         }},
        {"guide_gift_box", 4, 4,
         [] {
             HeroMng::setAllHeros(list({{10001, 1, 2, 0, 1}, {10002, 2, 1, 0, 2}}));
             BoxMng::setMyBoxes(list({{140007, 81}}));
         }},
    };
    const auto dir =
        std::filesystem::temp_directory_path() / ("elm_guide_shot_" + std::to_string(::getpid()));
    for (auto [w, h] : {std::pair{1190, 700}, std::pair{2160, 1080}}) {
        for (const Shot& shot : shots) {
            GameTestContext context;
            PackagedArt art;
            art.loadCardArt();
            loadSampleItemConfig();
            ShotStage stage(w, h);
            ASSERT_TRUE(stage.ok()) << stage.error();
            stage.setKnownFaults(KNOWN_LAYOUT_FAULTS);
            stage.setWallClock(SAMPLE_NOW);
            std::filesystem::remove_all(dir);
            ShareMng::dataFile() = dir / "local.db";
            ShareMng::initUDID();
            ShareMng::UDID("p1");
            UserMng::init();
            ShareMng::curServerIndex().install([] { return std::optional<int>(1); });
            HeroMng::init();
            PropMng::init();
            BoxMng::init();
            CopyMng::init();
            AwardsMng::init();
            AuctionMng::init();
            Index::connectDialogs();
            Index::connectDungeonRoad();
            WorldUI::connect();
            GuideMng::connect();
            PropMng::setMyProps(list());
            BoxMng::setMyBoxes(list());
            AwardsMng::setMyAwards(list());
            shot.items();
            ShareMng::setGeneral(GuideMng::GUIDE_KEY, shot.progress);
            UserMng::bindUser(std::make_shared<User>(
                userArray(shot.level, 86, 120, SAMPLE_NOW + 163000, "晨星骑士", 12650, 80, 0)));
            WorldUI::Myself()->onShow();
            stage.shoot(shot.name, context.clock());
            EXPECT_TRUE(GuideUI::isPopUp()) << shot.name;
            EXPECT_FALSE(SceneMng::isLocked()) << shot.name;
            ShareMng::close();
        }
    }
    std::filesystem::remove_all(dir);
}

} // namespace
