/*
 * Renders seven screens at two stage sizes, 14 pictures in all, and compares none of them with a
 * stored image: the only assertion is that the stage came up. Each pass builds a new context, art
 * and stage, fills the managers through player(), runs the shot's function and saves the picture.
 * The screens are reached through their Myself() accessors and read what the managers hold, so the
 * data must be in place before a screen is shown.
 */
#include "engine/app/App.h"
#include "engine/core/Clock.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "game/FrameFixture.h"
#include "game/Index.h"
#include "game/PackagedArt.h"
#include "game/SampleItems.h"
#include "game/ShotStage.h"
#include "game/com/timer/IntervalTimer.h"
#include "game/common/components/MyTab.h"
#include "game/common/items/Copy.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Scene.h"
#include "game/common/items/User.h"
#include "game/configs/AssetMng.h"
#include "game/manager/AwardsMng.h"
#include "game/manager/BoxMng.h"
#include "game/manager/CopyMng.h"
#include "game/manager/HeroMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/PropMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/copy/CopyChooseUI.h"
#include "game/modules/copy/CopyDropViewUI.h"
#include "game/modules/copy/CopyIntoUI.h"
#include "game/modules/copy/CopyUI.h"
#include "game/modules/group/GroupChooseUI.h"
#include "game/modules/group/GroupUI.h"
#include "game/net/ServerTimeMng.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

// Milliseconds; the stage clock and the sample player both take it, so times in the player's data
// are measured from the same moment.
constexpr std::int64_t NOW = 1700000000000;

// The player of the pictures: level 12, six heroes of whom four stand in the line-up, the first two
// normal dungeons open (the second up to its second scene) and the first elite one.
void player() {
    UserMng::init();
    HeroMng::init();
    PropMng::init();
    BoxMng::init();
    CopyMng::init();
    AwardsMng::init();
    UserMng::bindUser(std::make_shared<User>(samplePlayer(NOW, {{7, 12}})));
    // Each row is configuration id, instance id, star, experience and state. The state is the slot
    // the hero stands in, 0 for none: 10007 with state 4 stands in slot 4, and slots 3 and 5 stay
    // empty.
    nlohmann::json heroes = nlohmann::json::array({{10001, 1, 2, 9000, 1},
                                                   {10005, 2, 2, 4000, 2},
                                                   {10007, 3, 3, 12000, 4},
                                                   {10002, 4, 1, 300, 6},
                                                   {10010, 5, 2, 800, 0},
                                                   {10011, 6, 1, 0, 0},
                                                   {10003, 7, 1, 0, 0},
                                                   {10004, 8, 2, 0, 0},
                                                   {10006, 9, 1, 0, 0}});
    HeroMng::setAllHeros(nlohmann::json::array({heroes}));
    // Each row starts with the scene's configuration id and its instance id. A scene without a row
    // stays locked, as 50006 does, so the "scenes" picture shows both open and locked cells.
    nlohmann::json scenes = nlohmann::json::array({{50001, 1, 0},
                                                   {50002, 2, 0},
                                                   {50003, 3, 0},
                                                   {50004, 4, 0},
                                                   {50005, 5, 0},
                                                   {50007, 6, 0},
                                                   {50013, 7, 0}});
    CopyMng::setMyScenes(nlohmann::json::array({scenes}));
}

// The function runs inside the loop, after the context and the player exist; building the table
// touches no screen.
struct Shot {
    std::string name;
    std::function<void()> show;
};

// Each screen of the dungeon road and the team screen at both screen sizes, saved for a person to
// look at.
TEST(RoadShot, EachScreen) {
    const Shot shots[] = {
        {"dungeons", [] { CopyUI::Myself()->onShow(); }},
        {"dungeons_empty_tab",
         [] {
             CopyUI::Myself()->onShow();
             // Tab 2 holds the activity dungeons. player() opens none, so this tab has no cards.
             CopyUI::Myself()->tab()->setSelectedIndex(2);
         }},
        {"scenes",
         [] { CopyChooseUI::Myself()->show(ItemMng::getItemByBId<Scene>(50004, false)->copy()->scenes()); }},
        {"formation",
         [] {
             CopyIntoUI::Myself()->onShow();
             CopyIntoUI::Myself()->show(ItemMng::getItemByBId<Scene>(50002, false));
         }},
        {"drops",
         [] {
             CopyIntoUI::Myself()->onShow();
             CopyIntoUI::Myself()->show(ItemMng::getItemByBId<Scene>(50002, false));
             std::vector<std::shared_ptr<BaseItem>> drops;
             // Ten ids, as many as the dialog shows at most; an id without a configured item is
             // left out.
             for (int bid : {10001, 10005, 10007, 30001, 30004, 30103, 30104, 10002, 30006, 10010})
                 if (auto item = ItemMng::getItemByBId<BaseItem>(bid, false)) drops.push_back(item);
             CopyDropViewUI::Myself()->showDrop(drops);
         }},
        {"team", [] { GroupUI::Myself()->onShow(); }},
        {"lineup_picker", [] { GroupChooseUI::Myself()->show(); }},
    };
    for (auto [w, h] : {std::pair{1190, 700}, std::pair{2160, 1080}}) {
        for (const Shot& shot : shots) {
            GameTestContext context;
            PackagedArt art;
            art.loadCardArt();
            loadSampleItemConfig();
            ShotStage stage(w, h);
            // A failure here ends the whole test, so the remaining shots are not taken either.
            ASSERT_TRUE(stage.ok()) << stage.error();
            stage.setWallClock(NOW);
            // Placed on the base layer before the screen is shown, with the same 1190 by 700 size
            // on both stages.
            AssetMng::getImg("loading_bg", 0, 0, SceneMng::baseLayer().get(), 1190, 700);
            player();
            shot.show();
            stage.shoot("road_" + shot.name, context.clock());
        }
    }
}

} // namespace
