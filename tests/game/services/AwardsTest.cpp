#include "game/GuideOverlay.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/MyImage.h"
#include "game/common/components/MyJump.h"
#include "game/common/components/text/MyLabel.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/Award.h"
#include "game/manager/LangMng.h"
#include "game/manager/ShareMng.h"
#include "game/modules/Alert/PocketFullAlert.h"
#include "game/modules/awards/GetAwardsUIRender.h"
#include "game/modules/group/GroupUI.h"
#include "game/modules/guide/GuideMng.h"
#include "game/services/ServicesFixture.h"

namespace {

using nlohmann::json;

// More awards than the sample holds: every condition type, a vigour award, an unknown target and
// an elite scene.
constexpr const char* MORE_AWARDS = R"(
90100_9:#名称:补充活力##领取物品ID:100001|30##领取条件:1##领取参数:0|1##排序:8##领取次数类型:1#

90101_9:#名称:单笔充值礼##领取物品ID:100003|20##领取条件:8##领取参数:0|100##排序:9##领取次数类型:2#

90102_9:#名称:七日礼包##领取物品ID:100002|800##领取条件:9##领取参数:0|7##排序:10##领取次数类型:1#

90103_9:#名称:充值活动##领取物品ID:100002|900##领取条件:10##领取参数:0|1##排序:11##领取次数类型:1#

90104_9:#名称:累计两千##领取物品ID:100003|200##领取条件:11##领取参数:0|2000##排序:12##领取次数类型:4#

90105_9:#名称:神秘目标##领取物品ID:100002|10##领取条件:3##领取参数:99999|1##排序:13##领取次数类型:1#

90106_9:#名称:通关要塞##领取物品ID:100002|10##领取条件:4##领取参数:50013|1##排序:14##领取次数类型:1#

90107_9:#名称:未知场景##领取物品ID:100002|10##领取条件:4##领取参数:60102|1##排序:15##领取次数类型:1#
)";

// The awards screen ("LingJ.ui") and its cards.
class Awards : public ServicesTest {
protected:
    std::string extraItems() const override { return MORE_AWARDS; }
    GetAwardsUI& open() {
        SceneMng::addMidUI(GetAwardsUI::Myself());
        settle();
        return *GetAwardsUI::Myself();
    }
    std::shared_ptr<GetAwardsUIRender> cardOf(int id) {
        for (const auto& card : GetAwardsUI::Myself()->cards())
            if (card->visible() && card->award() && card->award()->id == id) return card;
        return nullptr;
    }
    std::shared_ptr<Award> awardOf(int id) {
        for (const auto& a : AwardsMng::myAwards())
            if (a->id == id) return a;
        return nullptr;
    }
    void claim(int id) {
        auto card = cardOf(id);
        ASSERT_TRUE(card) << id;
        tapBtn(card->getBtn());
    }
};

// The state line, its colour and the count label by condition type.
TEST_F(Awards, StateLinesByType) {
    struct Case {
        int bid;
        int progress;
        const char* line;
        bool count;
    };
    const Case cases[] = {
        {90000, 1, "", true},                   // no condition, a box: no line
        {90100, 1, "补满当前活力", false},      // no condition, vigour
        {90001, 2, "天数:2/3", false},          // repeat login
        {90002, 0, "狼王:0/1", false},          // monster
        {90105, 0, ":0/1", false},              // unknown monster: empty name
        {90003, 1, "亡者墓穴3:1/1", true},      // normal scene
        {90106, 0, "精英石魔要塞1:0/1", false}, // elite scene
        {90107, 0, ":0/1", false},              // a target that is no scene
        {90004, 30, "达到等级:30/20", false},   // level
        {90006, 1, "天数:1/1", false},          // constant login
        {90005, 0, "累计:0/1", true},           // recharge
        {90101, 0, "单笔充值100", false},       // single recharge: the required value only
        {90102, 3, "七日礼包", false},          // seven: the name
        {90103, 0, "充值活动", false},          // active recharge: the name
        {90104, 2500, "累计:2500/2000", false}, // recharge 2000
    };
    for (const Case& c : cases) {
        awards({{c.bid, 7, c.progress}});
        auto& ui = open();
        auto card = cardOf(7);
        ASSERT_TRUE(card) << c.bid;
        EXPECT_EQ(card->stateTF()->text(), c.line) << c.bid;
        const bool claimable = card->award()->enable();
        EXPECT_EQ(card->stateTF()->color(),
                  claimable ? GetAwardsUIRender::CLAIMABLE_COLOR : GetAwardsUIRender::WAITING_COLOR)
            << c.bid;
        EXPECT_EQ(card->getBtn()->enable(), claimable) << c.bid;
        EXPECT_EQ(card->countTF()->visible(), c.count) << c.bid;
        EXPECT_TRUE(card->title()->visible()) << c.bid;
        EXPECT_TRUE(card->tip()->visible()) << c.bid;
        ui.onClose();
    }
    EXPECT_TRUE(errors.empty());
}

