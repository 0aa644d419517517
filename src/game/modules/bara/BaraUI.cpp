/*
 * Runs a soul draw from the button press to the result popup. A press goes through ask, which
 * checks and sends the request; recall validates the reply with readRecall and hands the draws to
 * start. That builds the playback lists and starts a stepper, whose ticks fly one soul at a time,
 * count its draw on the player and redraw the screen through reset. However the flight ends,
 * finish counts what is left, unlocks the screen and opens the popup. The kind kept in lastType_
 * decides how the reply is read and played, so it must not change between request and finish.
 */
#include "game/modules/bara/BaraUI.h"

#include "game/common/components/MyBtn.h"
#include "game/common/components/MyFrameClip.h"
#include "game/common/components/MyImage.h"
#include "game/common/components/NumerAlertShow.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/display/RequestOutcome.h"
#include "game/common/items/Prop.h"
#include "game/common/items/User.h"
#include "game/common/items/Vip.h"
#include "game/configs/AssetMng.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/LangMng.h"
#include "game/manager/MusicMng.h"
#include "game/manager/Notices.h"
#include "game/manager/PropMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/manager/UserMng.h"
#include "game/modules/bara/BaraEffectUI.h"
#include "game/net/DebugMng.h"
#include "game/net/NetMng.h"
#include "game/net/NetReceiveCmd.h"
#include "game/net/NetSendCmd.h"
#include "game/net/ReplyFields.h"
#include "game/utils/NumUtil.h"

#include <algorithm>
#include <cmath>

class PocketFullAlert;
class RuleTips;

namespace {

constexpr const char* SOURCE = "BaraUI";
constexpr const char* FLY_CLIP = "获得物品";
constexpr const char* FIRE_CLIP = "卡牌裂魂";
// Indexed by draw kind (SINGLE, TEN, SUPER), in the same order as LAB_X.
constexpr const char* BUTTONS[] = {"baraBtn", "bara10Btn", "sbaraBtn"};
// The price texts, centred under their buttons; the chances after their captions.
constexpr double LAB_X[] = {984, 760, 536};
constexpr double LAB_Y = 624;
constexpr double CHANCE_X = 212;
constexpr double UP_Y = 545;
constexpr double DOWN_Y = 617;
constexpr int BADGE_X = 1060;
constexpr int BADGE_Y = 530;
constexpr int TOP_LEVEL = BaraUI::LEVELS - 1;

int freeLeft(const User& user) {
    // A day that used more free draws than it grants has none left, never a debt.
    return std::max(0, user.leftFreeBarathrumNum());
}

} // namespace

// Stores a callable, so the screen is asked for when the link is used, not while connecting.
void BaraUI::connect() {
    ScreenLinks::get().baraUI = [] { return std::static_pointer_cast<BaseUI>(Myself()); };
}

void BaraUI::initialize() {
    AssetMng::loadTmpTextureAtlas(ATLAS, true);
    AssetMng::loadTmpTextureAtlas("cardEffect", true);
    generateUI(LAYOUT);
    for (int i = 0; i < LEVELS; ++i)
        imgs_[static_cast<std::size_t>(i)] = get<MyImage>("img" + std::to_string(i + 1));
    for (int kind = 0; kind < 3; ++kind)
        labs_[static_cast<std::size_t>(kind)] =
            MyNumTF::getMyNumTF(LAB_X[kind], LAB_Y, this, MyNumTF::YELLOW, true);
    for (int kind = 0; kind < 3; ++kind)
        labs_[static_cast<std::size_t>(kind)]->setName("lab" + std::to_string(kind + 1));
    upLab_ = MyNumTF::getMyNumTF(CHANCE_X, UP_Y, this, MyNumTF::WHITE, false);
    upLab_->setName("upLab");
    downLab_ = MyNumTF::getMyNumTF(CHANCE_X, DOWN_Y, this, MyNumTF::WHITE, false);
    downLab_->setName("downLab");
    alertShow_ = NumerAlertShow::getAlertShow(this, {{BADGE_X, BADGE_Y}});
    // The kind is captured by value, so each button keeps its own after the loop has moved on.
    for (int kind = 0; kind < 3; ++kind)
        tokens_.push_back(onTriggered(get<MyBtn>(BUTTONS[kind]), [this, kind] { ask(kind); }));
    tokens_.push_back(onTriggered(get<MyBtn>("ruleBtn"), [] { SceneMng::show<RuleTips>("bara"); }));
    tokens_.push_back(backOn(get<MyBtn>("backBtn")));
    reply_ = NetMng::registerReceiveCmd(
        NetReceiveCmd::BARATHRUM_RECALL, [this](const nlohmann::json& data) { recall(data); }, this);
}

