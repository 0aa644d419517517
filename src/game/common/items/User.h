#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class Prop;
class Vip;

// The signed-in player's record, filled from the user array of the sign-in reply.
class User {
public:
    static constexpr int FIELDS = 33;
    // Vigour grows a point every VIGOUR_TIME ms.
    static constexpr std::int64_t VIGOUR_TIME = 300000;

    // Brings vigour up to `now`: the points due are the whole periods in now - next + VIGOUR_TIME;
    // reaching `maximum` stops there and makes `next` -1 (full), else `next` moves on by the points.
    // False when no point is due.
    template <class Count, class Time>
    static bool regenerateVigour(Count& current, Time& next, Count maximum, double now) {
        const double due = std::trunc((now - static_cast<double>(next) + VIGOUR_TIME) / VIGOUR_TIME);
        if (!(due > 0)) return false;
        if (static_cast<double>(current) + due >= static_cast<double>(maximum)) {
            current = maximum;
            next = -1;
            return true;
        }
        // Below maximum - current, so it fits the count.
        const auto points = static_cast<Count>(due);
        current += points;
        next += static_cast<Time>(VIGOUR_TIME * static_cast<std::int64_t>(points));
        return true;
    }

    User() = default;
    explicit User(const nlohmann::json& data) { update(data); }

    std::string name;
    double silver = 0;
    double gold = 0;
    int curVigour = 0;
    int totalVigour = 0;
    // Server time of the next vigour point; -1 while vigour is full.
    double nextVigourTime = -1;
    double curExp = 0;
    double nextExp = 0;
    int strength = 0;
    int intelligence = 0;
    int agility = 0;
    int nimbly = 0;
    std::string inPlace;
    int buySilverNum = 0;
    int buyPocketNum = 0;
    int buyVigourNum = 0;
    int freeLotteryNum = 0;
    int freeBarathrumNum = 0;
    int lotteryNum = 0;
    int barathrumNum = 0;
    int freeSpcialCopyNum = 0;
    int specialCopyNum = 0;
    int baraLevel = 0;
    int isLastCopyPassed = 0;
    int JJCRank = 0;
    int honour = 0;
    int JJCNum = 0;
    int buyJJCNum = 0;
    int isJJCRewardGotten = 0;
    int lastJJCRank = 0;
    double curRobGraveTime = -1;
    int goldStopRobGraveCount = 0;

    std::shared_ptr<Vip> vip;
    int numHeros = 5;
    std::string nextMin = "00";
    std::string nextSec = "00";
    int strAdd = 0;
    int intAdd = 0;
    int agiAdd = 0;
    int nimAdd = 0;
    int HPAdd = 0;

    int level() const { return level_; }
    // Also sets the experience the level needs.
    void setLevel(int value);
    int vipNum() const { return vipNum_; }
    // Also looks up the VIP record and the number of heroes the player may field.
    void setVipNum(int value);

    int maxPocketNum() const;
    int maxBuyVigourNum() const;
    int leftFreeLotteryNum() const;
    int leftFreeBarathrumNum() const;
    int leftJJCChallengeNum() const { return 10 + buyJJCNum - JJCNum; }

    std::vector<std::shared_ptr<Prop>>& props() { return props_; }
    void addProps(const std::shared_ptr<Prop>& prop, bool isAdd = true);
    void resetAddAttributes();

    // Every field from the 33-element user array.
    void update(const nlohmann::json& data);

private:
    int level_ = 0;
    int vipNum_ = 0;
    std::vector<std::shared_ptr<Prop>> props_;
};
