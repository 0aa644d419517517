/*
 * Raises the chosen piece of equipment by one level for silver. The choice is not stored here:
 * chosen looks for the piece flagged through EnhanceChooseUI, and reset compares it with a copy
 * one level higher to show gains and price. enhance runs the checks, notes the expected result in
 * pieceId_, targetLevel_ and targetSilver_ and sends the request. applyReply writes those values
 * into the user and the piece, then startEffect plays the animation, whose finish calls reset.
 * While the effect runs, enhance and openChooser do nothing.
 */
#include "game/modules/equip/EnhanceUI.h"

#include "game/common/components/MyBtn.h"
#include "game/common/components/MyFrameClip.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/display/CheckChain.h"
#include "game/common/display/RequestOutcome.h"
#include "game/common/display/RoadArt.h"
#include "game/common/items/Prop.h"
#include "game/common/items/User.h"
#include "game/configs/ConfigConst.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/LangMng.h"
#include "game/manager/MusicMng.h"
#include "game/manager/PropMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/manager/UserMng.h"
#include "game/modules/equip/EnhanceChooseUI.h"
#include "game/modules/equip/EnhanceRender.h"
#include "game/modules/equip/EquipArt.h"
#include "game/modules/equip/EquipRows.h"
#include "game/net/DebugMng.h"
#include "game/net/NetSendCmd.h"
#include "game/utils/NumUtil.h"

#include <string>

class GroupUI;
class RuleTips;
class GuideUI;

namespace {

constexpr double VALUE_X = 672;
constexpr double GAIN_X = 880;
constexpr double ROW_Y = 169;
constexpr double ROW_STEP = 72;
constexpr double COST_X = 720;
constexpr double COST_Y = 583;
constexpr double CARD_W = 272;
constexpr double CARD_H = 449;

// This order is the row order on screen, and reset subtracts two such arrays index by index.
std::array<int, EnhanceUI::ROWS> baseOf(const Prop& prop) {
    return {prop.strength, prop.intelligence, prop.agility, prop.nimbly, prop.HP};
}

// The piece one level up; the copy is nobody's, so its new level reaches no wearer's bonuses.
std::shared_ptr<Prop> nextLevelOf(const Prop& piece) {
    // Done on a clone, since setTotalExp on the piece itself would raise the real one just to show
    // a price.
    auto next = std::static_pointer_cast<Prop>(piece.clone());
    next->ownerId = PropMng::FREE;
    next->setTotalExp(piece.level() + 1);
    return next;
}

} // namespace

std::shared_ptr<Prop> EnhanceUI::chosen() {
    for (const auto& prop : PropMng::getPropsByType(Prop::EQUIP, 0))
        if (prop->isEnhanced == 1) return prop;
    return nullptr;
}

// Priced by the level to be reached: a piece at level 7 is looked up as level 8. Without a
// configured price the result is empty.
std::optional<int> EnhanceUI::cost(const Prop& piece) {
    return ConfigMng::getItemBeEnhancedCost(*nextLevelOf(piece));
}

void EnhanceUI::initialize() {
    loadRoadArt();
    loadEquipArt();
    generateUI(LAYOUT);
    slot_ = BaseSprite::create<EnhanceRender>();
    slot_->setPosition(SLOT_X, SLOT_Y);
    addChild(slot_);
    rows_ = buildEquipRows(*this, VALUE_X, ROW_Y, ROW_STEP, GAIN_X - VALUE_X);
    costLab_ = MyNumTF::getMyNumTF(COST_X, COST_Y, this, MyNumTF::YELLOW, false);
    costLab_->setName("costLab");
    btn_ = get<MyBtn>("btn");
    tokens_.push_back(onTriggered(btn_, [this] { enhance(); }));
    tokens_.push_back(backOn(find<MyBtn>("backBtn")));
    tokens_.push_back(onTriggered(find<MyBtn>("ruleBtn"), [] { SceneMng::show<RuleTips>("enhance"); }));
    // The price check reads the silver.
    tokens_.push_back(UserMng::signals().silverGained.connect([this] {
        if (isPopUp()) reset();
    }));
}

void EnhanceUI::connect() {
    ScreenLinks& links = ScreenLinks::get();
    links.enhanceShown = [] { return isPopUp(); };
}

void EnhanceUI::onStage() {
    BaseUI::onStage();
    reset();
}

