#include "BattleFieldFixture.h"

#include "game/common/components/MyImage.h"
#include "game/common/items/Skill.h"
#include "game/manager/ScreenLinks.h"
#include "game/modules/battle/BattleCardShow.h"
#include "game/modules/battle/BattleCardShowRender.h"
#include "game/modules/battle/BattleConfig.h"
#include "game/modules/battle/BoutCtrl.h"
#include "game/modules/battle/CardActions.h"
#include "game/modules/battle/RoleScene.h"

#include <functional>
#include <sstream>
#include <string>

namespace {

// A live field played from reply 24 by the shipped actions on the real battle screen: what the
// player sees of the bars, the deaths and the casts, which the headless family draws nothing of.
class Playback : public BattleField {
protected:
    void SetUp() override {
        BattleField::SetUp();
        scene = BattleScene::Myself();
        ScreenLinks::get().showHub = [] {};
        BoutCtrl::trace() = [this](const std::string& line) { trace.push_back(line); };
        BattleMng::myCamp() = 0;
        UserMng::update({13, "50001_1"});
        transport().answer(transport().posts.size() - 1, "[]");
    }
    // The field's units, then the commands.
    static nlohmann::json list(std::initializer_list<nlohmann::json> commands) {
        nlohmann::json cmds = nlohmann::json::array({field()});
        for (const auto& c : commands)
            cmds.push_back(c);
        return cmds;
    }
    // Battle frames until `done`, at most `limit`; whether it came.
    bool until(const std::function<bool()>& done, int limit = 2000) {
        for (int n = 0; n < limit && !done(); ++n)
            battleFrames(1);
        return done();
    }
    // The frame that the latest action of that trace name still playing shows, 0 for none.
    int frameOf(const std::string& name) const {
        const auto& ctrl = *scene->boutCtrl();
        const auto& queue = ctrl.queue();
        for (auto it = queue.rbegin(); it != queue.rend(); ++it)
            if ((*it)->traceName == name && !(*it)->isComplete && ctrl.frame() >= (*it)->startFrame)
                return ctrl.frame() - (*it)->startFrame + 1;
        return 0;
    }
    // The start and end frames of the first scheduling traced as "NAME uID".
    std::pair<int, int> scheduled(const std::string& action) const {
        for (const auto& line : trace) {
            const auto at = line.find(" " + action + " start ");
            if (at == std::string::npos) continue;
            std::istringstream in(line.substr(at + action.size() + 8));
            int start = 0, goon = 0, end = 0;
            std::string word;
            in >> start >> word >> goon >> word >> end;
            return {start, end};
        }
        return {0, 0};
    }
    std::shared_ptr<BattleCardShowRender> slot(int position, bool isLeft = true) {
        return scene->roleLayer()->slotAt(position, isLeft);
    }
    BattleCardShow& face(int position, bool isLeft = true) { return *slot(position, isLeft)->cardShow(); }
    double anger(int position) { return face(position).angerBar()->fraction(); }

