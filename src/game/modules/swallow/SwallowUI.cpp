/*
 * Runs the feeding screen. reset() is the centre: it rereads the `swallow` marks from the records,
 * fills the slots, computes the preview and draws it, and arrival, tab changes and silver gains
 * all come back to it. The Yes button leads through checks and questions to send(), which
 * snapshots the feeding; applied() writes that snapshot to the records and starts the effect. The
 * effect draws from its own copy of the main item, and its end calls reset() again to show the
 * records as they now stand.
 */
#include "game/modules/swallow/SwallowUI.h"

#include "engine/display/Quad.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/MyFrameClip.h"
#include "game/common/components/MyImage.h"
#include "game/common/components/MyQuad.h"
#include "game/common/components/MyTab.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/display/CheckChain.h"
#include "game/common/display/ConfirmChain.h"
#include "game/common/display/RequestOutcome.h"
#include "game/common/display/RoadArt.h"
#include "game/common/display/TutorialHook.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/common/items/User.h"
#include "game/configs/AssetMng.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/HeroMng.h"
#include "game/manager/LangMng.h"
#include "game/manager/MusicMng.h"
#include "game/manager/PropMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ShareMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/manager/UserMng.h"
#include "game/modules/guide/GuideMng.h"
#include "game/modules/swallow/BeswallowedRender.h"
#include "game/modules/swallow/SwallowChooseUI.h"
#include "game/modules/swallow/SwallowRender.h"
#include "game/net/DebugMng.h"
#include "game/net/NetSendCmd.h"
#include "game/net/NetState.h"
#include "game/utils/NumUtil.h"

#include <algorithm>
#include <cmath>

class RuleTips;
class GuideUI;

namespace {

constexpr int SWALLOW_CMD = 14;
constexpr double MAIN_X = 194;
constexpr double MAIN_Y = 190;
constexpr double BAR_X = 130;
constexpr double BAR_Y = 624;
constexpr double BAR_W = 641;
constexpr double BAR_H = 26;
constexpr std::uint32_t OVERLAY_COLOR = 0x3785F0;
constexpr double CLIP_X = 296;
constexpr double CLIP_Y = 358;
constexpr double MAIN_CLIP_SCALE = 0.75;
constexpr double FLY_TO_X = 232;
constexpr double FLY_TO_Y = 218;
// Experience counts up on every one of these ticks, while the clips advance once in three: frame
// 32 falls on tick 94, shortly after the count has finished at 90.
constexpr int TICKS_OF_EXP = 90;
constexpr int LAST_FRAME = 32;
constexpr int CHANGE_FRAME = 25;
constexpr int FLY_FRAMES = 21;
constexpr double VALUE_X = 760;
constexpr double ADD_X = 912;
constexpr double ROW_Y = 256;
constexpr double ROW_DY = 40;

// The main slot's opacity by effect frame (from 1), -1 where it stays; the bright filter by frame
// (1 on, 0 off, -1 unchanged).
constexpr std::array<double, 25> SLOT_ALPHA{
    0.25,   0.3125, 0.375, 0.4375, 0.5, 0.5,   0.4375, 0.375, 0.3125, 0.25,  0.25,   0.3125, 0.375,
    0.4375, 0.5,    -1,    0.5,    -1,  0.625, -1,     0.75,  -1,     0.875, 0.9375, 1};
constexpr std::array<int, 25> SLOT_BRIGHT{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                          -1, -1, 1,  -1, 0,  -1, 1,  -1, 0,  -1, -1, -1};

constexpr int FUNCTION_FEEDING = 3;
constexpr int GUIDE_STEP_FED = 6;
constexpr int WORD_MAIN_SLOT = 18;
constexpr int WORD_FED_SLOT = 21;
constexpr int WORD_YES_STAR = 38;
constexpr int WORD_YES = 22;
constexpr int WORD_BACK = 4;
constexpr int WORD_BACK_STAR = 39;

bool feedingStepDue() {
    return GuideMng::checkFunctionGuide() == FUNCTION_FEEDING;
}

bool starGuideDue() {
    return GuideMng::checkStarGuide();
}

int levelOf(const BaseItem& item) {
    if (auto* hero = dynamic_cast<const Hero*>(&item)) return hero->level();
    if (auto* prop = dynamic_cast<const Prop*>(&item)) return prop->level();
    return 0;
}

int swallowOf(const BaseItem& item) {
    if (auto* hero = dynamic_cast<const Hero*>(&item)) return hero->swallow;
    if (auto* prop = dynamic_cast<const Prop*>(&item)) return prop->swallow;
    return 0;
}

void setTotal(BaseItem& item, double total) {
    if (auto* hero = dynamic_cast<Hero*>(&item)) hero->setTotalExp(total);
    if (auto* prop = dynamic_cast<Prop*>(&item)) prop->setTotalExp(total);
}

// A null node is skipped, so a picture the layout lacks does no harm to the callers.
void show(const std::shared_ptr<engine::DisplayObject>& node, bool on) {
    if (node) node->setVisible(on);
}

// Hiding leaves the old text in place, so a caller that turns a label on again must pass its text.
void write(const std::shared_ptr<MyNumTF>& label, bool on, const std::string& text = {}) {
    if (!label) return;
    label->setVisible(on);
    if (on) label->setText(text);
}

} // namespace