void EnhanceUI::reset() {
    auto piece = chosen();
    slot_->showCell(piece ? GridCell::record(piece->id) : GridCell{}, piece);
    if (!piece) {
        rows_.hideAll();
        costLab_->setText("0");
        return;
    }
    const auto next = nextLevelOf(*piece);
    const auto now = baseOf(*piece);
    const auto then = baseOf(*next);
    // With strength 40 now and 46 on the copy, the row gets 40 and a gain of 6.
    for (std::size_t i = 0; i < ROWS; ++i)
        rows_.setBase(i, now[i], then[i] - now[i]);
    const auto price = ConfigMng::getItemBeEnhancedCost(*next);
    // A missing price leaves the label blank, unlike the 0 shown when no piece is chosen.
    costLab_->setText(price ? NumUtil::wholeText(*price) : "");
}

void EnhanceUI::enhance() {
    if (effectRunning()) return;
    auto piece = chosen();
    auto user = UserMng::bindUser();
    const auto price = piece ? cost(*piece) : std::nullopt;
    const auto log = [](const std::string& text) { DebugMng::debug(text, "EnhanceUI", DebugMng::ERROR); };
    // The order matters, because later conditions read through piece, user and price, which
    // earlier ones have tested. A piece may reach the user's level but not pass it: going from 7
    // to 8 needs user level 8. Silver equal to the price is enough. The quality message is built
    // even with no piece chosen, hence its own test.
    const bool pass =
        CheckChain()
            .check([&] { return !piece || !user; }, LangMng::CHOOSE_EQUIP)
            .check([&] { return piece->level() + 1 > user->level(); }, LangMng::ENHANCED_ERROR)
            .check([&] { return !price; },
                   piece ? "no enhancement price for quality " + std::to_string(piece->quality) : "", log)
            .check([&] { return *price > user->silver; }, LangMng::ENHANCE_SILVER_NOT_ENOUGH,
                   [](const std::string& text) { ConfigMng::guideSilverBuy(text); })
            .pass();
    if (!pass) return;
    // Fixed at sending, so the reply lands on this piece even if another is chosen meanwhile. With
    // 500 silver and a price of 120, targetSilver_ is the new total, 380.
    pieceId_ = piece->id;
    targetLevel_ = piece->level() + 1;
    targetSilver_ = user->silver - *price;
    RequestOutcome outcome;
    outcome.applied = [this] { applyReply(); };
    RequestOutcome::send(NetSendCmd::ENHANCE_EQUIP, nlohmann::json::array({pieceId_}), std::move(outcome),
                         weak_from_this());
}

void EnhanceUI::applyReply() {
    // Everything the server granted lands now; the effect only shows it.
    UserMng::update(nlohmann::json::array({1, targetSilver_}));
    // Looked up again by id, and skipped if no longer found. Only a piece owned by PLAYER makes
    // the user's added attributes be worked out anew.
    if (auto piece = PropMng::getPropById(pieceId_)) {
        piece->setTotalExp(targetLevel_);
        if (piece->ownerId == PropMng::PLAYER)
            if (auto user = UserMng::bindUser()) user->resetAddAttributes();
    }
    if (isPopUp()) startEffect();
}

void EnhanceUI::startEffect() {
    setTouchable(false);
    // Created once and kept; finish takes it off the screen and the next run adds it again.
    if (!clip_) clip_ = MyFrameClip::create(ConfigConst::EFF_CARD_CHANGING);
    clip_->setPosition(SLOT_X + CARD_W / 2, SLOT_Y + CARD_H / 2);
    addChild(clip_);
    clip_->stopAtFrame(1);
    EffectStepper::Script script;
    script.delay = EFFECT_MS;
    script.lastTick = EFFECT_TICKS;
    script.onTick = [this](int n) {
        // Tick n shows frame n + 1, since frame 1 is already set before the start; the last tick
        // plays the sound instead.
        if (n < EFFECT_TICKS)
            clip_->stopAtFrame(n + 1);
        else
            MusicMng::playEffect(MusicMng::INLAY);
    };
    script.finish = [this] {
        setTouchable(true);
        if (clip_) clip_->removeFromParent();
        reset();
    };
    effect_.start(*this, "enhanceEffect", std::move(script));
}

void EnhanceUI::openChooser() {
    if (effectRunning() || isClosing() || !isPopUp()) return;
    SceneMng::addMidUI(EnhanceChooseUI::Myself());
    SceneMng::close<GuideUI>();
}

bool EnhanceUI::onReturn() {
    // Once: a second back during the zoom-out would start it again.
    if (!isClosing()) SceneMng::show<GroupUI>();
    stopEffect();
    return true;
}
