#include "game/modules/equip/EnhanceUI.h"

#include "engine/display/EventType.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/MyFrameClip.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/display/RoadArt.h"
#include "game/common/items/Prop.h"
#include "game/common/items/User.h"
#include "game/configs/ConfigConst.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/GuideLinks.h"
#include "game/manager/LangMng.h"
#include "game/manager/MusicMng.h"
#include "game/manager/PropMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/manager/UserMng.h"
#include "game/modules/equip/EnhanceChooseUI.h"
#include "game/modules/equip/EnhanceRender.h"
#include "game/modules/equip/EquipArt.h"
#include "game/modules/group/GroupUI.h"
#include "game/modules/tips/RuleTips.h"
#include "game/net/DebugMng.h"
#include "game/net/NetMng.h"
#include "game/net/NetSendCmd.h"
#include "game/net/NetState.h"

#include <string>

namespace {

constexpr double VALUE_X = 672;
constexpr double GAIN_X = 880;
constexpr double ROW_Y = 169;
constexpr double ROW_STEP = 72;
constexpr double COST_X = 720;
constexpr double COST_Y = 583;
constexpr double CARD_W = 272;
constexpr double CARD_H = 449;

void notice(const char* text) {
    ScreenLinks::tell(ScreenLinks::get().notice, std::string(text));
}

std::array<int, AttriRows::ROWS> baseOf(const Prop& prop) {
    return {prop.strength, prop.intelligence, prop.agility, prop.nimbly, prop.HP};
}

// The piece one level up; the copy is nobody's, so its new level reaches no wearer's bonuses.
std::shared_ptr<Prop> nextLevelOf(const Prop& piece) {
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
    rows_.build(*this, VALUE_X, GAIN_X, ROW_Y, ROW_STEP);
    costLab_ = MyNumTF::getMyNumTF(COST_X, COST_Y, this, MyNumTF::YELLOW, false);
    costLab_->setName("costLab");
    btn_ = get<MyBtn>("btn");
    tokens_.push_back(onTriggered(btn_, [this] { enhance(); }));
    tokens_.push_back(onTriggered(find<MyBtn>("backBtn"), [this] { onReturn(); }));
    tokens_.push_back(onTriggered(find<MyBtn>("ruleBtn"), [] { RuleTips::Myself()->showRule("enhance"); }));
    // Leaving the stage ends the effect: the state it shows has already landed.
    tokens_.push_back(
        addEventListener(engine::eventType::removedFromStage, [this](engine::Event&) { finishEffect(); }));
}

void EnhanceUI::connect() {
    GroupUI::opener("enhanceBtn") = [] { return std::static_pointer_cast<BaseUI>(Myself()); };
    ScreenLinks& links = ScreenLinks::get();
    links.enhanceShown = [] { return isPopUp(); };
    links.resetEnhance = [] {
        if (auto& ui = instance<EnhanceUI>()) ui->reset();
    };
}

void EnhanceUI::onStage() {
    BaseUI::onStage();
    reset();
}

void EnhanceUI::reset() {
    auto piece = chosen();
    slot_->setData(piece ? std::any(std::static_pointer_cast<BaseItem>(piece)) : std::any());
    slot_->draw();
    if (!piece) {
        rows_.hide();
        costLab_->setText("0");
        return;
    }
    const auto next = nextLevelOf(*piece);
    const auto now = baseOf(*piece);
    const auto then = baseOf(*next);
    for (std::size_t i = 0; i < AttriRows::ROWS; ++i)
        rows_.show(i, std::to_string(now[i]), then[i] - now[i]);
    const auto price = ConfigMng::getItemBeEnhancedCost(*next);
    costLab_->setText(price ? std::to_string(*price) : "");
}

void EnhanceUI::enhance() {
    if (effectRunning()) return;
    auto piece = chosen();
    auto user = UserMng::bindUser();
    if (!piece || !user) {
        notice(LangMng::CHOOSE_EQUIP);
        return;
    }
    if (piece->level() + 1 > user->level()) {
        notice(LangMng::ENHANCED_ERROR);
        return;
    }
    const auto price = cost(*piece);
    if (!price) {
        DebugMng::debug("no enhancement price for quality " + std::to_string(piece->quality) + " of prop " +
                            std::to_string(piece->id),
                        "EnhanceUI", DebugMng::ERROR);
        return;
    }
    if (*price > user->silver) {
        ConfigMng::guideSilverBuy(LangMng::ENHANCE_SILVER_NOT_ENOUGH);
        return;
    }
    pieceId_ = piece->id;
    targetLevel_ = piece->level() + 1;
    targetSilver_ = user->silver - *price;
    std::weak_ptr<EnhanceUI> self = std::static_pointer_cast<EnhanceUI>(shared_from_this());
    NetMng::sendServerMsg(NetSendCmd::ENHANCE_EQUIP, nlohmann::json::array({pieceId_}), [self](int state) {
        if (auto ui = self.lock()) ui->onReply(state);
    });
}

void EnhanceUI::onReply(int state) {
    if (state == NetState::SET_FAILED) {
        notice(LangMng::NET_DIFFER);
        return;
    }
    if (state != NetState::SET_SUCCESS) return;
    // Everything the server granted lands now; the effect only shows it.
    UserMng::update(nlohmann::json::array({1, targetSilver_}));
    if (auto piece = PropMng::getPropById(pieceId_)) {
        piece->setTotalExp(targetLevel_);
        if (piece->ownerId == PropMng::PLAYER)
            if (auto user = UserMng::bindUser()) user->resetAddAttributes();
    }
    if (isPopUp()) startEffect();
}

void EnhanceUI::startEffect() {
    setTouchable(false);
    if (!clip_) clip_ = MyFrameClip::create(ConfigConst::EFF_CARD_CHANGING);
    clip_->setPosition(SLOT_X + CARD_W / 2, SLOT_Y + CARD_H / 2);
    addChild(clip_);
    clip_->stopAtFrame(1);
    effect_ = IntervalTimer::Register(
        this, "enhanceEffect",
        [this](TimerUnit& unit) {
            const int n = unit.currentCount;
            if (n < EFFECT_TICKS) {
                clip_->stopAtFrame(n + 1);
                return;
            }
            MusicMng::playEffect(MusicMng::INLAY);
            finishEffect();
        },
        EFFECT_MS);
}

void EnhanceUI::finishEffect() {
    if (!effect_) return;
    effect_.reset();
    setTouchable(true);
    if (clip_) clip_->removeFromParent();
    reset();
}

void EnhanceUI::openChooser() {
    if (effectRunning() || isClosing() || !isPopUp()) return;
    SceneMng::addMidUI(EnhanceChooseUI::Myself());
    GuideLinks::close();
}

bool EnhanceUI::onReturn() {
    SceneMng::addMidUI(GroupUI::Myself());
    finishEffect();
    return true;
}