std::shared_ptr<MyBtn> BaraUI::button(int kind) const {
    // Guards the index into BUTTONS; an unknown kind gives null, as callers must expect.
    if (kind < 0 || kind > 2) return nullptr;
    return find<MyBtn>(BUTTONS[kind]);
}

void BaraUI::onStage() {
    BaseUI::onStage();
    reset();
}

void BaraUI::showChances(const std::string& up, const std::string& down) {
    upLab_->setText(up + "%");
    downLab_->setText(down + "%");
}

// Safe to repeat: everything is rebuilt from the current user, so step calls it after each counted
// soul and the result popup calls it once its effect ends. Without a bound user the screen stays
// as it is.
void BaraUI::reset() {
    auto user = UserMng::bindUser();
    if (!user) return;
    const Vip* vip = user->vip.get();
    const int free = freeLeft(*user);
    auto write = [this](int kind, int style, const std::string& text) {
        const auto& lab = labs_[static_cast<std::size_t>(kind)];
        lab->setType(style);
        lab->setText(text);
    };
    // While free draws remain, the single draw's text gives their number in green; at zero it
    // gives the price.
    if (free > 0)
        write(SINGLE, MyNumTF::GREEN, "D" + std::to_string(free));
    else
        write(SINGLE, MyNumTF::YELLOW, "E" + std::to_string(ConfigMng::getBarathrumCost(SINGLE)));
    // Without VIP data both flags are false, which locks the ten and super draws.
    const bool ten = vip && vip->isBarathrum10;
    const bool super = vip && vip->isSuperBarathrum;
    if (ten)
        write(TEN, MyNumTF::YELLOW, "E" + std::to_string(ConfigMng::getBarathrumCost(TEN)));
    else
        write(TEN, MyNumTF::RED, "F6G");
    if (super)
        write(SUPER, MyNumTF::YELLOW, "E" + std::to_string(ConfigMng::getBarathrumCost(SUPER)));
    else
        write(SUPER, MyNumTF::RED, "F8G");
    if (auto btn = button(TEN)) btn->setEnable(ten);
    if (auto btn = button(SUPER)) btn->setEnable(super);
    // The clamp keeps exactly one picture lit even for a level outside 0 to 4; a level of 7 lights
    // the last one. A ratio missing from the configuration shows as 0%.
    const int level = std::clamp(user->baraLevel, 0, TOP_LEVEL);
    showChances(std::to_string(ConfigMng::getBarathrumUpRatio(level).value_or(0)),
                std::to_string(ConfigMng::getBarathrumDownRatio(level).value_or(0)));
    for (int i = 0; i < LEVELS; ++i)
        if (const auto& img = imgs_[static_cast<std::size_t>(i)]) img->setEnable(i == level);
    alertShow_->setData({free});
    // The free splits left, as just read, may differ from what the hub's badge last counted.
    UserMng::signals().rewardsChanged.emit();
}

void BaraUI::ask(int kind) {
    auto user = UserMng::bindUser();
    if (!user || animating()) return;
    const int price = ConfigMng::getBarathrumCost(kind);
    // Gold equal to the price is enough. Gold is checked before bag space, so a player short of
    // both is sent to buy gold.
    if (price > user->gold) {
        ConfigMng::guideGoldBuy(price);
        return;
    }
    if (ConfigMng::isPocketFull()) {
        SceneMng::show<PocketFullAlert>();
        return;
    }
    // Noted before sending, since the reply is read and played according to this kind.
    lastType_ = kind;
    NetMng::sendServerMsg(NetSendCmd::BARATHRUM, {kind});
}

