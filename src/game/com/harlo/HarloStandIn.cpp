#include "game/com/harlo/HarloStandIn.h"

#include "engine/storage/KeyValueDb.h"

#include <random>

namespace {

std::string newUserId() {
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id = "pc";
    for (int i = 0; i < 16; ++i)
        id += "0123456789abcdef"[digit(device)];
    return id;
}

} // namespace

engine::Token HarloStandIn::install(Host host) {
    return addStandIn(extensionId, [host] { return std::make_shared<HarloStandIn>(host); });
}

std::string HarloStandIn::userId() const {
    const Host& h = host_;
    if (!h.user.empty()) return h.user;
    if (h.storage) {
        if (const auto stored = h.storage->get(store, userKey);
            stored && stored->is_string() && !stored->get<std::string>().empty())
            return stored->get<std::string>();
        const std::string id = newUserId();
        h.storage->set(store, userKey, id);
        h.storage->flush();
        return id;
    }
    // Without storage the id lasts for this run only.
    static const std::string runId = newUserId();
    return runId;
}

std::string HarloStandIn::call(std::string name, std::vector<std::string>) {
    if (name == "init") return "init call success";
    if (name == "login") {
        sendStatus("login_success", userId());
        return "login call success";
    }
    if (name == "pay") sendStatus("pay_user_exit", "", host_.payExitDelayMs);
    return {};
}
