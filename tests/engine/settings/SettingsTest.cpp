/*
 * Feeds a Settings object from hand-made command lines, environments and JSON files and checks
 * which value wins, which input is refused and how accepted text is stored. A test takes a new
 * Settings from the shared option table and passes it to the local load helper, which turns plain
 * strings into an argument array and an environment lookup. No real process environment is read
 * for the options, so cases do not affect each other. Errors come back as a list of messages, so
 * an empty list means that all the input was accepted. Settings files live in a temporary folder
 * that exists for one test.
 */
#include "engine/settings/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A program's option table: one option of each kind, the settings file and help.
Settings make() {
    using K = Settings::Kind;
    // Each row gives the key, the flag, the variable, the placeholder shown in help, the default
    // as text, the kind that decides validation, and the help line. Flags have no placeholder, and
    // help has no variable either.
    return Settings(
        {
            {"login.host", "--login-host", "APP_LOGIN_HOST", "HOST", "", K::host, "login server host"},
            {"login.port", "--login-port", "APP_LOGIN_PORT", "PORT", "80", K::port, "login server port"},
            {"publisher.user", "--publisher-user", "APP_PUBLISHER_USER", "ID", "", K::text, "user id"},
            {"publisher.appId", "--publisher-app-id", "APP_PUBLISHER_APP_ID", "ID", "44", K::text, "app id"},
            {"publisher.appKey", "--publisher-app-key", "APP_PUBLISHER_APP_KEY", "KEY", "7260", K::text,
             "key"},
            {"publisher.channelId", "--publisher-channel-id", "APP_PUBLISHER_CHANNEL_ID", "ID", "99008802",
             K::text, "channel id"},
            {"data.dir", "--data-dir", "APP_DATA_DIR", "DIR", "", K::path, "local storage folder"},
            {"assets.dir", "--assets-dir", "APP_ASSETS_DIR", "DIR", "", K::path, "folder holding assets/"},
            {"window", "--window", "APP_WINDOW", "WIDTHxHEIGHT", "1190x700", K::size, "window size"},
            {"headless", "--headless", "APP_HEADLESS", nullptr, "false", K::flag, "run without a window"},
            {"settings", "--settings", "APP_SETTINGS", "FILE", "", K::path, "settings file (JSON)"},
            {"help", "--help", nullptr, nullptr, "false", K::flag, "print this help"},
        },
        "someapp");
}

// The input of one run. The arguments leave out the program name, which the load helper puts
// first.
struct Sources {
    std::vector<std::string> args;
    std::map<std::string, std::string> env;
};

std::vector<std::string> load(Settings& settings, const Sources& run) {
    // The array borrows the characters of the strings in `run`, so `run` must outlive the call.
    // The first element stands for the program name and is not an option.
    std::vector<const char*> argv{"someapp"};
    for (const auto& arg : run.args)
        argv.push_back(arg.c_str());
    return settings.load(static_cast<int>(argv.size()), argv.data(),
                         [&](const std::string& name) -> std::optional<std::string> {
                             // An absent variable is reported as nullopt, not as an empty string,
                             // so a variable set to nothing stays distinguishable from one that is
                             // not set.
                             const auto it = run.env.find(name);
                             if (it == run.env.end()) return std::nullopt;
                             return it->second;
                         });
}

// Gives each test a folder of its own for settings files, removed with its contents afterwards.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "elm-settings-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer; only after
        // the call does the string hold the folder's real name.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string writeFile(const std::string& name, const std::string& text) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before its path is handed out.
        std::ofstream(dir_ / name) << text;
        return (dir_ / name).string();
    }
    fs::path dir_;
};

