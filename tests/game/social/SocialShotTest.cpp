/*
 * Renders sample states of four social screens and has each saved as a picture. A table gives
 * every picture a name and the code that fills the managers and opens the screen; a double loop
 * then builds a fresh context, art, items and player for each picture at each canvas size before
 * it runs that code. The only assertion is that the stage could be set up, so the pictures
 * themselves are judged by eye.
 */
#include "engine/app/App.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "game/FrameFixture.h"
#include "game/Index.h"
#include "game/PackagedArt.h"
#include "game/SampleItems.h"
#include "game/ShotStage.h"
#include "game/com/timer/IntervalTimer.h"
#include "game/common/items/Copy.h"
#include "game/common/items/User.h"
#include "game/configs/AssetMng.h"
#include "game/manager/BesiegeCityMng.h"
#include "game/manager/ChatMng.h"
#include "game/manager/CopyMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/RobGraveMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/chat/ChatUI.h"
#include "game/modules/smallGames/BesiegeCityUI.h"
#include "game/modules/smallGames/RobGraveUI.h"
#include "game/modules/smallGames/SmallGamesChooseUI.h"
#include "game/net/ServerTimeMng.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace {

using nlohmann::json;

struct Shot {
    // Handed to the stage as the name of the picture.
    std::string name;
    // Stored rather than run at once, because it needs the managers and the player that the loop
    // sets up for each picture.
    std::function<void()> show;
};

// The chat panel, the chooser, grave robbing and the city map as a player sees them, at both
// screen sizes, saved for a person to look at.
TEST(SocialShot, EachScreen) {
    // Read once and captured by value, so that the record times and the player are all measured
    // from the same moment.
    const double now = static_cast<double>(ServerTimeMng::getTime());
    const Shot shots[] = {
        {"chat",
         [] {
             // The first number is the kind of message, and 0 to 3 all appear. The markup in one
             // name and text is there to be seen as plain characters, and the long message to show
             // how lines wrap.
             ChatMng::updateChatInfo(json::array({json::array({
                 json::array({0, "晨风", "大家好，今天一起打竞技场吗？"}),
                 json::array({1, "苍岚", 10001}),
                 json::array({2, "赤焰", "青锋", 3}),
                 json::array({0, "<b>白夜</b>", "<font color='#ff0000'>我不是红字</font> & 也不是粗体"}),
                 json::array({3, "墨竹", 10005}),
                 json::array({0, "晨风",
                              "这是一条很长的消息，用来看看换行之后的样子是不是整齐，"
                              "第二行应该紧跟在第一行下面，不会和别的消息挤在一起。"}),
             })}));
             ChatUI::Myself()->show();
             ChatUI::Myself()->setInputText("一起来吧");
         }},
        {"small_games", [] { SceneMng::addMidUI(SmallGamesChooseUI::Myself()); }},
        {"rob_grave",
         [now] {
             // Oldest first, from about 67 minutes ago to about 17, with positive and negative
             // second values.
             RobGraveMng::updateGraveInfo(json::array({json::array({
                 json::array({now - 4000000, 100002, 800}),
                 json::array({now - 3000000, 100003, 20}),
                 json::array({now - 2000000, -100001, 3}),
                 json::array({now - 1500000, -1, 0}),
                 json::array({now - 1000000, 100007, 2}),
             })}));
             // Field 31 is the start of the robbery, put 4 minutes 57 seconds back, before the
             // screen opens.
             UserMng::update({31, now - 297000});
             SceneMng::addMidUI(RobGraveUI::Myself());
         }},
        {"besiege_city",
         [now] {
             BesiegeCityMng::updateRecord({3, 0});
             BesiegeCityMng::updateRecord({0, 900});
             BesiegeCityMng::updateRecord({1, "<i>墨竹</i>_0"});
             BesiegeCityMng::updateRecord({2, "青锋_6"});
             json cities = json::array();
             // Places 2, 5 and 6 get a record and the other four are null.
             for (int i = 0; i < 7; ++i)
                 cities.push_back(i == 6   ? json::array({1, "晨风", 150, 30, 5})
                                  : i == 2 ? json::array({2, "墨竹", 50, 28, 9})
                                  : i == 5 ? json::array({3, "Aurelian", 50, 28, 9})
                                           : json(nullptr));
             BesiegeCityMng::updateCities(json::array({now - 61000, cities}));
             SceneMng::addMidUI(BesiegeCityUI::Myself());
         }},
    };
    // The first size is the canvas's own, with scale 1 and no bands; the second is wide enough to
    // leave a band on each side.
    for (auto [w, h] : {std::pair{1190, 700}, std::pair{2160, 1080}}) {
        for (const Shot& shot : shots) {
            // Made anew for each picture and declared first, so it is destroyed after the art and
            // the stage.
            GameTestContext context;
            PackagedArt art;
            art.loadCardArt();
            loadSampleItemConfig();
            ShotStage stage(w, h);
            ASSERT_TRUE(stage.ok()) << stage.error();
            UserMng::init();
            CopyMng::init();
            CopyMng::setMyScenes(json::array({json::array()}));
            UserMng::bindUser(
                std::make_shared<User>(samplePlayer(static_cast<std::int64_t>(now), {{7, 20}, {32, 1}})));
            // Added before the screen opens, at the full canvas size, to lie behind it.
            AssetMng::getImg("loading_bg", 0, 0, SceneMng::baseLayer().get(), 1190, 700);
            shot.show();
            stage.shoot(shot.name, context.clock());
        }
    }
}

} // namespace
