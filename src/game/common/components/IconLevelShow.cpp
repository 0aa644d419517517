/*
 * Fills one icon face from a record and reuses its elements for the records that follow. setData
 * passes each element back through a layer or hides it, then redraws both cached layers. The
 * static layer lies at the bottom, the soul face over it, the labels over that, and the special
 * mark on top. showHeroMarks and showExtraLine change elements inside the layers, so they have to
 * run before the redraw. setSelected works on the static layer alone and may come before or after
 * setData.
 */
#include "game/common/components/IconLevelShow.h"

#include "engine/display/Image.h"
#include "game/common/components/FaceLayer.h"
#include "game/common/components/FaceRecord.h"
#include "game/common/components/SoulShow.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/common/items/System.h"
#include "game/configs/AssetMng.h"
#include "game/configs/ConfigConst.h"
#include "game/manager/ScreenLinks.h"

namespace {

// Stacking order of the static layer, bottom first.
enum Slot { SELECTION, ICON, FRAME, PROFESSION, STAR_FRAME, STAR_COUNT, HOLE_FRAME, HOLE_COUNT, SLOTS };
// The labels lie over the soul face, so a soul's level and lock read.
enum LabelSlot { LOCK_UP, LOCK_DOWN, LEVEL, EXTRA, NAME, LABEL_SLOTS };

constexpr double MARK_SIZE = 44;
constexpr double MARK_X = IconLevelShow::WIDTH - MARK_SIZE;
// 45 is the height of a mark, MARK_SIZE + 1, so the hole mark ends at the icon's bottom edge.
constexpr double HOLE_MARK_Y = IconLevelShow::HEIGHT - 45;
constexpr double PROFESSION_SIZE = 54;
constexpr double LOCK_W = 72, LOCK_H = 71, LOCK_DOWN_Y = 107;
constexpr double NAME_W = 180, NAME_H = 32, NAME_X = 4, NAME_Y = -9;
constexpr double LEVEL_Y = 158;
// Lies past the bottom edge, so the extra line is outside the icon's own height.
constexpr double EXTRA_Y = IconLevelShow::HEIGHT + 22;
constexpr double TEXT_SCALE = 0.8;
constexpr double MARK_TEXT_SCALE = 0.5;
constexpr double SPECIAL_X = -10, SPECIAL_Y = 40;

// Makes the field without a parent and lets put add it, so that text stacks by slot just as
// pictures do. Callers check for null first and so make each field once.
std::shared_ptr<MyNumTF> numberField(FaceLayer& layer, int slot, double x, double y, int style, double scale,
                                     const char* name) {
    auto tf = MyNumTF::getMyNumTF(x, y, nullptr, style, true, true);
    tf->setScale(scale);
    tf->setName(name);
    layer.put(slot, tf);
    return tf;
}

// Makes the field visible as well as filling it, because holeCount_ and extra_ may have been
// hidden for an earlier record.
void showText(MyNumTF& tf, const std::string& text, int style) {
    tf.setType(style);
    tf.setText(text);
    tf.setVisible(true);
}

} // namespace

std::shared_ptr<IconLevelShow> IconLevelShow::getIconLevelShow(double x, double y, engine::Sprite* parent,
                                                               int type, bool autoScaled) {
    std::shared_ptr<IconLevelShow> face(new IconLevelShow(type));
    face->setPosition(x, y);
    if (autoScaled) face->setScale(AUTO_SCALE);
    if (parent) parent->addChild(face);
    return face;
}

// Both layers are made together, so the check on content_ stands for labels_ too. They start as
// neighbours at 0 and 1, and setData later inserts the soul face between them.
void IconLevelShow::makeContent() {
    if (content_) return;
    content_ = FaceLayer::create(SLOTS);
    addChildAt(content_, 0);
    labels_ = FaceLayer::create(LABEL_SLOTS);
    addChildAt(labels_, 1);
}

