#include "engine/app/App.h"
#include "engine/io/PackagedFiles.h"
#include "engine/net/CurlTransport.h"
#include "engine/settings/Settings.h"
#include "engine/storage/KeyValueDb.h"
#include "game/ClientOptions.h"
#include "game/StartUp.h"
#include "game/com/harlo/HarloStandIn.h"
#include "game/configs/FileMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/ShareMng.h"
#include "game/platformHarlo/PlatHarloMng.h"
#include "game/utils/SceneDump.h"
#include "game/utils/ScreenKeys.h"

#include <SDL.h>

#include <filesystem>
#include <iostream>
#include <string>

namespace {

// How long the exit waits for EXITING to leave; nothing waits for its reply.
constexpr double EXIT_SEND_MS = 500;

// The first packaged file the client cannot use ends it, named on stderr, with a non-zero exit.
struct UnusableFiles {
    engine::App* app = nullptr;
    bool seen = false;

    UnusableFiles() {
        FileMng::onUnusable() = [this](const std::string& message) {
            if (!seen) std::cerr << "elmstride: " << message << "\n";
            seen = true;
            if (app) app->quit();
        };
    }
    ~UnusableFiles() { FileMng::onUnusable() = nullptr; }
    UnusableFiles(const UnusableFiles&) = delete;
    UnusableFiles& operator=(const UnusableFiles&) = delete;

    // Before a window opens: an empty or wrong --assets-dir ends here.
    bool packagedFilesFound() {
        if (!engine::PackagedFiles::exists(ItemMng::CLIENT_CONFIG))
            FileMng::reportUnusable(ItemMng::CLIENT_CONFIG, "not found");
        return !seen;
    }
};

void logLoginServer(const std::string& host, int port) {
    std::cerr << "elmstride: login server " << (host.empty() ? "(none set)" : host) << ":" << port << "\n";
}

} // namespace

int main(int argc, char** argv) {
    engine::Settings settings(clientOptions(), "elmstride");
    auto errors = settings.load(argc, argv);
    if (!errors.empty()) {
        for (const auto& error : errors)
            std::cerr << "elmstride: " << error << "\n";
        std::cerr << settings.helpText();
        return 2;
    }
    if (settings.getBool("help")) {
        std::cout << settings.helpText();
        return 0;
    }
    if (settings.has("assets.dir")) engine::PackagedFiles::setRoot(settings.get("assets.dir"));
    if (settings.has("data.dir"))
        ShareMng::dataFile() = std::filesystem::path(settings.get("data.dir")) / "local.db";
    PlatHarloMng::ids() = {settings.get("publisher.appId"), settings.get("publisher.appKey"),
                           settings.get("publisher.channelId")};
    UnusableFiles unusableFiles;
    if (!unusableFiles.packagedFilesFound()) return 1;
    // The desktop publisher stand-in keeps its generated user id in the same local database.
    engine::KeyValueDb publisherStore;
    // Without storage the player's identity would not outlive the session: the client does not run.
    if (!ShareMng::openDatabase(publisherStore, ShareMng::databaseFile())) return 1;
    const engine::Token publisher = HarloStandIn::install({settings.get("publisher.user"), &publisherStore});

    engine::AppConfig config;
    config.title = "Elmstride";
    if (auto size = settings.getSize("window")) {
        config.width = size->first;
        config.height = size->second;
    }
    config.headless = settings.getBool("headless");
    engine::App app(config);
    if (!app.ok()) {
        std::cerr << "elmstride: " << app.error() << "\n";
        return 1;
    }
    unusableFiles.app = &app;
    auto transport = std::make_unique<engine::CurlTransport>();
    {
        // Ahead of the native text fields, which take every key while one is focused.
        engine::Token sceneDump;
        // The presses the client has taken, so a driver knows whether its tap arrived.
        std::uint64_t presses = 0;
        if (settings.has("scene.dump"))
            sceneDump =
                app.addEventHook([&app, &presses, file = std::filesystem::path(settings.get("scene.dump"))](
                                     const SDL_Event& event) {
                    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT)
                        ++presses;
                    if (event.type != SDL_KEYDOWN || event.key.keysym.sym != SDLK_F12 || event.key.repeat)
                        return false;
                    if (!SceneDump::write(app.stage(), file, presses))
                        std::cerr << "elmstride: cannot write the scene dump " << file.string() << "\n";
                    return true;
                });
        engine::Token screenKeys;
        if (settings.getBool("screen.keys"))
            screenKeys = app.addEventHook([](const SDL_Event& event) { return ScreenKeys::handle(event); });
        logLoginServer(settings.get("login.host"), settings.getInt("login.port", 80));
        StartUp startUp(app, std::move(transport),
                        {settings.get("login.host"), settings.getInt("login.port", 80), {}});
        app.run();
        startUp.flushExit(EXIT_SEND_MS);
    }
    return unusableFiles.seen ? 1 : 0;
}