// Field 0 is the success flag, field 1 a list of [base id, id] pairs and field 2 the level after
// each draw. For a single draw, [1, [[7, 501]], [2]] gives one draw: the soul of base id 7 with id
// 501, and level 2. One malformed entry rejects the whole reply, so no partial result is played.
std::optional<std::vector<BaraUI::Draw>> BaraUI::readRecall(const nlohmann::json& data, int kind) {
    auto refuse = [](const std::string& why) -> std::optional<std::vector<Draw>> {
        DebugMng::debug("reply 26 refused: " + why, SOURCE, DebugMng::ERROR);
        return std::nullopt;
    };
    const Reply::Fields fields(data);
    if (fields.size() == 0) return refuse("no reply");
    // A missing flag compares unequal to 1 as well and counts as no success. This case returns
    // without the log entry that a malformed reply gets.
    if (fields.integer(0) != 1) return std::nullopt;
    const Reply::Fields souls = fields.list(1);
    const Reply::Fields levels = fields.list(2);
    if (!souls.isList()) return refuse("no soul list");
    // A super draw needs no level list; its draws keep level -1, which later code must not use as
    // a level.
    const bool leveled = kind != SUPER;
    if (leveled && (!levels.isList() || levels.size() != souls.size()))
        return refuse("not one level per soul");
    std::vector<Draw> draws;
    for (std::size_t i = 0; i < souls.size(); ++i) {
        const Reply::Fields pair = souls.list(i);
        const auto bId = pair.integer(0);
        const auto id = pair.integer(1);
        if (!bId || !id) return refuse("soul " + std::to_string(i) + " is no pair of ids");
        Draw draw;
        if (leveled) {
            const auto level = levels.integer(i);
            // Levels are checked here because countDraws writes them to the player and the flight
            // picks pictures by them.
            if (!level || *level < 0 || *level > TOP_LEVEL)
                return refuse("level " + std::to_string(i) + " outside 0 to 4");
            draw.level = *level;
        }
        draw.soul = ItemMng::getItemByBId<Prop>(*bId);
        if (draw.soul) {
            draw.soul->id = *id;
            draw.soul->setTotalExp(0);
        } else {
            // Still a draw the player paid for: it counts, only the soul is not shown.
            DebugMng::debug("reply 26: unknown soul " + std::to_string(*bId), SOURCE, DebugMng::ERROR);
        }
        draws.push_back(std::move(draw));
    }
    return draws;
}

void BaraUI::recall(const nlohmann::json& data) {
    // Starting again now would replace the lists that the running ticks index.
    if (animating()) {
        DebugMng::debug("reply 26 ignored: the last one still plays", SOURCE, DebugMng::ERROR);
        return;
    }
    auto draws = readRecall(data, lastType_);
    if (!draws) {
        RequestOutcome::tellMismatch();
        return;
    }
    start(std::move(*draws));
}

// Adds half the picture size, 109, to its corner: a picture at (100, 50) gives (209, 159). A
// missing picture counts as lying at (0, 0).
void BaraUI::centreOf(int level, double& x, double& y) const {
    const auto& img = imgs_[static_cast<std::size_t>(std::clamp(level, 0, TOP_LEVEL))];
    x = (img ? img->x() : 0) + IMG_DIMENSION / 2.0;
    y = (img ? img->y() : 0) + IMG_DIMENSION / 2.0;
}

void BaraUI::start(std::vector<Draw> draws) {
    auto user = UserMng::bindUser();
    if (!user) return;
    draws_ = std::move(draws);
    counted_ = 0;
    props_.clear();
    shownDraw_.clear();
    levels_.clear();
    // Draws with an unknown soul stay in draws_ but are not flown. shownDraw_ maps each flown soul
    // to its draw: if the second of three is unknown, it holds 0 and 2.
    for (std::size_t i = 0; i < draws_.size(); ++i) {
        if (!draws_[i].soul) continue;
        props_.push_back(draws_[i].soul);
        shownDraw_.push_back(i);
    }
    // The player holds the souls now; the animation plays from its own list.
    PropMng::update(props_, false);
    // With nothing to fly, finish still has to count the draws and refresh the screen.
    if (props_.empty()) {
        finish();
        return;
    }
    // The clips are made once and reused, as finish only takes them off the screen.
    if (!flyMc_) flyMc_ = MyFrameClip::create(FLY_CLIP);
    if (!fireMc_) fireMc_ = MyFrameClip::create(FIRE_CLIP);
    addChild(fireMc_);
    addChild(flyMc_);
    // Locked once the reply is through: the request's own lock lifts when it completes.
    std::weak_ptr<BaraUI> self = Myself();
    // The flight may be over before this runs. Locking then would leave the screen locked, because
    // finish has already unlocked it. The weak pointer keeps the callback from holding the screen
    // alive.
    NetMng::afterResponse([self] {
        if (auto ui = self.lock(); ui && ui->animating()) SceneMng::lockScreen(true);
    });
    // Eleven ticks a soul and one to finish: 12 for one soul, 111 for ten.
    endFrame_ = INTERVAL * static_cast<int>(props_.size()) + 1;
    // Super souls all leave from the top picture, so levels_ stays empty and step must not index
    // it for this kind.
    if (lastType_ == SUPER) {
        centreOf(TOP_LEVEL, fromX_, fromY_);
        fireMc_->setPosition(fromX_, fromY_);
        showChances("0", "0");
        for (int i = 0; i < LEVELS; ++i)
            if (const auto& img = imgs_[static_cast<std::size_t>(i)]) img->setEnable(i == TOP_LEVEL);
    } else {
        // The starting level must be read before countDraws changes it. From level 1 with
        // resulting levels 2 and 0 the list is 1, 2, 0: the first soul flies from picture 1 with
        // the fire on 2, the second from 2 with the fire on 0.
        levels_.push_back(std::clamp(user->baraLevel, 0, TOP_LEVEL));
        for (std::size_t i : shownDraw_)
            levels_.push_back(draws_[i].level);
    }
    flyMc_->setPosition(fromX_, fromY_);
    animationTime_ = props_.size() == 1 ? ONE_SOUL_MS : SOULS_MS;
    // The finish runs however the flight ends: at its last tick, or when the screen leaves the stage.
    effect_.start(*this, "bara",
                  {animationTime_, endFrame_, false, [this](int n) { step(n); }, [this] { finish(); }});
}

