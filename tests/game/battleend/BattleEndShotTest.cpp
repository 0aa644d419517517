#include "game/BattleStage.h"
#include "game/common/items/User.h"
#include "game/manager/Notices.h"
#include "game/manager/UserMng.h"
#include "game/modules/battle/BattleEndUI.h"
#include "game/modules/battle/BattleScene.h"
#include "game/modules/tips/GetThingsShowUI.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using json = nlohmann::json;

json unit(int id, int bId, int hp) {
    return {id, bId, 2, 0, 0, hp, id + 500};
}

// One field whose end command comes right after the line-up: the controller shows the end screen.
json endedField(const json& end) {
    return json::array(
        {{1, 1, json::array({unit(1, 10001, 800), unit(2, 10005, 700), nullptr, nullptr, nullptr, nullptr}),
          json::array({unit(11, 60004, 0), nullptr, nullptr, nullptr, nullptr, nullptr})},
         end});
}

// The end screen over the battle it ends, as the bout controller shows it, with the gain notices
// of its drops rising: a level-up win with many drops during its count-up and when it is over, and
// a loss, at both screen sizes, saved for a person to look at.
TEST(BattleEndShot, LevelUpWinAndLoss) {
    for (auto [w, h] : {std::pair{1190, 700}, std::pair{2160, 1080}}) {
        BattleStage stage(w, h);
        ASSERT_TRUE(stage.ok()) << stage.canvas.error();
        auto user = std::make_shared<User>();
        user->setLevel(30);
        user->silver = 52000;
        user->curExp = ConfigMng::getCurLevelExp(30) - 300;
        user->curVigour = 42;
        user->totalVigour = 100;
        user->strength = 120;
        user->intelligence = 96;
        user->agility = 104;
        user->nimbly = 88;
        user->numHeros = 6;
        BattleStage::signIn(user);
        const engine::Token gained =
            Notices::signals().gained.connect([](const std::string& name, int quality, int count) {
                GetThingsShowUI::Myself()->showItem(name, quality, count);
            });
        const auto run = [&](int frames) { stage.run(frames); };
        const auto shot = [&](const std::string& name) { stage.shot("end_" + name); };
        const auto play = [&](const json& end) {
            ASSERT_TRUE(stage.enter());
            ASSERT_TRUE(BattleMng::updateBattleCmds(json::array({endedField(end)})));
            for (int i = 0; i < 2000 && !BattleEndUI::isPopUp(); ++i)
                run(1);
            ASSERT_TRUE(BattleEndUI::isPopUp());
        };

        json drops = json::array();
        for (int i = 0; i < 4; ++i)
            drops.push_back({10001 + 3 * i, 900 + i});
        for (int i = 0; i < 6; ++i)
            drops.push_back({30001 + i, 800 + i});
        drops.push_back({100002, 2400});
        for (int i = 0; i < 3; ++i)
            drops.push_back({140001 + 2 * i, 700 + i});
        const double need = ConfigMng::getCurLevelExp(30);
        play(json::array({6,
                          json::array({54400, 47, 105, -1, 8260, 31, 126, 101, 109, 92, need - 300, 30, 120,
                                       96, 104, 88, 52000}),
                          drops}));
        // Once the screen has come up, a third into the count-up, the banner's light still on.
        run(9);
        shot("level_up_counting");
        run(40);
        ASSERT_FALSE(BattleEndUI::Myself()->counting());
        shot("level_up");
        BattleEndUI::Myself()->back();
        run(10);

        play(json::array({5}));
        run(10);
        shot("lose");
        BattleEndUI::Myself()->back();
    }
}

} // namespace
