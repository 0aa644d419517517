/*
 * Turns a decoded battle command list into actions on a frame timeline and steps them from one
 * interval timer. A firing enters onClock, which runs step: finished actions leave the queue, the
 * next batch of commands is read once every queued action has passed its goon point, and the
 * queued actions are then executed for the frame. Handlers change hit points and other unit data
 * at once, while the matching animations are queued for later frames, so the data runs ahead of
 * the picture. The battle manager, the views and the static addCmd path are shared state, and
 * addCmd needs a current controller. An end command marks the battle as ended, which keeps the
 * drained queue from also being announced as a completed field.
 */
#include "game/modules/battle/BoutCtrl.h"

#include "engine/core/Verify.h"
#include "game/GameContext.h"
#include "game/common/items/ItemConst.h"
#include "game/common/items/Monster.h"
#include "game/common/items/Scene.h"
#include "game/common/items/Skill.h"
#include "game/common/items/User.h"
#include "game/manager/ItemMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/battle/BattleActions.h"
#include "game/modules/battle/BattleConfig.h"
#include "game/modules/battle/BattleEvent.h"
#include "game/modules/battle/BattleMng.h"
#include "game/modules/battle/BoutCmd.h"
#include "game/modules/battle/Person.h"
#include "game/net/DebugMng.h"
#include "game/net/NetMng.h"
#include "game/net/NetSendCmd.h"
#include "game/net/ServerTimeMng.h"
#include "game/utils/NumUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
constexpr const char* SOURCE = "BoutCtrl";
constexpr const char* CLOCK = "BoutCtrl.clock";
constexpr const char* HIT = "28";
constexpr const char* HIT_CRITICAL = "29";

// The plain form an arena end reports: the player's numbers, nothing gained.
BoutCmd::VictoryValues playerValues(const User* user) {
    // Before and after values are set equal, so the end screen gets no gain in silver or
    // experience. Without a user the defaults stay and completeFromPlayer fills in zeros.
    BoutCmd::VictoryValues v;
    if (user) {
        const double next = user->nextVigourTime;
        v.silverAfter = v.silverBefore = NumUtil::toInt32(user->silver);
        v.vigour = user->curVigour;
        // Casting a NaN or an out-of-range double to an integer is undefined behaviour, so the
        // time is tested first. The bound of 9.0e15 lies just under 2^53, up to which a double
        // holds whole milliseconds exactly. Anything else becomes -1, the value for full vigour.
        v.nextVigourTime =
            std::isfinite(next) && std::fabs(next) <= 9.0e15 ? static_cast<std::int64_t>(next) : -1;
        v.expAfter = v.expBefore = NumUtil::toInt32(user->curExp);
    }
    BoutCtrl::completeFromPlayer(v, user);
    return v;
}
} // namespace

BoutCtrl::State& BoutCtrl::state() {
    return GameContext::state<State>();
}

BoutCtrl::Trace& BoutCtrl::trace() {
    return state().trace;
}

std::shared_ptr<BoutCtrl> BoutCtrl::create(BattleViews views) {
    std::shared_ptr<BoutCtrl> ctrl(new BoutCtrl(std::move(views)));
    // Only a weak reference is kept, so the caller owns the controller. Once its last owner lets
    // go, current() returns null and the static methods have nothing to schedule on.
    state().current = ctrl;
    return ctrl;
}

std::shared_ptr<BoutCtrl> BoutCtrl::current() {
    return state().current.lock();
}

BoutCtrl::~BoutCtrl() = default;

namespace {
template <class View, class StandIn>
std::shared_ptr<View> liveOr(const std::weak_ptr<View>& given, const std::shared_ptr<StandIn>& standIn) {
    if (auto live = given.lock()) return live;
    return standIn;
}
} // namespace

std::shared_ptr<RoleSceneView> BoutCtrl::role() const {
    return liveOr(views_.role, headless_.role);
}

std::shared_ptr<BattleTopView> BoutCtrl::top() const {
    return liveOr(views_.top, headless_.top);
}

