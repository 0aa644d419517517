#pragma once

#include "engine/core/EventDispatcher.h"
#include "game/com/timer/IntervalTimer.h"
#include "game/modules/battle/BaseAction.h"
#include "game/modules/battle/BattleViews.h"
#include "game/modules/battle/BoutCmd.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class Person;
class User;

// Plays a battle command list back as timed actions on the battle clock: reads the list in
// batches at the actions' goon points, steps every queued action each battle frame, and notices
// the end of a field (BattleEvent::BATTLE_FIELD_COMPLETE) and of the battle (the end screen).
// One controller lives at a time; the battle screen creates it and hands it its views, which the
// controller, the battle manager and the actions talk to.
class BoutCtrl : public engine::EventDispatcher, public std::enable_shared_from_this<BoutCtrl> {
public:
    // Milliseconds per battle frame by rate; index 0 is slow motion.
    static constexpr std::array<double, 4> FRAME_TIMES{120, 25, 12, 6};
    static constexpr int MAX_RATE = 3;

    // Receives one line per scheduling, clock hold, rate change, event, end and command 13.
    using Trace = std::function<void(const std::string& line)>;

    // The new controller becomes the current one. Without views it plays headless.
    static std::shared_ptr<BoutCtrl> create(BattleViews views = {});
    static std::shared_ptr<BoutCtrl> current();
    ~BoutCtrl() override;

    // Each view the screen handed over while it lives, else the headless stand-in; never null.
    std::shared_ptr<RoleSceneView> role() const;
    std::shared_ptr<BattleTopView> top() const;
    std::shared_ptr<BattleSceneView> scene() const;
    std::shared_ptr<BattleEndView> end() const;
    // The stand-ins, which remember what they are told; tests read and set them.
    HeadlessBattle& headless() { return headless_; }

    // Hands over a list and starts playing it. A list that does not decode is refused whole
    // (logged as illegal) and changes nothing; the answer says whether it was taken.
    bool cmds(const nlohmann::json& list);
    void start();
    void stop();
    // Back to idle: no clock, no queued action (none is removed), no list, no clock hold.
    void clear();

    // Schedules on the current controller: init; start 0 means the next frame; goon point
    // start + max(1, lastFrame x goonScale).
    static void addCmd(const std::shared_ptr<BaseAction>& action, int startFrame = 0, double goonScale = 1);

    int rate() const { return rate_; }
    // Kept for the life of the controller; applied at once unless the clock is held.
    void rate(int value);
    // Clock holds: slow motion (120 ms), fast passages (12 ms); resume goes back to the rate.
    void slow();
    void max();
    void resume();

    // Stops the unit's actions that belong to it and takes its buffs away.
    void personDead(Person& unit);
    // What follows a death's end: personDead, then flyDrops.
    static void deathEnded(const std::shared_ptr<Person>& unit);
    // The plain victory form leaves out the maximum vigour, the level and the attributes: a win
    // without a level-up does not change them, so they are the player's own. Filled here, before
    // the end screen, which reads every number from the values alone.
    static void completeFromPlayer(BoutCmd::VictoryValues& values, const User* user);
    // Each of the unit's drops flies from the next frame on, once; an unknown item is logged and
    // skipped.
    static void flyDrops(const std::shared_ptr<Person>& unit);

    // The battle frame being stepped (the clock's firing count).
    int frame() const { return frame_; }
    bool isEnded() const { return isEnded_; }
    bool isDenied() const { return denied_; }
    // The clock runs or an action has not ended.
    bool isPlaying() const;
    bool clockRunning() const { return static_cast<bool>(clock_); }
    // The clock's milliseconds per firing, 0 without a clock.
    double clockDelay() const;
    const std::vector<std::shared_ptr<BaseAction>>& queue() const { return queue_; }
    int endIndex() const { return endIndex_; }

    static Trace& trace();

private:
    explicit BoutCtrl(BattleViews views) : views_(std::move(views)) {}
    void onClock(TimerUnit& unit);
    void step();
    void readBatch();
    void handle(const BoutCmd::Cmd& cmd, int index);
    void addPersons(const BoutCmd::AddPerson& cmd);
    void attack(const BoutCmd::Attack& cmd, int index);
    void hit(Person& attacker, const std::shared_ptr<Person>& target, int damage, int h,
             const std::string& sound, bool skillHit, bool lastBlow);
    void subCmd(const BoutCmd::SubCmd& cmd, int index);
    // The end screen after a loss or a win; a plain win's values are completed from the player
    // record first.
    void endLive(int result, BoutCmd::VictoryValues values, const nlohmann::json& drops);
    void endJJC(int result);
    void sendEnd();
    // Schedules `now` (the frame being stepped), so its first frame shows in this very step.
    template <class Action> std::shared_ptr<Action> now(std::shared_ptr<Action> action, double scale = 1) {
        addCmd(action, frame_, scale);
        return action;
    }
    void setDelay(double ms, const char* why);
    void note(const std::string& line) const;

    struct State {
        std::weak_ptr<BoutCtrl> current;
        Trace trace;
    };
    static State& state();

    BattleViews views_;
    HeadlessBattle headless_;
    std::vector<std::shared_ptr<BaseAction>> queue_;
    TimerToken clock_;
    std::vector<BoutCmd::Cmd> cmds_;
    std::size_t next_ = 0;
    int frame_ = 0;
    int endIndex_ = -1;
    std::shared_ptr<BaseAction> endAction_;
    bool endAdded_ = false;
    std::shared_ptr<BaseAction> flash_;
    bool flashAdded_ = false;
    bool isEnded_ = false;
    bool sent_ = false;
    int rate_ = 1;
    bool denied_ = false;
};