TEST_F(SettingsTest, DefaultsWithoutAnySource) {
    Settings settings = make();
    EXPECT_TRUE(load(settings, {}).empty());
    EXPECT_EQ(settings.getInt("login.port"), 80);
    // An option whose default is empty counts as not set, yet get still answers with an empty
    // string.
    EXPECT_FALSE(settings.has("login.host"));
    EXPECT_FALSE(settings.has("publisher.user"));
    EXPECT_EQ(settings.get("publisher.user"), "");
    EXPECT_EQ(settings.get("publisher.appId"), "44");
    EXPECT_EQ(settings.get("publisher.appKey"), "7260");
    EXPECT_EQ(settings.get("publisher.channelId"), "99008802");
    // The fallback argument is true but the table's default is "false": a default from the table
    // beats the caller's fallback.
    EXPECT_FALSE(settings.getBool("headless", true));
    EXPECT_EQ(settings.getSize("window"), std::pair(1190, 700));
}

TEST_F(SettingsTest, CommandLineOverEnvironmentOverFileOverDefault) {
    // Both spellings of a key are used: the nested object gives login.host and login.port, while
    // "publisher.user" and "data.dir" are written flat with the dot in the name. The flag is a
    // JSON boolean, not text.
    const auto file = writeFile("s.json", R"({"login": {"host": "file.example", "port": 8001},
        "publisher.user": "fileUser", "data.dir": "/from/file", "headless": true})");
    Settings settings = make();
    // login.host is in all three sources and the command line wins; login.port is 8001 in the file
    // and 8002 in the environment, so 8002 wins; publisher.user is only in the file. The file
    // itself is found through an environment variable, so that variable has to be resolved before
    // the file can be read.
    const auto errors = load(
        settings, {{"--login-host", "cli.example", "--data-dir=/from/cli"},
                   {{"APP_LOGIN_HOST", "env.example"}, {"APP_LOGIN_PORT", "8002"}, {"APP_SETTINGS", file}}});
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(settings.get("login.host"), "cli.example");
    EXPECT_EQ(settings.getInt("login.port"), 8002);
    EXPECT_EQ(settings.get("publisher.user"), "fileUser");
    EXPECT_EQ(settings.get("data.dir"), "/from/cli");
    EXPECT_TRUE(settings.getBool("headless"));
    EXPECT_EQ(settings.get("publisher.appKey"), "7260");
}

TEST_F(SettingsTest, EveryOptionHasItsVariable) {
    // The values are already in the form Settings stores, so the text read back can be compared
    // directly with the text passed in.
    const struct {
        std::string flag, env, key, value;
    } cases[] = {{"--login-host", "APP_LOGIN_HOST", "login.host", "127.0.0.1"},
                 {"--login-port", "APP_LOGIN_PORT", "login.port", "8080"},
                 {"--publisher-user", "APP_PUBLISHER_USER", "publisher.user", "u42"},
                 {"--publisher-app-id", "APP_PUBLISHER_APP_ID", "publisher.appId", "45"},
                 {"--publisher-app-key", "APP_PUBLISHER_APP_KEY", "publisher.appKey", "1234"},
                 {"--publisher-channel-id", "APP_PUBLISHER_CHANNEL_ID", "publisher.channelId", "1"},
                 {"--data-dir", "APP_DATA_DIR", "data.dir", "/tmp/d"},
                 {"--assets-dir", "APP_ASSETS_DIR", "assets.dir", "/tmp/a"},
                 {"--window", "APP_WINDOW", "window", "800x600"},
                 {"--headless", "APP_HEADLESS", "headless", "true"}};
    const std::string help = make().helpText();
    for (const auto& c : cases) {
        Settings fromCli = make(), fromEnv = make();
        const bool isFlag = c.flag == "--headless";
        // A flag is given alone and then reads as "true"; the other options take their value from
        // the next argument.
        EXPECT_TRUE(load(fromCli, {isFlag ? std::vector{c.flag} : std::vector{c.flag, c.value}, {}}).empty());
        EXPECT_TRUE(load(fromEnv, {{}, {{c.env, c.value}}}).empty());
        EXPECT_EQ(fromCli.get(c.key), c.value) << c.flag;
        EXPECT_EQ(fromEnv.get(c.key), c.value) << c.env;
        EXPECT_NE(help.find(c.flag), std::string::npos) << c.flag;
        EXPECT_NE(help.find(c.env), std::string::npos) << c.env;
    }
    EXPECT_NE(help.find("--settings FILE"), std::string::npos);
    EXPECT_NE(help.find("--help"), std::string::npos);
}

