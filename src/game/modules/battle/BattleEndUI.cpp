/*
 * Shows the outcome of a battle, animates the gains and leads the player back out. showEnd puts
 * the screen up and setData fills it with numbers and drops; unless the battle was lost, a timer
 * then calls countStep until finish copies the results into the User. The user's old vigour and
 * experience threshold feed the animation, so that copy has to wait until the last step is drawn.
 * countUp_ is the one sign that the animation is running, and a tap or the back key gets to back()
 * only once it is empty.
 */
#include "game/modules/battle/BattleEndUI.h"

#include "engine/display/EventType.h"
#include "engine/display/TouchEvent.h"
#include "game/common/components/MyFrameClip.h"
#include "game/common/components/MyImage.h"
#include "game/common/components/MyList.h"
#include "game/common/components/MyQuad.h"
#include "game/common/components/SmallIconListRender.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/Box.h"
#include "game/common/items/Copy.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/common/items/Scene.h"
#include "game/common/items/System.h"
#include "game/common/items/User.h"
#include "game/configs/AssetMng.h"
#include "game/manager/BoxMng.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/HeroMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/MusicMng.h"
#include "game/manager/Notices.h"
#include "game/manager/PropMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/manager/UserMng.h"
#include "game/modules/battle/BattleConfig.h"
#include "game/modules/battle/BattleMng.h"
#include "game/modules/battle/BattleScene.h"
#include "game/modules/battle/BoutCmd.h"
#include "game/modules/battle/BoutCtrl.h"
#include "game/net/DebugMng.h"
#include "game/net/ReplyFields.h"
#include "game/utils/NumUtil.h"

#include <algorithm>
#include <cmath>
#include <string>

// Declarations are enough here, as these screens are only named as template arguments of
// SceneMng::show.
class BesiegeCityUI;
class CopyChooseUI;
class CopyUI;
class JJCUI;

namespace {

constexpr const char* SOURCE = "BattleEndUI";
constexpr const char* ATLAS = "battleEnd";
constexpr const char* CLIP = "战斗胜利";
constexpr double BACKDROP_ALPHA = 0.9;
constexpr double CLIP_X = 595;
constexpr double CLIP_Y = 40;
constexpr double CLIP_SCALE = 0.5;
// The size of the clip's frames ("battleEnd" atlas): light running out at both ends of the banner.
constexpr double CLIP_FRAME_W = 1440;
constexpr double CLIP_FRAME_H = 152;
constexpr double BAR_TEXT_SCALE = 0.9;
constexpr int PLACE_CHANGE = 13;
// Two rows of ten small icons, centred under the numbers.
constexpr int LIST_X = 595;
constexpr int LIST_Y = 470;
constexpr int LIST_ROWS = 2;
constexpr int LIST_COLUMNS = 10;
constexpr int LIST_H_GAP = 12;
constexpr int LIST_V_GAP = 5;

// Rows are matched to the Field enum by index alone, so an entry added or moved in one has to be
// added or moved in the other.
struct FieldSpot {
    const char* name;
    double x;
    double y;
    int style;
};
// Before values in white, after values in green; experience, vigour and silver in gold.
constexpr std::array<FieldSpot, BattleEndUI::FIELD_COUNT> FIELD_SPOTS = {{
    {"levelBefore", 288, 99, MyNumTF::WHITE},
    {"levelAfter", 511, 99, MyNumTF::GREEN},
    {"strengthBefore", 398, 149, MyNumTF::WHITE},
    {"strengthAfter", 616, 149, MyNumTF::GREEN},
    {"intelligenceBefore", 818, 149, MyNumTF::WHITE},
    {"intelligenceAfter", 1070, 149, MyNumTF::GREEN},
    {"nimblyBefore", 398, 199, MyNumTF::WHITE},
    {"nimblyAfter", 616, 199, MyNumTF::GREEN},
    {"agilityBefore", 818, 199, MyNumTF::WHITE},
    {"agilityAfter", 1070, 199, MyNumTF::GREEN},
    {"exp", 592, 256, MyNumTF::WHITE},
    {"vigour", 595, 314, MyNumTF::WHITE},
    {"silver", 330, 371, MyNumTF::YELLOW},
}};

// Rounds down rather than to the nearest: 17.9 gives "17".
std::string whole(double value) {
    return std::to_string(NumUtil::toInt32(std::floor(value)));
}
std::string level(double value) {
    return "lv" + whole(value);
}
std::string ratio(double cur, double total) {
    return whole(cur) + "/" + whole(total);
}
// cur / total within 0..1; nothing for a total that is not above 0.
double fractionOf(double cur, double total) {
    // Written as !(total > 0) so that a NaN total is caught too; an infinite one passes that test
    // and needs the isfinite check.
    if (!(total > 0) || !std::isfinite(total) || !std::isfinite(cur)) return 0;
    return std::clamp(cur / total, 0.0, 1.0);
}

} // namespace

