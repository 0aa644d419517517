/*
 * Checks one row of the server list and builds an entry from it. Index, host and port decide
 * whether there is an entry; a missing name becomes empty and a missing state 0.
 */
#include "game/common/vo/ServerVO.h"

#include "engine/settings/Settings.h"
#include "game/net/ReplyFields.h"

std::optional<ServerVO> ServerVO::read(const nlohmann::json& entry) {
    const Reply::Fields fields(entry);
    auto index = fields.integer(0);
    auto host = fields.text(3);
    auto port = fields.integer(4);
    if (!index || !host || !port || *port < 1 || *port > 65535 || !engine::Settings::isHost(*host))
        return std::nullopt;
    ServerVO server;
    server.index = *index;
    server.host = std::move(*host);
    server.port = *port;
    server.name = fields.text(1).value_or("");
    server.state = fields.integer(2).value_or(0);
    return server;
}
