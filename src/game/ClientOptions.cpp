/*
 * Builds the table that ties each client option to its command-line switch, environment variable,
 * default and help text. The rows are plain data returned by value, so each call gives the caller
 * a fresh list and nothing here reads the command line or the environment.
 */
#include "game/ClientOptions.h"

// The fields of a row go by position: key, switch, variable, value placeholder, default, kind,
// help. Defaults are text whatever the kind, as in "80" for a port or "false" for a flag. A flag
// has a null placeholder because it takes no value, and "help" has no variable either. An option
// without a default carries an empty string, not null.
std::vector<engine::Settings::Option> clientOptions() {
    using Kind = engine::Settings::Kind;
    // "settings" and "help" are options but no stored settings of the file.
    return {
        {"login.host", "--login-host", "ELMSTRIDE_LOGIN_HOST", "HOST", "", Kind::host, "login server host"},
        {"login.port", "--login-port", "ELMSTRIDE_LOGIN_PORT", "PORT", "80", Kind::port, "login server port"},
        {"publisher.user", "--publisher-user", "ELMSTRIDE_PUBLISHER_USER", "ID", "", Kind::text,
         "desktop sign-in user id (else one kept in local storage)"},
        {"publisher.appId", "--publisher-app-id", "ELMSTRIDE_PUBLISHER_APP_ID", "ID", "44", Kind::text,
         "publisher content-provider id"},
        {"publisher.appKey", "--publisher-app-key", "ELMSTRIDE_PUBLISHER_APP_KEY", "KEY", "7260", Kind::text,
         "publisher game id (app key)"},
        {"publisher.channelId", "--publisher-channel-id", "ELMSTRIDE_PUBLISHER_CHANNEL_ID", "ID", "99008802",
         Kind::text, "publisher channel id"},
        {"data.dir", "--data-dir", "ELMSTRIDE_DATA_DIR", "DIR", "", Kind::path,
         "local storage folder (default: $XDG_DATA_HOME/elmstride)"},
        {"assets.dir", "--assets-dir", "ELMSTRIDE_ASSETS_DIR", "DIR", "", Kind::path,
         "folder holding assets/, or assets/ itself (default: the binary's folder)"},
        {"window", "--window", "ELMSTRIDE_WINDOW", "WIDTHxHEIGHT", "1190x700", Kind::size, "window size"},
        {"headless", "--headless", "ELMSTRIDE_HEADLESS", nullptr, "false", Kind::flag,
         "run without a window"},
        {"scene.dump", "--scene-dump", "ELMSTRIDE_SCENE_DUMP", "FILE", "", Kind::path,
         "test aid: the F12 key writes the texts on screen to FILE"},
        {"screen.keys", "--screen-keys", "ELMSTRIDE_SCREEN_KEYS", nullptr, "false", Kind::flag,
         "test aid: F9 shows the chat, F10 the side-game chooser"},
        {"settings", "--settings", "ELMSTRIDE_SETTINGS", "FILE", "", Kind::path, "settings file (JSON)"},
        {"help", "--help", nullptr, nullptr, "false", Kind::flag, "print this help"},
    };
}
