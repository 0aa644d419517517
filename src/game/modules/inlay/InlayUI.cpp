/*
 * Shows a target hero with its holes, previews what the pending souls add, and sends the new set
 * as one request. show() is the centre: it turns either the hero's own souls or the souls flagged
 * in the chooser into `beInlays_`, which the panel, the unchanged check and send() all read.
 * Confirming runs onYes(), send() and, once the request is accepted, applied(), which rewrites
 * ownership on the local records. The effect then plays with the slots and the yes button
 * disabled, and its end calls show(true) to rebuild from the hero.
 */
#include "game/modules/inlay/InlayUI.h"

#include "game/common/components/MyBtn.h"
#include "game/common/components/MyFrameClip.h"
#include "game/common/components/MyQuad.h"
#include "game/common/display/CheckChain.h"
#include "game/common/display/RequestOutcome.h"
#include "game/common/display/RoadArt.h"
#include "game/common/display/TutorialHook.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/configs/AssetMng.h"
#include "game/manager/HeroMng.h"
#include "game/manager/LangMng.h"
#include "game/manager/MusicMng.h"
#include "game/manager/PropMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/modules/guide/GuideMng.h"
#include "game/modules/inlay/BeInlayedRender.h"
#include "game/modules/inlay/InlayChooseUI.h"
#include "game/modules/inlay/InlayRender.h"
#include "game/net/DebugMng.h"

#include <algorithm>

class RuleTips;
class GuideUI;

namespace {

constexpr int INLAY_CMD = 20;
constexpr int FUNCTION_INLAY = 4;
constexpr int GUIDE_STEP_INLAID = 7;
constexpr int WORD_TARGET = 24;
constexpr int WORD_HOLE = 27;
constexpr int WORD_YES = 28;
constexpr int WORD_BACK = 4;
constexpr double HOLES_X = 56;
constexpr double HOLES_Y = 536;
constexpr double HOLES_DX = 148;
constexpr double CLIP_DX = 211.5;
constexpr double CARD_BOTTOM = 387;
constexpr double MARK_STEP = 44;
constexpr std::array<double, 4> SHAKE{4, -4, 2, -2};

} // namespace

bool InlayUI::guideDue() {
    return GuideMng::checkFunctionGuide() == FUNCTION_INLAY;
}

void InlayUI::initialize() {
    loadRoadArt();
    AssetMng::loadTmpTextureAtlas("swallow", true);
    AssetMng::loadTmpTextureAtlas("cardEffect", true);
    AssetMng::loadTmpTextureAtlas("inlay", true);
    MyQuad::backdrop(this);
    generateUI("XiangQ.ui");
    yesBtn_ = get<MyBtn>("yesBtn");
    backBtn_ = get<MyBtn>("backBtn");
    ruleBtn_ = get<MyBtn>("ruleBtn");
    // Names the layout does not have are skipped, so show() can switch each entry without a null
    // check.
    for (const char* name : {"baseCap", "specialCap", "baseWord", "specialWord"})
        if (auto picture = find(name)) panelPictures_.push_back(picture);
    for (int i = 1; i <= 5; ++i)
        if (auto picture = find("att" + std::to_string(i))) panelPictures_.push_back(picture);

    targetSlot_ = BaseSprite::create<InlayRender>();
    targetSlot_->setPosition(TARGET_X, TARGET_Y);
    addChild(targetSlot_);
    for (std::size_t i = 0; i < MAX_HOLES; ++i) {
        auto slot = BaseSprite::create<BeInlayedRender>();
        // The slots stand 148 apart: x is 56, 204, 352, 500 and 648.
        slot->setPosition(HOLES_X + static_cast<double>(i) * HOLES_DX, HOLES_Y);
        addChild(slot);
        holeSlots_[i] = slot;
    }
    baseRows_ = AttributeRows::build(this, 5, 496, 152, 56, 176);
    specialRows_ = AttributeRows::build(this, 7, 1008, 152, 48, 0, true, -256);
    std::vector<std::shared_ptr<engine::DisplayObject>> pluses, specialPluses;
    for (int i = 1; i <= 5; ++i)
        pluses.push_back(find("add" + std::to_string(i)));
    for (int i = 1; i <= 7; ++i)
        specialPluses.push_back(find("sa" + std::to_string(i)));
    baseRows_.setPluses(pluses);
    specialRows_.setPluses(specialPluses);
    // A special row shows its letter and the gain only.
    for (auto& row : specialRows_.rows)
        row.value.reset();

    tokens_.push_back(onTriggered(yesBtn_, [this] { onYes(); }));
    tokens_.push_back(backOn(backBtn_));
    tokens_.push_back(onTriggered(ruleBtn_, [] { SceneMng::show<RuleTips>("inlay"); }));
    tokens_.push_back(addEventListener(UI_ADD_COMPLETE, [this](engine::Event&) { onArrived(); }));
}

