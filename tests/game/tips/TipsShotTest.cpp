/*
 * Draws each tip, the rules popup and the gain notices over a mock hub and saves a picture of each
 * at two screen sizes. The table of shots holds closures, and the loop at the end runs one only
 * after it has set up the game context, the art, the item records and the stage. The test checks
 * only that the stage starts and that the sample records exist; the look of the pictures is left
 * to a person.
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
#include "game/common/components/IconLevelShow.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/Box.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/common/items/User.h"
#include "game/configs/AssetMng.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/tips/BoxTips.h"
#include "game/modules/tips/GetThingsShowUI.h"
#include "game/modules/tips/HeroTips.h"
#include "game/modules/tips/PropTips.h"
#include "game/modules/tips/RuleTips.h"
#include "game/modules/tips/UserTips.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Throws when the record is missing, so the test fails with the id in its message instead of on a
// null pointer inside a closure.
template <class T> std::shared_ptr<T> sample(int bid) {
    auto item = ItemMng::getItemByBId<T>(bid);
    if (!item) throw std::runtime_error("no record " + std::to_string(bid));
    return item;
}

// Something like the hub behind the tips: its ground, the player's band along the top and the
// line-up's cards.
void hub(engine::Sprite& canvas) {
    AssetMng::getImg("loading_bg", 0, 0, &canvas, 1190, 700);
    AssetMng::getImg("panel_tip", 0, 0, &canvas, 1190, 96);
    AssetMng::getTF(24, 20, 320, 56, &canvas, "Elmstride", 0xF2C14E, 40, true, "left");
    MyNumTF::getMyNumTF(760, 28, &canvas, MyNumTF::YELLOW, false)->setText("12345");
    MyNumTF::getMyNumTF(1000, 28, &canvas, MyNumTF::WHITE, false)->setText("680");
    const int heroes[] = {10001, 10002, 10003, 10004, 10005, 10007};
    // The cards start at 56 and stand 184 apart, so the six lie at x = 56, 240, 424, 608, 792 and
    // 976.
    for (int i = 0; i < 6; ++i)
        IconLevelShow::getIconLevelShow(56 + i * 184, 300, &canvas)->setData(sample<Hero>(heroes[i]));
}

// The picture is prepared inside show and not when the table is built, because the records it
// samples are loaded later, separately for each shot.
struct Shot {
    std::string name;
    std::function<void()> show;
    // Ticks of the gain notices (25 ms) before the picture; 0 runs the zoom-in to its end.
    int ticks = 0;
};

// Each tip, the rules popup and the gain notices over the hub, at both screen sizes, saved for a
// person to look at.
TEST(TipsShot, EachTipOverTheHub) {
    const Shot shots[] = {
        {"tip_hero",
         [] {
             auto hero = sample<Hero>(10001);
             hero->setTotalExp(12000);
             hero->setProps({sample<Prop>(30001), sample<Prop>(30006)});
             HeroTips::Myself()->show(hero);
         }},
        {"tip_soul",
         [] {
             auto soul = sample<Prop>(30006);
             soul->setTotalExp(800);
             PropTips::Myself()->show(soul);
         }},
        {"tip_equipment", [] { PropTips::Myself()->show(sample<Prop>(30104)); }},
        {"tip_box", [] { BoxTips::Myself()->show(sample<Box>(140006)); }},
        {"tip_user",
         [] {
             auto user = std::make_shared<User>();
             user->setLevel(24);
             user->curExp = 1350;
             user->setVipNum(150);
             user->strAdd = 35;
             user->HPAdd = 280;
             UserTips::Myself()->show(user);
         }},
        {"rules", [] { RuleTips::Myself()->showRule("VIP"); }},
        {"gain_notices",
         [] {
             // The three notices are added back to back with no frame between them. The 46 ticks
             // of this shot then run 46 × 25 = 1150 ms before the picture.
             GetThingsShowUI::Myself()->showItem("金子", 5, 500);
             GetThingsShowUI::Myself()->showItem("Taverel", 3);
             GetThingsShowUI::Myself()->showItem("狂怒之魂", 4);
         },
         46},
    };
    for (auto [w, h] : {std::pair{1190, 700}, std::pair{2160, 1080}}) {
        for (const Shot& shot : shots) {
            // Every shot gets its own context, art and stage, so no open tip carries over into the
            // next picture. They are destroyed in reverse order, the stage before the art and the
            // context it was built on.
            GameTestContext context;
            PackagedArt art;
            for (const char* atlas : {"renderRes", "cards"})
                AssetMng::loadTmpTextureAtlas(atlas);
            ConfigMng::userLevel().install([] { return std::optional<int>(24); });
            Prop::findOwner().install([](int) { return std::shared_ptr<Hero>(); });
            loadSampleItemConfig();
            ShotStage stage(w, h);
            // A failed assertion leaves the whole test, so the remaining shots are not taken
            // either.
            ASSERT_TRUE(stage.ok()) << stage.app().error();
            hub(*SceneMng::baseLayer());
            shot.show();
            // A shot without ticks of its own runs 12 frames of 17 ms, 204 ms in all, which is the
            // same run that ends a zoom in the tip tests.
            stage.shoot(shot.name, context.clock(), shot.ticks > 0 ? shot.ticks : 12,
                        shot.ticks > 0 ? 25 : 17);
        }
    }
}

} // namespace