void SwallowUI::initialize() {
    loadRoadArt();
    AssetMng::loadTmpTextureAtlas("swallow", true);
    AssetMng::loadTmpTextureAtlas("cardEffect", true);
    MyQuad::backdrop(this);
    generateUI("TunS.ui");
    yesBtn_ = get<MyBtn>("yesBtn");
    backBtn_ = get<MyBtn>("backBtn");
    ruleBtn_ = get<MyBtn>("ruleBtn");
    tab_ =
        std::make_shared<MyTab>(std::vector<std::shared_ptr<MyBtn>>{get<MyBtn>("tab0"), get<MyBtn>("tab1")});
    expBar_ = find<MyImage>("expBar");
    // The layout keeps to its grid; the bar starts where the gain overlay counts from.
    if (expBar_) expBar_->setX(BAR_X);
    add1_ = find("add1");
    add2_ = find("add2");
    for (int i = 2; i <= 7; ++i)
        if (auto picture = find("att" + std::to_string(i))) attPictures_.push_back(picture);
    if (auto caption = find("starCap")) soulHidden_.push_back(caption);
    for (const char* name : {"levelCap", "expCap", "silverCap"})
        if (auto caption = find(name)) captions_.push_back(caption);

    // The gained experience lies on the bar, under the layout's topmost pictures.
    overlay_ = MyQuad::getMyQuad(1, BAR_H, nullptr, BAR_X, BAR_Y, OVERLAY_COLOR);
    if (top)
        addChildAt(overlay_, getChildIndex(top.get()));
    else
        addChild(overlay_);
    overlay_->setVisible(false);

    mainSlot_ = BaseSprite::create<SwallowRender>();
    mainSlot_->setPosition(MAIN_X, MAIN_Y);
    addChild(mainSlot_);
    for (int i = 0; i < FED_SLOTS; ++i) {
        auto slot = BaseSprite::create<BeswallowedRender>();
        // effectFrame() uses the same coordinates as the starting points of the flying clips, so
        // slots and flights move together when the tables change.
        slot->setPosition(fly_xs1[static_cast<std::size_t>(i)], fly_ys1[static_cast<std::size_t>(i)]);
        addChild(slot);
        fedSlots_[static_cast<std::size_t>(i)] = slot;
    }

    levelLab_ = MyNumTF::getMyNumTF(VALUE_X, 112, this, MyNumTF::WHITE, false);
    levelAdd_ = MyNumTF::getMyNumTF(ADD_X, 112, this, MyNumTF::GREEN, false);
    starLab_ = MyNumTF::getMyNumTF(VALUE_X, 160, this, MyNumTF::WHITE, false);
    starAdd_ = MyNumTF::getMyNumTF(ADD_X, 160, this, MyNumTF::GREEN, false);
    getExpLab_ = MyNumTF::getMyNumTF(792, 480, this, MyNumTF::CYAN, false);
    silverLab_ = MyNumTF::getMyNumTF(792, 528, this, MyNumTF::YELLOW, false);
    expLab_ = MyNumTF::getMyNumTF(BAR_X + BAR_W / 2, 585, this, MyNumTF::WHITE, true);
    // Between the plate and the bar.
    expLab_->setScale(0.72);
    baseRows_ = AttributeRows::build(this, 5, VALUE_X, ROW_Y, ROW_DY, ADD_X - VALUE_X);
    specialRows_ = AttributeRows::build(this, 3, 848, ROW_Y, ROW_DY, 160, true, -224);
    // The plus pictures are paired with rows by order: add3 to add7 belong to the five base rows,
    // sa1 to sa3 to the three special ones.
    std::vector<std::shared_ptr<engine::DisplayObject>> pluses, specialPluses;
    for (int i = 3; i <= 7; ++i)
        pluses.push_back(find("add" + std::to_string(i)));
    for (int i = 1; i <= 3; ++i)
        specialPluses.push_back(find("sa" + std::to_string(i)));
    baseRows_.setPluses(pluses);
    specialRows_.setPluses(specialPluses);

    // The effect is stopped before the new tab is read; otherwise its ticks would go on drawing
    // the old item into the main slot.
    tokens_.push_back(tab_->addEventListener(MyUIEvent::SELECTED, [this](engine::Event&) {
        effect_.stop();
        reset();
    }));
    tokens_.push_back(onTriggered(yesBtn_, [this] { onYes(); }));
    tokens_.push_back(backOn(backBtn_));
    tokens_.push_back(onTriggered(
        ruleBtn_, [this] { SceneMng::show<RuleTips>(tab() == HEROES_TAB ? "swallowHero" : "swallowSoul"); }));
    tokens_.push_back(addEventListener(UI_ADD_COMPLETE, [this](engine::Event&) { onArrived(); }));
    // The price check reads the silver.
    tokens_.push_back(UserMng::signals().silverGained.connect([this] {
        // Silver can change while the screen is not up; it is then left alone, since onStage()
        // calls reset() anyway.
        if (isPopUp()) reset();
    }));
}