void BattleEndUI::initialize() {
    AssetMng::loadTmpTextureAtlas(ATLAS, true);
    backdrop_ = MyQuad::backdrop(this, BACKDROP_ALPHA);
    generateUI("War_End.ui");
    // Over the board, under the result pictures: the banner's light shines from behind it.
    clipLayer_ = engine::Sprite::create();
    clipLayer_->setTouchable(false);
    // Inserting at the index of vicImg moves that picture one place up, so the clip lies directly
    // beneath it. max keeps a negative index from reaching addChildAt.
    addChildAt(clipLayer_, std::max(0, getChildIndex(get("vicImg").get())));
    expImg_ = get<MyImage>("expImg");
    vigourImg_ = get<MyImage>("vigourImg");
    // Every picture lets a tap through to the backdrop; only the drop icons take their own.
    if (bg) bg->setTouchable(false);
    for (const char* name : {"expImg", "vigourImg", "vicImg", "loseImg", "a1", "a2", "a3", "a4", "a5"})
        get(name)->setTouchable(false);
    for (int f = 0; f < FIELD_COUNT; ++f) {
        const FieldSpot& spot = FIELD_SPOTS[static_cast<std::size_t>(f)];
        auto& tf = fields_[static_cast<std::size_t>(f)];
        tf = MyNumTF::getMyNumTF(spot.x, spot.y, this, spot.style);
        tf->setTouchable(false);
        tf->setName(spot.name);
        if (f == EXP || f == VIGOUR) tf->setScale(BAR_TEXT_SCALE, BAR_TEXT_SCALE);
    }
    list_ = MyList::getMyList(LIST_X, LIST_Y, LIST_ROWS, LIST_COLUMNS, SmallIconListRender::WIDTH,
                              SmallIconListRender::HEIGHT, LIST_H_GAP, LIST_V_GAP,
                              MyList::renderOf<SmallIconListRender>(), this);
    if (list_) list_->setDragged(false);
    clip_ = MyFrameClip::create(CLIP);
    clip_->setScale(CLIP_SCALE, CLIP_SCALE);
    // Centred on the full frame: the first frames are trimmed smaller than the later ones.
    clip_->setPivot(CLIP_FRAME_W / 2, CLIP_FRAME_H / 2);
    // Only a finished touch on the backdrop counts, and only while the screen is up with no
    // count-up running.
    touchToken_ = backdrop_->addEventListener(engine::eventType::touch, [this](engine::Event& e) {
        auto* touch = dynamic_cast<engine::TouchEvent*>(&e);
        if (touch && touch->getTouch(backdrop_.get(), engine::TouchPhase::ended) && !counting() && isPopUp())
            back();
    });
}

void BattleEndUI::onStage() {
    MusicMng::playBg("");
    BaseUI::onStage();
}

void BattleEndUI::showEnd(int result, const std::shared_ptr<User>& user, const BoutCmd::VictoryValues& values,
                          const nlohmann::json& drops) {
    // Straight onto the mid layer over the battle: no tutorial step belongs to this screen.
    onShow();
    setData(result, user, values, drops);
}

// Converted before subtracting, so the difference is formed in double. It is negative when silver
// fell, which is why setData tests it before announcing a gain.
double BattleEndUI::silverGained() const {
    return static_cast<double>(values_.silverAfter) - values_.silverBefore;
}

