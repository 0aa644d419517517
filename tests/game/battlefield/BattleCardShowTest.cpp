#include "game/faces/FacesFixture.h"

#include "game/common/components/MyImage.h"
#include "game/common/items/Monster.h"
#include "game/modules/battle/BattleCardShow.h"

namespace {

class CardBars : public Faces {
protected:
    void SetUp() override {
        Faces::SetUp();
        AssetMng::loadTmpTextureAtlas("battleUI");
        card = BaseSprite::create<BattleCardShow>();
        root->addChild(card);
        unit = record<Monster>(60001);
        unit->HP = 100;
        unit->curHP = 100;
        unit->angry = 0;
        card->setData(unit);
    }
    std::shared_ptr<BattleCardShow> card;
    std::shared_ptr<Monster> unit;
};

struct OverlayCase {
    const char* what;
    int kind;
    double hp;
    double from, to;
    int x, width, step;
};

// Where the change overlay starts and how fast it melts, for falls and rises of both bars.
TEST_F(CardBars, OverlayArithmetic) {
    const OverlayCase cases[] = {
        {"HP 100 to 40 of 100", BattleCardShow::HP, 100, 100, 40, 115, 168, 11},
        {"HP 40 to 100 of 100", BattleCardShow::HP, 100, 40, 100, 115, 168, 11},
        {"HP 1 to 0 of 500 stays inside the rim", BattleCardShow::HP, 500, 1, 0, 4, 0, 0},
        {"HP of a unit without maximum", BattleCardShow::HP, 0, 10, 0, 4, 0, 0},
        {"anger 20 to 70", BattleCardShow::ANGER, 100, 20, 70, 66, 130, 8},
        {"anger past 100 is cut at 100", BattleCardShow::ANGER, 100, 50, 180, 144, 130, 8},
        {"anger 100 to 0", BattleCardShow::ANGER, 100, 100, 0, 14, 261, 17},
    };
    for (const auto& c : cases) {
        unit->HP = static_cast<int>(c.hp);
        card->initBarChanging(c.from, c.to, c.kind);
        EXPECT_EQ(card->rectX(c.kind), c.x) << c.what;
        EXPECT_EQ(card->rectWidth(c.kind), c.width) << c.what;
        EXPECT_EQ(card->step(), c.step) << c.what;
        EXPECT_TRUE(card->rectShown(c.kind)) << c.what;
        EXPECT_FALSE(card->rectShown(1 - c.kind)) << c.what;
        EXPECT_FALSE(card->overlayShown()) << c.what;
    }
}

// A fall melts from the right end (x stays), a rise from the left (x moves with each step); the
// overlay shows on step 1 and goes at 15.
TEST_F(CardBars, ChangeMeltsTowardTheNewValue) {
    card->initBarChanging(100, 40, BattleCardShow::HP);
    card->changeBar(1, true);
    EXPECT_TRUE(card->overlayShown());
    EXPECT_EQ(card->rectWidth(BattleCardShow::HP), 157);
    EXPECT_EQ(card->rectX(BattleCardShow::HP), 115);
    for (int p = 2; p < 15; ++p)
        card->changeBar(p, true);
    EXPECT_EQ(card->rectWidth(BattleCardShow::HP), 168 - 14 * 11);
    card->changeBar(15, true);
    EXPECT_FALSE(card->overlayShown());

    card->initBarChanging(40, 100, BattleCardShow::HP);
    card->changeBar(1, false);
    card->changeBar(2, false);
    EXPECT_EQ(card->rectX(BattleCardShow::HP), 137);
    EXPECT_EQ(card->rectWidth(BattleCardShow::HP), 146);
}

// A maximum of 0 draws an empty bar; the bars follow the record when reset.
TEST_F(CardBars, BarsShowTheFractionAndNoneWithoutMaximum) {
    unit->curHP = 25;
    card->resetBloodBar();
    EXPECT_DOUBLE_EQ(card->bloodBar()->fraction(), 0.25);
    unit->HP = 0;
    unit->curHP = 0;
    card->resetBloodBar();
    EXPECT_DOUBLE_EQ(card->bloodBar()->fraction(), 0);
    unit->angry = 60;
    card->resetAngryBar();
    EXPECT_DOUBLE_EQ(card->angerBar()->fraction(), 0.6);
}

// Mages and priests (major 3 and 4) fill a mana bar; the others a strength bar.
TEST_F(CardBars, AngerPictureFollowsTheMajorType) {
    EXPECT_EQ(card->angerPicture(), std::string(BattleCardShow::WARRIOR));
    auto mage = record<Monster>(60003);
    mage->major = 3;
    card->setData(mage);
    EXPECT_EQ(card->angerPicture(), std::string(BattleCardShow::MASTER));
    card->setData(nullptr);
    EXPECT_EQ(card->record(), mage);
}

// Full anger glows from the end of its bar's change until it falls below 100 or the bars hide.
TEST_F(CardBars, FullAngerGlowsUntilItFalls) {
    unit->angry = 100;
    card->initBarChanging(40, 100, BattleCardShow::ANGER);
    card->changeBar(14, false, BattleCardShow::ANGER);
    EXPECT_FALSE(card->angryFullPlaying());
    card->changeBar(15, false, BattleCardShow::ANGER);
    EXPECT_TRUE(card->angryFullPlaying());
    card->changeBar(15, false, BattleCardShow::ANGER);
    EXPECT_TRUE(card->angryFullPlaying());
    unit->angry = 80;
    card->resetAngryBar();
    EXPECT_FALSE(card->angryFullPlaying());

    unit->angry = 100;
    card->changeBar(15, false, BattleCardShow::ANGER);
    card->showBloodAndAngry(false);
    EXPECT_FALSE(card->angryFullPlaying());
    EXPECT_FALSE(card->bloodBar()->visible());
    card->showBloodAndAngry(true);
    card->changeBar(15, false, BattleCardShow::ANGER);
    ASSERT_TRUE(card->angryFullPlaying());
    card->removeFromParent();
    EXPECT_FALSE(card->angryFullPlaying());
}

} // namespace