void IconLevelShow::setData(const std::shared_ptr<BaseItem>& given) {
    auto item = FaceRecord::unwrap(given);
    if (!item) return;
    makeContent();
    FaceLayer& layer = *content_;
    const std::string quality = std::to_string(FaceRecord::quality(*item));
    frame_ = namedElement(
        layer.picture(FRAME, ConfigConst::PRE_CARD_QUALITY_FRAME + quality, 0, 0, WIDTH, HEIGHT, frame_),
        "qualityFrame");

    const bool soul = FaceRecord::isSoul(*item);
    // A soul has its own face in place of the icon. One of the two is filled and the other hidden,
    // as it may be left over from an earlier record.
    if (soul) {
        hideElement(icon_);
    } else {
        icon_ = namedElement(layer.picture(ICON, ConfigConst::PRE_CARD_ICON + FaceRecord::role(*item), 0, 0,
                                           WIDTH, HEIGHT, icon_),
                             "icon");
        hideElement(soul_);
    }

    special_ = specialMark(*this, FaceRecord::isSpecial(*item), SPECIAL_X, SPECIAL_Y, special_);

    auto* system = dynamic_cast<System*>(item.get());
    // The lock consists of two pictures in the label layer, which have to be shown and hidden
    // together.
    if (!system && FaceRecord::isLocked(*item)) {
        lockUp_ = namedElement(
            labels_->picture(LOCK_UP, ConfigConst::ICON_LOCK_UP, 0, 0, LOCK_W, LOCK_H, lockUp_), "lockUp");
        lockDown_ = namedElement(labels_->picture(LOCK_DOWN, ConfigConst::ICON_LOCK_DOWN, 0, LOCK_DOWN_Y,
                                                  LOCK_W, LOCK_H, lockDown_),
                                 "lockDown");
    } else {
        hideElement(lockUp_);
        hideElement(lockDown_);
    }

    if (!level_)
        level_ = numberField(*labels_, LEVEL, WIDTH / 2.0, LEVEL_Y, MyNumTF::WHITE, TEXT_SCALE, "level");
    if (system) {
        // Vigour is never counted here; an empty count shows nothing.
        const bool counted = system->num != 0 && system->bId != ConfigConst::VIGOUR;
        // A count of 25 gives "25", while 0 or a VIGOUR record gives an empty text: the field
        // stays visible but blank, which also clears the previous record's level.
        showText(*level_, counted ? std::to_string(system->num) : "", MyNumTF::WHITE);
    } else {
        const auto level = FaceRecord::level(*item);
        showText(*level_, level.text, level.style);
    }

    showHeroMarks(*item);
    showExtraLine(*item);

    name_ =
        namedElement(labels_->picture(NAME, item->nameRole, NAME_X, NAME_Y, NAME_W, NAME_H, name_), "name");

    if (soul) {
        if (!soul_) {
            // Made without a parent so that it can go in at the labels' index, which moves the
            // labels up. With the layers at 0 and 1 and the special mark at 2, the soul takes 1
            // and the labels move to 2.
            soul_ = SoulShow::getSoulShow(nullptr, 9, 3, SoulShow::ICON);
            addChildAt(soul_, getChildIndex(labels_.get()));
            soul_->setName("soul");
        }
        // The static cast holds because isSoul is true only for a Prop.
        soul_->setData(static_cast<const Prop&>(*item));
        soul_->setVisible(true);
    }
    // Comes after every change above, since the layers are drawn from their caches.
    layer.cache();
    labels_->cache();
}

