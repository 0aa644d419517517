/*
 * Draws the bag, sell and soul-splitting screens in prepared states and saves a picture of each at
 * two screen sizes. A table pairs a picture name with a function that brings its screen up; the
 * loop builds a fresh game, player and bag, then runs that function and shoots. Nothing compares
 * the pictures: the one assertion is that the stage came up, so a wrong drawing shows only to
 * whoever looks at it.
 */
#include "BagFixture.h"

#include "game/SampleItems.h"
#include "game/ShotStage.h"
#include "game/common/components/MyJump.h"
#include "game/modules/bara/BaraEffectUI.h"
#include "game/modules/bara/BaraUI.h"
#include "game/modules/pocket/PocketMng.h"
#include "game/modules/pocket/PocketUI.h"
#include "game/modules/sell/SellUI.h"

#include <functional>

using nlohmann::json;

namespace {

struct Shot {
    std::string name;
    std::function<void()> show;
};

// Builds souls for the result popup straight from the item configuration, so it can run only once
// that is loaded. Instance ids count from 901, which keeps a repeated configuration id distinct
// and clear of the bag's props 101 to 106.
std::vector<std::shared_ptr<Prop>> soulsOf(std::initializer_list<int> bIds) {
    std::vector<std::shared_ptr<Prop>> souls;
    int id = 900;
    for (int bId : bIds) {
        auto soul = ItemMng::getItemByBId<Prop>(bId);
        soul->id = ++id;
        soul->setTotalExp(0);
        souls.push_back(soul);
    }
    return souls;
}

// Positions past the end are skipped, so a shorter list just selects fewer. Only the records are
// marked; the caller has to refresh the screen.
void selectSome(const std::vector<std::shared_ptr<BaseItem>>& items, std::initializer_list<std::size_t> at) {
    for (std::size_t i : at)
        if (i < items.size()) PocketMng::setSelected(*items[i], true);
}

} // namespace

// The bag, the sell screen and soul splitting as a player sees them, at both screen sizes, saved
// for a person to look at.
TEST(BagShot, EachScreenDrawn) {
    // The functions run only at shot.show(), after the player and the bag are set.
    const Shot shots[] = {
        {"bag", [] { SceneMng::addMidUI(PocketUI::Myself()); }},
        {"bag_selected",
         [] {
             SceneMng::addMidUI(PocketUI::Myself());
             auto ui = PocketUI::Myself();
             ui->reset();
             selectSome(ui->tabItems(), {0, 2, 3});
             PocketMng::lockItem(true, ui->tabItems());
             ui->checkState();
             ui->reDrawList();
         }},
        {"bag_last_page",
         [] {
             SceneMng::addMidUI(PocketUI::Myself());
             PocketUI::Myself()->reset();
             // One purchase gives 36 places, and 4 unlock cells round them up to 40; at eight
             // cells a page this is page 5, with empty and unlock cells together.
             PocketUI::Myself()->jump()->reset(PocketUI::Myself()->maxPage(), PocketUI::Myself()->maxPage());
         }},
        {"bag_souls",
         [] {
             SceneMng::addMidUI(PocketUI::Myself());
             PocketUI::Myself()->selectTab(3);
         }},
        {"bag_empty_tab",
         [] {
             // Replaces the props dealt to every shot, before the screen reads them; the next shot
             // deals them again.
             PropMng::setMyProps(json::array({json::array()}));
             SceneMng::addMidUI(PocketUI::Myself());
             PocketUI::Myself()->selectTab(2);
         }},
        {"sell",
         [] {
             SceneMng::addMidUI(SellUI::Myself());
             SellUI::Myself()->show();
             selectSome(SellUI::Myself()->allData(), {0, 1, 5});
             // The selection was set without taps, so the price and the cells are brought up to
             // date by hand.
             SellUI::Myself()->calculatePrice();
             SellUI::Myself()->list()->reDrawRender();
         }},
        {"bara", [] { SceneMng::addMidUI(BaraUI::Myself()); }},
        {"bara_one",
         [] {
             SceneMng::addMidUI(BaraUI::Myself());
             BaraEffectUI::Myself()->show(soulsOf({30004}));
         }},
        {"bara_ten",
         [] {
             SceneMng::addMidUI(BaraUI::Myself());
             BaraEffectUI::Myself()->show(
                 soulsOf({30001, 30002, 30003, 30004, 30005, 30006, 30001, 30002, 30005, 30006}));
         }},
    };
    for (auto [w, h] : {std::pair{1190, 700}, std::pair{2160, 1080}}) {
        for (const Shot& shot : shots) {
            // Made anew for each picture, so selections, locks and open popups do not carry over
            // through it.
            GameTestContext context;
            PackagedArt art;
            art.loadCardArt();
            loadSampleItemConfig();
            ShotStage stage(w, h);
            ASSERT_TRUE(stage.ok()) << stage.error();
            stage.setWallClock(BagTest::NOW);
            UserMng::init();
            HeroMng::init();
            PropMng::init();
            BoxMng::init();
            Index::connectDialogs();
            Index::connectDungeonRoad();
            // VIP 6: the ten-split open, the super split not; one free split left, soul level 2.
            auto user = std::make_shared<User>(BagTest::userArray(2480, 1, 2000));
            // VIP 6 grants four free splits: 4 - 3 leaves one, and the ten-split then costs 300 x
            // 9 = 2700.
            user->freeBarathrumNum = 3;
            UserMng::bindUser(user);
            HeroMng::setAllHeros(json::array({json::array({{10001, 1, 2, 9000, 1},
                                                           {10005, 2, 2, 4000, 0},
                                                           {10007, 3, 3, 12000, 0},
                                                           {10002, 4, 1, 300, 0},
                                                           {10010, 5, 2, 800, 0},
                                                           {10011, 6, 1, 0, 0},
                                                           {10003, 7, 1, 0, 0},
                                                           {10004, 8, 2, 0, 0},
                                                           {10006, 9, 1, 0, 0}})}));
            // The last number is the owner: -1 is unworn, so soul 103, worn, stays out of the bag
            // and the soul tab lists three.
            PropMng::setMyProps(json::array({json::array({{30001, 101, 0, -1},
                                                          {30004, 102, 300, -1},
                                                          {30006, 103, 0, 1},
                                                          {30101, 104, 0, -1},
                                                          {30104, 105, 0, -1},
                                                          {30005, 106, 90, -1}})}));
            BoxMng::setMyBoxes(json::array({json::array({{140007, 201}, {140004, 202}, {140006, 203}})}));
            shot.show();
            stage.shoot("bag_" + shot.name, context.clock());
        }
    }
}