std::shared_ptr<Hero> InlayUI::target() const {
    return HeroMng::getHeroByType(2);
}

void InlayUI::onStage() {
    TutorialHook::lockIfDue(guideDue());
    // The stored mode decides the rebuild: a return from the hero chooser has set it to true, one
    // from the soul chooser to false.
    show(isInlay_);
    BaseUI::onStage();
}

// Points the tutorial at the next control. Without a target it is the target slot (step 1); with a
// target after step 1 it is the first hole (step 2); in any other case it is the yes button. A
// hero already chosen while the step is still 0 therefore goes straight to the yes button, and
// losing the target leads back to step 1.
void InlayUI::onArrived() {
    if (!guideDue()) return;
    if (!target()) {
        guideStep_ = 1;
        TutorialHook::show(targetSlot_.get(), WORD_TARGET);
    } else if (guideStep_ == 1) {
        guideStep_ = 2;
        TutorialHook::show(holeSlots_[0].get(), WORD_HOLE);
    } else {
        TutorialHook::show(yesBtn_.get(), WORD_YES);
    }
}

void InlayUI::show(bool mode) {
    isInlay_ = mode;
    const auto hero = target();
    targetSlot_->showCell(hero ? GridCell::record(hero->id) : GridCell{}, hero);
    beInlays_.clear();
    // Without a target all holes are locked and the panel is hidden. `beInlays_` was emptied
    // above, so no souls of an earlier hero stay pending.
    if (!hero) {
        for (const auto& slot : holeSlots_)
            slot->showCell(GridCell::unlock(), nullptr);
        baseRows_.hideAll();
        specialRows_.hideAll();
        for (const auto& picture : panelPictures_)
            picture->setVisible(false);
        return;
    }
    std::vector<std::shared_ptr<Prop>> pending;
    // The hero's souls become the pending set, and the flags are made to match it. All souls are
    // cleared before the hero's are set to 1; the other way round, the clearing would wipe the new
    // flags too.
    if (mode) {
        for (const auto& soul : hero->props())
            if (soul) pending.push_back(soul);
        for (const auto& prop : PropMng::getPropsByType(Prop::SOUL, 0, 0))
            prop->isInlayed = 0;
        for (const auto& soul : pending)
            soul->isInlayed = 1;
    } else {
        for (const auto& prop : PropMng::getPropsByType(Prop::SOUL, 0, 0))
            if (prop->isInlayed == 1) pending.push_back(prop);
    }
    if (pending.size() > MAX_HOLES) {
        // More souls than a card has holes: the extra ones are not shown or sent.
        DebugMng::debug("镶嵌魂魄超过孔数:" + std::to_string(pending.size()), "InlayUI", DebugMng::ERROR);
        pending.resize(MAX_HOLES);
    }
    // Only ids are kept, so later steps look each soul up again and can notice one that has gone.
    for (const auto& soul : pending)
        beInlays_.push_back(soul->id);
    const int open = std::clamp(hero->holes, 0, MAX_HOLES);
    // A pending soul takes its slot before the hole count is looked at. With one soul and 3 holes,
    // slot 0 shows the soul, slots 1 and 2 are open, and slots 3 and 4 are locked.
    for (std::size_t i = 0; i < MAX_HOLES; ++i) {
        if (i < pending.size())
            holeSlots_[i]->showCell(GridCell::record(pending[i]->id), pending[i]);
        else if (static_cast<int>(i) < open)
            holeSlots_[i]->showCell({}, nullptr);
        else
            holeSlots_[i]->showCell(GridCell::unlock(), nullptr);
    }
    for (const auto& picture : panelPictures_)
        picture->setVisible(true);
    showPanel(*hero);
}