// Refills the screen from scratch, as the same instance can serve one battle after another.
// Result, user and values are stored first because showNumbers and countStep read them from the
// members.
void BattleEndUI::setData(int result, const std::shared_ptr<User>& user, const BoutCmd::VictoryValues& values,
                          const nlohmann::json& drops) {
    // Codes outside the range are pulled to the nearest known one: 5 is treated as LEVEL_UP, -1 as
    // LOSE.
    result_ = std::clamp(result, LOSE, LEVEL_UP);
    user_ = user;
    values_ = values;
    // Ends a count-up left from an earlier call, which would otherwise go on stepping through the
    // new values.
    countUp_.reset();
    count_ = 0;
    levelUpSound_ = result_ == LEVEL_UP;
    MusicMng::playEffect(result_ == LOSE ? MusicMng::BATTLE_LOSE : MusicMng::BATTLE_VICTORY);
    get<MyImage>("vicImg")->setVisible(result_ != LOSE);
    get<MyImage>("loseImg")->setVisible(result_ == LOSE);
    const bool after = result_ == LEVEL_UP;
    for (Field f : {LEVEL_AFTER, STRENGTH_AFTER, INTELLIGENCE_AFTER, NIMBLY_AFTER, AGILITY_AFTER})
        fields_[f]->setVisible(after);
    for (const char* mark : {"a1", "a2", "a3", "a4", "a5"})
        get<MyImage>(mark)->setVisible(after);
    showNumbers();
    // Emptied first: whatever the result, the list shows this battle's drops only.
    if (list_) list_->setDataProvider({});
    // Comes ahead of the early return below, so drops are credited after a defeat too.
    addDrops(drops);
    // A defeat has nothing to count up: showNumbers has already written the bars and the silver,
    // so taps are accepted at once.
    if (result_ == LOSE) {
        setTouchable(true);
        return;
    }
    clip_->play(clipLayer_.get(), CLIP_X, CLIP_Y, 1, CLIP_INTERVAL);
    const double gained = silverGained();
    if (gained > 0) {
        auto silver = ItemMng::getItemByBId<System>(UserMng::SILVER_BID, false);
        Notices::signals().gained.emit(silver ? silver->name : std::string(), silver ? silver->quality : 0,
                                       NumUtil::toInt32(gained));
    }
    setTouchable(false);
    // With the direct call below as step 1, thirty firings 25 ms apart bring count_ to 31 and so
    // to finish, about 750 ms in all.
    countUp_ = IntervalTimer::Register(
        this, "countUp", [this](TimerUnit&) { countStep(); }, STEP_MS);
    // Step 1 is made by hand because showNumbers leaves silver, vigour and experience alone after
    // a victory; otherwise their old texts would stay until the first firing.
    countStep();
}

// Writes the numbers that do not move. A victory takes them from the battle's values, a defeat
// from the user as he stands, together with the bars and silver that no count-up will fill.
void BattleEndUI::showNumbers() {
    const User* u = user_.get();
    const BoutCmd::VictoryValues& v = values_;
    if (result_ != LOSE) {
        fields_[STRENGTH_BEFORE]->setText(whole(v.strengthBefore));
        fields_[INTELLIGENCE_BEFORE]->setText(whole(v.intelligenceBefore));
        fields_[NIMBLY_BEFORE]->setText(whole(v.nimblyBefore));
        fields_[AGILITY_BEFORE]->setText(whole(v.agilityBefore));
        fields_[LEVEL_BEFORE]->setText(level(v.levelBefore));
    }
    if (result_ == LEVEL_UP) {
        fields_[STRENGTH_AFTER]->setText(whole(v.strengthAfter));
        fields_[INTELLIGENCE_AFTER]->setText(whole(v.intelligenceAfter));
        fields_[NIMBLY_AFTER]->setText(whole(v.nimblyAfter));
        fields_[AGILITY_AFTER]->setText(whole(v.agilityAfter));
        fields_[LEVEL_AFTER]->setText(level(v.levelAfter));
    }
    if (result_ != LOSE) return;
    fields_[STRENGTH_BEFORE]->setText(whole(u ? u->strength : 0));
    fields_[INTELLIGENCE_BEFORE]->setText(whole(u ? u->intelligence : 0));
    fields_[NIMBLY_BEFORE]->setText(whole(u ? u->nimbly : 0));
    fields_[AGILITY_BEFORE]->setText(whole(u ? u->agility : 0));
    fields_[LEVEL_BEFORE]->setText(level(u ? u->level() : 0));
    // Done before the vigour is read, so that a change it makes to this user is already in the
    // figures below.
    UserMng::updateVigour(false);
    // Without a user everything is 0: both fields read "0/0" and fractionOf gives empty bars.
    const double exp = u ? u->curExp : 0;
    const double next = u ? u->nextExp : 0;
    const double vigour = u ? u->curVigour : 0;
    const double total = u ? u->totalVigour : 0;
    expImg_->setFraction(fractionOf(exp, next));
    fields_[EXP]->setText(ratio(exp, next));
    vigourImg_->setFraction(fractionOf(vigour, total));
    fields_[VIGOUR]->setText(ratio(vigour, total));
    fields_[SILVER]->setText("0");
}