int SwallowUI::tab() const {
    return tab_ ? tab_->selectedIndex() : HEROES_TAB;
}

void SwallowUI::setTab(int index) {
    if (tab_) tab_->setSelectedIndex(index);
}

bool SwallowUI::guideDue() const {
    return feedingStepDue() || starGuideDue();
}

// A due guide forces the heroes tab before reset(), so the slots and the preview are built for the
// tab the hints refer to.
void SwallowUI::onStage() {
    if (guideDue()) {
        TutorialHook::lockIfDue(true);
        setTab(HEROES_TAB);
    }
    reset();
    BaseUI::onStage();
}

// The hint follows the choices made so far. Without a main item it points at the main slot and
// sets step 1; coming back with one moves to step 2 and the first fed slot; the next arrival
// points at the Yes button. A main item that is already there while the step is not 1 goes
// straight to the Yes button.
void SwallowUI::onArrived() {
    if (!guideDue()) return;
    if (!swallowObj_) {
        guideStep_ = 1;
        TutorialHook::show(mainSlot_.get(), WORD_MAIN_SLOT);
    } else if (guideStep_ == 1) {
        guideStep_ = 2;
        TutorialHook::show(fedSlots_[0].get(), WORD_FED_SLOT);
    } else {
        TutorialHook::show(yesBtn_.get(), starGuideDue() ? WORD_YES_STAR : WORD_YES);
    }
}

std::shared_ptr<BaseItem> SwallowUI::lookup(int id, bool heroes) const {
    if (heroes) return HeroMng::getHeroById(id);
    return PropMng::getPropById(id);
}

