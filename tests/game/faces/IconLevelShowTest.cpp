/*
 * Puts the record classes on the small icon face and checks its visible elements, level text,
 * extra line, size, selection and turning soul. The face stacks a content layer, the soul and a
 * labels layer, and it keeps its nodes from one record to the next, so many checks look for traces
 * of the previous one. The extra line depends on the kind of face, and for EXP also on the
 * swallowChooseMaxNum hook, which has to be set before setData. The soul's turning is driven by
 * running the fixture's frames.
 */
#include "FacesFixture.h"

#include "engine/display/Image.h"
#include "game/com/timer/IntervalTimer.h"
#include "game/common/components/FaceLayer.h"
#include "game/common/components/IconLevelShow.h"
#include "game/common/components/SoulShow.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/Box.h"
#include "game/common/items/System.h"
#include "game/configs/ConfigConst.h"
#include "game/manager/ScreenLinks.h"

#include <functional>

namespace {

const std::vector<std::string> ELEMENTS = {"qualityFrame", "icon",       "specialMark", "lockUp",
                                           "lockDown",     "starFrame",  "starCount",   "holeFrame",
                                           "holeCount",    "profession", "name",        "soul"};

// The marker keeps a hidden or absent level apart from a visible one with empty text, which silver
// without a count and vigour must give.
std::string levelText(const IconLevelShow& face) {
    auto tf = face.findDescendant<MyNumTF>("level");
    return tf && tf->visible() ? tf->text() : "<hidden>";
}

} // namespace

class IconFaces : public Faces {
protected:
    // A locked special hero with two holes: every element that any record shows.
    std::shared_ptr<Hero> fullHero() {
        auto hero = record<Hero>(10001);
        hero->holes = 2;
        hero->isLocked = true;
        return hero;
    }
};

// Every record class on a face that showed a hero before: nothing of the hero stays.
TEST_F(IconFaces, ElementsFollowTheRecordClass) {
    struct Case {
        const char* what;
        std::function<std::shared_ptr<BaseItem>()> make;
        std::vector<std::string> shown;
    };
    // Lock halves come as a pair, and so do the frame and count of stars and of holes. A soul
    // replaces the icon instead of adding to it. Unlike the big card, this face shows neither
    // stars nor profession for a monster.
    const std::vector<Case> cases = {
        {"locked special hero with holes",
         [&] { return fullHero(); },
         {"qualityFrame", "icon", "specialMark", "lockUp", "lockDown", "starFrame", "starCount", "holeFrame",
          "holeCount", "profession", "name"}},
        {"hero without holes",
         [&] {
             auto hero = record<Hero>(10002);
             hero->holes = 0;
             return hero;
         },
         {"qualityFrame", "icon", "starFrame", "starCount", "profession", "name"}},
        {"monster", [&] { return record<Monster>(60001); }, {"qualityFrame", "icon", "name"}},
        {"soul", [&] { return record<Prop>(30001); }, {"qualityFrame", "name", "soul"}},
        {"equipment", [&] { return record<Prop>(30101); }, {"qualityFrame", "icon", "name"}},
        {"locked box",
         [&] {
             auto box = record<Box>(140001);
             box->isLocked = true;
             return box;
         },
         {"qualityFrame", "icon", "lockUp", "lockDown", "name"}},
        {"gold", [&] { return record<System>(ConfigConst::GOLD); }, {"qualityFrame", "icon", "name"}},
        {"award of gold",
         [&] { return ItemMng::getItemByBId<BaseItem>(90001); },
         {"qualityFrame", "icon", "name"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto face = IconLevelShow::getIconLevelShow(0, 0, root.get());
        face->setData(fullHero());
        face->setData(c.make());
        EXPECT_EQ(visibleOf(*face, ELEMENTS), c.shown);
        // An ASSERT, since content() can be null and is used on the next line.
        ASSERT_TRUE(face->content());
        EXPECT_TRUE(face->content()->isFlattened());
        EXPECT_TRUE(face->labels()->isFlattened());
    }
}

TEST_F(IconFaces, LevelTextsOfCurrenciesCardsAndProps) {
    // These records are made outside the table because the expected texts are taken from the same
    // objects.
    auto hero = record<Hero>(10003);
    auto equipment = record<Prop>(30101);
    auto award = ItemMng::getItemByBId<BaseItem>(90001); // 50 gold
    struct Case {
        const char* what;
        std::shared_ptr<BaseItem> item;
        int num;
        std::string text;
        int style;
    };
    // A num of -1 leaves the record's own count alone, while 0 is really written: silver with 0
    // gives an empty text. Vigour gets 20 and must still show nothing.
    const std::vector<Case> cases = {
        {"silver without a count", record<System>(ConfigConst::SILVER), 0, "", MyNumTF::WHITE},
        {"vigour is never counted", record<System>(ConfigConst::VIGOUR), 20, "", MyNumTF::WHITE},
        {"gold", record<System>(ConfigConst::GOLD), 500, "500", MyNumTF::WHITE},
        {"hero", hero, -1, hero->levelShow(), MyNumTF::WHITE},
        {"equipment", equipment, -1, equipment->levelShow(), MyNumTF::GREEN},
        {"award", award, -1, "50", MyNumTF::WHITE},
    };
    // One face serves all cases in order, so text and style must be set anew for each record: the
    // award after the GREEN equipment has to be WHITE again.
    auto face = IconLevelShow::getIconLevelShow(0, 0, root.get());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.num >= 0) c.item->num = c.num;
        face->setData(c.item);
        EXPECT_EQ(levelText(*face), c.text);
        EXPECT_EQ(face->findDescendant<MyNumTF>("level")->type(), c.style);
    }
    // The table compares equipment with its own levelShow, so this pins what that text begins
    // with.
    EXPECT_EQ(equipment->levelShow().substr(0, 1), "+");
}

