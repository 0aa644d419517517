/*
 * Fills one portrait card from a record, making its elements on first use and refilling them for
 * later records. setData unwraps the record, makes sure the cached layer exists, then passes each
 * element back into that layer for reuse and hides what the record lacks. The special mark and the
 * soul face are children of the card itself and lie over the layer. Changes inside the layer have
 * to come before the closing cache() call, which redraws it.
 */
#include "game/common/components/CardShow.h"

#include "engine/display/Image.h"
#include "game/common/components/BigCardHoles.h"
#include "game/common/components/FaceLayer.h"
#include "game/common/components/FaceRecord.h"
#include "game/common/components/SoulShow.h"
#include "game/common/components/StarShow.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/configs/ConfigConst.h"

namespace {

// Stacking order of the static layer, bottom first.
enum Slot {
    BATTLE_FRAME,
    ART,
    FRAME,
    LEVEL_BAR,
    STAR_BAR,
    STARS,
    HOLES,
    PROFESSION,
    LEVEL,
    QUALITY_FLAG,
    NAME,
    // Has to stay last: its value, 11, is the slot count given to FaceLayer::create, and put
    // ignores a slot outside that count.
    SLOTS
};

constexpr const char* BATTLE_FRAME_TEXTURE = "Card_Battle_frame";
constexpr double ART_X = 6, ART_Y = 33, ART_W = 257, ART_H = 407;
constexpr double FLAG_W = 82, FLAG_H = 84, FLAG_Y = -6;
constexpr double NAME_SCALE = 2.4, NAME_Y = -2, NAME_X_MONSTER = 59, NAME_X_OTHER = 22;
constexpr double STARS_X = FLAG_W, STARS_Y = 40;
constexpr double STAR_BAR_W = 158, STAR_BAR_H = 5, STAR_BAR_Y = STARS_Y + 38;
constexpr double LEVEL_BAR_W = 246, LEVEL_BAR_H = 47;
// Centred across the card with 7 left below: x = (272 - 246) / 2 = 13 and y = 449 - 47 - 7 = 395.
constexpr double LEVEL_BAR_X = (CardShow::WIDTH - LEVEL_BAR_W) / 2,
                 LEVEL_BAR_Y = CardShow::HEIGHT - LEVEL_BAR_H - 7;
constexpr double LEVEL_X = LEVEL_BAR_X + 16, LEVEL_Y = LEVEL_BAR_Y + LEVEL_BAR_H / 2;
// The profession icon covers the level bar's right end; the holes stand on it.
constexpr double PROFESSION_SIZE = 90;
constexpr double PROFESSION_X = CardShow::WIDTH - PROFESSION_SIZE - 4;
constexpr double PROFESSION_Y = CardShow::HEIGHT - PROFESSION_SIZE - 7;
// Centres the 51 wide column on the 90 wide icon: 178 + (90 - 51) / 2 = 197.5.
constexpr double HOLES_X = PROFESSION_X + (PROFESSION_SIZE - BigCardHoles::BG_WIDTH) / 2,
                 HOLES_Y = PROFESSION_Y;
constexpr double SPECIAL_X = 8, SPECIAL_Y = 84;
constexpr double SOUL_SCALE = 1.5;
// Leaves equal margins around a soul face of 1.5 times its base size within the art window.
constexpr double SOUL_X = ART_X + (ART_W - SoulShow::WIDTH * SOUL_SCALE) / 2;
constexpr double SOUL_Y = ART_Y + (ART_H - SoulShow::HEIGHT * SOUL_SCALE) / 2;

} // namespace

std::shared_ptr<CardShow> CardShow::getCardShow(double x, double y, engine::Sprite* parent, int type) {
    std::shared_ptr<CardShow> face(new CardShow(type));
    face->setPosition(x, y);
    if (parent) parent->addChild(face);
    return face;
}

// Works once, on the first record. Index 0 keeps the layer under the card's other children. type_
// is set only at construction, so the battle frame is made here and setData need not refresh it.
void CardShow::makeContent() {
    if (content_) return;
    content_ = FaceLayer::create(SLOTS);
    addChildAt(content_, 0);
    if (type_ == BATTLE)
        battleFrame_ = namedElement(
            content_->picture(BATTLE_FRAME, BATTLE_FRAME_TEXTURE, -10, -10, 289, 465, battleFrame_),
            "battleFrame");
}

