/*
 * Runs the big card face, its hole column and its star row through sample records and checks what
 * they show, draw and measure. Faces are refilled rather than rebuilt: a test hands several
 * records to one face, so what an earlier record left behind counts as much as what the last one
 * adds. Elements are found by node name below the face, which makes those names part of what is
 * pinned here. Records are adjusted first and handed over with setData afterwards, and the checks
 * read the display tree that results.
 */
#include "FacesFixture.h"

#include "engine/display/Image.h"
#include "engine/display/Redraw.h"
#include "engine/display/Texture.h"
#include "game/common/components/BigCardHoles.h"
#include "game/common/components/CardShow.h"
#include "game/common/components/FaceLayer.h"
#include "game/common/components/SoulShow.h"
#include "game/common/components/StarShow.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/display/TouchedBaseSprite.h"
#include "game/common/items/System.h"
#include "game/configs/ConfigConst.h"

#include <climits>
#include <functional>

namespace {

// visibleOf walks the names in this order, so the expected lists below must keep it too: a right
// set in another order fails the comparison. A node whose name is absent here goes unnoticed.
const std::vector<std::string> ELEMENTS = {
    "battleFrame", "qualityFrame", "art",   "specialMark", "qualityFlag", "starBar", "levelBar",
    "profession",  "stars",        "holes", "level",       "name",        "soul"};

// Adds no behaviour, so what CellDrawsItsDataOnACardFace sees comes from TouchedBaseSprite and its
// bases.
class Cell : public TouchedBaseSprite {
    friend class BaseSprite;
};

} // namespace

class CardFaces : public Faces {
protected:
    // A special hero with three holes, one holding a soul of quality 4.
    std::shared_ptr<Hero> inlaidHero() {
        auto hero = record<Hero>(10001);
        hero->holes = 3;
        hero->maxStar = 5;
        hero->setStar(3);
        auto soul = record<Prop>(30006);
        // The hole column reports the quality of the soul in each filled hole, so this 4 comes
        // back as the first entry of {4, -1, -1}.
        soul->quality = 4;
        hero->setProps({soul});
        return hero;
    }
    // The callers give the face a record first, because the art node is used without a null check.
    // Comparing the returned pointer asks for the very texture object that AssetMng::getTexture
    // gives, not for an equal picture.
    std::shared_ptr<engine::Texture> artOf(const CardShow& face) {
        return face.findDescendant<engine::Image>("art")->texture();
    }
};