TEST_F(IconFaces, PriceAndExpLines) {
    auto hero = record<Hero>(10001);
    // The price may be absent, and it is dereferenced below for the expected text.
    ASSERT_TRUE(hero->price);
    auto priced = IconLevelShow::getIconLevelShow(0, 0, root.get(), IconLevelShow::PRICE);
    priced->setData(hero);
    auto line = priced->findDescendant<MyNumTF>("extra");
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->visible());
    // The line is a letter followed by the number: A before a price, B before experience.
    EXPECT_EQ(line->text(), "A" + std::to_string(*hero->price));
    EXPECT_EQ(line->type(), MyNumTF::YELLOW);
    // A record without a sale price shows no price line.
    priced->setData(record<System>(ConfigConst::GOLD));
    EXPECT_FALSE(line->visible());

    auto fed = IconLevelShow::getIconLevelShow(0, 0, root.get(), IconLevelShow::EXP);
    int maxNum = 1;
    // The hook reads maxNum by reference, so assigning 6 below changes its answer without a new
    // hook. Setting it to nullptr further down drops that reference before maxNum goes out of
    // scope.
    ScreenLinks::get().swallowChooseMaxNum = [&] { return maxNum; };
    fed->setData(hero);
    auto exp = fed->findDescendant<MyNumTF>("extra");
    EXPECT_TRUE(!exp || !exp->visible()) << "one choice: no exp line";
    maxNum = 6;
    auto soul = record<Prop>(30002);
    fed->setData(soul);
    // Looked up again because the first search may have found nothing: the line need not exist
    // until it is first shown.
    exp = fed->findDescendant<MyNumTF>("extra");
    ASSERT_TRUE(exp);
    EXPECT_TRUE(exp->visible());
    EXPECT_EQ(exp->text(), "B" + std::to_string(soul->exp));
    ScreenLinks::get().swallowChooseMaxNum = nullptr;
    // The record is the same as before, yet the line must go: setData has to ask the hook again
    // even for an unchanged record.
    fed->setData(soul);
    EXPECT_FALSE(exp->visible()) << "no chooser yet";

    auto plain = IconLevelShow::getIconLevelShow(0, 0, root.get());
    plain->setData(hero);
    // A PLAIN face does not even create the line, which is stricter than hiding it.
    EXPECT_FALSE(plain->findDescendant("extra"));
}

TEST_F(IconFaces, SameProfessionTwiceKeepsItsSize) {
    auto face = IconLevelShow::getIconLevelShow(0, 0, root.get(), IconLevelShow::PLAIN, false);
    face->setData(record<Hero>(10001));
    auto profession = face->findDescendant<engine::Image>("profession");
    ASSERT_TRUE(profession);
    EXPECT_DOUBLE_EQ(profession->width(), 54);
    face->setData(record<Hero>(10003)); // the same type of hero
    // The node is reused for the second hero, so fitting it again must give 54 once more and not
    // build on the size it already has.
    EXPECT_EQ(face->findDescendant<engine::Image>("profession"), profession);
    EXPECT_DOUBLE_EQ(profession->width(), 54);
    EXPECT_DOUBLE_EQ(profession->height(), 54);
    EXPECT_DOUBLE_EQ(face->scaleX(), 1);
}

