/*
 * Runs the round of picking, previewing and sending the lord's equipment. show() turns ownership,
 * or the set left by the chooser, into `other` flags, pendingIds_, slot cells and attribute sums;
 * confirm() compares that set with the worn one and sends it. The reply applies sentIds_ to the
 * props and, if the screen is still up, starts the effect, during which confirming and choosing
 * are refused. Arriving on stage runs show(), so hasChoosed has to be set before that for a
 * pending set to survive.
 */
#include "game/modules/equip/EquipUI.h"

#include "game/common/components/MyBtn.h"
#include "game/common/components/MyFrameClip.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/display/RequestOutcome.h"
#include "game/common/display/RoadArt.h"
#include "game/common/display/TutorialHook.h"
#include "game/common/items/Prop.h"
#include "game/common/items/User.h"
#include "game/configs/ConfigConst.h"
#include "game/manager/LangMng.h"
#include "game/manager/MusicMng.h"
#include "game/manager/Notices.h"
#include "game/manager/PropMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/equip/EquipArt.h"
#include "game/modules/equip/EquipChooseUI.h"
#include "game/modules/equip/EquipGuide.h"
#include "game/modules/equip/EquipRender.h"
#include "game/modules/equip/EquipRows.h"
#include "game/net/DebugMng.h"
#include "game/net/NetSendCmd.h"

#include <algorithm>
#include <string>

class GroupUI;
class RuleTips;
class GuideUI;

