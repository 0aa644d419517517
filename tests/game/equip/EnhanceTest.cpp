#include "EquipFixture.h"

#include "game/common/components/MyFrameClip.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/modules/equip/EnhanceChooseUI.h"
#include "game/modules/equip/EnhanceRender.h"
#include "game/modules/equip/EnhanceUI.h"
#include "game/modules/equip/WornBadgeRender.h"

#include <optional>

namespace {

// The enhancement screen ("Equip1.ui") and its chooser.
class Enhance : public EquipTest {
protected:
    EnhanceUI& open() {
        SceneMng::addMidUI(EnhanceUI::Myself());
        settle();
        EXPECT_TRUE(EnhanceUI::isPopUp());
        return *EnhanceUI::Myself();
    }
    // One piece chosen for enhancement.
    EnhanceUI& openWith(int bid, int level, int owner = -1) {
        pieces({{bid, 7, level, owner}});
        piece(7)->isEnhanced = 1;
        return open();
    }
    int sent() const { return static_cast<int>(transport.posts.size()); }
};

// Silver per level reached: (level + 1) x the quality's factor, truncated; no price outside
// qualities 1 to 4.
TEST_F(Enhance, CostTable) {
    struct Case {
        int bid;
        int quality;
        int level;
        std::optional<int> cost;
    };
    const Case cases[] = {
        {30101, 1, 0, 69},  {30101, 1, 9, 697},   {30102, 2, 4, 688},          {30104, 3, 0, 266},
        {30105, 4, 0, 302}, {30105, 4, 29, 9078}, {30101, 0, 3, std::nullopt}, {30101, 5, 3, std::nullopt},
    };
    for (const Case& c : cases) {
        pieces({{c.bid, 7, c.level, -1}});
        auto p = piece(7);
        p->quality = c.quality;
        EXPECT_EQ(EnhanceUI::cost(*p), c.cost) << c.bid << " q" << c.quality << " L" << c.level;
        EXPECT_EQ(p->level(), c.level) << "the price leaves the piece as it is";
    }
}

TEST_F(Enhance, NothingChosenShowsNoRowsAndAsksForAPiece) {
    pieces({{30101, 7, 0, -1}});
    auto& ui = open();
    EXPECT_TRUE(ui.slot()->cell().isEmpty());
    EXPECT_EQ(ui.costLab()->text(), "0");
    for (std::size_t i = 0; i < EnhanceUI::ROWS; ++i) {
        EXPECT_FALSE(ui.rows().rows[i].value->visible());
        EXPECT_FALSE(ui.rows().rows[i].plus->visible());
    }
    tapBtn(ui.enhanceBtn());
    EXPECT_EQ(noticeText(), LangMng::CHOOSE_EQUIP);
    EXPECT_EQ(sent(), 0);
}

// The preview: current values, the next level's gains (a "+" only above 0) and its cost.
TEST_F(Enhance, PreviewShowsTheNextLevel) {
    auto& ui = openWith(30102, 4);
    auto p = piece(7);
    auto next = std::static_pointer_cast<Prop>(p->clone());
    next->setTotalExp(5);
    EXPECT_EQ(ui.rows().rows[0].value->text(), std::to_string(p->strength));
    EXPECT_EQ(ui.rows().rows[0].gain->text(), std::to_string(next->strength - p->strength));
    EXPECT_TRUE(ui.rows().rows[0].plus->visible());
    // The piece has no intelligence: no gain to show.
    EXPECT_EQ(ui.rows().rows[1].value->text(), "0");
    EXPECT_FALSE(ui.rows().rows[1].gain->visible());
    EXPECT_FALSE(ui.rows().rows[1].plus->visible());
    EXPECT_TRUE(ui.rows().rows[4].gain->visible());
    EXPECT_EQ(ui.costLab()->text(), "688");
    EXPECT_FALSE(ui.slot()->cell().isEmpty());
}

// The checks in order: the level cap, a quality without a price (refused, only logged), the silver
// (exactly enough goes through); the request carries the piece's id.
TEST_F(Enhance, Checks) {
    struct Case {
        int level;
        int quality;
        double silver;
        std::string notice;
        std::string alert;
        bool sends;
    };
    const Case cases[] = {
        {30, 2, 52000, LangMng::ENHANCED_ERROR, "", false},
        {29, 2, 52000, "", "", true},
        {4, 7, 52000, "", "", false},
        {4, 2, 688, "", "", true},
        {4, 2, 687, "", LangMng::ENHANCE_SILVER_NOT_ENOUGH, false},
    };
    for (const Case& c : cases) {
        user->silver = c.silver;
        auto& ui = openWith(30102, c.level);
        piece(7)->quality = c.quality;
        ui.reset();
        const int before = sent();
        tapBtn(ui.enhanceBtn());
        EXPECT_EQ(noticeText(), c.notice) << c.level << " q" << c.quality << " " << c.silver;
        EXPECT_EQ(alertText(), c.alert) << c.level << " q" << c.quality << " " << c.silver;
        ASSERT_EQ(sent(), before + (c.sends ? 1 : 0)) << c.level << " q" << c.quality << " " << c.silver;
        if (c.sends) {
            EXPECT_EQ(transport.body(static_cast<std::size_t>(before)),
                      nlohmann::json::parse(R"([41,"p1",7])"));
            answerLast(FAILED);
        }
        SceneMng::clearAll();
    }
}

// The price is the piece's, not what the label happens to show.
TEST_F(Enhance, TheCostCheckedIsTheModels) {
    user->silver = 687;
    auto& ui = openWith(30102, 4);
    ui.costLab()->setText("1");
    tapBtn(ui.enhanceBtn());
    EXPECT_EQ(alertText(), LangMng::ENHANCE_SILVER_NOT_ENOUGH);
    EXPECT_EQ(sent(), 0);
}

// Success lands at once: silver, level and the lord's bonuses; the effect only shows it, without
// touches for its eight ticks, then the preview moves on to the following level.
TEST_F(Enhance, SuccessAppliesAtOnceThenPlaysTheEffect) {
    auto& ui = openWith(30102, 4, 0);
    const int strBefore = user->strAdd;
    tapBtn(ui.enhanceBtn());
    answerLast(OK);
    EXPECT_EQ(user->silver, 52000 - 688);
    EXPECT_EQ(piece(7)->level(), 5);
    EXPECT_EQ(user->strAdd, piece(7)->strength);
    EXPECT_GT(user->strAdd, strBefore);
    EXPECT_TRUE(ui.effectRunning());
    EXPECT_FALSE(ui.touchable());
    ASSERT_TRUE(ui.clip());
    EXPECT_TRUE(ui.clip()->parent() == &ui);
    ticks(7);
    EXPECT_TRUE(ui.effectRunning());
    EXPECT_EQ(played("48"), 0);
    ticks(1);
    EXPECT_FALSE(ui.effectRunning());
    EXPECT_TRUE(ui.touchable());
    EXPECT_EQ(ui.clip()->parent(), nullptr);
    EXPECT_EQ(played("48"), 1);
    EXPECT_EQ(ui.costLab()->text(), "826");
    EXPECT_EQ(piece(7)->level(), 5);
}

// Leaving during the effect (back at tick 3, or the layers cleared) loses nothing and leaves the
// screen touchable for its next visit.
TEST_F(Enhance, LeavingMidEffectKeepsTheLevel) {
    for (bool back : {true, false}) {
        auto& ui = openWith(30102, 4);
        user->silver = 52000;
        tapBtn(ui.enhanceBtn());
        answerLast(OK);
        ticks(3);
        if (back)
            ui.onReturn();
        else
            SceneMng::clearAll();
        settle();
        EXPECT_FALSE(ui.effectRunning()) << back;
        EXPECT_TRUE(ui.touchable()) << back;
        EXPECT_EQ(piece(7)->level(), 5) << back;
        EXPECT_EQ(user->silver, 52000 - 688) << back;
        EXPECT_EQ(played("48"), 0) << back;
        SceneMng::clearAll();
    }
}

TEST_F(Enhance, AMismatchChangesNothing) {
    for (const char* answer : {FAILED, R"([[22,-1]])"}) {
        auto& ui = openWith(30102, 4);
        tapBtn(ui.enhanceBtn());
        answerLast(answer);
        EXPECT_EQ(user->silver, 52000) << answer;
        EXPECT_EQ(piece(7)->level(), 4) << answer;
        EXPECT_FALSE(ui.effectRunning()) << answer;
        EXPECT_EQ(noticeText(), std::string(answer) == FAILED ? LangMng::NET_DIFFER : "") << answer;
        SceneMng::clearAll();
    }
}

// The chooser lists every piece, worn ones with their badge; another piece takes the single choice
// over, and yes writes it back.
TEST_F(Enhance, ChooserMovesTheSingleChoice) {
    pieces({{30101, 1, 0, 0}, {30102, 2, 3, -1}, {30105, 3, 1, -1}});
    piece(1)->isEnhanced = 1;
    auto& ui = open();
    tapNode(*ui.slot());
    settle();
    ASSERT_TRUE(EnhanceChooseUI::isPopUp());
    auto& chooser = *EnhanceChooseUI::Myself();
    EXPECT_EQ(chooser.items().size(), 3u);
    EXPECT_EQ(chooser.sumLab()->text(), "1/1");
    for (const auto& cell : chooser.list()->listRenders()) {
        auto badge = std::static_pointer_cast<WornBadgeRender>(cell);
        auto prop = std::dynamic_pointer_cast<Prop>(MyBaseListRender::itemOf(cell->data()));
        if (!prop) continue;
        EXPECT_EQ(badge->badge() && badge->badge()->visible(), prop->ownerId == 0) << prop->id;
    }
    chooser.toggle(piece(3));
    EXPECT_EQ(chooser.sumLab()->text(), "1/1");
    EXPECT_EQ(piece(1)->other, 0);
    EXPECT_EQ(piece(3)->other, 1);
    EXPECT_EQ(piece(1)->isEnhanced, 1) << "nothing is written before yes";
    tapBtn(chooser.getYesBtn());
    settle();
    EXPECT_TRUE(EnhanceUI::isPopUp());
    EXPECT_EQ(EnhanceUI::chosen(), piece(3));
    EXPECT_EQ(piece(1)->isEnhanced, 0);
    EXPECT_EQ(ui.costLab()->text(), "605");
}

TEST_F(Enhance, BackFromTheChooserKeepsTheChoice) {
    pieces({{30101, 1, 0, -1}, {30102, 2, 3, -1}});
    piece(2)->isEnhanced = 1;
    open();
    EnhanceUI::Myself()->openChooser();
    settle();
    auto& chooser = *EnhanceChooseUI::Myself();
    chooser.toggle(piece(1));
    tapBtn(chooser.backBtn());
    settle();
    EXPECT_TRUE(EnhanceUI::isPopUp());
    EXPECT_EQ(EnhanceUI::chosen(), piece(2));
}

// The user manager redraws the shown screen when silver rises; the team screen's button opens it.
TEST_F(Enhance, LinksAndTheTeamButton) {
    EnhanceUI::connect();
    pieces({{30101, 7, 0, -1}});
    piece(7)->isEnhanced = 1;
    SceneMng::addMidUI(GroupUI::Myself());
    settle();
    tapBtn(GroupUI::Myself()->find<MyBtn>("enhanceBtn"));
    settle();
    ASSERT_TRUE(EnhanceUI::isPopUp());
    EXPECT_TRUE(ScreenLinks::ask(ScreenLinks::get().enhanceShown));
    piece(7)->setTotalExp(1);
    UserMng::signals().silverGained.emit();
    EXPECT_EQ(EnhanceUI::Myself()->costLab()->text(), "139");
    tapBtn(EnhanceUI::Myself()->find<MyBtn>("backBtn"));
    settle();
    EXPECT_TRUE(GroupUI::isPopUp());
}

} // namespace

namespace {

// Back closes once: a second back during the zoom-out does not start it again.
TEST_F(Enhance, ASecondBackDuringTheZoomOutDoesNothing) {
    auto& ui = open();
    ui.onReturn();
    frames(2);
    ASSERT_TRUE(EnhanceUI::isPopUp());
    ui.onReturn();
    frames(3);
    EXPECT_FALSE(EnhanceUI::isPopUp());
    settle();
    EXPECT_TRUE(GroupUI::isPopUp());
}

} // namespace
