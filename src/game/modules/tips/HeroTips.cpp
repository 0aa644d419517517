/*
 * Shows one hero card in a panel over a dimmed backdrop. The elements are built once in initialize
 * and refilled by each show, except the portrait, which is asked for again only when the role
 * changes. Numbers, texts and pictures go into the cached content layer, while the soul list is
 * attached to the tip itself. Closing emits a signal for code that waits for the tip to go.
 */
#include "game/modules/tips/HeroTips.h"

#include "engine/display/EventType.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/display/TouchEvent.h"
#include "game/common/components/MyList.h"
#include "game/common/components/MyQuad.h"
#include "game/common/components/SmallIconListRender.h"
#include "game/common/components/text/MyLabel.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/common/items/Skill.h"
#include "game/configs/AssetMng.h"
#include "game/configs/ConfigConst.h"
#include "game/manager/HeroMng.h"
#include "game/manager/SceneMng.h"
#include "game/modules/tips/TipsSignals.h"

namespace {

constexpr double BACKDROP_ALPHA = 0.75;
constexpr int VALUE_X = 736;
constexpr int BONUS_X = 896;
constexpr int FIRST_ROW = 192;
constexpr int ROW = 40;
constexpr const char* MARKS[] = {"strAdd", "intAdd", "nimAdd", "agiAdd", "HPAdd"};
constexpr int HOLES = 5;

// Gives the number that ends the type picture's name: 1 for HP_MAJOR, 2 for INTELIGENCE and 3 for
// every other major, so an unexpected value still yields a name.
int profession(int major) {
    return major == Hero::HP_MAJOR ? 1 : major == Hero::INTELIGENCE ? 2 : 3;
}

} // namespace

void HeroTips::registerLongPress() {
    registerLongPressTip<HeroTips, Hero>();
}

void HeroTips::initialize() {
    // Comes before buildLayout, which moves only the children added after its start; the backdrop
    // therefore stays below the content layer and outside it.
    MyQuad::backdrop(this, BACKDROP_ALPHA);
    buildLayout("tips1.ui");
    name_ = nameField(600, 32);
    level_ = number(VALUE_X, 96, MyNumTF::WHITE);
    star_ = number(984, 96, MyNumTF::WHITE);
    exp_ = number(VALUE_X, 144, MyNumTF::WHITE);
    // Row i sits at 192 + 40 * i, the last at 352. MARKS, values and bonuses share one order,
    // strength, intelligence, nimbly, agility, HP, so a change to one needs the same change in the
    // others.
    for (int i = 0; i < ATTRIBUTES; ++i) {
        const auto at = static_cast<std::size_t>(i);
        attributes_[at] = number(VALUE_X, FIRST_ROW + i * ROW, MyNumTF::WHITE);
        bonuses_[at] = number(BONUS_X, FIRST_ROW + i * ROW, MyNumTF::GREEN);
        marks_[at] = find(MARKS[i]);
    }
    for (int i = 0; i < HOLES; ++i)
        holes_[static_cast<std::size_t>(i)] = find("hole" + std::to_string(i));
    feed_ = number(VALUE_X, 392, MyNumTF::WHITE);
    price_ = number(1000, 392, MyNumTF::WHITE);
    skill_ = MyLabel::getMyLabel(64, 560, 1000, 170, content_.get(), "", 0xFFFFFF, 30, true, "left", "top");
    skill_->setAutoScale(false);
    souls_ = MyList::getMyList(592, 440, 1, 5, SmallIconListRender::WIDTH, SmallIconListRender::HEIGHT, 10,
                               10, MyList::renderOf<SmallIconListRender>(), this, false, false);
    souls_->setDragged(false);
    // Any touch that ends on the tip or its backdrop closes it.
    touchToken_ = addEventListener(engine::eventType::touch, [this](engine::Event& e) {
        // Only the ended phase counts, so a finger still down from the long press closes the tip
        // when it lifts, not before. The isClosing test keeps a second touch from starting another
        // close during the first.
        auto* touch = dynamic_cast<engine::TouchEvent*>(&e);
        if (touch && touch->getTouch(this, engine::TouchPhase::ended) && !isClosing()) onDelayClose();
    });
}

void HeroTips::show(const std::shared_ptr<Hero>& hero, bool) {
    if (!hero) return;
    HeroMng::checkHero(*hero);
    setName(*name_, hero->name, hero->quality);
    // Both sides are optional, so going from a role to none also counts as a change, while showing
    // the same role again skips the portrait work.
    if (auto role = hero->role(); role != role_) {
        role_ = role;
        const auto before = art_ ? art_->texture() : nullptr;
        if (role)
            art_ =
                AssetMng::getSpecifiedImg(ConfigConst::PRE_CARD_TIP + *role, 48, 32, nullptr, 512, 512, art_);
        // Above the layout background and the portrait frame, below the numbers.
        if (art_ && !art_->parent()) content_->addChildAt(art_, 1);
        // Without its own portrait the frame stays empty rather than showing the previous hero's.
        if (art_) art_->setVisible(role && art_->texture() != before);
    }
    level_->setText(std::to_string(hero->level()));
    profession_ = picture(ConfigConst::PRE_TIP_TYPE + std::to_string(profession(hero->major)), 1000, 40, 74,
                          40, profession_);
    exp_->setText(expLine(hero->curExp, hero->nextExp));
    auto skill = hero->skill();
    skill_->setText(skill ? skill->name + ": " + skill->desc : "");
    quality_ =
        picture(ConfigConst::PRE_TIP_QUALITY + std::to_string(hero->quality), 1088, 40, 38, 42, quality_);
    star_->setText(std::to_string(hero->star()) + "P");
    // Must run before the two arrays below are filled, since they copy the attribute and bonus
    // fields as they stand at that moment.
    hero->resetAttributes();
    feed_->setText(std::to_string(hero->exp));
    // A hero without a price reads 0.
    price_->setText(std::to_string(hero->price.value_or(0)));
    const std::array<int, ATTRIBUTES> values = {hero->strength, hero->intelligence, hero->nimbly,
                                                hero->agility, hero->HP};
    const std::array<int, ATTRIBUTES> bonuses = {hero->strAdd, hero->intAdd, hero->nimAdd, hero->agiAdd,
                                                 hero->HPAdd};
    for (std::size_t i = 0; i < values.size(); ++i) {
        attributes_[i]->setText(std::to_string(values[i]));
        showBonus(*bonuses_[i], marks_[i].get(), bonuses[i]);
    }
    // The locks count from 0: with holes at 2, hole0 and hole1 lose their lock and hole2 to hole4
    // keep it. A lock that find did not deliver is null and is skipped.
    for (int i = 0; i < HOLES; ++i)
        if (auto& lock = holes_[static_cast<std::size_t>(i)]) lock->setVisible(i >= hero->holes);
    std::vector<std::any> page;
    // Empty holes are left out, so the souls close up: souls at positions 0 and 2 become entries 0
    // and 1 of the page.
    for (const auto& prop : hero->props())
        if (prop) page.emplace_back(prop);
    // The page is handed over even when empty, so that the souls of the hero shown before do not
    // stay.
    souls_->setDataProvider(std::move(page));
    present();
}

void HeroTips::onClose() {
    // The base close runs first, so listeners of the signal are called after it.
    BaseTips::onClose();
    TipsSignals::signals().heroTipsClosed.emit();
}