// Claimable first, then by sort; seven awards make three pages, the last with one card; the
// arrows turn the pages and the page is remembered across visits.
TEST_F(Awards, PagingAndOrder) {
    awards({{90006, 1, 0},
            {90005, 2, 0},
            {90004, 3, 30},
            {90003, 4, 0},
            {90002, 5, 1},
            {90001, 6, 0},
            {90000, 7, 0}});
    auto& ui = open();
    std::vector<int> order;
    for (const auto& a : ui.awards())
        order.push_back(a->bId);
    EXPECT_EQ(order, (std::vector<int>{90002, 90004, 90000, 90001, 90003, 90005, 90006}));
    EXPECT_EQ(ui.maxPage(), 3);
    EXPECT_EQ(ui.pageLab()->text(), "1/3");
    tapBtn(ui.find<MyBtn>("rightBtn"));
    tapBtn(ui.find<MyBtn>("rightBtn"));
    settle();
    EXPECT_EQ(ui.curPage(), 3);
    int shown = 0;
    for (const auto& card : ui.cards())
        shown += card->visible() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    tapBtn(ui.getBtnByType());
    settle();
    EXPECT_TRUE(GroupUI::isPopUp());
    // Two awards removed meanwhile: the remembered page 3 no longer exists, page 2 shows.
    AwardsMng::update({0, {6, 7}});
    open();
    EXPECT_EQ(ui.maxPage(), 2);
    EXPECT_EQ(ui.curPage(), 2);
}

// The claim's gates: an item reward with a full bag, vigour while full (120 of 100 too); a currency
// reward goes out with a full bag.
TEST_F(Awards, ClaimGates) {
    struct Case {
        int bid;
        int vigour;
        bool fullBag;
        bool sent;
        bool bagDialog;
        const char* notice;
    };
    const Case cases[] = {
        {90000, 50, true, false, true, ""},
        {90000, 50, false, true, false, ""},
        {90002, 50, true, true, false, ""},
        {90100, 100, false, false, false, LangMng::AWARDS_VIGOUR_ENOUGH},
        {90100, 120, false, false, false, LangMng::AWARDS_VIGOUR_ENOUGH},
        {90100, 99, true, true, false, ""},
    };
    for (const Case& c : cases) {
        signIn(userWith({{3, c.vigour}}));
        if (c.fullBag)
            fillBag();
        else
            HeroMng::setAllHeros(json::array({json::array()}));
        awards({{c.bid, 7, 1}});
        auto& ui = open();
        const std::size_t before = transport.posts.size();
        claim(7);
        EXPECT_EQ(transport.posts.size(), before + (c.sent ? 1 : 0)) << c.bid << " " << c.vigour;
        if (c.sent) {
            EXPECT_EQ(lastBody(), json::parse(R"([18,"p1",7])"));
        }
        EXPECT_EQ(PocketFullAlert::isPopUp(), c.bagDialog) << c.bid;
        EXPECT_EQ(noticeText(), c.notice) << c.bid << " " << c.vigour;
        if (c.sent) answerLast(FAILED);
        settle();
        SceneMng::clearAll();
        ui.onClose();
    }
}

