/*
 * Draws seven feeding and inlaying screens at two sizes, fourteen pictures in all, with the one
 * assertion here being that the stage came up. Each pass of the inner loop builds its own
 * transport, context, art and stage, loads the same player, and then runs the shot's `show`, the
 * frames that let the screen arrive, the optional `then` and the picture. The shots find heroes
 * and souls by id, so the player has to be loaded before `show` runs.
 */
#include "game/GameTestContext.h"
#include "game/Index.h"
#include "game/PackagedArt.h"
#include "game/SampleItems.h"
#include "game/ShotStage.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/common/items/User.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/HeroMng.h"
#include "game/manager/PropMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/Alert/Alert.h"
#include "game/modules/inlay/InlayChooseUI.h"
#include "game/modules/inlay/InlayUI.h"
#include "game/modules/swallow/SwallowUI.h"
#include "game/net/NetFixture.h"
#include "game/net/NetMng.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

constexpr std::int64_t NOW = 1700000000000;
// Lets the table's captureless lambdas reach the transport, which is a local of each loop pass; it
// is valid only within the pass that set it.
FakeTransport* shotTransport = nullptr;

// A player of level 30 with a few heroes and souls, hero 2 (five holes) holding two souls.
void player() {
    UserMng::init();
    HeroMng::init();
    PropMng::init();
    UserMng::bindUser(std::make_shared<User>(samplePlayer(NOW)));
    // The second number of each row is the id used by getHeroById in the shots, here 1 to 6.
    HeroMng::setAllHeros(nlohmann::json::array({nlohmann::json::array({{10002, 1, 1, 2400, 0},
                                                                       {10007, 2, 2, 5200, 1},
                                                                       {10002, 3, 1, 0, 0},
                                                                       {10006, 4, 1, 0, 0},
                                                                       {10003, 5, 1, 800, 0},
                                                                       {10005, 6, 1, 0, 0}})}));
    // Ids run from 11 to 16, apart from the hero ids. The last number is the owning hero, or -1
    // for a free soul: 14 and 15 belong to hero 2, while 12 and 13 are free and so can be fed.
    PropMng::setMyProps(nlohmann::json::array({nlohmann::json::array({{30004, 11, 350, -1},
                                                                      {30001, 12, 120, -1},
                                                                      {30002, 13, 0, -1},
                                                                      {30006, 14, 900, 2},
                                                                      {30005, 15, 200, 2},
                                                                      {30003, 16, 0, -1}})}));
}

void markFeeding() {
    // 2 marks the item that eats, 1 the items fed to it. Heroes and souls are both marked, so one
    // helper serves either tab.
    HeroMng::getHeroById(1)->swallow = 2;
    for (int id : {3, 4, 5})
        HeroMng::getHeroById(id)->swallow = 1;
    PropMng::getPropById(14)->swallow = 2;
    for (int id : {12, 13})
        PropMng::getPropById(id)->swallow = 1;
}

struct Shot {
    std::string name;
    std::function<void()> show;
    // Run once the screen has arrived, then `frames` more frames before the picture.
    std::function<void()> then = {};
    // Used only when `then` is set. The 40 of feed_effect stops while the effect is still running,
    // since it steps at most one tick a frame and ends at tick 97.
    int frames = 0;
};

// Feeds the three fed cards: yes to the question, success from the server.
void feedNow(FakeTransport& transport) {
    SwallowUI::Myself()->onYes();
    Alert::Myself()->answer("yesBtn");
    // Without a request there is no entry 0 to answer, for instance if a further question is still
    // open.
    if (!transport.posts.empty()) transport.answer(0, "[[22,1]]");
}

// The feeding and inlaying screens at both screen sizes, for a person to look at.
TEST(FeedShot, EachScreen) {
    const Shot shots[] = {
        {"feed_empty", [] { SceneMng::addMidUI(SwallowUI::Myself()); }},
        {"feed_heroes",
         [] {
             markFeeding();
             SceneMng::addMidUI(SwallowUI::Myself());
         }},
        {"feed_souls",
         [] {
             markFeeding();
             // Chosen before the screen is added, so it arrives already showing the souls.
             SwallowUI::Myself()->setTab(SwallowUI::SOULS_TAB);
             SceneMng::addMidUI(SwallowUI::Myself());
         }},
        {"inlay_empty", [] { SceneMng::addMidUI(InlayUI::Myself()); }},
        {"inlay_target",
         [] {
             HeroMng::getHeroById(2)->isInlayed = 1;
             SceneMng::addMidUI(InlayUI::Myself());
         }},
        {"feed_effect",
         [] {
             markFeeding();
             SceneMng::addMidUI(SwallowUI::Myself());
         },
         [] { feedNow(*shotTransport); }, 40},
        {"inlay_chooser",
         [] {
             HeroMng::getHeroById(2)->isInlayed = 1;
             InlayChooseUI::Myself()->show(false, 2);
         }},
    };
    for (auto [w, h] : {std::pair{1190, 700}, std::pair{2160, 1080}}) {
        for (const Shot& shot : shots) {
            // Before the context: its channels abort on the transport when they go.
            FakeTransport transport;
            GameTestContext context;
            PackagedArt art;
            art.loadCardArt();
            loadSampleItemConfig();
            ShotStage stage(w, h);
            // A failure leaves the whole test, so the remaining shots and sizes are not drawn.
            ASSERT_TRUE(stage.ok()) << stage.error();
            // The same instant that samplePlayer was given, so the player's times and the stage's
            // clock agree.
            stage.setWallClock(NOW);
            Index::connectDungeonRoad();
            Index::connectFeedAndInlay();
            player();
            shotTransport = &transport;
            NetMng::init(transport, "login.test", 80);
            NetMng::resetUrl("game.test", 8001);
            Index::connectDialogs();
            shot.show();
            // 40 steps of 17 advance the clock by 680, giving the screen time to arrive before
            // `then` acts on it.
            stage.app().frameStep().runFrames(context.clock(), 40, 17);
            if (shot.then) shot.then();
            stage.shoot(shot.name, context.clock(), shot.then ? shot.frames : 0);
        }
    }
}

} // namespace