// Rebuilds the whole screen from the records, so choices survive leaving for the chooser and
// coming back. Nothing is written to the marks here: an item that fails a test below is left out
// of the slots but keeps its mark.
void SwallowUI::reset() {
    const bool heroes = tab() == HEROES_TAB;
    std::vector<std::shared_ptr<BaseItem>> list;
    if (heroes)
        for (const auto& hero : HeroMng::getHerosByType(0, 0))
            list.push_back(hero);
    else
        for (const auto& soul : PropMng::getPropsByType(Prop::SOUL, 0, 0))
            list.push_back(soul);

    swallowObj_.reset();
    fedIds_.clear();
    std::vector<std::shared_ptr<BaseItem>> fed;
    for (const auto& item : list) {
        if (!item) continue;
        const int mark = swallowOf(*item);
        // Should two records carry the main mark, the later one in the list is used.
        if (mark == 2) swallowObj_ = item;
        if (mark != 1) continue;
        if (auto* hero = dynamic_cast<const Hero*>(item.get())) {
            if (hero->isLocked || hero->state != 0) continue;
        } else if (auto* soul = dynamic_cast<const Prop*>(item.get())) {
            // Only a free soul is fed: one inlaid since it was marked stays with its hero.
            if (soul->isLocked || soul->ownerId != PropMng::FREE) continue;
        }
        // Marked items beyond the slot count are left out, so the ids sent, the cells shown and
        // the preview all describe the same items.
        if (fed.size() < FED_SLOTS) fed.push_back(item);
    }
    for (std::size_t i = 0; i < FED_SLOTS; ++i) {
        const auto item = i < fed.size() ? fed[i] : nullptr;
        if (item) fedIds_.push_back(item->id);
        fedSlots_[i]->showCell(item ? GridCell::record(item->id) : GridCell{}, item);
    }
    mainSlot_->showCell(swallowObj_ ? GridCell::record(swallowObj_->id) : GridCell{}, swallowObj_);
    // The preview comes after the slots are settled and takes the same `fed` list, which keeps the
    // price in step with fedIds_.
    preview_ = SwallowPreview::compute(swallowObj_, fed, heroes);
    for (const auto& picture : attPictures_)
        show(picture, heroes && swallowObj_);
    if (!swallowObj_)
        showEmpty();
    else
        showPreview();
}

void SwallowUI::showEmpty() {
    show(expBar_, false);
    show(overlay_, false);
    for (const auto& label : {levelLab_, levelAdd_, starLab_, starAdd_, expLab_, getExpLab_, silverLab_})
        write(label, false);
    show(add1_, false);
    show(add2_, false);
    for (const auto& node : soulHidden_)
        show(node, false);
    for (const auto& node : captions_)
        show(node, false);
    baseRows_.hideAll();
    specialRows_.hideAll();
}