std::shared_ptr<BattleSceneView> BoutCtrl::scene() const {
    return liveOr(views_.scene, headless_.scene);
}

std::shared_ptr<BattleEndView> BoutCtrl::end() const {
    return liveOr(views_.end, headless_.end);
}

void BoutCtrl::note(const std::string& line) const {
    if (const Trace& t = state().trace) t("F" + std::to_string(frame_) + " " + line);
}

bool BoutCtrl::cmds(const nlohmann::json& list) {
    // Decoding comes before any member is touched, which is what leaves a running battle as it was
    // when the list is refused.
    auto decoded = BoutCmd::decode(list);
    if (!decoded) {
        DebugMng::debug(BattleMng::ILLEGAL_CMDS, SOURCE, DebugMng::ERROR);
        return false;
    }
    cmds_ = std::move(decoded->cmds);
    next_ = 0;
    endAction_.reset();
    endAdded_ = false;
    flash_.reset();
    isEnded_ = false;
    sent_ = false;
    // The index refers to positions in cmds_. Handlers compare their own command index with it to
    // recognise the finishing blow, so entries must not be inserted or removed during playback.
    endIndex_ = decoded->finishingBlow;
    start();
    return true;
}

void BoutCtrl::start() {
    // Frames count from zero again for each list, so start and end frames computed under an
    // earlier clock do not carry over to this one.
    frame_ = 0;
    clock_ = IntervalTimer::Register(
        this, CLOCK, [this](TimerUnit& unit) { onClock(unit); },
        FRAME_TIMES[static_cast<std::size_t>(rate_)]);
}

void BoutCtrl::stop() {
    clock_.reset();
}

void BoutCtrl::clear() {
    stop();
    queue_.clear();
    cmds_.clear();
    next_ = 0;
    endIndex_ = -1;
    endAction_.reset();
    endAdded_ = false;
    flash_.reset();
    flashAdded_ = false;
    isEnded_ = false;
    sent_ = false;
    // A hold whose resume was dropped with its action must not outlive the battle.
    denied_ = false;
}

bool BoutCtrl::isPlaying() const {
    // The clock test covers commands that are still unread while the queue is empty. The queue
    // test covers actions left over after stop().
    return clockRunning() ||
           std::any_of(queue_.begin(), queue_.end(), [](const auto& a) { return !a->isComplete; });
}

double BoutCtrl::clockDelay() const {
    TimerUnit* unit = clock_.get();
    return unit ? unit->delay : 0;
}

void BoutCtrl::addCmd(const std::shared_ptr<BaseAction>& action, int startFrame, double goonScale) {
    auto ctrl = current();
    ELM_VERIFY(ctrl != nullptr, "BoutCtrl::addCmd without a controller");
    if (!ctrl || !action) return;
    // The fields set below are absolute frames derived from lastFrame, which is read only after
    // init(). With start 100, lastFrame 20 and scale 0.5, the goon point is 110 and the play end
    // 120. Callers chain further actions on these two fields, so they may read them only after
    // this call.
    const std::string name = action->traceName + action->traceUnits;
    action->init();
    action->startFrame = startFrame == 0 ? ctrl->frame_ + 1 : startFrame;
    action->playEndFrame = action->startFrame + action->lastFrame;
    // At least one frame lies between start and goon point, even with scale 0. Such an action
    // hardly delays the next batch but still plays its full length.
    const double goon = std::max(1.0, action->lastFrame * goonScale);
    action->parseEndFrame = NumUtil::toInt32(action->startFrame + goon);
    ctrl->queue_.push_back(action);
    ctrl->note(name + " start " + std::to_string(action->startFrame) + " goon " +
               std::to_string(action->parseEndFrame) + " end " + std::to_string(action->playEndFrame));
}