TEST_F(SettingsTest, MalformedValuesAndUnknownOptionsAreErrors) {
    // Each run holds a single fault. Ports 0 and 65536 lie just outside the range 1 to 65535, and
    // "8O" ends in a letter, so a parser that stops at the first non-digit would wrongly accept 8.
    // The later entries cover an unknown option, a stray word, a missing value and bad text from
    // the environment.
    const std::vector<Sources> runs = {{{"--login-port", "http"}, {}},
                                       {{"--login-port", "0"}, {}},
                                       {{"--login-port", "65536"}, {}},
                                       {{"--login-port=8O"}, {}},
                                       {{"--login-host", "evil.example/path?x="}, {}},
                                       {{"--login-host", "user@host"}, {}},
                                       {{"--window", "800"}, {}},
                                       {{"--window", "0x600"}, {}},
                                       {{"--window", "-5x600"}, {}},
                                       {{"--headless=maybe"}, {}},
                                       {{"--frobnicate"}, {}},
                                       {{"stray"}, {}},
                                       {{"--login-host"}, {}},
                                       {{}, {{"APP_LOGIN_PORT", "eighty"}}},
                                       {{}, {{"APP_HEADLESS", "2"}}}};
    for (const auto& run : runs) {
        Settings settings = make();
        const auto errors = load(settings, run);
        // Exactly one message per fault: more would mean that one mistake is reported twice. The
        // label falls back to the variable's value when the run has no arguments.
        ASSERT_EQ(errors.size(), 1u) << (run.args.empty() ? run.env.begin()->second : run.args[0]);
        EXPECT_EQ(settings.getInt("login.port"), 80); // the bad value is not taken
        EXPECT_FALSE(settings.has("login.host"));
    }
}

TEST_F(SettingsTest, BadSettingsFilesAreErrors) {
    // In order: broken JSON, a root that is not an object, an unknown key, a value of the wrong
    // type, text that is not a port, a settings file that names another settings file, and a path
    // that does not exist.
    const std::string files[] = {writeFile("a.json", "{not json"),
                                 writeFile("b.json", "[1,2]"),
                                 writeFile("c.json", R"({"login.hots": "x"})"),
                                 writeFile("d.json", R"({"login.port": [80]})"),
                                 writeFile("e.json", R"({"login.port": "none"})"),
                                 writeFile("f.json", R"({"settings": "other.json"})"),
                                 (dir_ / "missing.json").string()};
    for (const auto& file : files) {
        Settings settings = make();
        const auto errors = load(settings, {{"--settings", file}, {}});
        ASSERT_EQ(errors.size(), 1u) << file;
        // The message has to name the file, so that the user can tell which source to correct.
        EXPECT_NE(errors[0].find(file), std::string::npos) << errors[0];
    }
}

TEST_F(SettingsTest, ValidValuesNormalised) {
    Settings settings = make();
    // Accepted text is stored in one canonical form: "0443" loses its leading zero and becomes
    // "443", and "YES" becomes "true" whatever its case. The bracketed IPv6 address keeps its
    // brackets.
    EXPECT_TRUE(
        load(settings, {{"--login-host", "[::1]", "--headless=YES"}, {{"APP_LOGIN_PORT", "0443"}}}).empty());
    EXPECT_EQ(settings.get("login.host"), "[::1]");
    EXPECT_EQ(settings.get("login.port"), "443");
    EXPECT_EQ(settings.get("headless"), "true");
    // set returns the error text when it refuses a value and nullopt when it takes it, so
    // EXPECT_TRUE below means refused and EXPECT_FALSE means accepted.
    EXPECT_EQ(settings.set("publisher.user", ""), std::optional<std::string>("needs a value"));
    EXPECT_TRUE(settings.set("nothing.here", "1"));
    EXPECT_FALSE(settings.set("publisher.user", "p1"));
    EXPECT_EQ(settings.get("publisher.user"), "p1");
}

} // namespace
} // namespace engine