    std::shared_ptr<BattleScene> scene;
    std::vector<std::string> trace;
};

// Sub-command 22 moves the anger bar to anger / 100 as its change starts; full anger glows from
// the end of the change until anger falls below 100.
TEST_F(Playback, AngerBarFollowsEveryChange) {
    // Unit 1 (position 1) enters with 40; a plain bite between the changes lets each one end.
    const nlohmann::json bite = {2, 11, -1, {2}, {30}};
    ASSERT_TRUE(play(list({{3, 1, 22, 100}, bite, {3, 1, 22, 30}, bite})));
    // The bars show once the field's banners end.
    ASSERT_TRUE(until([&] { return slot(1)->target() && face(1).bloodBar()->visible(); }));
    EXPECT_DOUBLE_EQ(anger(1), 0.4);

    ASSERT_TRUE(until([&] { return frameOf("BarAction(1)") >= 1; }));
    EXPECT_DOUBLE_EQ(anger(1), 1.0);
    EXPECT_TRUE(face(1).overlayShown());
    EXPECT_TRUE(face(1).rectShown(BattleCardShow::ANGER));
    EXPECT_FALSE(face(1).angryFullPlaying());
    ASSERT_TRUE(until([&] { return frameOf("BarAction(1)") == 0; }));
    EXPECT_FALSE(face(1).overlayShown());
    EXPECT_TRUE(face(1).angryFullPlaying());

    ASSERT_TRUE(until([&] { return frameOf("BarAction(1)") >= 1; }));
    EXPECT_DOUBLE_EQ(anger(1), 0.3);
    EXPECT_FALSE(face(1).angryFullPlaying());
    ASSERT_TRUE(until([&] { return frameOf("BarAction(1)") == 0; }));
    EXPECT_DOUBLE_EQ(anger(1), 0.3);
    EXPECT_FALSE(face(1).angryFullPlaying());
}

// A sub-command that takes the last hit point plays the unit's death as a blow would: the death
// sound, the enemy's card gone, the own card a ghost, and the field completes after it.
TEST_F(Playback, HitPointsSetToZeroKillTheUnit) {
    const struct {
        const char* what;
        int id, position;
        bool isLeft;
        int code;
    } cases[] = {
        {"an enemy's HP set to 0", 11, 1, false, BattleConfig::CMD_TYPE_ATTRI_BLOOD},
        {"an enemy's maximum HP set to 0", 12, 2, false, BattleConfig::CMD_TYPE_ATTRI_BLOOD_LIMIT},
        {"an own card's HP set to 0", 2, 2, true, BattleConfig::CMD_TYPE_ATTRI_BLOOD},
    };
    nlohmann::json cmds = list({});
    for (const auto& c : cases) {
        cmds.push_back({3, c.id, c.code, 0});
        // A bout between keeps each sub-command a batch of its own.
        cmds.push_back({4, 2});
    }
    ASSERT_TRUE(play(cmds));
    for (const auto& c : cases) {
        const std::string death = "DeadAction u" + std::to_string(c.id);
        ASSERT_TRUE(until([&] { return scheduled(death).first > 0; })) << c.what;
        EXPECT_DOUBLE_EQ(face(c.position, c.isLeft).bloodBar()->fraction(), 0) << c.what;
        const int end = scheduled(death).second;
        ASSERT_TRUE(until([&] { return scene->boutCtrl()->frame() >= end; })) << c.what;
        if (c.isLeft)
            EXPECT_EQ(slot(c.position, c.isLeft)->showState(), BattleCardShowRender::GHOST) << c.what;
        else
            EXPECT_FALSE(slot(c.position, c.isLeft)->visible()) << c.what;
    }
    EXPECT_EQ(played(DeadAction::SOUND), 3);
    ASSERT_TRUE(until([&] { return scene->curField() == 2; }));
    // The dead own card offers its revival between fields.
    EXPECT_TRUE(slot(2)->reviveShown());
}

// A skill whose begin clip is the burst makes its caster wait for the clip's end: the card moves,
// and the blow lands, only after the shipped clip has played all its frames.
TEST_F(Playback, BurstHoldsTheCastUntilItsClipEnds) {
    auto skill = ItemMng::getItemByBId<Skill>(70001);
    ASSERT_TRUE(skill);
    skill->beginAnimation = BattleConfig::BURST;
    ASSERT_TRUE(play(list({{2, 1, 70001, {11}, {120}}})));
    ASSERT_TRUE(until([&] { return scheduled("CardAction(1) u1").first > 0; }));
    const auto [burstStart, burstEnd] = scheduled("EffectAction u1");
    const int castStart = scheduled("CardAction(1) u1").first;
    // Two battle frames for each of the clip's eight frames.
    EXPECT_EQ(burstEnd - burstStart, 16);
    EXPECT_EQ(castStart, burstEnd);
    ASSERT_TRUE(until([&] { return frameOf("EffectAction") >= 2; }));
    EXPECT_EQ(slot(1)->rotation(), 0);
    ASSERT_TRUE(until([&] { return scene->boutCtrl()->frame() >= castStart + 1; }));
    EXPECT_NE(slot(1)->rotation(), 0);
    // The blade flies from the cast's goon point and the foe reels when it arrives.
    EXPECT_EQ(scheduled("FlyEffectAction u1 u11").first, castStart + 5);
    EXPECT_GT(scheduled("CardAction(4) u11").first, castStart + 5);
    ASSERT_TRUE(until([&] { return scene->curField() == 2; }));
    EXPECT_DOUBLE_EQ(face(1, false).bloodBar()->fraction(), 180.0 / 300);
}

} // namespace