void BoutCtrl::rate(int value) {
    ELM_VERIFY(value >= 1 && value <= MAX_RATE, "BoutCtrl::rate out of 1 to 3");
    // Rate 0 is turned away because index 0 of FRAME_TIMES is slow motion, which only slow()
    // selects.
    if (value < 1 || value > MAX_RATE || value == rate_) return;
    rate_ = value;
    // During a hold the new rate is only stored, and resume() applies it. Without a clock, start()
    // picks it up.
    if (!denied_ && clock_) {
        clock_->delay = FRAME_TIMES[static_cast<std::size_t>(rate_)];
        note("rate " + std::to_string(rate_));
    } else {
        note("rate " + std::to_string(rate_) + " kept");
    }
}

void BoutCtrl::setDelay(double ms, const char* why) {
    if (TimerUnit* unit = clock_.get()) unit->delay = ms;
    note(std::string(why) + " " + std::to_string(NumUtil::toInt32(ms)));
}

void BoutCtrl::slow() {
    denied_ = true;
    setDelay(FRAME_TIMES[0], "slow");
}

// The delay is the fixed 12 ms entry whatever the rate. At rate 3 it also ends the double step in
// onClock, which runs only while the delay equals the 6 ms entry.
void BoutCtrl::max() {
    denied_ = true;
    setDelay(FRAME_TIMES[2], "max");
}

void BoutCtrl::resume() {
    denied_ = false;
    setDelay(FRAME_TIMES[static_cast<std::size_t>(rate_)], "resume");
}

void BoutCtrl::personDead(Person& unit) {
    // Removals may schedule; only the actions queued now are asked.
    const std::size_t count = queue_.size();
    for (std::size_t i = 0; i < count && i < queue_.size(); ++i) {
        // The pointer is copied because remove() may add to the queue. Growth would move the
        // vector's elements and invalidate a reference into it.
        std::shared_ptr<BaseAction> action = queue_[i];
        if (action->equal(unit)) action->remove();
    }
    unit.removeAllBuffs();
}

void BoutCtrl::deathEnded(const std::shared_ptr<Person>& unit) {
    auto ctrl = current();
    if (!ctrl || !unit) return;
    // personDead goes first, so the drop flights scheduled next are not among the actions it asks
    // and removes.
    ctrl->personDead(*unit);
    flyDrops(unit);
}

void BoutCtrl::flyDrops(const std::shared_ptr<Person>& unit) {
    if (!current() || !unit) return;
    // Emptied, so a second end of the same death sends nothing more.
    const std::vector<int> drops = std::exchange(unit->dropIds, {});
    for (int item : drops) {
        // The item is looked up before an action is built for it, so one unknown id costs only its
        // own flight and the remaining drops still go.
        if (!ItemMng::getItemByBId(item, false)) {
            DebugMng::debug("unknown drop " + std::to_string(item) + ", skipped", SOURCE);
            continue;
        }
        addCmd(makeAction<DropThingsAction>({unit, item}), 0, 0);
    }
}

void BoutCtrl::onClock(TimerUnit& unit) {
    // Whoever hears the field-complete event may let the controller go; it finishes this firing.
    auto self = shared_from_this();
    frame_ = unit.currentCount;
    step();
    // Rate 3 runs two frames a firing, as long as this clock still runs at that rate.
    TimerUnit* clock = clock_.get();
    // The first step may have stopped the clock or started another. The pointer comparison comes
    // first, so the unit's delay is not read once its clock is gone. Exact comparison of doubles
    // works here because the delay is assigned from the same table.
    if (clock == &unit && unit.delay == FRAME_TIMES[3]) {
        // The timer's own count is advanced as well, so the next firing continues after the extra
        // frame instead of repeating it. If a firing arrives with count 7, frames 7 and 8 are run
        // and the count stands at 8.
        frame_ = ++unit.currentCount;
        step();
    }
}

