/*
 * Merges option values from a JSON file, the environment and argv into one map of checked text.
 * load first gathers each source as pairs of option and raw value, because the file's name may
 * itself come from argv or the environment, and then applies the lists from weakest to strongest.
 * Each of those writes goes through set, where check validates the text and gives its stored form.
 * The typed getters parse the stored text again on each call, with the same parsers that check
 * uses.
 */
#include "engine/settings/Settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <variant>

namespace engine {

namespace {

using Option = Settings::Option;
using Kind = Settings::Kind;

// Returns a pointer into the caller's vector, valid only while that vector is not changed. With
// duplicate keys the first entry wins.
const Option* findKey(const std::vector<Option>& options, std::string_view key) {
    for (const auto& option : options)
        if (key == option.key) return &option;
    return nullptr;
}

const Option* findFlag(const std::vector<Option>& options, std::string_view flag) {
    for (const auto& option : options)
        if (flag == option.flag) return &option;
    return nullptr;
}

// The whole text must be one decimal number: "80a" stops at the 'a' and is refused, as are an
// empty text, leading blanks, a plus sign and a value too large for long. A minus sign is
// accepted, so callers check the range.
std::optional<long> parseNumber(std::string_view text) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Splits at the first lower-case 'x': "800x600" gives 800 and 600, while "800x600x2" fails because
// "600x2" is no number. Each side must lie in 1 to 16384.
std::optional<std::pair<int, int>> parseSize(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = parseNumber(text.substr(0, x));
    const auto height = parseNumber(text.substr(x + 1));
    constexpr long largest = 16384;
    if (!width || !height || *width < 1 || *height < 1 || *width > largest || *height > largest)
        return std::nullopt;
    return std::pair(static_cast<int>(*width), static_cast<int>(*height));
}

// Takes a copy to lower-case in place, so "ON" and "on" are equal. The unsigned char parameter
// matters, since std::tolower is undefined for negative values.
std::optional<bool> parseBool(std::string value) {
    std::transform(value.begin(), value.end(), value.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (value == "1" || value == "true" || value == "yes" || value == "on") return true;
    if (value == "0" || value == "false" || value == "no" || value == "off") return false;
    return std::nullopt;
}

// The stored form of a value, or an error text.
std::variant<std::string, std::string> check(const Option& option, std::string value) {
    using Result = std::variant<std::string, std::string>;
    // Both alternatives are std::string, so a Result has to be built by index: 0 holds the stored
    // form, 1 the error text.
    const auto error = [&](const std::string& what) {
        return Result(std::in_place_index<1>, "'" + value + "' is not " + what);
    };
    switch (option.kind) {
    case Kind::host:
        if (!Settings::isHost(value)) return error("a host name or address");
        break;
    case Kind::port: {
        const auto port = parseNumber(value);
        if (!port || *port < 1 || *port > 65535) return error("a port (1 to 65535)");
        // Stores the plain form of the number: "0080" parses to 80 and is kept as "80".
        value = std::to_string(*port);
        break;
    }
    case Kind::size:
        // Checked but kept as typed; getSize splits it again.
        if (!parseSize(value)) return error("a size like 800x600");
        break;
    case Kind::flag: {
        const auto flag = parseBool(value);
        if (!flag) return error("true or false");
        value = *flag ? "true" : "false";
        break;
    }
    case Kind::text:
    case Kind::path:
        if (value.empty()) return Result(std::in_place_index<1>, "needs a value");
        if (value.find('\0') != std::string::npos) return error("text without NUL");
        break;
    }
    return Result(std::in_place_index<0>, std::move(value));
}

using Assignments = std::vector<std::pair<const Option*, std::string>>;

// Only collects: values are checked later by set. A bad key adds an error and the loop goes on, so
// one run reports them all.
void readFile(const std::vector<Option>& options, const std::string& file, Assignments& out,
              std::vector<std::string>& errors) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.push_back(file + ": cannot be read");
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, malformed text gives a discarded value, which is no object either, so
    // the test below catches both cases.
    const auto root = nlohmann::json::parse(text.str(), nullptr, false);
    if (!root.is_object()) {
        errors.push_back(file + ": not a JSON object");
        return;
    }
    // Nested objects read as dotted keys: {"login": {"host": ...}} is "login.host".
    std::vector<std::pair<std::string, const nlohmann::json*>> work;
    for (auto it = root.begin(); it != root.end(); ++it)
        work.emplace_back(it.key(), &it.value());
    // An explicit stack in place of recursion. Its pointers lead into root, which must outlive the
    // loop unchanged.
    while (!work.empty()) {
        // Copies the pair, so key and value survive the pop and the later emplace_back calls.
        auto [key, value] = work.back();
        work.pop_back();
        if (value->is_object()) {
            for (auto it = value->begin(); it != value->end(); ++it)
                work.emplace_back(key + "." + it.key(), &it.value());
            continue;
        }
        const Option* option = findKey(options, key);
        // An option without an environment variable belongs to the command line only, so the file
        // may not set it; nor may a settings file name another one.
        if (!option || !option->env || key == "settings") {
            errors.push_back(file + ": unknown setting " + key);
            continue;
        }
        // All accepted types become text, so they pass the same check as argv values: 8080 becomes
        // "8080". Fractions, null and arrays are refused.
        if (value->is_string())
            out.emplace_back(option, value->get<std::string>());
        else if (value->is_boolean())
            out.emplace_back(option, value->get<bool>() ? "true" : "false");
        else if (value->is_number_integer())
            out.emplace_back(option, value->dump());
        else
            errors.push_back(file + ": " + key + " must be a text, an integer or a boolean");
    }
}

} // namespace

Settings::Settings(std::vector<Option> options, std::string program)
    : options_(std::move(options)), program_(std::move(program)) {
    // An empty default leaves the key unset, so has is false for it. The pointer is dereferenced
    // and must not be null. Defaults bypass check, so the table itself must hold valid ones.
    for (const auto& option : options_)
        if (*option.defaultValue) values_.emplace(option.key, option.defaultValue);
}

// A variable that is set but empty counts as unset and cannot blank out a value from the file.
Settings::Environment Settings::processEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (!value || !*value) return std::nullopt;
        return std::string(value);
    };
}