// State 2: currencies applied locally, the award removed or rewound; state 3: the notice and
// nothing changes.
TEST_F(Awards, ClaimCompletion) {
    signIn(userWith({{3, 40}}));
    awards({{90002, 1, 1}, {90004, 2, 25}, {90100, 3, 1}, {90006, 4, 1}, {90104, 5, 4500}});
    auto& ui = open();
    claim(1);
    answerLast(OK);
    settle();
    EXPECT_EQ(user->silver, 52000 + 5000);
    EXPECT_FALSE(awardOf(1));
    claim(2);
    answerLast(FAILED);
    settle();
    EXPECT_EQ(noticeText(), LangMng::NET_DIFFER);
    SystemAlert::Myself()->onClose();
    EXPECT_TRUE(awardOf(2));
    EXPECT_EQ(user->gold, 380);
    claim(2);
    answerLast(OK);
    settle();
    EXPECT_EQ(user->gold, 380 + 100);
    claim(3);
    answerLast(OK);
    settle();
    EXPECT_EQ(user->curVigour, 70);
    // Repeatable daily login: progress back to 0, no longer claimable, still listed.
    claim(4);
    answerLast(OK);
    settle();
    ASSERT_TRUE(awardOf(4));
    EXPECT_EQ(awardOf(4)->curParam(), 0);
    EXPECT_FALSE(awardOf(4)->enable());
    // Repeatable recharge: keeps the excess and stays claimable while it reaches the requirement.
    claim(5);
    answerLast(OK);
    settle();
    ASSERT_TRUE(awardOf(5));
    EXPECT_EQ(awardOf(5)->curParam(), 2500);
    EXPECT_TRUE(awardOf(5)->enable());
    claim(5);
    answerLast(OK);
    settle();
    EXPECT_EQ(awardOf(5)->curParam(), 500);
    EXPECT_FALSE(awardOf(5)->enable());
    EXPECT_EQ(user->gold, 380 + 100 + 200 + 200);
    // The list redrew in the new order: the unclaimable repeatables follow.
    EXPECT_EQ(ui.awards().size(), 2u);
}

// The server removes the award (reply 18, mode 0) in the same response that completes the claim:
// the completion finds nothing to remove and still grants the currency.
TEST_F(Awards, RemovedByTheServerBeforeTheCallback) {
    awards({{90002, 1, 1}, {90001, 2, 0}});
    auto& ui = open();
    claim(1);
    answerLast(R"([[18,0,[1]],[22,1]])");
    settle();
    EXPECT_FALSE(awardOf(1));
    EXPECT_TRUE(awardOf(2));
    EXPECT_EQ(user->silver, 52000 + 5000);
    EXPECT_EQ(ui.awards().size(), 1u);
    // The same with the screen gone before the answer.
    awards({{90002, 3, 1}});
    SceneMng::clearAll();
    open();
    claim(3);
    GetAwardsUI::Myself()->destroy();
    ASSERT_FALSE(GetAwardsUI::isPopUp());
    answerLast(R"([[18,0,[3]],[22,1]])");
    settle();
    EXPECT_FALSE(awardOf(3));
}

// A claim answered after a new sign-in changes nothing of the new player.
TEST_F(Awards, AClaimOfAnEarlierSignInIsDropped) {
    awards({{90002, 1, 1}});
    open();
    claim(1);
    signIn(userArray());
    answerLast(OK);
    settle();
    EXPECT_EQ(user->silver, 52000);
    EXPECT_TRUE(awardOf(1));
}

// The awards step of the tutorial: locked on arrival, page 1 shown, the hint at the new-player
// award's claim button; an award that cannot be claimed yet makes no step (no lock, no hint); its
// claim stores progress 4 and points at back.
TEST_F(Awards, TutorialHint) {
    GuideMng::connect();
    user->setLevel(4);
    for (bool claimable : {false, true}) {
        SceneMng::clearAll();
        ShareMng::setGeneral(GuideMng::GUIDE_KEY, 3);
        awards({{90001, 1, 0}, {90002, 2, 0}, {90003, 3, 0}, {90004, 4, 0}, {90000, 5, claimable ? 1 : 0}});
        auto& ui = GetAwardsUI::Myself().operator*();
        ui.jump()->setLastPage(2);
        SceneMng::addMidUI(GetAwardsUI::Myself());
        EXPECT_EQ(SceneMng::isLocked(), claimable);
        settle();
        EXPECT_FALSE(SceneMng::isLocked()) << claimable;
        auto card = cardOf(5);
        if (!claimable) {
            EXPECT_FALSE(GuideUI::isPopUp());
            continue;
        }
        ASSERT_TRUE(card);
        EXPECT_TRUE(guideOverlay::points(card->getBtn().get(), 13));
        claim(5);
        EXPECT_EQ(lastBody(), json::parse(R"([18,"p1",5])"));
        answerLast(OK);
        settle();
        EXPECT_EQ(ShareMng::getGeneral(GuideMng::GUIDE_KEY), json(4));
        EXPECT_TRUE(guideOverlay::points(ui.getBtnByType().get(), 4));
    }
}

} // namespace
