/*
 * Turns siege record arrays into lines of rich text. A type and a content are required by
 * fromArray(), which brings the content to text whether it arrived as a string or a number. From
 * these two, toString() picks a template by type and colours the names, with cityName()
 * translating a city index.
 */
#include "game/common/vo/BesiegeCityRecordVO.h"

#include "game/configs/ConfigConst.h"
#include "game/manager/LangMng.h"
#include "game/net/ReplyFields.h"
#include "game/utils/NumUtil.h"
#include "game/utils/RichName.h"

#include <cmath>
#include <optional>

namespace {

constexpr const char* EXP_COLOR = "#9900ff";

// The content is text, or a number shown as the server wrote it (whole ones without a fraction).
std::optional<std::string> asText(const nlohmann::json& value) {
    // The order matters: a whole number must be taken before the real branch, where a double of 7
    // would be written as 7.0.
    if (auto text = Reply::text(value)) return text;
    if (auto whole = Reply::id(value)) return std::to_string(*whole);
    if (auto real = Reply::real(value)) return nlohmann::json(*real).dump();
    return std::nullopt;
}

} // namespace

std::shared_ptr<BesiegeCityRecordVO> BesiegeCityRecordVO::fromArray(const nlohmann::json& array) {
    const Reply::Fields fields(array);
    auto type = fields.integer(0);
    auto content = asText(fields.at(1));
    if (!type || !content) return nullptr;
    auto vo = std::make_shared<BesiegeCityRecordVO>();
    vo->type = *type;
    vo->content = std::move(*content);
    // The received array is kept beside the parsed values.
    vo->raw_ = array;
    return vo;
}

std::string BesiegeCityRecordVO::cityName(const std::string& index) {
    // Text that is no number, a fraction such as 1.5, a negative or an index past the table gives
    // an empty name. These checks must come before the cast, which is only valid for a whole
    // number in range.
    auto number = NumUtil::parseNumber(index);
    if (!number || *number != std::trunc(*number) || *number < 0 ||
        *number >= static_cast<double>(LangMng::FORBIDDEN_CITY_NAMES.size()))
        return "";
    return LangMng::FORBIDDEN_CITY_NAMES[static_cast<std::size_t>(*number)];
}

std::string BesiegeCityRecordVO::toString() const {
    using RichName::coloured;
    const auto& tips = LangMng::BESIEGE_CITY_TIP;
    std::string text;
    if (type == GET_EXP) {
        text = tips[0] + coloured(EXP_COLOR, RichName::plain(content));
    } else if (type == BE_DEFEATED || type == DEFEAT) {
        // The holder's name may hold "_" itself: the index follows the last one.
        const std::size_t cut = content.rfind('_');
        // For "a_b_3" the name is "a_b" and the city index 3. Without any "_" the whole content is
        // the name and the city stays empty.
        const std::string name = cut == std::string::npos ? content : content.substr(0, cut);
        const std::string city = cut == std::string::npos ? "" : cityName(content.substr(cut + 1));
        const std::string shownName = coloured(ConfigConst::COLOR_RED, RichName::plain(name));
        const std::string shownCity = coloured(ConfigConst::COLOR_RED, city);
        // This template takes the name twice before the city, the other only once, so the order of
        // the values must match the marks in the language text.
        if (type == BE_DEFEATED)
            text = LangMng::fill(tips[1], '*', {shownName, shownName, shownCity});
        else
            text = LangMng::fill(tips[2], '*', {shownName, shownCity});
    } else {
        // For every remaining type the whole content is read as a city index.
        text = tips[3] + coloured(ConfigConst::COLOR_RED, cityName(content));
    }
    return text + "<br>";
}