void BoutCtrl::step() {
    std::erase_if(queue_, [](const auto& a) { return a->isComplete; });
    // One action short of its goon point holds back all reading. Actions past that point may still
    // be playing, so the animations of successive batches overlap.
    const bool waiting = std::any_of(queue_.begin(), queue_.end(), [](const auto& a) { return !a->isGoon; });
    if (!waiting) {
        if (next_ >= cmds_.size()) {
            if (queue_.empty()) {
                // This is worked out before stop(), which empties clock_. The clock is in turn
                // stopped before the event goes out, so a listener that hands over the next list
                // keeps the new clock it starts.
                const bool fieldOnly = !isEnded_ && clock_;
                stop();
                if (fieldOnly) {
                    note(std::string("event ") + BattleEvent::BATTLE_FIELD_COMPLETE);
                    // The listener may set the next list at once.
                    dispatchEventWith(BattleEvent::BATTLE_FIELD_COMPLETE);
                }
            }
        } else {
            readBatch();
        }
    }
    // Last scheduled first; actions scheduled during the pass wait for their own frames.
    const int frame = frame_;
    for (std::size_t i = queue_.size(); i-- > 0;) {
        // An action may shorten the queue while it runs, for example by clearing the controller.
        // Indices past the new end are then skipped.
        if (i >= queue_.size()) continue;
        std::shared_ptr<BaseAction> action = queue_[i];
        action->excute(frame);
    }
}

void BoutCtrl::readBatch() {
    // Neighbouring commands of one type are handled in the same frame, but an ATTACK is taken
    // alone. Types 3, 3, 4, 2, 2 make four batches: both 3s, the 4, then each 2 by itself. The
    // type is read before the loop because a handled entry is overwritten with Lose and would
    // report type 5.
    const int first = BoutCmd::type(cmds_[next_]);
    do {
        const std::size_t index = next_++;
        // Taken out of the list: the command's arrays are released once it is handled.
        const BoutCmd::Cmd cmd = std::exchange(cmds_[index], BoutCmd::Lose{});
        handle(cmd, static_cast<int>(index));
        // The queue holds its own reference to a scheduled end action. Dropping this one keeps it
        // from reaching a later command.
        endAction_.reset();
    } while (first != BoutCmd::ATTACK && next_ < cmds_.size() && BoutCmd::type(cmds_[next_]) == first);
}

void BoutCtrl::handle(const BoutCmd::Cmd& cmd, int index) {
    if (const auto* add = std::get_if<BoutCmd::AddPerson>(&cmd)) {
        addPersons(*add);
    } else if (const auto* attacked = std::get_if<BoutCmd::Attack>(&cmd)) {
        attack(*attacked, index);
    } else if (const auto* sub = std::get_if<BoutCmd::SubCmd>(&cmd)) {
        subCmd(*sub, index);
    } else if (const auto* bout = std::get_if<BoutCmd::BoutNum>(&cmd)) {
        top()->setCurBoutNum(bout->bout);
    } else if (std::holds_alternative<BoutCmd::Lose>(cmd)) {
        // The first argument is the result code for the end screen: 0 for a loss, 1 for a win, 2
        // for a win with a level-up.
        endLive(0, {}, nlohmann::json::array());
    } else if (const auto* won = std::get_if<BoutCmd::Victory>(&cmd)) {
        endLive(won->values.levelUp ? 2 : 1, won->values, won->drops);
    } else if (const auto* arena = std::get_if<BoutCmd::ArenaEnd>(&cmd)) {
        endJJC(arena->result);
    }
}

// Puts up a new field. The old units are cleared from the view and the manager before the new
// sides are added, and only then does role->reset() supply the units whose birth actions are
// scheduled.
void BoutCtrl::addPersons(const BoutCmd::AddPerson& cmd) {
    auto role = this->role();
    std::shared_ptr<BaseAction> curtain;
    if (scene()->curField() > 1) curtain = now(makeAction<ShutOpenScreenAction>({}));
    // This is a reference into the battle manager, so the assignment changes the shared camp. The
    // value -1 marks a replay and is kept, since sendEnd and endJJC decide by it later.
    int& camp = BattleMng::myCamp();
    if (camp != -1) camp = cmd.camp;
    role->setMyCamp(camp);
    role->clear();
    BattleMng::clear();
    BattleMng::addPerson(cmd.left, true);
    BattleMng::addPerson(cmd.right, false);
    for (const auto& unit : role->reset())
        addCmd(makeAction<PersonBornAction>({unit}), frame_ + 30);
    role->setGameState(false);
    top()->setGameState(false);
    role->setExchangeState(false);
    // With a curtain the interlude waits until the curtain has finished. On the first field there
    // is none, and the interlude starts in the current frame.
    addCmd(makeAction<InterludeAnimationAction>({}), curtain ? curtain->playEndFrame : frame_);
}

