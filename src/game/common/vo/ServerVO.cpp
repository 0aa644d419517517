#include "game/common/vo/ServerVO.h"

#include "engine/settings/Settings.h"
#include "game/utils/NumUtil.h"

namespace {

// A number of the reply, or a number written as text; none for anything else.
std::optional<double> number(const nlohmann::json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text.empty() || text.find_first_not_of("-0123456789") != std::string::npos) return std::nullopt;
        return NumUtil::parseInt32(text);
    }
    return std::nullopt;
}

} // namespace

std::optional<ServerVO> ServerVO::read(const nlohmann::json& entry) {
    if (!entry.is_array() || entry.size() < 5 || !entry[3].is_string()) return std::nullopt;
    const auto port = number(entry[4]);
    const auto index = number(entry[0]);
    if (!port || !index || !(*port >= 1 && *port <= 65535) || *port != static_cast<int>(*port))
        return std::nullopt;
    ServerVO server;
    server.host = entry[3].get<std::string>();
    if (!engine::Settings::isHost(server.host)) return std::nullopt;
    server.port = static_cast<int>(*port);
    server.index = NumUtil::toInt32(*index);
    server.name = entry[1].is_string() ? entry[1].get<std::string>() : "";
    server.state = number(entry[2]).has_value() ? NumUtil::toInt32(*number(entry[2])) : 0;
    return server;
}
