/*
 * Reads a dungeon from its configuration record, works out whether the player may enter it now,
 * and prepares the state text and label colour a list shows. resetEnable checks the level and, for
 * activities, the calendar schedule; resetState then turns those results into text. Both store a
 * snapshot, so they must run again when the level, the clock or the progress changes. Schedules
 * use the server's clock read in the device's time zone through the replaceable localOffset.
 */
#include "game/common/items/Copy.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "game/common/items/Item.h"
#include "game/common/items/ItemConst.h"
#include "game/common/items/Scene.h"
#include "game/configs/ConfigConst.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/ItemMng.h"
#include "game/net/ServerTimeMng.h"
#include "game/utils/NumUtil.h"
#include "game/utils/Sort.h"
#include "game/utils/StrUtil.h"

namespace {
constexpr double DAY = ConfigConst::DAY_TIME;
constexpr double HOUR = 3600000;

double serverNow() {
    return static_cast<double>(ServerTimeMng::getTime());
}

// Asks the system for the offset in force at that very moment, so daylight saving is included.
// UTC+8 gives 28800000; a failed conversion gives 0, which means UTC.
std::int64_t systemOffset(double utcMs) {
    // Whole days and the seconds into the day stay within 32 bits for any date.
    const double seconds = std::floor(utcMs / 1000);
    const std::int32_t days = NumUtil::toInt32(std::floor(seconds / 86400));
    const std::int32_t rest = NumUtil::toInt32(seconds - std::floor(seconds / 86400) * 86400);
    std::time_t t = std::time_t{days} * 86400 + rest;
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return std::int64_t{local.tm_gmtoff} * 1000;
}

// A moment read in the device's local calendar.
struct LocalDay {
    std::int64_t days; // local days since the epoch
    int dayOfMonth;
    int weekday; // 0 Sunday
    int hour;
};

// Expects milliseconds already shifted by the local offset and applies no time zone itself. For
// example, 90000000 is day 1, hour 1: Friday, 2 January 1970.
LocalDay localDay(double localMs) {
    using namespace std::chrono;
    const double dayStart = std::floor(localMs / DAY);
    const std::int32_t days = NumUtil::toInt32(dayStart);
    sys_days d{std::chrono::days{days}};
    year_month_day ymd{d};
    return {days, static_cast<int>(static_cast<unsigned>(ymd.day())),
            static_cast<int>(weekday{d}.c_encoding()), NumUtil::toInt32((localMs - dayStart * DAY) / HOUR)};
}

// A level not yet known counts as 0.
int playerLevel() {
    return ConfigMng::userLevel()().value_or(0);
}
} // namespace

Copy::Hooks::Hooks() : localOffset(systemOffset) {}

std::function<std::int64_t(double)>& Copy::localOffset() {
    return hooks().localOffset;
}

std::optional<Copy::LocalDate> Copy::localDate(double serverMs) {
    // 10^8 days either side of the epoch, the range of the calendar below.
    if (!std::isfinite(serverMs) || std::fabs(serverMs) > 8.64e15) return std::nullopt;
    const double local = serverMs + static_cast<double>(localOffset()(serverMs));
    using namespace std::chrono;
    // Rounding down rather than towards zero keeps moments before 1970 in the right millisecond,
    // as the day floor below keeps them in the right day.
    const sys_time<milliseconds> at{milliseconds(static_cast<std::int64_t>(std::floor(local)))};
    const sys_days day = floor<days>(at);
    const year_month_day date(day);
    const hh_mm_ss<milliseconds> clock(at - day);
    return LocalDate{static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                     static_cast<int>(static_cast<unsigned>(date.day())),
                     static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count())};
}
Copy::Copy(const Item* item) {
    if (!item) return;
    bId = item->bid;
    using namespace ItemConst;
    using F = Field<Copy>;
    static const std::vector<F> fields = {
        F::text(NAME, &Copy::name),
        F::integer(LEVEL, &Copy::requiredLevel),
        {ItemConst::SCENE, [](Copy& c, const std::string& value) { c.sceneIds_ = split(value, ","); }},
        F::integer(TYPE, &Copy::type),
        F::integer(SORT, &Copy::sort),
        {OPEN_TIME,
         [](Copy& c, const std::string& value) {
             // "2|12" means schedule 2 at 12 o'clock. "0" or a value without a second part leaves
             // both numbers at 0, which resetEnable treats as no schedule.
             if (value == "0") return;
             auto parts = split(value, "|");
             if (parts.size() < 2) return;
             c.nextTimeType = toInt(parts[0]);
             c.nextTime = toInt(parts[1]);
         }},
        F::role(ROLE),
        F::text(ROLE_NAME, &Copy::nameRole),
    };
    readFields(item->desc, *this, fields);
}

bool Copy::isOpen() const {
    // An openTime that was never set is not a number and means closed. Otherwise the window
    // includes openTime and excludes endTime, and an endTime of 0 means it has no end.
    if (std::isnan(openTime)) return false;
    double now = serverNow();
    return now >= openTime && (now < endTime || endTime == 0);
}