// Builds the timeline of one attack: the opening effects, the attacker's card, an optional flight,
// then the hits at the frame h where the previous stage reaches its goon point. An attacker that
// cannot be found drops the whole command, including its damage.
void BoutCtrl::attack(const BoutCmd::Attack& cmd, int index) {
    auto attacker = BattleMng::getPersonById(cmd.attacker, true);
    if (!attacker) return;
    const int skillId = cmd.skill;
    // The sign carries the critical mark and the size carries the amount. Damages of 0, -40 and 25
    // make the whole attack critical for the shake and the flash, while only the second target
    // gets the large number.
    const bool critical = std::any_of(cmd.damages.begin(), cmd.damages.end(), [](int d) { return d < 0; });
    const bool anyDamage = std::any_of(cmd.damages.begin(), cmd.damages.end(), [](int d) { return d != 0; });
    const bool lastBlow = index == endIndex_;
    endAction_ = lastBlow ? makeAction<EndAction>({}) : nullptr;
    endAdded_ = false;
    flash_.reset();
    flashAdded_ = false;
    const bool left = attacker->isLeft;
    const int cardKind = attacker->attackType();

    std::shared_ptr<Skill> skill;
    if (skillId != -1 && skillId != 0) {
        skill = ItemMng::getItemByBId<Skill>(skillId, false);
        if (!skill)
            DebugMng::debug("unknown skill " + std::to_string(skillId) + ", played as an attack", SOURCE);
    }

    // The damage is taken by the target's own index, so skipping a missing target does not shift
    // the values of those after it.
    auto each = [&](auto&& hitFrame) {
        for (std::size_t i = 0; i < cmd.targets.size(); ++i) {
            auto target = BattleMng::getPersonById(cmd.targets[i], true);
            if (!target) continue;
            hitFrame(target, cmd.damages[i]);
        }
    };

    // A plain attack, and also a skill whose id is unknown, so its damage still applies.
    if (!skill) {
        now(makeAction<EffectAction>({attacker, BattleConfig::SELF, true, left}), 0.5);
        auto card = now(makeAction<CardAction>({attacker, cardKind}), 0.5);
        if (critical) {
            now(makeAction<ShakeScreenAction>({}));
            // The flash is only prepared here. hit() schedules it with the first target, so it
            // appears at the impact and not at the start of the swing.
            flash_ = makeAction<ChangeRoleBgAction>({});
        }
        // Scheduled here, the end action runs even if none of the targets can be found. endAdded_
        // then stops hit() from queuing it a second time.
        if (endAction_) {
            addCmd(endAction_, card->parseEndFrame);
            endAdded_ = true;
        }
        const int h = card->parseEndFrame;
        const std::string sound = critical ? HIT_CRITICAL : HIT;
        each([&](const std::shared_ptr<Person>& target, int damage) {
            hit(*attacker, target, damage, h, sound, false, lastBlow);
        });
        return;
    }

    now(makeAction<FlyNameAction>({left, skill->nameAnimation, skill->isBlack}), 0.3);
    // The frame in which the attacker's card starts. A burst opening delays it until that effect
    // has played out, while any other opening plays alongside the card.
    int cast = frame_;
    if (!skill->beginAnimation.empty()) {
        const bool burst = skill->beginAnimation == BattleConfig::BURST;
        auto begin =
            now(makeAction<EffectAction>({attacker, skill->beginAnimation, true, left}), burst ? 1 : 0.5);
        if (burst) cast = begin->playEndFrame;
    }
    auto card = makeAction<CardAction>({attacker, cardKind});
    addCmd(card, cast, 0.5);
    if (critical) {
        addCmd(makeAction<ShakeScreenAction>({}), cast);
        flash_ = makeAction<ChangeRoleBgAction>({});
    } else if (skill->isShake) {
        addCmd(makeAction<ShakeScreenAction>({}), cast);
    }
    const bool fly = !skill->flyAnimation.empty();
    std::shared_ptr<BaseAction> global;
    // Effect type 1 gets one flight per target, built in the loop below. Every other type with a
    // flight animation gets a single effect shared by all targets.
    if (fly && skill->effecType != 1) {
        // Skill positions are given for an attacker on the left. For the right side, x is measured
        // from the opposite edge of the canvas.
        const int x = left ? skill->x : BattleConfig::CANVAS_WIDTH - skill->x;
        global = makeAction<GlobalEffectAction>({skill->flyAnimation,
                                                 {static_cast<double>(x), static_cast<double>(skill->y)},
                                                 left,
                                                 skill->flysnd});
        addCmd(global, card->parseEndFrame, 0.8);
    }
    // A critical attack has already prepared its flash, which is kept. An attack whose damages are
    // all zero gets none from this rule.
    if (skill->isRedWhite && anyDamage && !flash_) flash_ = makeAction<ChangeRoleBgAction>({});
    each([&](const std::shared_ptr<Person>& target, int damage) {
        // Each target's hit waits for the stage before it. With a card goon point of 110 and a
        // shared effect of 30 frames at scale 0.8, h is 134. Without a flight h stays 110.
        int h = card->parseEndFrame;
        if (global) {
            h = global->parseEndFrame;
        } else if (fly && skill->effecType == 1) {
            auto flying = makeAction<FlyEffectAction>({skill->flyAnimation, attacker, target, skill->flysnd});
            addCmd(flying, card->parseEndFrame, 0.8);
            h = flying->parseEndFrame;
        }
        if (!skill->hitAnimation.empty() && damage != 0)
            addCmd(makeAction<EffectAction>({target, skill->hitAnimation, false, left, skill->hitsnd}), h);
        hit(*attacker, target, damage, h, std::string(), true, lastBlow);
    });
}

