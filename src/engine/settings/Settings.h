#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A program's settings: command line over environment over settings file (JSON) over defaults.
// The program hands in its option table; keys are dotted names ("login.host"), and the option of
// key "settings" names the settings file.
class Settings {
public:
    enum class Kind { text, host, port, size, flag, path };
    struct Option {
        const char* key;
        // "--login-host"; a flag option takes no value.
        const char* flag;
        // The environment variable, or nullptr for an option of the command line only.
        const char* env;
        // What --help shows as the value, nullptr for a flag.
        const char* placeholder;
        const char* defaultValue;
        Kind kind;
        const char* help;
    };

    // Reads a variable of the environment; nullopt when unset.
    using Environment = std::function<std::optional<std::string>(const std::string& name)>;

    // `program` names the program in the help text.
    Settings(std::vector<Option> options, std::string program);

    // Fills the settings from argv (argv[0] is skipped), env and the settings file that either
    // names. Returns the errors (unknown options, malformed values, an unreadable file); empty means
    // every source was read. Sources already read stay applied.
    std::vector<std::string> load(int argc, const char* const* argv,
                                  const Environment& env = processEnvironment());
    static Environment processEnvironment();

    // The value as text; "" when unset.
    std::string get(std::string_view key) const;
    bool has(std::string_view key) const;
    // Values are checked when they are set, so these read a valid value or the fallback when unset.
    int getInt(std::string_view key, int fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    // "window" as width and height.
    std::optional<std::pair<int, int>> getSize(std::string_view key) const;

    // Sets one value as a source above all others would; an error text for an unknown key or a
    // malformed value.
    std::optional<std::string> set(std::string_view key, std::string value);

    // A host name or address that cannot change what the URL it goes into means.
    static bool isHost(std::string_view host);

    // Every option with its variable and default, for --help.
    std::string helpText() const;

private:
    std::vector<Option> options_;
    std::string program_;
    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace engine