TEST_F(CardFaces, ElementsFollowTheRecordClass) {
    struct Case {
        const char* what;
        int kind;
        // A factory instead of a finished record: it runs only when its case is reached, after the
        // face has already shown two other records.
        std::function<std::shared_ptr<BaseItem>()> make;
        std::vector<std::string> shown;
    };
    // The first two cases use the same kind of hero, so only the face kind differs: BATTLE adds
    // battleFrame and drops holes. A monster lacks specialMark and holes; props, currencies and
    // awards also go without qualityFlag, starBar, profession and stars.
    const std::vector<Case> cases = {
        {"hero with holes",
         CardShow::NORMAL,
         [&] { return inlaidHero(); },
         {"qualityFrame", "art", "specialMark", "qualityFlag", "starBar", "levelBar", "profession", "stars",
          "holes", "level", "name"}},
        {"hero on a battle card",
         CardShow::BATTLE,
         [&] { return inlaidHero(); },
         {"battleFrame", "qualityFrame", "art", "specialMark", "qualityFlag", "starBar", "levelBar",
          "profession", "stars", "level", "name"}},
        {"monster",
         CardShow::NORMAL,
         [&] { return record<Monster>(60001); },
         {"qualityFrame", "art", "qualityFlag", "starBar", "levelBar", "profession", "stars", "level",
          "name"}},
        {"soul",
         CardShow::NORMAL,
         [&] { return record<Prop>(30001); },
         {"qualityFrame", "art", "levelBar", "level", "name", "soul"}},
        {"equipment",
         CardShow::NORMAL,
         [&] { return record<Prop>(30101); },
         {"qualityFrame", "art", "levelBar", "level", "name"}},
        {"gold",
         CardShow::NORMAL,
         [&] { return record<System>(ConfigConst::GOLD); },
         {"qualityFrame", "art", "levelBar", "level", "name"}},
        {"award of gold",
         CardShow::NORMAL,
         [&] { return ItemMng::getItemByBId<BaseItem>(90001); },
         {"qualityFrame", "art", "levelBar", "level", "name"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto face = CardShow::getCardShow(0, 0, root.get(), c.kind);
        face->setData(record<Prop>(30002)); // a soul first: its face must not stay
        // The hero switches on the elements that props and currencies lack, so the next record has
        // to hide them again.
        face->setData(inlaidHero());
        face->setData(c.make());
        EXPECT_EQ(visibleOf(*face, ELEMENTS), c.shown);
        // Looked at after the third record, so content that was opened for changes and not
        // flattened again fails here.
        EXPECT_TRUE(face->content()->isFlattened());
    }
}

TEST_F(CardFaces, SoulThenHero) {
    auto face = CardShow::getCardShow(0, 0, root.get());
    face->setData(record<Prop>(30004));
    EXPECT_EQ(artOf(*face), AssetMng::getTexture(ConfigConst::SOUL_BG));
    auto soul = face->findDescendant<SoulShow>("soul");
    ASSERT_TRUE(soul);
    EXPECT_DOUBLE_EQ(soul->scaleX(), 1.5);
    // The soul face is a sibling of the content layer, directly above it, and not a child inside
    // the flattened content.
    EXPECT_EQ(face->getChildIndex(soul.get()), face->getChildIndex(face->content().get()) + 1);
    auto hero = inlaidHero();
    face->setData(hero);
    // The soul node is hidden when a hero follows, and the pointer found earlier still reaches it.
    EXPECT_FALSE(soul->visible());
    // The card picture is named "3_" plus the role, here 3_hero1_3.
    EXPECT_EQ(artOf(*face), AssetMng::getTexture("3_" + *hero->role()));
    EXPECT_EQ(*hero->role(), "hero1_3");
}

TEST_F(CardFaces, HeroThenCurrency) {
    auto face = CardShow::getCardShow(0, 0, root.get());
    face->setData(inlaidHero());
    auto name = face->findDescendant<engine::Image>("name");
    EXPECT_DOUBLE_EQ(name->x(), 59);
    auto gold = record<System>(ConfigConst::GOLD);
    gold->num = 1200;
    face->setData(gold);
    auto level = face->findDescendant<MyNumTF>("level");
    EXPECT_EQ(level->text(), "1200");
    EXPECT_EQ(level->type(), MyNumTF::WHITE);
    // The name picture is the same node for both records, so its position must be set again each
    // time: 59 for the hero, 22 for the currency.
    EXPECT_DOUBLE_EQ(name->x(), 22);
    const auto texture = AssetMng::getTexture("sys_gold");
    EXPECT_DOUBLE_EQ(name->width(), texture->width() * 2.4);
    auto equipment = record<Prop>(30102);
    face->setData(equipment);
    // Going from a count back to a level must change both text and style; a style left from the
    // gold would still be WHITE.
    EXPECT_EQ(level->text(), equipment->levelShow());
    EXPECT_EQ(level->type(), MyNumTF::GREEN);
}

TEST_F(CardFaces, HolesGrowUpwardWithTheSoulsOnTop) {
    auto column = BigCardHoles::getBigCardHoles(10, 300, root.get());
    auto hero = inlaidHero();
    column->setData(*hero);
    // One entry per hole: the quality of the soul in it, or -1 for an empty hole. Three holes and
    // one soul give {4, -1, -1}.
    EXPECT_EQ(column->holes(), (std::vector<int>{4, -1, -1}));
    EXPECT_TRUE(column->visible());
    EXPECT_EQ(column->numQuads(), 4u) << "three frames and one gem";
    // Each hole adds 44 to the pivot, so three give 132. That point of the column sits on the
    // anchor at y 300, which is why more holes extend it upward and leave the bottom edge in
    // place.
    EXPECT_DOUBLE_EQ(column->pivotY(), 3 * 44);
    const auto bounds = column->getBounds(root.get());
    EXPECT_DOUBLE_EQ(bounds.y + bounds.height, 300) << "the bottom edge on the anchor";
    EXPECT_DOUBLE_EQ(bounds.x, 10);
    EXPECT_DOUBLE_EQ(bounds.width, 51);

    // The revision is read just before the repeated setData, so any redraw requested in between
    // shows as a different number.
    const auto revision = engine::redrawRevision();
    column->setData(*hero);
    EXPECT_EQ(engine::redrawRevision(), revision) << "the same holes draw nothing new";

    // No holes both hides the column and empties its list; the next hole count above zero must
    // make it visible again.
    hero->holes = 0;
    column->setData(*hero);
    EXPECT_FALSE(column->visible());
    EXPECT_TRUE(column->holes().empty());
    hero->holes = 2;
    hero->setProps({});
    column->setData(*hero);
    EXPECT_TRUE(column->visible());
    EXPECT_EQ(column->holes(), (std::vector<int>{-1, -1}));
    EXPECT_EQ(column->numQuads(), 2u);

    auto face = CardShow::getCardShow(0, 0, root.get());
    hero->holes = 0;
    face->setData(hero);
    auto holes = face->findDescendant("holes");
    // Either outcome is accepted for a hero without holes: the column was never created, or it
    // exists and is hidden.
    EXPECT_TRUE(!holes || !holes->visible());
}

TEST_F(CardFaces, StarRows) {
    auto row = StarShow::getStarShow(100, 0, root.get(), StarShow::CARD, true);
    row->setData(3, 5);
    EXPECT_EQ(row->numQuads(), 5u);
    // The pivot is half of count times step: 5 * 34 / 2 = 85, and 51 for three stars. A star is 36
    // wide, so the row measures 172 and its pivot is not exactly half the drawn width.
    EXPECT_DOUBLE_EQ(row->pivotX(), 85);
    const auto bounds = row->getBounds(row.get());
    EXPECT_DOUBLE_EQ(bounds.width, 4 * 34 + 36);
    EXPECT_DOUBLE_EQ(bounds.height, 36);
    const auto revision = engine::redrawRevision();
    row->setData(3, 5);
    EXPECT_EQ(engine::redrawRevision(), revision) << "the same values draw nothing new";
    row->setData(3);
    EXPECT_EQ(row->numQuads(), 3u) << "a monster: no empty stars";
    EXPECT_DOUBLE_EQ(row->pivotX(), 51);

    auto vip = StarShow::getStarShow(0, 0, root.get(), StarShow::VIP);
    vip->setData(2, 4);
    EXPECT_EQ(vip->numQuads(), 4u);
    // Without the last argument that the card row passes as true, the pivot stays at 0 and the row
    // starts at its x.
    EXPECT_DOUBLE_EQ(vip->pivotX(), 0);
    EXPECT_DOUBLE_EQ(vip->getBounds(vip.get()).width, 3 * 33 + 33);
    vip->setData(0);
    EXPECT_EQ(vip->numQuads(), 0u);
}

// Counts from outside are clamped to what a face has room for: a corrupt star or hole count draws
// five (near 2^31 it would be billions of quads); a quality beyond 6 takes the pictures of 6.
TEST_F(CardFaces, CorruptCountsAreClampedToWhatAFaceShows) {
    struct StarCase {
        int type, star, maxStar;
        std::size_t quads;
    };
    constexpr int CORRUPT = 100000;
    // Both numbers are limited separately. With star INT_MIN and maximum 3 no star is filled and
    // three empty ones remain; with star 2 and maximum INT_MIN the two filled ones remain. The
    // same corrupt star draws 5 on a CARD row and 10 on a VIP row.
    const StarCase stars[] = {
        {StarShow::CARD, CORRUPT, CORRUPT, 5}, {StarShow::CARD, CORRUPT, -1, 5},
        {StarShow::CARD, INT_MIN, 3, 3},       {StarShow::CARD, 2, INT_MIN, 2},
        {StarShow::VIP, CORRUPT, 10, 10},
    };
    for (const StarCase& c : stars) {
        auto row = StarShow::getStarShow(0, 0, root.get(), c.type);
        row->setData(c.star, c.maxStar);
        EXPECT_EQ(row->numQuads(), c.quads) << c.type << " " << c.star << " " << c.maxStar;
    }

    auto hero = inlaidHero();
    hero->holes = CORRUPT;
    std::vector<std::shared_ptr<Prop>> souls;
    // Nine souls exceed the five holes that can be shown, so the souls beyond the fifth must be
    // left out as well.
    for (int i = 0; i < 9; ++i) {
        souls.push_back(record<Prop>(30006));
        souls.back()->quality = INT_MAX;
    }
    hero->setProps(souls);
    hero->setStar(CORRUPT);
    hero->maxStar = CORRUPT;
    hero->quality = INT_MAX;
    auto column = BigCardHoles::getBigCardHoles(0, 300, root.get());
    column->setData(*hero);
    // The parentheses matter: this is five entries of 6, while braces would make a list of the two
    // numbers 5 and 6.
    EXPECT_EQ(column->holes(), std::vector<int>(5, 6));

    auto face = CardShow::getCardShow(0, 0, root.get());
    face->setData(hero);
    EXPECT_EQ(face->findDescendant<StarShow>("stars")->numQuads(), 5u);
    EXPECT_EQ(face->findDescendant<engine::Image>("qualityFrame")->texture(),
              AssetMng::getTexture("CardFrame_6"));
    hero->quality = INT_MIN;
    // Another hero goes in between, so the changed one arrives as a different record and not as
    // the one already on the face.
    face->setData(record<Hero>(10001));
    face->setData(hero);
    EXPECT_EQ(face->findDescendant<engine::Image>("qualityFrame")->texture(),
              AssetMng::getTexture("CardFrame_1"));
}

TEST_F(CardFaces, MissingArtHidesThePicture) {
    auto face = CardShow::getCardShow(0, 0, root.get());
    face->setData(inlaidHero());
    auto broken = record<Monster>(60002);
    // Only the role is broken; the rest of the record stays usable, so the missing picture is the
    // one thing that differs from a normal monster.
    broken->setRole(std::string("nobody_1"));
    face->setData(broken);
    EXPECT_FALSE(face->findDescendant("art")->visible());
    EXPECT_TRUE(noted("3_nobody_1 texture 缺失！"));
    face->setData(record<Monster>(60001));
    // Hiding must not outlast the broken record: the next one with a picture shows the art again.
    EXPECT_TRUE(face->findDescendant("art")->visible());
}

TEST_F(CardFaces, CellDrawsItsDataOnACardFace) {
    auto cell = BaseSprite::create<Cell>();
    root->addChild(cell);
    auto hero = inlaidHero();
    cell->setData(hero);
    cell->draw();
    ASSERT_TRUE(cell->card);
    EXPECT_EQ(cell->card->parent(), cell.get());
    EXPECT_DOUBLE_EQ(cell->card->x(), 0);
    EXPECT_DOUBLE_EQ(cell->card->y(), 0);
    EXPECT_TRUE(cell->card->findDescendant("holes")->visible());
    // Holding the first card keeps it alive, so a newly built card could not take over its address
    // and pass the comparison below.
    auto first = cell->card;
    cell->setData(std::shared_ptr<System>(record<System>(ConfigConst::SILVER)));
    cell->draw();
    EXPECT_EQ(cell->card, first);
    EXPECT_FALSE(cell->card->findDescendant("holes")->visible());
    EXPECT_TRUE(cell->hasInited);
}