void BoutCtrl::hit(Person& attacker, const std::shared_ptr<Person>& target, int damage, int h,
                   const std::string& sound, bool skillHit, bool lastBlow) {
    // Attacks with several targets call this once per target, so the two flags limit the flash and
    // the end action to the first call.
    if (flash_ && !flashAdded_) {
        addCmd(flash_, h, 0);
        flashAdded_ = true;
    }
    if (endAction_ && !endAdded_) {
        addCmd(endAction_, h);
        endAdded_ = true;
    }
    // The side decides the meaning of the amount: on the attacker's own side it heals, on the
    // other it hurts. The same 50 raises an ally's hit points and lowers an enemy's.
    const bool ally = target->isLeft == attacker.isLeft;
    if (!ally) {
        const int kind = damage == 0 ? BattleConfig::ACTION_MISS
                         : skillHit  ? BattleConfig::ACTION_BESKILL_ATTACKED
                                     : BattleConfig::ACTION_BENORMAL_ATTACKED;
        addCmd(makeAction<CardAction>({target, kind, sound}), h);
    }
    // Compared as a 64-bit value: the absolute value of the smallest int does not fit.
    const std::int64_t amount = std::llabs(static_cast<std::int64_t>(damage));
    // The smallest int has a magnitude of 2147483648, one more than an int holds, so the number
    // shown is capped at 2147483647.
    const int shown = static_cast<int>(std::min<std::int64_t>(amount, INT32_MAX));
    if (amount == 0) {
        if (!ally)
            addCmd(makeAction<FlyNumAction>({target, BattleConfig::NUM_MISS, 0, BattleConfig::SIZE_NORMAL}),
                   h, 0.9);
        else
            addCmd(makeAction<FlyNumAction>({target, BattleConfig::NUM_HEAL, 0, BattleConfig::SIZE_NORMAL}),
                   h);
        return;
    }
    addCmd(makeAction<FlyNumAction>({target, ally ? BattleConfig::NUM_HEAL : BattleConfig::NUM_DAMAGE, shown,
                                     damage < 0 ? BattleConfig::SIZE_CRITICAL : BattleConfig::SIZE_NORMAL}),
           h);
    // Hit points change now, although the number, bar and death are shown from frame h on.
    // Commands read before then already see the new value. The old one is kept for the bar's
    // starting point.
    const int before = target->curHP();
    const bool wasDead = target->isDead;
    const std::int64_t after = ally ? std::int64_t{before} + amount : std::int64_t{before} - amount;
    target->curHP(static_cast<int>(std::clamp<std::int64_t>(after, INT32_MIN, INT32_MAX)));
    // Only the change from alive to dead schedules a death, so further hits on a fallen unit do
    // not start another.
    if (target->isDead && !wasDead) addCmd(makeAction<DeadAction>({target, lastBlow}), h, 0.8);
    // The value is read back after setting it, so the bar follows what the unit accepted, and a
    // hit that changes nothing moves no bar.
    if (target->curHP() != before)
        addCmd(makeAction<BarAction>({target, BattleConfig::BAR_HP, before, target->curHP()}), h);
}