// Each drop is a pair: an item id and a number that is an amount for a currency but the item's own
// id for a hero, prop or box. Sorting by type first lets each manager take all its items in one
// update.
void BattleEndUI::addDrops(const nlohmann::json& drops) {
    std::vector<std::shared_ptr<Hero>> heroes;
    std::vector<std::shared_ptr<Prop>> props;
    std::vector<std::shared_ptr<System>> currencies;
    std::vector<std::shared_ptr<Box>> boxes;
    for (const auto& pair : Reply::Fields(drops)) {
        const auto itemId = Reply::Fields(pair).integer(0);
        const auto count = Reply::Fields(pair).integer(1);
        // One malformed pair is logged and passed over; the pairs after it are still credited.
        if (!itemId || !count) {
            DebugMng::debug("掉落格式非法: " + pair.dump(), SOURCE, DebugMng::ERROR);
            continue;
        }
        const int bId = *itemId;
        const int number = *count;
        auto item = ItemMng::getItemByBId<BaseItem>(bId);
        if (auto currency = std::dynamic_pointer_cast<System>(item)) {
            currency->num = number;
            // Honour is announced from the drop itself, while setData announces silver from the
            // values before and after.
            if (bId == UserMng::HONOUR_BID)
                Notices::signals().gained.emit(currency->name, currency->quality, number);
            currencies.push_back(std::move(currency));
        } else if (auto hero = std::dynamic_pointer_cast<Hero>(item)) {
            hero->id = number;
            hero->setTotalExp(0);
            heroes.push_back(std::move(hero));
        } else if (auto prop = std::dynamic_pointer_cast<Prop>(item)) {
            prop->id = number;
            prop->setTotalExp(0);
            props.push_back(std::move(prop));
        } else if (auto box = std::dynamic_pointer_cast<Box>(item)) {
            box->id = number;
            boxes.push_back(std::move(box));
        } else {
            // Also reached when no record was found for the id, since every cast of a null pointer
            // gives null.
            DebugMng::debug("未知掉落 " + std::to_string(bId), SOURCE, DebugMng::ERROR);
        }
    }
    // The managers get the full lists, before the display limit below applies. Currencies go to no
    // manager here; they are only shown.
    if (!heroes.empty()) HeroMng::update(heroes);
    if (!props.empty()) PropMng::update(props);
    if (!boxes.empty()) BoxMng::update(boxes);
    // Holds at most MAX_SHOWN entries, the 2 x 10 places of the list, taken as heroes, props,
    // currencies, boxes. With 12 heroes, 6 props, 4 currencies and a box, two currencies and the
    // box are left out.
    std::vector<std::any> shown;
    // Entries are all stored as one pointer type, because std::any can be read back only as the
    // exact type that was put in.
    const auto list = [&shown](const auto& items) {
        for (const auto& item : items)
            if (shown.size() < MAX_SHOWN) shown.emplace_back(std::shared_ptr<BaseItem>(item));
    };
    list(heroes);
    list(props);
    list(currencies);
    list(boxes);
    if (list_) list_->setDataProvider(std::move(shown));
}