namespace {

constexpr double SLOT_X = 76;
constexpr double SLOT_Y = 128;
constexpr double SLOT_STEP_X = 192;
constexpr double SLOT_STEP_Y = 200;
constexpr int COLUMNS = 3;
constexpr double CLIP_DX = 79;
constexpr double CLIP_DY = 80;
constexpr double CLIP_SCALE = 0.7;
constexpr double VALUE_X = 840;
constexpr double GAIN_X = 1008;
constexpr double ROW_Y = 169;
constexpr double ROW_STEP = 72;

std::vector<int> sorted(std::vector<int> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

void EquipUI::connect() {}

void EquipUI::initialize() {
    loadRoadArt();
    loadEquipArt();
    generateUI(LAYOUT);
    for (std::size_t i = 0; i < SLOTS; ++i) {
        auto slot = BaseSprite::create<EquipRender>();
        // Slots fill row by row, three to a row: slot 4 is column 1 of row 1, at x 76 + 192 = 268
        // and y 128 + 200 = 328.
        slot->setPosition(SLOT_X + static_cast<double>(i % COLUMNS) * SLOT_STEP_X,
                          SLOT_Y + static_cast<double>(i / COLUMNS) * SLOT_STEP_Y);
        addChild(slot);
        slots_[i] = std::move(slot);
    }
    // The gain column is passed as an offset from the value column, 1008 - 840 = 168.
    rows_ = buildEquipRows(*this, VALUE_X, ROW_Y, ROW_STEP, GAIN_X - VALUE_X);
    btn_ = get<MyBtn>("btn");
    backBtn_ = find<MyBtn>("backBtn");
    tokens_.push_back(onTriggered(btn_, [this] { confirm(); }));
    tokens_.push_back(backOn(backBtn_));
    tokens_.push_back(onTriggered(find<MyBtn>("ruleBtn"), [] { SceneMng::show<RuleTips>("equip"); }));
    tokens_.push_back(addEventListener(UI_ADD_COMPLETE, [this](engine::Event&) { showGuide(); }));
}

void EquipUI::onStage() {
    BaseUI::onStage();
    TutorialHook::lockIfDue(EquipGuide::due());
    show();
}

void EquipUI::show() {
    const auto pieces = PropMng::getPropsByType(Prop::EQUIP, 0);
    // Without a fresh choice the flags are rebuilt from ownership, which discards a pending set
    // that was not confirmed. The flag serves one display only, hence the reset below.
    if (!hasChoosed)
        for (const auto& piece : pieces)
            piece->other = piece->ownerId == PropMng::PLAYER ? 1 : 0;
    hasChoosed = false;
    pendingIds_.clear();
    std::array<int, ROWS> sums{};
    for (const auto& piece : pieces) {
        if (piece->other != 1) continue;
        if (pendingIds_.size() == SLOTS) {
            // More worn than there are slots: shown, sent and counted are the first six only.
            DebugMng::debug("equipment " + std::to_string(piece->id) + " beyond the six slots", "EquipUI");
            // Cleared so that the chooser, which reads `other`, does not start with more pieces
            // than its maximum of six.
            piece->other = 0;
            continue;
        }
        pendingIds_.push_back(piece->id);
        const int base[] = {piece->strength, piece->intelligence, piece->agility, piece->nimbly, piece->HP};
        for (std::size_t i = 0; i < ROWS; ++i)
            sums[i] += base[i];
    }
    for (std::size_t i = 0; i < SLOTS; ++i) {
        // Slots past the end of the pending set get a default cell and no prop, which clears what
        // they showed before.
        const GridCell cell = i < pendingIds_.size() ? GridCell::record(pendingIds_[i]) : GridCell{};
        slots_[i]->showCell(cell, cell.isRecord() ? PropMng::getPropById(cell.id) : nullptr);
    }
    auto user = UserMng::bindUser();
    const int level = user ? user->level() : 0;
    // The first four rows take the lord's level; the last one, HP, gets 0 because 4 + 1 < 5 is
    // false.
    for (std::size_t i = 0; i < ROWS; ++i)
        rows_.setBase(i, i + 1 < ROWS ? level : 0, sums[i]);
}

void EquipUI::confirm() {
    if (effectRunning()) return;
    std::vector<int> worn;
    for (const auto& piece : PropMng::getPropsByType(Prop::EQUIP, 0))
        if (piece->ownerId == PropMng::PLAYER) worn.push_back(piece->id);
    // Both lists are sorted so that order does not count: worn 7, 3 equals pending 3, 7. An empty
    // pending set is still sent if something is worn, which takes everything off.
    const auto pending = sorted(pendingIds_);
    if (sorted(worn) == pending) {
        Notices::signals().told.emit(std::string(LangMng::EQUIP_SAME));
        return;
    }
    // Kept apart from pendingIds_, which another show() may rebuild before the reply comes.
    sentIds_ = pendingIds_;
    // The step's hint lets go now: a request that does not succeed must not hold the screen.
    SceneMng::close<GuideUI>();
    RequestOutcome outcome;
    outcome.applied = [this] { applyReply(); };
    // The ids travel as one argument, so pieces 3 and 7 go out as [[3,7]].
    RequestOutcome::send(NetSendCmd::EQUIP, nlohmann::json::array({pending}), std::move(outcome),
                         weak_from_this());
}

void EquipUI::applyReply() {
    if (EquipGuide::due()) {
        GuideMng::saveGuideStep(EquipGuide::STEP_DONE);
        SceneMng::show<GuideUI>(backBtn_.get(), EquipGuide::WORD_BACK);
    }
    PropMng::wearOnPlayer(sentIds_);
    // The props are updated even if the screen has gone; only the effect needs it up.
    if (isPopUp()) startEffect();
}

void EquipUI::startEffect() {
    setTouchable(false);
    for (std::size_t i = 0; i < SLOTS; ++i) {
        auto& clip = clips_[i];
        // Clips are created on the first run and reused; finish only detaches them, so they are
        // added again each time.
        if (!clip) {
            clip = MyFrameClip::create(ConfigConst::EFF_CARD_INLAY);
            clip->setEffectScale(CLIP_SCALE);
        }
        clip->setPosition(slots_[i]->x() + CLIP_DX, slots_[i]->y() + CLIP_DY);
        addChild(clip);
        clip->setVisible(slots_[i]->cell().isRecord());
        clip->stopAtFrame(1);
    }
    EffectStepper::Script script;
    script.delay = EFFECT_MS;
    script.lastTick = EFFECT_TICKS;
    script.onTick = [this](int n) {
        // Tick n shows frame n + 1, so tick 11 shows frame 12; the last tick, 12, leaves the frame
        // alone and plays the sound.
        if (n == EFFECT_TICKS) {
            MusicMng::playEffect(MusicMng::INLAY);
            return;
        }
        for (std::size_t i = 0; i < SLOTS; ++i)
            if (slots_[i]->cell().isRecord()) clips_[i]->stopAtFrame(n + 1);
    };
    // Undoes what startEffect() did to the screen: without it, touches would stay off and the
    // clips would remain over the slots.
    script.finish = [this] {
        setTouchable(true);
        for (const auto& clip : clips_)
            if (clip) clip->removeFromParent();
    };
    effect_.start(*this, "equipEffect", std::move(script));
}

void EquipUI::openChooser() {
    if (effectRunning() || isClosing() || !isPopUp()) return;
    SceneMng::addMidUI(EquipChooseUI::Myself());
    SceneMng::close<GuideUI>();
}

bool EquipUI::onReturn() {
    // Once: a second back during the zoom-out would start it again.
    if (!isClosing()) SceneMng::show<GroupUI>();
    stopEffect();
    return true;
}

void EquipUI::showGuide() {
    if (!EquipGuide::due()) return;
    // An empty first slot means nothing is pending, since slots fill from the front; the hint then
    // asks for a piece, otherwise for the confirmation.
    if (slots_[0]->cell().isEmpty())
        TutorialHook::show(slots_[0].get(), EquipGuide::WORD_SLOT);
    else
        TutorialHook::show(btn_.get(), EquipGuide::WORD_CONFIRM);
}