void BoutCtrl::subCmd(const BoutCmd::SubCmd& cmd, int index) {
    const int code = cmd.code;
    // The drop counters concern no unit, so they are handled before the lookup that would end the
    // method.
    if (code == BattleConfig::CMD_TYPE_DROPS_NUM) {
        top()->setDrops(0, cmd.cards, cmd.equipment);
        return;
    }
    auto unit = BattleMng::getPersonById(cmd.unit, false);
    if (!unit || !unit->target) return;
    Monster& record = *unit->target;
    const int value = cmd.value;
    const bool wasDead = unit->isDead;
    switch (code) {
    case BattleConfig::CMD_TYPE_ADD_BUFF:
        unit->addBuff(value);
        break;
    case BattleConfig::CMD_TYPE_REMOVE_BUFF:
        unit->removeBuff(value);
        break;
    case BattleConfig::CMD_TYPE_ATTRI_BLOOD:
        // This code sets an absolute value and redraws the bar without animation.
        // CMD_TYPE_BUFFED_BLOOD below adds a signed change and animates it.
        unit->curHP(value);
        if (auto slot = unit->content()) slot->resetBloodBar();
        break;
    case BattleConfig::CMD_TYPE_ATTRI_BLOOD_LIMIT:
        record.HP = value;
        // The current value never stands above the maximum.
        if (unit->curHP() > record.HP) unit->curHP(record.HP);
        if (auto slot = unit->content()) slot->resetBloodBar();
        break;
    case BattleConfig::CMD_TYPE_ATTRI_ANGRY: {
        const int angry = std::clamp(value, 0, 100);
        // The bar action needs the old and the new value, so it is built before the record is
        // overwritten. A value of 130 counts as 100, and no bar runs if the unit already stands
        // there.
        if (angry != record.angry) {
            now(makeAction<BarAction>({unit, BattleConfig::BAR_ANGRY, record.angry, angry}), 0.1);
            record.angry = angry;
        }
        break;
    }
    case BattleConfig::CMD_TYPE_ITEM_DROP:
        // The item is only noted on the unit here. flyDrops sends it off when the unit's death has
        // ended.
        unit->dropIds.push_back(value);
        break;
    case BattleConfig::CMD_TYPE_BUFFED_BLOOD: {
        // Here the sign gives the direction, unlike in an attack, where it marks a critical hit:
        // 50 heals and -50 hurts. The sum is formed in 64 bits and clamped, so it cannot overflow
        // an int.
        const std::int64_t amount = std::llabs(static_cast<std::int64_t>(value));
        now(makeAction<FlyNumAction>({unit, value >= 0 ? BattleConfig::NUM_HEAL : BattleConfig::NUM_DAMAGE,
                                      static_cast<int>(std::min<std::int64_t>(amount, INT32_MAX)),
                                      BattleConfig::SIZE_NORMAL}),
            0.8);
        const int before = unit->curHP();
        unit->curHP(
            static_cast<int>(std::clamp<std::int64_t>(std::int64_t{before} + value, INT32_MIN, INT32_MAX)));
        if (unit->curHP() != before)
            now(makeAction<BarAction>({unit, BattleConfig::BAR_HP, before, unit->curHP()}), 0.1);
        break;
    }
    default:
        DebugMng::debug("unknown sub-command " + std::to_string(code), SOURCE);
        break;
    }
    // Whichever sub-command took the last hit point, the unit dies as it would of a blow.
    if (unit->isDead && !wasDead) now(makeAction<DeadAction>({unit, index == endIndex_}), 0.8);
}