TEST_F(IconFaces, MissingArtHidesThePictureInsteadOfKeepingTheLastOne) {
    auto face = IconLevelShow::getIconLevelShow(0, 0, root.get());
    face->setData(record<Hero>(10001));
    auto broken = record<Hero>(10002);
    // Icon and name come from separate fields, so both are broken here, while the quality frame
    // depends on neither and stays.
    broken->setRole(std::string("nobody_1"));
    broken->nameRole = "no_name";
    face->setData(broken);
    EXPECT_FALSE(face->findDescendant("icon")->visible());
    EXPECT_FALSE(face->findDescendant("name")->visible());
    EXPECT_TRUE(face->findDescendant("qualityFrame")->visible());
    // The icon's texture name is "6_" plus the role, where the big card uses "3_".
    EXPECT_TRUE(noted("6_nobody_1 texture 缺失！"));
    face->setData(record<Hero>(10003));
    EXPECT_TRUE(face->findDescendant("icon")->visible());
    EXPECT_TRUE(face->findDescendant("name")->visible());
}

TEST_F(IconFaces, SelectionStaysAcrossRecords) {
    auto face = IconLevelShow::getIconLevelShow(0, 0, root.get());
    face->setData(record<Prop>(30101));
    face->setSelected(true);
    auto selection = face->findDescendant("selection");
    ASSERT_TRUE(selection);
    EXPECT_TRUE(selection->visible());
    // Index 0 puts the selection behind everything else in the content layer, and elements added
    // for later records must not slip below it.
    EXPECT_EQ(face->content()->getChildIndex(selection.get()), 0);
    face->setData(record<Hero>(10001));
    EXPECT_TRUE(selection->visible());
    EXPECT_EQ(face->content()->getChildIndex(selection.get()), 0) << "still the lowest element";
    face->setSelected(false);
    EXPECT_FALSE(selection->visible());
}

TEST_F(IconFaces, AutoScaledFaces) {
    EXPECT_DOUBLE_EQ(IconLevelShow::getIconLevelShow(3, 4, root.get())->scaleX(), 0.85);
    auto face = IconLevelShow::getIconLevelShow(3, 4, root.get(), IconLevelShow::PLAIN, false);
    EXPECT_DOUBLE_EQ(face->scaleX(), 1);
    EXPECT_EQ(face->parent(), root.get());
    EXPECT_DOUBLE_EQ(face->x(), 3);
    // A null record on a face that never had one is accepted and builds no content layer.
    face->setData(nullptr);
    EXPECT_FALSE(face->content());
}

// The soul face turns only on the stage and while it and its ancestors are visible, and resumes
// where it stopped.
TEST_F(IconFaces, HiddenSoulDoesNotTurn) {
    // The holder stands between root and face, so hiding or removing it tests an ancestor's state
    // while the face itself is left untouched.
    auto holder = engine::Sprite::create();
    root->addChild(holder);
    auto face = IconLevelShow::getIconLevelShow(0, 0, holder.get());
    face->setData(record<Prop>(30003));
    auto soul = face->findDescendant<SoulShow>("soul");
    ASSERT_TRUE(soul);
    EXPECT_DOUBLE_EQ(soul->scaleX(), 0.9);
    // The order from bottom to top is content, soul, labels, each directly above the other.
    EXPECT_EQ(face->getChildIndex(soul.get()), face->getChildIndex(face->content().get()) + 1);
    EXPECT_EQ(face->getChildIndex(soul.get()) + 1, face->getChildIndex(face->labels().get()))
        << "its level and lock read over it";
    frames.run(10, 30);
    const int turned = soul->steps();
    // Ten frames must give at least nine steps. The number reached is kept, and the later checks
    // are exact against it.
    EXPECT_GE(turned, 9);
    auto ring = std::dynamic_pointer_cast<engine::Image>(soul->childAt(0));
    ASSERT_TRUE(ring);
    const double angle = ring->rotation();
    EXPECT_NE(angle, 0);

    holder->setVisible(false);
    frames.run(10, 30);
    EXPECT_EQ(soul->steps(), turned);
    EXPECT_DOUBLE_EQ(ring->rotation(), angle);
    holder->setVisible(true);
    frames.run(1, 30);
    // Exactly one step after one visible frame: the ten hidden frames are not made up for.
    EXPECT_EQ(soul->steps(), turned + 1);

    // A card in the list shows a prop: the soul face is hidden and stands still.
    face->setData(record<Prop>(30101));
    EXPECT_FALSE(soul->visible());
    frames.run(5, 30);
    EXPECT_EQ(soul->steps(), turned + 1);

    // The soul is shown again before the holder leaves the stage, so the standstill that follows
    // comes from the removal and not from being hidden.
    face->setData(record<Prop>(30003));
    holder->removeFromParent();
    EXPECT_FALSE(IntervalTimer::isRegistered(soul.get(), "soul turn"));
    frames.run(5, 30);
    EXPECT_EQ(soul->steps(), turned + 1);
    // Returning to the stage registers the turning again without a new setData.
    root->addChild(holder);
    EXPECT_TRUE(IntervalTimer::isRegistered(soul.get(), "soul turn"));
}