// Needs swallowObj_ and preview_.toObj to be set. reset() calls it only with a main item, and
// compute() then fills toObj with a clone.
void SwallowUI::showPreview() {
    const bool heroes = tab() == HEROES_TAB;
    const BaseItem& main = *swallowObj_;
    const BaseItem& to = *preview_.toObj;
    auto user = UserMng::bindUser();
    const double silver = user ? user->silver : 0;

    silverLab_->setType(preview_.costSilver <= silver ? MyNumTF::YELLOW : MyNumTF::RED);
    write(silverLab_, true, NumUtil::wholeText(preview_.costSilver));
    write(getExpLab_, true, NumUtil::wholeText(std::floor(preview_.getExp)));

    // A cost of 0 means nothing is being fed yet, so the level increase is hidden and only the
    // present values remain.
    const bool priced = preview_.costSilver > 0;
    const int levelUp = levelOf(to) - levelOf(main);
    write(levelLab_, true, std::to_string(levelOf(main)));
    write(levelAdd_, priced && levelUp > 0, std::to_string(levelUp));
    show(add1_, priced && levelUp > 0);
    const bool gains = priced && (levelUp > 0 || preview_.finalStar > 0);

    for (const auto& node : soulHidden_)
        show(node, heroes);
    for (const auto& node : captions_)
        show(node, true);
    if (heroes) {
        const auto& hero = static_cast<const Hero&>(main);
        write(starLab_, true, std::to_string(hero.star()));
        write(starAdd_, preview_.finalStar > 0, "1");
        show(add2_, preview_.finalStar > 0);
        const auto now = hero.attris();
        const auto then = static_cast<const Hero&>(to).attris();
        // Each row gets the present value and the difference to the copy: 120 now and 135 in the
        // copy passes 15. `gains` says whether a level or star really changes.
        for (std::size_t i = 0; i < now.size(); ++i)
            baseRows_.setBase(i, now[i], then[i] - now[i], gains);
        specialRows_.hideAll();
    } else {
        write(starLab_, false);
        write(starAdd_, false);
        show(add2_, false);
        baseRows_.hideAll();
        const auto now = static_cast<const Prop&>(main).attris();
        const auto then = static_cast<const Prop&>(to).attris();
        std::size_t row = 0;
        // Rows are packed: only attributes above 0 take one, up to three. Values of 0, 5, 0 and 8
        // fill rows 0 and 1, and hideFrom(2) clears the rest.
        for (int type = AttributeRows::FIRST_SPECIAL; type <= AttributeRows::LAST_SPECIAL && row < 3;
             ++type) {
            const auto at = static_cast<std::size_t>(type);
            if (!(now[at] > 0)) continue;
            specialRows_.setSpecial(row++, type, now[at],
                                    gains ? std::optional<double>(then[at] - now[at]) : std::nullopt);
        }
        specialRows_.hideFrom(row);
    }
    drawExp(main, preview_.getExp);
}

// Draws progress within the current level, with `extra` as the experience still to come.
// showPreview() passes the whole gain, the effect passes what is left of it.
void SwallowUI::drawExp(const BaseItem& item, double extra) {
    double cur = 0, next = 0;
    if (auto* hero = dynamic_cast<const Hero*>(&item)) {
        cur = hero->curExp;
        next = hero->nextExp;
    } else if (auto* prop = dynamic_cast<const Prop*>(&item)) {
        cur = prop->curExp;
        next = prop->nextExp;
    }
    if (std::isnan(cur)) cur = 0;
    // No next level (unset or 0): a full bar, never a division by it.
    const bool measured = std::isfinite(next) && next > 0;
    const double fraction = measured ? std::clamp(cur / next, 0.0, 1.0) : 1.0;
    if (expBar_) {
        expBar_->setVisible(true);
        expBar_->setFraction(fraction);
    }
    write(expLab_, true, NumUtil::wholeText(std::floor(cur)) + "/" + NumUtil::wholeText(std::floor(next)));
    // The overlay needs a known next level, something to gain and room on the bar; in all other
    // cases it is hidden.
    const bool overlaid = measured && extra > 0 && cur < next;
    overlay_->setVisible(overlaid);
    if (!overlaid) return;
    overlay_->setX(BAR_X + fraction * BAR_W);
    // The overlay is cut at the end of the level. With 300 of 1200 and 600 to gain, it starts at
    // 130 + 0.25 * 641 = 290.25 and is 320.5 wide; with 2000 to gain it is 480.75 wide and ends at
    // 771, the bar's right edge. The minimum of 1 keeps a tiny gain visible.
    overlay_->setWidth(std::max(1.0, (std::min(next, cur + extra) - cur) / next * BAR_W));
}

void SwallowUI::openChooser(bool main) {
    if (isClosing()) return;
    // The tab is read now and captured by value, because the chooser opens from the delayed close,
    // when this screen may have changed. The isClosing() test above keeps a second tap from
    // queueing another chooser.
    const int kind = tab();
    onDelayClose([kind, main] { SwallowChooseUI::Myself()->show(kind, main); });
    SceneMng::close<GuideUI>();
}

