/*
 * Draws five states of the equipment screens at two stage sizes and saves each as a picture, ten
 * in all. Every shot starts over with a new test context, art, item configuration and stage; then
 * player() fills the managers, the shot's function puts its screen on and the stage saves it. That
 * order matters, because two of the shot functions change pieces that player() has just set up.
 * The only thing asserted is that the stage could be created.
 */
#include "game/ShotStage.h"

#include "game/GameTestContext.h"
#include "game/PackagedArt.h"
#include "game/SampleItems.h"
#include "game/common/items/Prop.h"
#include "game/common/items/User.h"
#include "game/manager/HeroMng.h"
#include "game/manager/PropMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/equip/EnhanceChooseUI.h"
#include "game/modules/equip/EnhanceUI.h"
#include "game/modules/equip/EquipChooseUI.h"
#include "game/modules/equip/EquipUI.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// One fixed instant serves both the sample player and the stage's wall clock, so the two agree in
// every shot.
constexpr std::int64_t NOW = 1700000000000;

// A level-30 player wearing three of his seven pieces; the spear is chosen for enhancement.
void player() {
    UserMng::init();
    HeroMng::init();
    PropMng::init();
    UserMng::bindUser(std::make_shared<User>(samplePlayer(NOW)));
    // Rows are [configuration id, instance id, level, owner], with owner 0 for worn: {30105, 3,
    // 12, 0} is piece 3, level 12, worn.
    const nlohmann::json props = nlohmann::json::array({{30101, 1, 3, 0},
                                                        {30102, 2, 5, 0},
                                                        {30105, 3, 12, 0},
                                                        {30103, 4, 0, -1},
                                                        {30104, 5, 2, -1},
                                                        {30106, 6, 0, -1},
                                                        {30001, 7, 0, -1}});
    PropMng::setMyProps(nlohmann::json::array({props}));
    PropMng::getPropById(3)->isEnhanced = 1;
}

struct Shot {
    std::string name;
    std::function<void()> show;
};

// Both screens and their choosers at both screen sizes, saved for a person to look at.
TEST(EquipShot, EachScreen) {
    const Shot shots[] = {
        {"enhance", [] { SceneMng::addMidUI(EnhanceUI::Myself()); }},
        {"enhance_empty",
         [] {
             PropMng::getPropById(3)->isEnhanced = 0;
             SceneMng::addMidUI(EnhanceUI::Myself());
         }},
        {"enhance_chooser", [] { SceneMng::addMidUI(EnhanceChooseUI::Myself()); }},
        {"equip", [] { SceneMng::addMidUI(EquipUI::Myself()); }},
        {"equip_chooser",
         [] {
             // The chooser opens here without EquipUI before it, so the pending choice in `other`
             // is set by hand: 1 for worn pieces, 0 for the rest.
             for (const auto& prop : PropMng::getPropsByType(Prop::EQUIP, 0))
                 prop->other = prop->ownerId == 0 ? 1 : 0;
             SceneMng::addMidUI(EquipChooseUI::Myself());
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
            stage.setWallClock(NOW);
            player();
            shot.show();
            stage.shoot("equip_" + shot.name, context.clock());
        }
    }
}

} // namespace
