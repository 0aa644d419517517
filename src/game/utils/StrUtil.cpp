/*
 * Formats markup and times for display by appending pieces to a string. The countdown measures
 * against the server clock, splits the remainder into days, hours and minutes, and lets the type
 * choose the units and which parts appear.
 */
#include "game/utils/StrUtil.h"

#include "game/net/ServerTimeMng.h"
#include "game/utils/NumUtil.h"

#include <cmath>

// The text and colour go in unescaped, so markup inside the text stays active.
std::string StrUtil::changeToHtml(std::string_view str, std::string_view color) {
    std::string out = "<font color='";
    out += color;
    out += "'>";
    out += str;
    out += "</font>";
    return out;
}

std::string StrUtil::StringReplaceAll(std::string_view source, std::string_view find,
                                      std::string_view replacement) {
    if (find.empty()) return std::string(source);
    std::string out;
    std::size_t from = 0;
    // The search resumes after the match, not after the inserted text: replacing "aa" with "a" in
    // "aaa" gives "aa".
    for (std::size_t at = source.find(find); at != std::string_view::npos; at = source.find(find, from)) {
        out += source.substr(from, at - from);
        out += replacement;
        from = at + find.size();
    }
    out += source.substr(from);
    return out;
}

std::string StrUtil::getTimeStr(std::int32_t time, int /*type*/) {
    std::int32_t seconds = time / 1000;
    // Minutes are not folded into hours, so 3600000 gives "60b00".
    std::int32_t minutes = seconds / 60;
    std::int32_t rest = seconds % 60;
    std::string out = minutes <= 9 ? "0" : "";
    out += std::to_string(minutes) + "b";
    if (rest <= 9) out += "0";
    out += std::to_string(rest);
    return out;
}

std::string StrUtil::getLeftTimeStr(double time, int type) {
    double now = static_cast<double>(ServerTimeMng::getTime());
    if (time < now) {
        if (type == 0) return "0M0N";
        if (type == 1) return "0";
        return "0天0时0分";
    }
    // With 1563.5 minutes left, the split gives 1 day, 2 hours and 3 minutes; type 0 shows
    // "26M3N", type 1 "26" and type 2 "1天2时3分".
    double m = (time - now) / 60000;
    std::int32_t days = NumUtil::toInt32(m / 1440);
    std::int32_t hours = NumUtil::toInt32(std::fmod(m, 1440) / 60);
    std::int32_t minutes = NumUtil::toInt32(std::fmod(m, 60));
    if (type == 1) return std::to_string(days * 24 + hours);
    std::string out;
    if (days > 0) {
        if (type == 0) {
            hours += days * 24;
        } else {
            out += std::to_string(days) + "天";
        }
    }
    // Zero hours are kept when there are days, as in "1天0时5分", but dropped below one hour, leaving
    // just the minutes.
    if (hours > 0 || days > 0) out += std::to_string(hours) + (type == 0 ? "M" : "时");
    out += std::to_string(minutes) + (type == 0 ? "N" : "分");
    return out;
}