// The first call looks the scenes up, skips ids without a scene, and keeps the sorted result as
// weak pointers. Later calls return those still alive in the same order, which matters because
// resetState reads the first one.
std::vector<std::shared_ptr<Scene>> Copy::scenes() {
    std::vector<std::shared_ptr<Scene>> list;
    if (!scenesBuilt_) {
        scenesBuilt_ = true;
        for (const auto& sceneId : sceneIds_) {
            if (auto scene = ItemMng::getItemByBId<Scene>(ItemConst::toInt(sceneId), false))
                list.push_back(scene);
        }
        Sort::sortItems(list, Sort::sortScene);
        scenes_.assign(list.begin(), list.end());
        return list;
    }
    for (const auto& s : scenes_)
        if (auto scene = s.lock()) list.push_back(std::move(scene));
    return list;
}

bool Copy::hasScene(int sceneBId) const {
    return std::any_of(sceneIds_.begin(), sceneIds_.end(),
                       [&](const std::string& s) { return ItemConst::toInt(s) == sceneBId; });
}

// The order matters: resetState reads the enable_, activeType and target_ that resetEnable sets.
void Copy::reset() {
    resetEnable();
    resetState();
}

void Copy::resetEnable() {
    const int level = playerLevel();
    enable_ = level >= requiredLevel;
    stateLabColor_ = enable_ ? 5 : 0;
    if (type != ACTIVITY) return;
    if (!enable_) {
        // Marks an activity closed by level; resetState checks enable_ first and shows the
        // required level.
        activeType = 3;
        return;
    }
    const double now = serverNow();
    const auto& offset = localOffset();
    const double local = now + static_cast<double>(offset(now));
    const LocalDay today = localDay(local);
    // Turns a local day number and the opening hour into a server time. The offset is looked up a
    // second time at the estimated target, so a daylight saving change between now and then is
    // respected. At UTC+8, an opening hour of 12 becomes 04:00 UTC.
    auto at = [&](std::int64_t day) {
        double targetLocal = static_cast<double>(day) * DAY + nextTime * HOUR;
        return targetLocal - static_cast<double>(offset(targetLocal - static_cast<double>(offset(now))));
    };
    const bool beforeHour = today.hour < nextTime;
    // In the cases below activeType 0 means open today, 1 means counting down to target_, and 2
    // means closed without a countdown.
    switch (nextTimeType) {
    case 1:
        // Opens on odd days of the month. An even day is always followed by an odd one, so
        // tomorrow is the next opening even across a month's end.
        if (today.dayOfMonth % 2 == 1) {
            activeType = beforeHour ? 1 : 0;
            target_ = at(today.days);
        } else {
            activeType = beforeHour ? 2 : 1;
            target_ = at(today.days + 1);
        }
        break;
    case 2:
        if (today.dayOfMonth % 2 == 0) {
            activeType = beforeHour ? 1 : 0;
            target_ = at(today.days);
        } else {
            // Opens on even days. After the 31st comes the 1st, also odd, so the search may have
            // to go two days ahead. With an opening hour of 12, at 20:00 on the 31st the target is
            // 40 hours away and gives 2; at 20:00 on the 3rd it is 16 hours away and gives 1.
            std::int64_t day = today.days + 1;
            while (localDay(static_cast<double>(day) * DAY).dayOfMonth % 2 != 0)
                ++day;
            target_ = at(day);
            activeType = target_ - now > DAY ? 2 : 1;
        }
        break;
    case 3:
        // Opens on Saturday and Sunday; the countdown to Saturday starts on Friday at the opening
        // hour.
        if (today.weekday == 5) {
            activeType = beforeHour ? 2 : 1;
            target_ = at(today.days + 1);
        } else if (today.weekday == 6 || today.weekday == 0) {
            activeType = beforeHour ? 1 : 0;
            target_ = at(today.days);
        } else {
            // target_ keeps its old value here, which is harmless because resetState reads it only
            // for activeType 1.
            activeType = 2;
        }
        break;
    default:
        break;
    }
}

void Copy::resetState() {
    if (!enable_) {
        state_ = std::to_string(requiredLevel);
        state_ += ConfigConst::NUM_LEVEL_OPEN;
        return;
    }
    if (type != ACTIVITY) {
        const int passed = ConfigMng::userLastCopyPassed()();
        auto furthest = [&](int kind) {
            // A passed value of 1 covers the normal story, 2 the special story and 3 both. The
            // hook is asked only while the story in question is unfinished.
            bool allPassed = passed == kind || passed == 3;
            return !allPassed && isTheLastOne()(*this, kind) ? ConfigConst::NUM_OPENED
                                                             : ConfigConst::NUM_PASSED;
        };
        state_ = std::string(type == NORMAL_STORY    ? furthest(1)
                             : type == SPECIAL_STORY ? furthest(2)
                                                     : ConfigConst::NUM_OPENED);
        return;
    }
    if (activeType == 2) {
        state_ = std::string(ConfigConst::NUM_FORBIDDEN);
        stateLabColor_ = 0;
    } else if (activeType == 1) {
        state_ = std::string(ConfigConst::NUM_OPEN_LEFT) + StrUtil::getLeftTimeStr(target_, 0);
        stateLabColor_ = 0;
    } else {
        // A dungeon without scenes cannot be entered: closed.
        const auto list = scenes();
        // The first scene's num is read as the runs used, out of 3: a num of 1 shows 2 left, and 3
        // or more shows the dungeon as closed.
        int used = list.empty() ? 3 : list.front()->num;
        if (used < 3) {
            state_ = std::string(ConfigConst::NUM_LEFT_NUN) + std::to_string(3 - used);
            stateLabColor_ = 5;
        } else {
            state_ = std::string(ConfigConst::NUM_FORBIDDEN);
            stateLabColor_ = 0;
        }
    }
}
