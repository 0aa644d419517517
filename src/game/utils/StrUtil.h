#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Text formatting: coloured markup, replace-all and countdowns.
class StrUtil {
public:
    static std::string changeToHtml(std::string_view str, std::string_view color);
    // Every occurrence of `find`, left to right, without rescanning what was put in. An empty
    // `find` leaves the text as it is.
    static std::string StringReplaceAll(std::string_view source, std::string_view find,
                                        std::string_view replacement);
    // Minutes and seconds in the glyphs of the bitmap number field: 65000 gives "01b05".
    static std::string getTimeStr(std::int32_t time, int type = 0);
    // The time left until the server time `time` (ms): type 0 in glyphs ("26M5N"), 1 the whole
    // hours ("26"), 2 in words ("1天2时5分").
    static std::string getLeftTimeStr(double time, int type = 0);
};