void SwallowUI::onYes() {
    // The step's hint lets go before anything is checked or sent: a refusal or a failed request
    // must not hold the screen (success points at the back button again).
    SceneMng::close<GuideUI>();
    const auto user = UserMng::bindUser();
    const double silver = user ? user->silver : 0;
    const int playerLevel = user ? user->level() : 0;
    const auto& main = swallowObj_;
    const int maxLevel = [&] {
        if (auto* hero = dynamic_cast<const Hero*>(main.get())) return ConfigMng::getMaxLevelByType(*hero);
        if (auto* prop = dynamic_cast<const Prop*>(main.get())) return ConfigMng::getMaxLevelByType(*prop);
        return 0;
    }();
    CheckChain checks;
    // The empty test stands first because the conditions after it dereference `main`. An item at
    // its top level still passes when a star-up is due, and an item may not be fed while its level
    // is above the player's.
    checks.check([&] { return !main || fedIds_.empty(); }, LangMng::SWALLOW_ILLEGAL)
        .check([&] { return levelOf(*main) >= maxLevel && preview_.finalStar == 0; },
               LangMng::SWALLOW_MAX_LEVEL)
        .check([&] { return levelOf(*main) > playerLevel; }, LangMng::SWALLOW_HIGHER_LEVEL)
        .check([&] { return preview_.costSilver > silver; }, LangMng::SWALLOW_SILVER_NOT_ENOUGH,
               [](const std::string& text) { ConfigMng::guideSilverBuy(text); });
    if (!checks.pass()) return;
    // The new balance is fixed here from the silver just checked: 5000 less a cost of 700 gives
    // 4300, the figure applied() later stores.
    updatedSilver_ = silver - preview_.costSilver;
    ConfirmChain questions;
    questions.ask(LangMng::fillS(LangMng::SWALLOW_CONFIRM, NumUtil::wholeText(preview_.costSilver)))
        .ask(LangMng::SWALLOW_HIGH_STAR, preview_.needHighStarAlert)
        .ask(tab() == HEROES_TAB ? LangMng::SWALLOW_OVER_EAT : LangMng::SWALLOW_OVER_SOUL_EAT,
             preview_.overEat);
    // A weak pointer keeps the pending questions from holding the screen alive, and nothing is
    // sent if it has gone by the time they are answered.
    std::weak_ptr<BaseUI> self = std::static_pointer_cast<BaseUI>(shared_from_this());
    questions.run([self] {
        if (auto ui = self.lock()) static_cast<SwallowUI&>(*ui).send();
    });
}

// The test is repeated because a reset() while the questions were open can have emptied the
// selection.
void SwallowUI::send() {
    if (!swallowObj_ || fedIds_.empty()) return;
    beswallowIds_ = fedIds_;
    // A snapshot by value: a reset() before the answer arrives recomputes preview_ and fedIds_,
    // and the answer must still apply the figures that were sent.
    Sent sent{tab() == HEROES_TAB, swallowObj_->id, beswallowIds_, preview_.finalStar,
              preview_.initExp,    preview_.getExp, updatedSilver_};
    RequestOutcome outcome;
    outcome.applied = [this, sent] { applied(sent); };
    outcome.on(NetState::SET_FAILED, [this] {
        silverLab_->setType(MyNumTF::RED);
        silverLab_->setText(NumUtil::wholeText(preview_.costSilver));
        ConfigMng::guideSilverBuy(LangMng::SWALLOW_SILVER_NOT_ENOUGH);
    });
    // On this answer the choices of the kind that was sent are cleared in the manager before
    // reset(), which would otherwise read the same marks back into the slots.
    outcome.on(NetState::NET_ILLEGAL, [this, heroes = sent.heroes] {
        if (heroes)
            HeroMng::clearAllHerosState();
        else
            PropMng::clearAllProps();
        reset();
        RequestOutcome::tellMismatch();
    });
    // The request carries the main id and an array of fed ids: main 12 fed with 30 and 31 goes out
    // as 12 and [30, 31].
    nlohmann::json ids = nlohmann::json::array();
    for (int id : beswallowIds_)
        ids.push_back(id);
    RequestOutcome::send(SWALLOW_CMD, {sent.mainId, ids}, std::move(outcome), weak_from_this());
}