// Covers heroes only: a plain monster gets none of these marks here, whereas CardShow gives it a
// star bar and a profession icon.
void IconLevelShow::showHeroMarks(const BaseItem& item) {
    auto* hero = dynamic_cast<const Hero*>(&item);
    if (!hero) {
        for (const auto& element : {starFrame_, holeFrame_, profession_})
            hideElement(element);
        // Needs a loop of its own, because these are text fields and a braced list holds one type.
        for (const auto& element : {starCount_, holeCount_})
            hideElement(element);
        return;
    }
    FaceLayer& layer = *content_;
    starFrame_ = namedElement(layer.picture(STAR_FRAME, ConfigConst::ICON_STAR_FRAME, MARK_X, 0, MARK_SIZE,
                                            MARK_SIZE + 1, starFrame_),
                              "starFrame");
    if (!starCount_)
        starCount_ = numberField(layer, STAR_COUNT, MARK_X + MARK_SIZE / 2, (MARK_SIZE + 1) / 2,
                                 MyNumTF::YELLOW, MARK_TEXT_SCALE, "starCount");
    showText(*starCount_, std::to_string(hero->star()), MyNumTF::YELLOW);
    profession_ = namedElement(
        layer.picture(PROFESSION,
                      ConfigConst::PRE_CARD_MAJOR + std::to_string(FaceRecord::profession(hero->major)), 0,
                      HEIGHT - PROFESSION_SIZE, PROFESSION_SIZE, PROFESSION_SIZE, profession_),
        "profession");
    if (!holeCount_)
        holeCount_ = numberField(layer, HOLE_COUNT, MARK_X + MARK_SIZE / 2, HOLE_MARK_Y + (MARK_SIZE + 1) / 2,
                                 MyNumTF::YELLOW, MARK_TEXT_SCALE, "holeCount");
    // Also makes the field visible, so the check for holes has to follow and hide it again for a
    // hero with none.
    showText(*holeCount_, std::to_string(hero->holes), MyNumTF::YELLOW);
    if (hero->holes > 0) {
        holeFrame_ = namedElement(layer.picture(HOLE_FRAME, ConfigConst::ICON_HOLES_FRAME, MARK_X,
                                                HOLE_MARK_Y, MARK_SIZE, MARK_SIZE + 1, holeFrame_),
                                  "holeFrame");
    } else {
        hideElement(holeFrame_);
        hideElement(holeCount_);
    }
}

// Builds the text first and lets an empty one mean that no line is shown. The item is not const
// because resetAttributes is called on the record itself.
void IconLevelShow::showExtraLine(BaseItem& item) {
    std::string text;
    auto* hero = dynamic_cast<Hero*>(&item);
    auto* prop = dynamic_cast<Prop*>(&item);
    if (type_ == PRICE) {
        // Only heroes and props supply a price. An unset one gives no line, but 0 is a value and
        // gives "A0".
        const std::optional<int> price = hero ? hero->price : prop ? prop->price : std::nullopt;
        // A record without a sale price shows no price line rather than the word alone.
        if (price) text = "A" + std::to_string(*price);
    } else if (type_ == EXP && ScreenLinks::get().swallowChooseMaxNum &&
               ScreenLinks::get().swallowChooseMaxNum() > 1 && (hero || prop)) {
        // Reached only when the link is set and returns more than 1; it is tested before it is
        // called. The reset has to precede the reading of exp below.
        if (hero) hero->resetAttributes();
        if (prop) prop->resetAttributes();
        // The condition above requires a hero or a prop, so prop is not null where hero is.
        text = "B" + std::to_string(hero ? hero->exp : prop->exp);
    }
    if (text.empty()) {
        // Removes the line of an earlier record; extra_ is still null if no record has needed it.
        hideElement(extra_);
        return;
    }
    if (!extra_)
        extra_ = numberField(*labels_, EXTRA, WIDTH / 2.0, EXTRA_Y, MyNumTF::YELLOW, TEXT_SCALE, "extra");
    showText(*extra_, text, MyNumTF::YELLOW);
}

void IconLevelShow::setSelected(bool on) {
    // A face can be selected before its first record, when the layers do not exist yet.
    makeContent();
    if (on)
        selection_ = namedElement(
            content_->picture(SELECTION, ConfigConst::ICON_SELEC_BG, -5, -14, 200, 240, selection_),
            "selection");
    else
        hideElement(selection_);
    // The selection picture is in the static layer, so labels_ needs no redraw.
    content_->cache();
}
