#include "EquipFixture.h"

#include "game/GuideOverlay.h"
#include "game/common/components/MyFrameClip.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/modules/equip/EquipChooseUI.h"
#include "game/modules/equip/EquipGuide.h"
#include "game/modules/equip/EquipRender.h"
#include "game/modules/equip/EquipUI.h"

#include <algorithm>

namespace {

// The lord's equipment screen ("Equip.ui") and its chooser.
class Equip : public EquipTest {
protected:
    EquipUI& open() {
        SceneMng::addMidUI(EquipUI::Myself());
        settle();
        EXPECT_TRUE(EquipUI::isPopUp());
        return *EquipUI::Myself();
    }
    EquipChooseUI& chooser() {
        EquipUI::Myself()->openChooser();
        settle();
        EXPECT_TRUE(EquipChooseUI::isPopUp());
        return *EquipChooseUI::Myself();
    }
    // Yes on the chooser with exactly `ids` chosen, toggled in that order.
    void choose(const std::vector<int>& ids) {
        auto& c = chooser();
        for (const auto& item : c.items())
            if (c.isChosen(*item)) c.toggle(item);
        for (int id : ids)
            c.toggle(piece(id));
        tapBtn(c.getYesBtn());
        settle();
        ASSERT_TRUE(EquipUI::isPopUp());
    }
    std::vector<int> shownIds() {
        std::vector<int> out;
        for (const auto& slot : EquipUI::Myself()->slots())
            if (slot->cell().isRecord()) out.push_back(slot->cell().id);
        return out;
    }
    int sent() const { return static_cast<int>(transport.posts.size()); }
};

// Opening shows exactly the worn pieces; the same set, also chosen again in another order, is
// refused as unchanged and nothing is sent.
TEST_F(Equip, TheSameSetInAnyOrderIsUnchanged) {
    pieces({{30101, 1, 0, 0}, {30102, 2, 0, -1}, {30103, 3, 0, 0}});
    auto& ui = open();
    EXPECT_EQ(sorted(shownIds()), (std::vector<int>{1, 3}));
    tapBtn(ui.confirmBtn());
    EXPECT_EQ(noticeText(), LangMng::EQUIP_SAME);
    SceneMng::clearAll();
    open();
    choose({3, 1});
    EXPECT_EQ(sorted(shownIds()), (std::vector<int>{1, 3}));
    tapBtn(EquipUI::Myself()->confirmBtn());
    EXPECT_EQ(noticeText(), LangMng::EQUIP_SAME);
    EXPECT_EQ(sent(), 0);
}

// Values: the player's level for four attributes and 0 for HP; gains: the pending pieces' sums.
TEST_F(Equip, ValuesAndGains) {
    pieces({{30101, 1, 0, 0}, {30102, 2, 2, 0}, {30103, 3, 0, -1}});
    auto& ui = open();
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(ui.rows().rows[i].value->text(), "30") << i;
    EXPECT_EQ(ui.rows().rows[4].value->text(), "0");
    EXPECT_EQ(ui.rows().rows[0].gain->text(), std::to_string(piece(1)->strength + piece(2)->strength));
    EXPECT_EQ(ui.rows().rows[4].gain->text(), std::to_string(piece(1)->HP + piece(2)->HP));
    EXPECT_TRUE(ui.rows().rows[0].plus->visible());
    EXPECT_FALSE(ui.rows().rows[1].gain->visible()) << "no intelligence on these pieces";
    EXPECT_FALSE(ui.rows().rows[1].plus->visible());
}

// Confirm sends the pending ids sorted; success frees the old set, puts the new one on in slot
// order (a piece a hero held leaves the hero), sums the bonuses and plays the twelve-tick effect.
TEST_F(Equip, SuccessSetsOwnersAndTheWornList) {
    heroes({{10001, 50, 1, 0, 1}});
    pieces({{30101, 9, 0, 0}, {30102, 4, 0, -1}, {30103, 6, 0, 50}});
    auto& ui = open();
    choose({6, 4});
    const auto slotOrder = shownIds();
    tapBtn(ui.confirmBtn());
    ASSERT_EQ(sent(), 1);
    EXPECT_EQ(transport.body(0), nlohmann::json::parse(R"([40,"p1",[4,6]])"));
    answerLast(OK);
    EXPECT_EQ(piece(9)->ownerId, -1);
    EXPECT_EQ(piece(4)->ownerId, 0);
    EXPECT_EQ(piece(6)->ownerId, 0);
    EXPECT_EQ(wornIds(), slotOrder);
    EXPECT_TRUE(HeroMng::getHeroById(50)->props().empty());
    EXPECT_EQ(user->strAdd, piece(4)->strength + piece(6)->strength);
    EXPECT_EQ(user->HPAdd, piece(4)->HP + piece(6)->HP);
    EXPECT_TRUE(ui.effectRunning());
    EXPECT_FALSE(ui.touchable());
    EXPECT_TRUE(ui.clips()[0]->visible());
    EXPECT_FALSE(ui.clips()[2]->visible()) << "an empty slot shows no effect";
    ticks(11);
    EXPECT_EQ(played("48"), 0);
    ticks(1);
    EXPECT_FALSE(ui.effectRunning());
    EXPECT_TRUE(ui.touchable());
    EXPECT_EQ(ui.clips()[0]->parent(), nullptr);
    EXPECT_EQ(played("48"), 1);
    tapBtn(ui.confirmBtn());
    EXPECT_EQ(noticeText(), LangMng::EQUIP_SAME);
}

TEST_F(Equip, TakingEverythingOffSendsAnEmptyList) {
    pieces({{30101, 1, 0, 0}, {30102, 2, 0, 0}});
    auto& ui = open();
    choose({});
    EXPECT_TRUE(shownIds().empty());
    tapBtn(ui.confirmBtn());
    ASSERT_EQ(sent(), 1);
    EXPECT_EQ(transport.body(0), nlohmann::json::parse(R"([40,"p1",[]])"));
    answerLast(OK);
    EXPECT_TRUE(user->props().empty());
    EXPECT_EQ(user->strAdd, 0);
    for (std::size_t i = 0; i < EquipUI::ROWS; ++i)
        EXPECT_FALSE(ui.rows().rows[i].plus->visible());
}

// A refusal keeps the worn set, and the pending set stays on screen.
TEST_F(Equip, AMismatchKeepsBothSets) {
    pieces({{30101, 1, 0, 0}, {30102, 2, 0, -1}});
    auto& ui = open();
    choose({2});
    tapBtn(ui.confirmBtn());
    answerLast(FAILED);
    EXPECT_EQ(noticeText(), LangMng::NET_DIFFER);
    EXPECT_EQ(wornIds(), (std::vector<int>{1}));
    EXPECT_EQ(shownIds(), (std::vector<int>{2}));
    EXPECT_FALSE(ui.effectRunning());
}

// Six at most: the seventh choice is refused with the notice and changes nothing.
TEST_F(Equip, TheSeventhPieceIsRefused) {
    std::vector<std::array<int, 4>> list;
    for (int i = 1; i <= 7; ++i)
        list.push_back({30100 + (i - 1) % 6 + 1, i, 0, -1});
    pieces(list);
    open();
    auto& c = chooser();
    for (const auto& item : c.items())
        c.toggle(item);
    EXPECT_EQ(noticeText(), LangMng::LIMIT_MAX);
    EXPECT_EQ(c.sumLab()->text(), "6/6");
    EXPECT_EQ(std::count_if(c.items().begin(), c.items().end(),
                            [&](const auto& item) { return c.isChosen(*item); }),
              6);
    EXPECT_FALSE(c.isChosen(*c.items().back()));
}

// More worn pieces than slots from the server: six are shown and pending, the rest logged.
TEST_F(Equip, SlotsHoldSixAtMost) {
    std::vector<std::array<int, 4>> list;
    for (int i = 1; i <= 8; ++i)
        list.push_back({30100 + (i - 1) % 6 + 1, i, 0, 0});
    pieces(list);
    auto& ui = open();
    EXPECT_EQ(shownIds().size(), 6u);
    EXPECT_EQ(ui.pendingIds().size(), 6u);
    int pending = 0;
    for (int i = 1; i <= 8; ++i)
        pending += piece(i)->other;
    EXPECT_EQ(pending, 6);
}

// Back from the chooser keeps the pending set of before, not the worn one.
TEST_F(Equip, BackKeepsThePendingSetOfBefore) {
    pieces({{30101, 1, 0, 0}, {30102, 2, 0, -1}, {30103, 3, 0, -1}});
    open();
    choose({2});
    auto& c = chooser();
    c.toggle(piece(3));
    tapBtn(c.backBtn());
    settle();
    ASSERT_TRUE(EquipUI::isPopUp());
    EXPECT_EQ(shownIds(), (std::vector<int>{2}));
    EXPECT_EQ(piece(3)->other, 0);
}

// The equip tutorial points at the empty slot, then locks the chooser until its word at the first
// piece stands.
TEST_F(Equip, TheTutorialLockGoesWithoutATarget) {
    functionStepAt(7);
    pieces({{30101, 1, 0, -1}});
    open();
    EXPECT_TRUE(guideOverlay::points(EquipUI::Myself()->slots()[0].get(), EquipGuide::WORD_SLOT));
    chooser();
    EXPECT_FALSE(SceneMng::isLocked());
    EXPECT_EQ(guideOverlay::word(), EquipGuide::WORD_CELL);
}

// The team screen's equip button opens the screen; back returns to the team screen.
TEST_F(Equip, TheTeamButtonOpensIt) {
    EquipUI::connect();
    pieces({{30101, 1, 0, 0}});
    SceneMng::addMidUI(GroupUI::Myself());
    settle();
    tapBtn(GroupUI::Myself()->find<MyBtn>("equipBtn"));
    settle();
    ASSERT_TRUE(EquipUI::isPopUp());
    EXPECT_EQ(shownIds(), (std::vector<int>{1}));
    // A filled slot and an empty one both open the chooser.
    for (std::size_t slot : {0u, 5u}) {
        tapNode(*EquipUI::Myself()->slots()[slot]);
        settle();
        ASSERT_TRUE(EquipChooseUI::isPopUp()) << slot;
        tapBtn(EquipChooseUI::Myself()->backBtn());
        settle();
        ASSERT_TRUE(EquipUI::isPopUp()) << slot;
    }
    tapBtn(EquipUI::Myself()->backBtn());
    settle();
    EXPECT_TRUE(GroupUI::isPopUp());
}

} // namespace