// Runs when the request has succeeded. It works from `sent` and looks the main item up again by
// id, since the record held at send time may have been replaced. The guide step is saved before
// the hint moves to the back button, and the feeding step takes precedence over the star guide.
void SwallowUI::applied(const Sent& sent) {
    if (feedingStepDue()) {
        GuideMng::saveGuideStep(GUIDE_STEP_FED);
        SceneMng::show<GuideUI>(backBtn_.get(), WORD_BACK);
    } else if (starGuideDue()) {
        GuideMng::saveStarDone();
        SceneMng::show<GuideUI>(backBtn_.get(), WORD_BACK_STAR);
    }
    UserMng::update({1, sent.updatedSilver});
    auto main = lookup(sent.mainId, sent.heroes);
    if (!main) {
        DebugMng::debug("吞噬主卡已不存在:" + std::to_string(sent.mainId), "SwallowUI", DebugMng::ERROR);
    } else {
        if (auto* hero = dynamic_cast<Hero*>(main.get()); hero && sent.finalStar > 0)
            hero->setStar(sent.finalStar);
        // The total is set outright, not added to, so it matches the previewed figure: 900 at the
        // start and 100 gained gives 1000.
        setTotal(*main, sent.initExp + sent.getExp);
    }
    nlohmann::json ids = nlohmann::json::array();
    for (int id : sent.fedIds)
        ids.push_back(id);
    if (sent.heroes) {
        // A fed hero's souls go back to the bag first, so none keeps an owner that is gone.
        for (int id : sent.fedIds) {
            auto hero = HeroMng::getHeroById(id);
            if (!hero) continue;
            // Both ends of the link are cut: the soul's owner here, and the hero's own list right
            // after the loop.
            for (const auto& soul : hero->props())
                if (soul) soul->ownerId = PropMng::FREE;
            hero->props().clear();
        }
        HeroMng::update({0, ids});
    } else {
        PropMng::update({0, ids});
    }
    startEffect(sent);
}

// The back button and the tabs are not covered, so a tab change can happen during the effect; the
// tab handler stops it for that reason.
void SwallowUI::setControlsEnabled(bool on) {
    if (yesBtn_) yesBtn_->setEnable(on);
    mainSlot_->setEnabled(on);
    for (const auto& slot : fedSlots_)
        slot->setEnabled(on);
}

void SwallowUI::startEffect(const Sent& sent) {
    MusicMng::playEffect(MusicMng::SWALLOW);
    effectSent_ = sent;
    // The real record already holds the final total, so the effect counts up on a clone of the
    // preview set back to the starting experience.
    effectObj_ = preview_.toObj ? preview_.toObj->clone() : nullptr;
    if (effectObj_) setTotal(*effectObj_, sent.initExp);
    setControlsEnabled(false);
    // The clips are built on the first feeding and reused afterwards. effectFrame() takes them by
    // index, so their order matters: 0 burning, 1 appearing, 2 changing.
    if (mainClips_.empty()) {
        for (const char* name : {"卡牌燃烧", "卡牌出现", "卡牌变化"}) {
            auto clip = MyFrameClip::getMyFrameClip(name, CLIP_X, CLIP_Y, this);
            clip->setScale(MAIN_CLIP_SCALE);
            clip->setVisible(false);
            mainClips_.push_back(clip);
        }
        for (int i = 0; i < FED_SLOTS; ++i) {
            auto clip = MyFrameClip::getMyFrameClip("获得物品", 0, 0, this);
            clip->setScale(BeswallowedRender::SCALE);
            clip->setVisible(false);
            flyClips_.push_back(clip);
        }
    }
    effect_.start(*this, "swallowEffect",
                  {8, EFFECT_TICKS, false, [this](int n) { effectTick(n); }, [this] { endEffect(); }});
}

