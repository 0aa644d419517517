/*
 * Draws the auction screens at two window sizes and saves one picture for each pair of size and
 * shot. Each round builds a fresh context and stage, fills the managers with fixed sample data,
 * opens the house, lets the shot bring up its own tab or dialog, and saves the picture once the
 * stage has settled. The data must be in place before a shot runs, because several shots look up a
 * hero, a listing or a bid in it.
 */
#include "AuctionFixture.h"

#include "engine/app/App.h"
#include "engine/display/Stage.h"
#include "engine/text/TextInput.h"
#include "game/ShotStage.h"
#include "game/modules/auction/AuctionHeroTip.h"
#include "game/modules/auction/AuctionNameSearchUI.h"
#include "game/modules/auction/AuctionScrollSearchUI.h"
#include "game/modules/auction/AuctionSellUI.h"
#include "game/modules/auction/AuctionUI.h"

#include <functional>

using nlohmann::json;

namespace {

// The name ends up in the picture's name after "auction_". The function runs with the house
// already on the stage, so a dialog it opens is drawn over it.
struct Shot {
    std::string name;
    std::function<void()> show;
};

// The order matters to the shots: hero_tip takes the first listing, which must be a hero, and
// prop_tip the fourth, which must be an item for the prop tip.
json listings() {
    // Twenty-six hours and five minutes after NOW, so the time left runs past a full day.
    const std::int64_t end = AuctionTest::NOW + 26 * 3600000LL + 5 * 60000;
    return json::array({{31, "北风", 120, 80, end, {10002, 1500, 2, {{30001, 40}, {30101, 0}}}},
                        {32, "南山客", 45, 20, end, 30101},
                        {33, "晨曦", 900, 600, end, {10005, 300, 1, json::array()}},
                        {34, "夜行者", 60, 30, end, {30104, 2}},
                        {35, "北风", 99999, 5000, end, 10008},
                        {36, "清风", 12, 8, end, 30102},
                        {37, "长河", 300, 150, end, {10001, 0, 1}},
                        {38, "落霞", 75, 40, end, 30106}});
}

} // namespace

// Each auction screen as a player sees it, saved for a person to look at.
TEST(AuctionShot, EachScreenDrawn) {
    const Shot shots[] = {
        {"buy", [] { AuctionUI::Myself()->setUIState(AuctionUI::BUY); }},
        {"buy_empty",
         [] {
             // Runs after the loop has fed in its listings, so the new sign-in has to drop them
             // for the buy tab to be empty.
             AuctionMng::signIn(json::array({json::array()}));
             AuctionUI::Myself()->setUIState(AuctionUI::BUY);
         }},
        {"sell", [] { AuctionUI::Myself()->setUIState(AuctionUI::SELL); }},
        {"sell_item",
         [] {
             AuctionUI::Myself()->setUIState(AuctionUI::SELL);
             // Hero 5 is one of the two heroes the loop hands to HeroMng.
             AuctionSellUI::Myself()->setItem(HeroMng::getHeroById(5));
         }},
        {"bids", [] { AuctionUI::Myself()->setUIState(AuctionUI::MY_BIDS); }},
        {"storage", [] { AuctionUI::Myself()->setUIState(AuctionUI::STORAGE); }},
        {"name_search", [] { AuctionNameSearchUI::Myself()->onShow(); }},
        {"name_search_focused",
         [] {
             AuctionNameSearchUI::Myself()->onShow();
             ShotStage::settle();
             // The field takes the focus on this event, so it is sent by hand once the dialog has
             // settled, and the focus is checked before the picture is taken.
             AuctionNameSearchUI::Myself()->dispatchEventWith(BaseUI::UI_ADD_COMPLETE);
             ASSERT_TRUE(AuctionNameSearchUI::Myself()->input()->focused());
         }},
        {"criteria_search", [] { AuctionScrollSearchUI::Myself()->onShow(); }},
        {"hero_tip", [] { AuctionHeroTip::Myself()->show(AuctionMng::buyData()[0]); }},
        {"prop_tip", [] { AuctionPropTip::Myself()->show(AuctionMng::buyData()[3]); }},
        {"bid_tip", [] { AuctionHeroTip::Myself()->show(AuctionMng::getAuctionInfo(1)[0]); }},
    };
    for (auto [w, h] : {std::pair{1190, 700}, std::pair{2160, 1080}}) {
        for (const Shot& shot : shots) {
            // Made anew for each picture, so that no tab, open dialog or sign-in carries over from
            // the one before.
            GameTestContext context;
            PackagedArt art;
            art.loadCardArt();
            loadSampleItemConfig();
            ShotStage stage(w, h);
            ASSERT_TRUE(stage.ok()) << stage.error();
            // A fixed clock keeps the remaining times the same in each run.
            stage.setWallClock(AuctionTest::NOW);
            Index::connectDialogs();
            UserMng::init();
            HeroMng::init();
            PropMng::init();
            AuctionMng::init();
            UserMng::bindUser(std::make_shared<User>(AuctionTest::userArray(380)));
            HeroMng::setAllHeros(json::array({json::array({{10002, 5, 1, 0, 0}, {10005, 6, 1, 0, 0}})}));
            PropMng::setMyProps(json::array({json::array({{30101, 102, 0, -1}})}));
            const std::int64_t end = AuctionTest::NOW + 5 * 3600000LL;
            // Four records go to storage, one in each of the states 0, 1, 4 and 3, and two are
            // bids in state 5. The first bid has the id of listing 31 and is the one bid_tip
            // shows.
            AuctionMng::signIn(json::array({json::array({
                {0, 41, "北风", 120, 95, end, {10003, 0, 1}},
                {1, 42, "晨风", 60, 48, end, 30102},
                {4, 43, "晨风", 200, 100, end, {30105, 0}},
                {3, 44, "晨风", 30, 10, end, 30101},
                {5, 31, "北风", 120, 88, end, {10002, 1500, 2, {{30001, 40}}}},
                {5, 45, "晨曦", 500, 260, end, 30103},
            })}));
            AuctionMng::searchRecall({listings(), 3});
            AuctionUI::Myself()->onShow();
            shot.show();
            ShotStage::settle();
            stage.shoot("auction_" + shot.name, context.clock(), 0);
        }
    }
}