void BaraUI::countDraws(std::size_t upTo) {
    auto user = UserMng::bindUser();
    if (!user || lastType_ == SUPER) return;
    // counted_ carries on between calls, so step and finish can both ask without counting a draw
    // twice. Skipped draws are caught up too: with souls shown for draws 0 and 2, the second call
    // counts draws 1 and 2. The free draws left are read anew each time, so a batch can begin on
    // free draws and go on as paid ones.
    for (; counted_ <= upTo && counted_ < draws_.size(); ++counted_) {
        if (freeLeft(*user) > 0)
            UserMng::update({18, user->freeBarathrumNum + 1});
        else
            UserMng::update({20, user->barathrumNum + 1});
        UserMng::update({23, draws_[counted_].level});
    }
}

void BaraUI::step(int n) {
    // The last tick only finishes.
    if (n >= endFrame_) return;
    // Ticks start at 1, so soul 0 has ticks 1 to 11 and soul 1 has 12 to 22, with k running from 0
    // to 10 for each.
    const int k = (n - 1) % INTERVAL;
    const auto i = static_cast<std::size_t>((n - 1) / INTERVAL);
    if (k == 0 && lastType_ != SUPER && i < shownDraw_.size()) {
        // levels_ has one entry more than there are souls, which keeps i + 1 in range.
        centreOf(levels_[i], fromX_, fromY_);
        double x = 0, y = 0;
        centreOf(levels_[i + 1], x, y);
        fireMc_->setPosition(x, y);
        // Counting comes before reset, so that the lit picture, chances and free draws already
        // show this soul's result.
        countDraws(shownDraw_[i]);
        reset();
    }
    // At k = 10 the soul is exactly at the target. From x 195 to 595 it stands at 355 when k is 4.
    flyMc_->setPosition(fromX_ + (TO_X - fromX_) * k / 10, fromY_ + (TO_Y - fromY_) * k / 10);
    flyMc_->stopAtFrame(n);
    fireMc_->stopAtFrame(n);
}

void BaraUI::finish() {
    // Catches draws the ticks did not reach: unknown souls at the end, or the rest of a flight cut
    // short. The empty check keeps size() - 1 from wrapping around.
    if (!draws_.empty()) countDraws(draws_.size() - 1);
    SceneMng::lockScreen(false);
    for (const auto& clip : {flyMc_, fireMc_})
        if (clip) clip->removeFromParent();
    if (props_.empty()) {
        reset();
        return;
    }
    // One notice per soul, so duplicates are announced separately.
    for (const auto& soul : props_)
        Notices::signals().gained.emit(soul->name, soul->quality, 1);
    MusicMng::playEffect(MusicMng::GET_PROPS);
    // Only while this screen is still up; a flight ended by leaving it opens no popup.
    if (isPopUp()) BaraEffectUI::Myself()->show(props_);
}

bool BaraUI::onReturn() {
    if (const auto& team = ScreenLinks::get().groupUI) SceneMng::addMidUI(team());
    return true;
}