void SwallowUI::effectTick(int n) {
    // Half way, at tick 45, the copy holds the start plus half the gain and the overlay shows the
    // other half; at tick 90 the full total is reached and the overlay has nothing left.
    if (n <= TICKS_OF_EXP && effectObj_) {
        const double share = n / static_cast<double>(TICKS_OF_EXP);
        // The level is read before the total changes, so the sound plays on the tick that crosses
        // a level.
        const int before = levelOf(*effectObj_);
        setTotal(*effectObj_, effectSent_.initExp + share * effectSent_.getExp);
        if (levelOf(*effectObj_) > before) MusicMng::playEffect(MusicMng::CARD_LEVELUP);
        drawExp(*effectObj_, (1 - share) * effectSent_.getExp);
        mainSlot_->showCell(mainSlot_->cell(), effectObj_);
    }
    // Ticks 1, 4 and 7 become frames 1, 2 and 3; the ticks between draw no frame, and frames past
    // the last are ignored.
    if (n % 3 != 1) return;
    const int f = (n - 1) / 3 + 1;
    if (f <= LAST_FRAME) effectFrame(f);
}

void SwallowUI::effectFrame(int f) {
    auto& burning = mainClips_[0];
    auto& appearing = mainClips_[1];
    auto& changing = mainClips_[2];
    // Caps the count so that the slot, clip and coordinate arrays are never read past their end.
    const std::size_t fed = std::min<std::size_t>(effectSent_.fedIds.size(), FED_SLOTS);
    if (f == 1) {
        appearing->setVisible(true);
        burning->setVisible(true);
        for (std::size_t i = 0; i < fed; ++i) {
            fedSlots_[i]->showCell({}, nullptr);
            flyClips_[i]->setVisible(true);
        }
    }
    // The appearing clip plays up to frame 24; from frame 25 the changing clip takes over at the
    // same frame number.
    if (f < CHANGE_FRAME) {
        appearing->stopAtFrame(f);
    } else {
        if (f == CHANGE_FRAME) {
            appearing->setVisible(false);
            changing->setVisible(true);
        }
        changing->stopAtFrame(f);
    }
    burning->stopAtFrame(f);
    if (f < FLY_FRAMES) {
        for (std::size_t i = 0; i < fed; ++i) {
            const double x0 = fly_xs1[i], y0 = fly_ys1[i];
            // Frame 1 lies on the slot and frame 20 on the target, hence the 19 steps. A slot at x
            // 612 moves 20 to the left each frame: 592 at frame 2, 232 at frame 20. The clips are
            // hidden at frame 21.
            flyClips_[i]->setPosition(NumUtil::toInt32((FLY_TO_X - x0) * (f - 1) / 19 + x0),
                                      NumUtil::toInt32((FLY_TO_Y - y0) * (f - 1) / 19 + y0));
            flyClips_[i]->stopAtFrame(f);
        }
    } else if (f == FLY_FRAMES) {
        for (const auto& clip : flyClips_)
            clip->setVisible(false);
    }
    // Negative entries leave the slot as it is. At frame 16 the opacity stays and the filter goes
    // on; it goes off at 18, on at 20 and off at 22.
    if (auto alpha = EffectStepper::frame(SLOT_ALPHA, f); alpha && *alpha >= 0) mainSlot_->setAlpha(*alpha);
    if (auto on = EffectStepper::frame(SLOT_BRIGHT, f); on && *on >= 0) mainSlot_->bright(*on == 1);
}

// Puts back everything the frames changed, whatever frame was reached last. reset() comes at the
// end, so the slots and preview are redrawn from the updated records and no longer from the
// effect's copy.
void SwallowUI::endEffect() {
    for (const auto& clip : mainClips_)
        clip->setVisible(false);
    for (const auto& clip : flyClips_)
        clip->setVisible(false);
    mainSlot_->bright(false);
    mainSlot_->setAlpha(1);
    setControlsEnabled(true);
    effectObj_.reset();
    reset();
}