// Calls 1 to 30 each draw a step; the 31st draws nothing and hands over to finish.
void BattleEndUI::countStep() {
    ++count_;
    if (count_ > STEPS) {
        finish();
        return;
    }
    User* u = user_.get();
    // The cast comes first, since integer division would give 0 until the last step. Step 15 gives
    // 0.5 and step 30 exactly 1, so the last step drawn shows the final values.
    const double c = static_cast<double>(count_) / STEPS;
    const double vigourNow = u ? u->curVigour : 0;
    const BoutCmd::VictoryValues& v = values_;
    // Starts from the user's own vigour, which finish overwrites only afterwards, and can run down
    // as well as up: going from 20 to 15, step 15 shows 17.
    const double vigour = std::floor(vigourNow + (v.vigour - vigourNow) * c);
    const double next = u ? u->nextExp : 0;
    const double total = v.maxVigour;
    fields_[SILVER]->setText(whole(silverGained() * c));
    vigourImg_->setFraction(fractionOf(vigour, total));
    fields_[VIGOUR]->setText(ratio(vigour, total));
    const double expBefore = v.expBefore;
    if (result_ == WIN) {
        const double exp = expBefore + (v.expAfter - expBefore) * c;
        expImg_->setFraction(fractionOf(exp, next));
        fields_[EXP]->setText(ratio(exp, next));
        return;
    }
    // expAfter counts from the start of the new level, so the old threshold is added to make one
    // continuous path. With 80 before, a threshold of 100 and 30 after, the path is 50 long: step
    // 6 shows 90 of 100, and step 15 reaches 105, shown as 5 of the new level.
    const double exp = expBefore + (v.expAfter + next - expBefore) * c;
    if (exp < next) {
        expImg_->setFraction(fractionOf(exp, next));
        fields_[EXP]->setText(ratio(exp, next));
        return;
    }
    const double newNext = ConfigMng::getCurLevelExp(v.levelAfter);
    expImg_->setFraction(fractionOf(exp - next, newNext));
    fields_[EXP]->setText(ratio(exp - next, newNext));
    // Every step past the threshold comes through here; the flag lets the sound play on the first
    // one only.
    if (levelUpSound_) {
        levelUpSound_ = false;
        MusicMng::playEffect(MusicMng::USER_LEVELEUP);
    }
}

void BattleEndUI::finish() {
    // Emptying the timer makes counting() false, which is what lets back() be reached. It happens
    // before the user check, so the screen can be left without a user too.
    countUp_.reset();
    setTouchable(true);
    User* u = user_.get();
    if (!u) return;
    const BoutCmd::VictoryValues& v = values_;
    u->silver = v.silverAfter;
    u->curVigour = v.vigour;
    u->nextVigourTime = static_cast<double>(v.nextVigourTime);
    u->curExp = v.expAfter;
    // A plain win leaves the level, the attributes and the vigour limit as they were.
    if (result_ == WIN) return;
    u->totalVigour = v.maxVigour;
    u->setLevel(v.levelAfter);
    u->strength = v.strengthAfter;
    u->intelligence = v.intelligenceAfter;
    u->agility = v.agilityAfter;
    u->nimbly = v.nimblyAfter;
}

bool BattleEndUI::onReturn() {
    if (!counting() && isPopUp()) back();
    return true;
}

// Works in a fixed order: first what the choice of the next screen needs is read, then the battle
// is cleared, then the hub comes up, and last the screen to return to is shown.
void BattleEndUI::back() {
    MusicMng::playEffect(MusicMng::BTN);
    values_ = {};
    clip_->stop();
    onClose();
    const auto ctrl = BoutCtrl::current();
    // Held as a shared pointer, so the scene outlives the clearing below. It is null without a
    // controller, which gives scene id 0 and ends at the hub.
    const std::shared_ptr<Scene> scene = ctrl ? ctrl->scene()->scene() : nullptr;
    const bool replay = BattleMng::myCamp() == -1;
    if (BattleScene::exists()) BattleScene::Myself()->clear();
    // Asked before the update, because the update itself brings up the hub and the answer would no
    // longer tell how the battle was entered.
    const bool hubExisted = ScreenLinks::ask(ScreenLinks::get().hubExists);
    // Empties every layer and shows the hub with its music.
    UserMng::update({PLACE_CHANGE, ""});
    const int sceneId = scene ? scene->bId : 0;
    // This scene and the besieged city are recognised by id and handled ahead of the hub test, so
    // their screens reopen whether or not the hub existed.
    if (sceneId == BattleConfig::JJC_SCENE) {
        SceneMng::show<JJCUI>(replay ? JJC_REPLAY_STATE : JJC_LIVE_STATE);
        return;
    }
    if (sceneId == BattleConfig::BESIEGE_CITY_SCENE) {
        SceneMng::midLayer()->removeChildren();
        SceneMng::show<BesiegeCityUI>();
        return;
    }
    // A battle resumed at sign-in came from no dungeon screen: the hub stays.
    if (!hubExisted || !scene) return;
    SceneMng::midLayer()->removeChildren();
    // A scene without a dungeon ends at CopyChooseUI as well.
    auto copy = scene->copy();
    if (copy && copy->type == Copy::ACTIVITY)
        SceneMng::show<CopyUI>();
    else
        SceneMng::show<CopyChooseUI>();
}
