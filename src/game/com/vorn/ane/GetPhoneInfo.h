#pragma once

#include <optional>
#include <string>
#include <utility>

// The device model and operating system from the device-information extension, asked once a run;
// "pc" and the platform's own name without the extension.
class GetPhoneInfo {
public:
    static constexpr const char* ID = "com.vorn.ane.getPhoneInfo";
    static constexpr const char* GET_PHONE_TYPE = "get_phone_type";

    static std::string phoneType();
    static std::string phoneOS();

    // iOS model codes to their names; other codes unchanged.
    static std::string modelName(const std::string& code);
    // The extension's "model___os" (iOS) or "model__os" reply; the system part is none without one.
    static std::pair<std::string, std::optional<std::string>> parse(const std::string& text);

private:
    static void ask();
};