std::vector<std::string> Settings::load(int argc, const char* const* argv, const Environment& env) {
    std::vector<std::string> errors;
    Assignments commandLine;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::optional<std::string> inlineValue;
        // Only the first '=' splits: "--name=a=b" gives the flag "--name" and the value "a=b".
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            inlineValue = std::string(arg.substr(eq + 1));
            arg = arg.substr(0, eq);
        }
        const Option* option = findFlag(options_, arg);
        if (!option) {
            errors.push_back("unknown option " + std::string(arg));
            continue;
        }
        // A flag does not look at the next argument: "--name off" turns it on and then treats
        // "off" as an option of its own. Turning it off takes "--name=off".
        if (option->kind == Kind::flag) {
            commandLine.emplace_back(option, inlineValue.value_or("true"));
        } else if (inlineValue) {
            commandLine.emplace_back(option, *inlineValue);
        } else if (i + 1 < argc) {
            // Takes the next argument whatever it looks like, even with leading dashes, and the
            // increment keeps the loop from reading it again as an option.
            commandLine.emplace_back(option, argv[++i]);
        } else {
            // The placeholder is appended here, so it must not be null for an option that is no
            // flag.
            errors.push_back(std::string(arg) + " needs " + option->placeholder);
        }
    }
    Assignments environment;
    for (const auto& option : options_)
        if (option.env)
            if (auto value = env(option.env)) environment.emplace_back(&option, std::move(*value));

    // The file named on the command line wins over the one named in the environment.
    std::string file;
    // Later entries overwrite earlier ones, so the order of this list decides, and of a repeated
    // option the last one counts.
    for (const auto* source : {&environment, &commandLine})
        for (const auto& [option, value] : *source)
            if (std::string_view(option->key) == "settings") file = value;
    Assignments fromFile;
    if (!file.empty()) readFile(options_, file, fromFile, errors);

    // A refused value is reported under the name its source uses, and the value from the weaker
    // source stays in force.
    const auto apply = [&](const Assignments& source, const auto& name) {
        for (const auto& [option, value] : source)
            if (auto error = set(option->key, value)) errors.push_back(name(*option) + ": " + *error);
    };
    // The order of these three calls is the precedence. With 81 in the file, 82 in the environment
    // and nothing in argv, the result is 82.
    apply(fromFile, [&](const Option& option) { return file + ": " + option.key; });
    apply(environment, [](const Option& option) { return std::string(option.env); });
    apply(commandLine, [](const Option& option) { return std::string(option.flag); });
    return errors;
}

// The map changes only after the check has passed, so a refused value leaves the old one in place.
std::optional<std::string> Settings::set(std::string_view key, std::string value) {
    const Option* option = findKey(options_, key);
    if (!option) return "unknown setting " + std::string(key);
    auto checked = check(*option, std::move(value));
    if (checked.index() == 1) return std::get<1>(std::move(checked));
    values_.insert_or_assign(std::string(key), std::get<0>(std::move(checked)));
    return std::nullopt;
}

std::string Settings::get(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? std::string() : it->second;
}

bool Settings::has(std::string_view key) const {
    return values_.find(key) != values_.end();
}

// long can be wider than int, so a number that does not fit gives the fallback instead of being
// cut off. An unset key reads as "", which does not parse and gives the fallback too.
int Settings::getInt(std::string_view key, int fallback) const {
    const auto number = parseNumber(get(key));
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        return fallback;
    return static_cast<int>(*number);
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    return parseBool(get(key)).value_or(fallback);
}

std::optional<std::pair<int, int>> Settings::getSize(std::string_view key) const {
    return parseSize(get(key));
}

std::string Settings::helpText() const {
    std::string text =
        "Usage: " + program_ +
        " [options]\n\nOptions (each also an environment variable, and a key of the "
        "settings file;\nthe command line wins over the environment, which wins over the file):\n";
    for (const auto& option : options_) {
        std::string left = std::string("  ") + option.flag;
        if (option.placeholder) left += std::string(" ") + option.placeholder;
        // Pads the left part to 34 characters but leaves at least one blank: 20 characters grow to
        // 34, while 40 grow to 41 and push the help text right.
        left.resize(std::max<std::size_t>(left.size() + 1, 34), ' ');
        text += left + option.help;
        std::string details;
        if (option.env) details += option.env;
        // No file key is shown for "settings", because readFile refuses it.
        if (option.env && std::string_view(option.key) != "settings")
            details += std::string(", key ") + option.key;
        if (*option.defaultValue && option.kind != Kind::flag)
            details += std::string(", default ") + option.defaultValue;
        if (!details.empty()) text += "\n" + std::string(34, ' ') + "(" + details + ")";
        text += "\n";
    }
    return text;
}

// Checks characters, not whether the name resolves. "[::1]" passes by the bracket rule; "a:80" and
// "a/b" fail because ':' and '/' are not allowed outside brackets. "[]" is too short for the
// bracket rule and fails the second one.
bool Settings::isHost(std::string_view host) {
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        return std::all_of(host.begin() + 1, host.end() - 1,
                           [](unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; });
    return !host.empty() && host.size() <= 253 && std::all_of(host.begin(), host.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '.';
    });
}

} // namespace engine