// Adds up the twelve attributes over the pending souls; an id whose soul is no longer found adds
// nothing. The leading sums go beside the hero's own values: souls giving 10 and 15 at index 0
// show as a gain of 25 in the first base row.
void InlayUI::showPanel(const Hero& hero) {
    std::array<double, 12> sums{};
    for (int id : beInlays_)
        if (auto soul = PropMng::getPropById(id)) {
            const auto values = soul->attris();
            for (std::size_t i = 0; i < sums.size(); ++i)
                sums[i] += values[i];
        }
    const auto own = hero.attris();
    for (std::size_t i = 0; i < own.size(); ++i)
        baseRows_.setBase(i, own[i], sums[i]);
    specialRows_.fillSpecialGains(0, sums);
}

void InlayUI::openChooser(bool heroMode) {
    // A second tap while the screen is already closing must not queue another chooser.
    if (isClosing()) return;
    const auto hero = target();
    if (!heroMode && !hero) return;
    // The id is taken now and captured by value, since the chooser opens only after the close.
    // With no hero it is -1, which can happen only in hero mode, where the chooser's list and
    // limit do not use the id.
    const int id = hero ? hero->id : -1;
    onDelayClose([heroMode, id] { InlayChooseUI::Myself()->show(heroMode, id); });
    SceneMng::close<GuideUI>();
}

void InlayUI::onYes() {
    // The step's hint lets go before anything is checked or sent: a refusal or a failed request
    // must not hold the screen (success points at the back button again).
    SceneMng::close<GuideUI>();
    const auto hero = target();
    CheckChain checks;
    // A check that yields true refuses the request. The hero check stands first because the next
    // one dereferences the hero.
    checks.check([&] { return !hero; }, LangMng::INLAY_ILLEGAL)
        .check(
            [&] {
                const auto& own = hero->props();
                // Equal size plus every pending id among the hero's souls counts as no change,
                // whatever the order: own 7, 9 against pending 9, 7 is refused, while own 7
                // against pending 7, 9 goes on. Two empty sets are also equal and refused.
                if (own.size() != beInlays_.size()) return false;
                return std::all_of(beInlays_.begin(), beInlays_.end(), [&](int id) {
                    return std::any_of(own.begin(), own.end(),
                                       [id](const auto& soul) { return soul && soul->id == id; });
                });
            },
            LangMng::INLAY_CHANGE);
    if (!checks.pass()) return;
    send();
}

void InlayUI::send() {
    const auto hero = target();
    if (!hero) return;
    // The reply works on these copies, because show() may have changed the target or rebuilt
    // `beInlays_` by the time it arrives.
    const int heroId = hero->id;
    const std::vector<int> souls = beInlays_;
    RequestOutcome outcome;
    outcome.applied = [this, heroId, souls] { applied(heroId, souls); };
    RequestOutcome::send(INLAY_CMD, {heroId, souls}, std::move(outcome), weak_from_this());
}

