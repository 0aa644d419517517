/*
 * Checks how the device extension's reply is split into a model and a system version, how model
 * codes become names, and what the calls give on a desktop.
 */
#include "game/GameTestContext.h"
#include "game/com/harlo/HarloSDKAne.h"
#include "game/com/vorn/ane/GetPhoneInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(GetPhoneInfo, ParsesTheExtensionReply) {
    struct Case {
        const char* reply;
        const char* model;
        // No value means the reply had no separator, as in "MI 2"; an empty string means a
        // separator with nothing after it, as in "iPad3,6___".
        std::optional<std::string> os;
    };
    const Case cases[] = {
        {"iPhone4,1___7.0.4", "iPhone4s", "7.0.4"},
        {"GT-I9300__4.1.2", "GT-I9300", "4.1.2"},
        {"iPhone6,2___7.1", "iPhone6,2", "7.1"},
        {"iPad2,5___6.1", "iPad mini", "6.1"},
        {"iPhone4,1__4.1", "iPhone4,1", "4.1"}, // two underscores: no table lookup
        {"iPad3,6___", "iPad4", ""},
        {"MI 2", "MI 2", std::nullopt},
        {"", "", std::nullopt},
    };
    for (const auto& c : cases) {
        auto [model, os] = GetPhoneInfo::parse(c.reply);
        EXPECT_EQ(model, c.model) << c.reply;
        EXPECT_EQ(os, c.os) << c.reply;
    }
}

TEST(GetPhoneInfo, ModelTable) {
    // Several codes can share one name, and iPod5,1 comes back as the code itself.
    const std::pair<const char*, const char*> cases[] = {
        {"iPhone1,1", "iPhone"},  {"iPhone2,1", "iPhone"}, {"iPhone3,3", "iPhone4"},
        {"iPhone5,2", "iPhone5"}, {"iPad2,4", "iPad2"},    {"iPad2,7", "iPad mini"},
        {"iPad3,1", "iPad4"},     {"iPod4,1", "iPod4"},    {"iPod5,1", "iPod5,1"},
    };
    for (const auto& [code, name] : cases)
        EXPECT_EQ(GetPhoneInfo::modelName(code), name) << code;
}

TEST(GetPhoneInfo, DesktopGivesAModelAndASystem) {
    GameTestContext context;
    // The model depends on the machine, so it only has to be non-empty and the same on a second
    // call.
    std::string model = GetPhoneInfo::phoneType();
    EXPECT_FALSE(model.empty());
    EXPECT_EQ(GetPhoneInfo::phoneType(), model);
    EXPECT_FALSE(GetPhoneInfo::phoneOS().empty());
}

TEST(HarloSDKAne, CallsReturnTheirTexts) {
    HarloSDKAne sdk;
    EXPECT_EQ(sdk.init("cp", "game", "channel"), "init call success");
    EXPECT_EQ(sdk.login(), "login call success");
}

} // namespace
