/*
 * Draws eight arena pictures at two window sizes and fails on whatever the stage's checks find
 * wrong in them. A table pairs a picture name with a function that opens a screen and feeds it
 * made-up server data. The loop builds a fresh game context, art, stage and signed-in player for
 * each picture, so nothing carries over from one to the next.
 */
#include "ArenaFixture.h"

#include "game/SampleItems.h"
#include "game/ShotStage.h"
#include "game/manager/HeroMng.h"
#include "game/modules/jjc/JJCBuyChallengeUI.h"
#include "game/modules/jjc/JJCTipUI.h"

#include <functional>

namespace {

using nlohmann::json;

constexpr double SHOT_NOW = 1700000000000; // 2023-11-14 22:13:20 UTC

struct Shot {
    std::string name;
    std::function<void()> show;
};

void showTab(int state) {
    SceneMng::addMidUI(JJCUI::Myself());
    JJCUI::Myself()->setUIState(state);
}

// Each arena screen as a player sees it, saved for a person to look at.
TEST(ArenaShot, EachScreen) {
    // Built before any game context exists, so the functions capture nothing and touch the
    // managers only when called inside the loop.
    const Shot shots[] = {
        {"jjc_challenge",
         [] {
             showTab(JJCUI::CHALLENGE);
             JJCMng::setJJCRank(json::array({json::array({entry(12, "苍岚", 1500), entry(11, "赤焰", 1490),
                                                          entry(13, "<b>青锋</b>", 1510),
                                                          entry(1, "晨风", 1520), entry(14, "墨竹", 1480)}),
                                             3000}));
         }},
        {"jjc_join",
         [] {
             showTab(JJCUI::CHALLENGE);
             JJCMng::setJJCRank(json::array({json::array(), 0}));
         }},
        {"jjc_herorank",
         [] {
             showTab(JJCUI::HERO_RANK);
             JJCMng::setJJCHeroRank(json::array(
                 {json::array({json::array({5, "一剑霜寒", 9000, 80}), json::array({6, "北风", 3000, 76}),
                               json::array({7, "南山客", 150, 70}), json::array({8, "Aurelian", 0, 68})})}));
         }},
        {"jjc_rewards", [] { showTab(JJCUI::REWARDS); }},
        {"jjc_exchange", [] { showTab(JJCUI::EXCHANGE); }},
        {"jjc_records",
         [] {
             showTab(JJCUI::RECORDS);
             // Three ages against the fixed clock: now, 4e6 ms (1 h 6 min 40 s) ago and 9e7 ms (25
             // h) ago, which falls on the previous day.
             JJCMng::updateRecords(json::array({json::array(
                 {json::array({3, "苍岚", 0, SHOT_NOW}), json::array({2, "<i>赤焰</i>", 12, SHOT_NOW - 4e6}),
                  json::array({1, "青锋", 3, SHOT_NOW - 9e7})})}));
         }},
        {"jjc_tip",
         [] {
             showTab(JJCUI::CHALLENGE);
             JJCMng::setJJCRank(json::array({json::array({entry(12, "苍岚", 1500)}), 3000}));
             JJCMng::addUserHeros(json::array());
             std::vector<std::shared_ptr<Hero>> heroes;
             for (int bId : {10001, 10002, 10005, 10008, 10010})
                 if (auto hero = ItemMng::getItemByBId<Hero>(bId)) heroes.push_back(hero);
             // front() needs the one-entry rank list set above; an empty list would be undefined
             // behaviour.
             JJCTipUI::Myself()->show(JJCMng::rankList().front(), heroes);
         }},
        {"jjc_buy",
         [] {
             showTab(JJCUI::CHALLENGE);
             JJCBuyChallengeUI::Myself()->onShow();
         }},
    };
    for (auto [w, h] : {std::pair{1190, 700}, std::pair{2160, 1080}}) {
        for (const Shot& shot : shots) {
            // Declared first so that it is destroyed last: the destructors of the art and the
            // stage still write to game and engine state.
            GameTestContext context;
            Copy::localOffset() = [](double) -> std::int64_t { return 0; };
            PackagedArt art;
            art.loadCardArt();
            loadSampleItemConfig();
            ShotStage stage(w, h);
            // A stage without a window has no root, so the whole test ends here.
            ASSERT_TRUE(stage.ok()) << stage.error();
            stage.setWallClock(static_cast<std::int64_t>(SHOT_NOW));
            Index::connectDialogs();
            UserMng::init();
            JJCMng::init();
            JJCUI::connect();
            // Index 30, the last rank, becomes 7 instead of 1600.
            UserMng::bindUser(
                std::make_shared<User>(samplePlayer(static_cast<std::int64_t>(SHOT_NOW), {{30, 7}})));
            shot.show();
            // Ends the zoom-in first, so the 40 frames of 17 ms run by shoot draw the screens at
            // full scale.
            ShotStage::settle();
            stage.shoot(shot.name, context.clock());
        }
    }
}

} // namespace
