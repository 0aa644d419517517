#include "game/com/vorn/ane/GetPhoneInfo.h"

#include "engine/ext/ExtensionContext.h"
#include "game/GameContext.h"

#include <SDL.h>

#include <array>
#include <string_view>

namespace {
struct Cache {
    std::optional<std::string> type;
    std::optional<std::string> os;
};

Cache& cache() {
    return GameContext::state<Cache>();
}

struct Model {
    std::string_view code;
    std::string_view name;
};

constexpr std::array<Model, 23> MODELS = {{
    {"iPhone1,1", "iPhone"},  {"iPhone1,2", "iPhone"},  {"iPhone2,1", "iPhone"},   {"iPhone3,1", "iPhone4"},
    {"iPhone3,2", "iPhone4"}, {"iPhone3,3", "iPhone4"}, {"iPhone4,1", "iPhone4s"}, {"iPhone5,1", "iPhone5"},
    {"iPhone5,2", "iPhone5"}, {"iPad2,1", "iPad2"},     {"iPad2,2", "iPad2"},      {"iPad2,3", "iPad2"},
    {"iPad2,4", "iPad2"},     {"iPad2,5", "iPad mini"}, {"iPad2,6", "iPad mini"},  {"iPad2,7", "iPad mini"},
    {"iPad3,1", "iPad4"},     {"iPad3,2", "iPad4"},     {"iPad3,3", "iPad4"},      {"iPad3,4", "iPad4"},
    {"iPad3,5", "iPad4"},     {"iPad3,6", "iPad4"},     {"iPod4,1", "iPod4"},
}};
} // namespace

std::string GetPhoneInfo::modelName(const std::string& code) {
    for (const Model& m : MODELS)
        if (m.code == code) return std::string(m.name);
    return code;
}

std::pair<std::string, std::optional<std::string>> GetPhoneInfo::parse(const std::string& text) {
    // Three underscores first: such a text also holds two.
    if (auto at = text.find("___"); at != std::string::npos)
        return {modelName(text.substr(0, at)), text.substr(at + 3)};
    if (auto at = text.find("__"); at != std::string::npos) return {text.substr(0, at), text.substr(at + 2)};
    return {text, std::nullopt};
}

void GetPhoneInfo::ask() {
    Cache& c = cache();
    auto context = engine::ExtensionContext::create(ID);
    if (!context) {
        c.os = SDL_GetPlatform();
        c.type = "pc";
        return;
    }
    auto [model, os] = parse(context->call(GET_PHONE_TYPE, {}));
    if (!model.empty()) c.type = model;
    if (os) c.os = *os;
}

std::string GetPhoneInfo::phoneType() {
    if (!cache().type) ask();
    return cache().type.value_or("");
}

std::string GetPhoneInfo::phoneOS() {
    if (!cache().os) ask();
    return cache().os.value_or("");
}
