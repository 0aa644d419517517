#include "engine/app/App.h"
#include "engine/io/PackagedFiles.h"
#include "engine/net/CurlTransport.h"
#include "engine/settings/Settings.h"
#include "engine/storage/DataDir.h"
#include "engine/storage/KeyValueDb.h"
#include "game/ClientOptions.h"
#include "game/StartUp.h"
#include "game/com/harlo/HarloStandIn.h"
#include "game/manager/ShareMng.h"
#include "game/platformHarlo/PlatHarloMng.h"

#include <SDL.h>

#include <filesystem>
#include <iostream>

namespace {

// How long the exit waits for EXITING to leave; nothing waits for its reply.
constexpr double EXIT_SEND_MS = 500;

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
    // The desktop publisher stand-in keeps its generated user id in the same local database.
    engine::KeyValueDb publisherStore;
    if (!publisherStore.open(ShareMng::dataFile().empty()
                                 ? engine::defaultDataDir(ShareMng::PROGRAM) / "local.db"
                                 : ShareMng::dataFile()))
        std::cerr << "elmstride: local storage unavailable\n";
    const engine::Token publisher = HarloStandIn::install(
        {settings.get("publisher.user"), publisherStore.isOpen() ? &publisherStore : nullptr});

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
    auto transport = std::make_unique<engine::CurlTransport>();
    {
        StartUp startUp(app, std::move(transport),
                        {settings.get("login.host"), settings.getInt("login.port", 80), {}});
        app.run();
        startUp.flushExit(EXIT_SEND_MS);
    }
    return 0;
}
