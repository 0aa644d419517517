#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// One entry of the server list.
struct ServerVO {
    int index = 0;
    std::string name;
    std::string host;
    int port = 0;
    int state = 0;

    // [index, name, state, host, port]; none for an entry whose index or port is no integer, whose
    // host is not a plain host name or address or whose port lies outside 1 to 65535, as the login
    // host is checked.
    static std::optional<ServerVO> read(const nlohmann::json& entry);
};