void CardShow::setData(const std::shared_ptr<BaseItem>& given) {
    auto item = FaceRecord::unwrap(given);
    // An award whose getItem gives null also ends here, before anything is touched, so the
    // previous record stays on show.
    if (!item) return;
    makeContent();
    FaceLayer& layer = *content_;
    frame_ = namedElement(
        layer.picture(FRAME, ConfigConst::PRE_CARD_FRAME + std::to_string(FaceRecord::quality(*item)), 0, 0,
                      WIDTH, HEIGHT, frame_),
        "qualityFrame");
    const bool soul = FaceRecord::isSoul(*item);
    // A soul gets a common background in the art slot, and showSoul puts its own face over it; any
    // other record names its art by role.
    const std::string art =
        soul ? std::string(ConfigConst::SOUL_BG) : ConfigConst::PRE_CARD_BODY + FaceRecord::role(*item);
    art_ = namedElement(layer.picture(ART, art, ART_X, ART_Y, ART_W, ART_H, art_), "art");
    if (!soul) hideElement(soul_);

    special_ = specialMark(*this, FaceRecord::isSpecial(*item), SPECIAL_X, SPECIAL_Y, special_);

    showMonsterMarks(*item);
    levelBar_ = namedElement(layer.picture(LEVEL_BAR, ConfigConst::CARD_LEVEL_FRAME, LEVEL_BAR_X, LEVEL_BAR_Y,
                                           LEVEL_BAR_W, LEVEL_BAR_H, levelBar_),
                             "levelBar");

    auto* hero = dynamic_cast<Hero*>(item.get());
    // The column is made for the first hero on a normal card and refilled after that. It is hidden
    // otherwise, since this face may have shown a hero just before.
    if (hero && type_ == NORMAL) {
        if (!holes_) {
            holes_ = BigCardHoles::getBigCardHoles(HOLES_X, HOLES_Y, nullptr);
            holes_->setName("holes");
            layer.put(HOLES, holes_);
        }
        holes_->setData(*hero);
    } else {
        hideElement(holes_);
    }

    if (!level_) {
        level_ = MyNumTF::getMyNumTF(LEVEL_X, LEVEL_Y, nullptr, MyNumTF::WHITE, false, true);
        level_->setName("level");
        layer.put(LEVEL, level_);
    }
    // A record without a level yields an empty text, which blanks whatever the field showed
    // before.
    const auto level = FaceRecord::level(*item);
    level_->setType(level.style);
    level_->setText(level.text);

    name_ = namedElement(layer.scaledPicture(NAME, item->nameRole, 0, NAME_Y, NAME_SCALE, name_), "name");
    // Set for every record, because the same picture may have served the other kind: 59 for
    // monsters, heroes included, and 22 for the rest.
    if (name_) name_->setX(dynamic_cast<const Monster*>(item.get()) ? NAME_X_MONSTER : NAME_X_OTHER);

    if (soul) showSoul(*item);
    layer.cache();
}

// Handles the marks that heroes share with other monsters, as Hero derives from Monster. For any
// other record it hides those left by an earlier monster.
void CardShow::showMonsterMarks(const BaseItem& item) {
    auto* monster = dynamic_cast<const Monster*>(&item);
    if (!monster) {
        for (const auto& element : {qualityFlag_, starBar_, profession_})
            hideElement(element);
        // Hidden apart from the loop above, whose braced list needs elements of one type.
        hideElement(stars_);
        return;
    }
    FaceLayer& layer = *content_;
    qualityFlag_ = namedElement(
        layer.picture(QUALITY_FLAG,
                      ConfigConst::PRE_CARD_QUALITY_LITTLE + std::to_string(FaceRecord::quality(*monster)), 0,
                      FLAG_Y, FLAG_W, FLAG_H, qualityFlag_),
        "qualityFlag");
    starBar_ = namedElement(layer.picture(STAR_BAR, ConfigConst::CARD_STAR_FRAME, STARS_X, STAR_BAR_Y,
                                          STAR_BAR_W, STAR_BAR_H, starBar_),
                            "starBar");
    profession_ = namedElement(
        layer.picture(PROFESSION,
                      ConfigConst::PRE_CARD_MAJOR + std::to_string(FaceRecord::profession(monster->major)),
                      PROFESSION_X, PROFESSION_Y, PROFESSION_SIZE, PROFESSION_SIZE, profession_),
        "profession");
    if (!stars_) {
        stars_ = StarShow::getStarShow(STARS_X, STARS_Y, nullptr, StarShow::CARD);
        stars_->setName("stars");
        layer.put(STARS, stars_);
    }
    auto* hero = dynamic_cast<const Hero*>(monster);
    // Only a hero has a maxStar to pass; other monsters give -1 in its place.
    stars_->setData(monster->star(), hero ? hero->maxStar : -1);
    stars_->setVisible(true);
}

void CardShow::showSoul(const BaseItem& item) {
    if (!soul_) {
        soul_ = SoulShow::getSoulShow(this, SOUL_X, SOUL_Y, SoulShow::CARD);
        soul_->setName("soul");
    }
    // The static cast relies on setData calling this only after isSoul has found a Prop.
    soul_->setData(static_cast<const Prop&>(item));
    soul_->setVisible(true);
}