void BoutCtrl::sendEnd() {
    // Once a battle, and never for a replay, which the server does not know of.
    if (sent_ || BattleMng::myCamp() <= -1) return;
    // Set before sending and cleared only by a new list or clear(), so a second end command in the
    // same battle sends nothing.
    sent_ = true;
    note("send 13");
    NetMng::sendServerMsg(NetSendCmd::BATTLE_ANIMATION_END);
}

void BoutCtrl::completeFromPlayer(BoutCmd::VictoryValues& v, const User* user) {
    // The level-up form brings its own values for these fields, and the player record must not
    // overwrite them.
    if (v.levelUp) return;
    v.maxVigour = user ? user->totalVigour : 0;
    v.levelBefore = v.levelAfter = user ? user->level() : 0;
    v.strengthBefore = v.strengthAfter = user ? user->strength : 0;
    v.intelligenceBefore = v.intelligenceAfter = user ? user->intelligence : 0;
    v.agilityBefore = v.agilityAfter = user ? user->agility : 0;
    v.nimblyBefore = v.nimblyAfter = user ? user->nimbly : 0;
}

void BoutCtrl::endLive(int result, BoutCmd::VictoryValues values, const nlohmann::json& drops) {
    isEnded_ = true;
    sendEnd();
    auto user = UserMng::bindUser();
    // The plain form has no maximum vigour until this call, and the regeneration below takes it as
    // an argument, so the order matters.
    completeFromPlayer(values, user.get());
    if (result > 0) {
        // Vigour in both forms; the maximum and the next point's time differ by form.
        User::regenerateVigour(values.vigour, values.nextVigourTime, values.maxVigour,
                               static_cast<double>(ServerTimeMng::getTime()));
    }
    const std::string shown = result > 0 ? BoutCmd::wire(values).dump() : "[]";
    note("end " + std::to_string(result) + " " + shown + " " + drops.dump());
    end()->showEnd(result, user, values, drops);
}

void BoutCtrl::endJJC(int result) {
    isEnded_ = true;
    const bool live = BattleMng::myCamp() > -1;
    sendEnd();
    // The result number is read differently in the two cases: 1 is a win in a live fight, while in
    // a replay 0 is the win. A result of 0 therefore shows a loss live and a victory in a replay.
    const bool won = live ? result == 1 : result == 0;
    auto user = UserMng::bindUser();
    const BoutCmd::VictoryValues values = playerValues(user.get());
    nlohmann::json drops = nlohmann::json::array();
    auto fought = scene()->scene();
    // Honour is listed only for a live fight in the arena scene, as one [item, count] pair: 3 for
    // a win, 1 for a loss. A replay shows an empty list.
    if (live && fought && fought->bId == BattleConfig::JJC_SCENE)
        drops.push_back({UserMng::HONOUR_BID, won ? 3 : 1});
    note("end " + std::to_string(won ? 1 : 0) + " " + BoutCmd::wire(values).dump() + " " + drops.dump());
    end()->showEnd(won ? 1 : 0, user, values, drops);
}