// Brings the local records in line with the accepted request. The hero's former souls are all
// freed first and the new set is attached after that, so a soul left out of the set ends up free
// and one that stays is simply attached again.
void InlayUI::applied(int heroId, const std::vector<int>& souls) {
    if (guideDue()) {
        GuideMng::saveGuideStep(GUIDE_STEP_INLAID);
        SceneMng::show<GuideUI>(backBtn_.get(), WORD_BACK);
    }
    auto hero = HeroMng::getHeroById(heroId);
    if (!hero) {
        DebugMng::debug("镶嵌目标已不存在:" + std::to_string(heroId), "InlayUI", DebugMng::ERROR);
        show(true);
        return;
    }
    for (const auto& prop : PropMng::getPropsByType(Prop::SOUL, 0, 0))
        if (prop->ownerId == heroId) prop->ownerId = PropMng::FREE;
    hero->props().clear();
    for (int id : souls) {
        auto soul = PropMng::getPropById(id);
        if (!soul) {
            DebugMng::debug("镶嵌魂魄已不存在:" + std::to_string(id), "InlayUI", DebugMng::ERROR);
            continue;
        }
        // A soul another hero took meanwhile leaves that hero's list.
        if (soul->ownerId > 0)
            if (auto other = HeroMng::getHeroById(soul->ownerId)) std::erase(other->props(), soul);
        soul->ownerId = heroId;
        hero->props().push_back(soul);
    }
    hero->resetAddAttributes();
    // One clip plays for each hole of the hero, filled or not, up to MAX_HOLES.
    startEffect(std::clamp(hero->holes, 0, MAX_HOLES));
}

// The back button is not touched, so the screen can still be left during the effect; onLeave()
// then stops it.
void InlayUI::setControlsEnabled(bool on) {
    if (yesBtn_) yesBtn_->setEnable(on);
    targetSlot_->setEnabled(on);
    for (const auto& slot : holeSlots_)
        slot->setEnabled(on);
}

void InlayUI::startEffect(int holes) {
    setControlsEnabled(false);
    // Clips are kept and reused, and only missing ones are created. After a hero with 5 holes, one
    // with 2 uses the first two and the other three stay hidden.
    while (static_cast<int>(clips_.size()) < holes)
        clips_.push_back(MyFrameClip::create("卡牌镶嵌"));
    for (int i = 0; i < holes; ++i) {
        auto& clip = clips_[static_cast<std::size_t>(i)];
        // Marks climb from the card's lower edge, with the vertical offset scaled like the card.
        // The first has y = 104 + (387 - 44) * 0.9 = 412.7, the fifth 104 + (387 - 220) * 0.9 =
        // 254.3.
        clip->setPosition(TARGET_X + CLIP_DX,
                          TARGET_Y + (CARD_BOTTOM - (i + 1) * MARK_STEP) * InlayRender::SCALE);
        clip->setVisible(true);
        if (!clip->parent()) addChild(clip);
    }
    effect_.start(*this, "inlayEffect",
                  {25, EFFECT_TICKS, true, [this](int n) { effectTick(n); }, [this] { endEffect(); }});
}

void InlayUI::effectTick(int n) {
    // Ticks up to 11 set the visible clips to frame n. Tick 12 leaves them where they are and
    // plays the sound.
    if (n <= EFFECT_TICKS - 1)
        for (const auto& clip : clips_)
            if (clip->visible()) clip->stopAtFrame(n);
    // The offsets add to the current position, and 4, -4, 2, -2 sum to 0, so a full run brings
    // card and clips back. Both move by the same amount, which keeps the marks on the card.
    if (auto dy = EffectStepper::frame(SHAKE, n)) {
        targetSlot_->setY(targetSlot_->y() + *dy);
        for (const auto& clip : clips_)
            if (clip->visible()) clip->setY(clip->y() + *dy);
    }
    if (n == EFFECT_TICKS) MusicMng::playEffect(MusicMng::INLAY);
}

void InlayUI::endEffect() {
    // However it ends, the card stands where it began.
    targetSlot_->setPosition(TARGET_X, TARGET_Y);
    // Hidden rather than taken off: the effect may end while the screen leaves the stage.
    for (const auto& clip : clips_)
        clip->setVisible(false);
    setControlsEnabled(true);
    // Rebuilds holes, flags and panel from the souls applied() attached, and puts the stored mode
    // back to true.
    show(true);
}
