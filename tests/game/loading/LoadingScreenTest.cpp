#include "engine/app/App.h"
#include "engine/display/Texture.h"
#include "engine/io/PackagedFiles.h"
#include "engine/net/HttpTransport.h"
#include "game/GameTestContext.h"
#include "game/StartUp.h"
#include "game/configs/AssetMng.h"
#include "game/modules/Alert/LoadingUI.h"
#include "game/modules/login/LoginUI.h"
#include "game/net/DebugMng.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class NoTransport : public engine::HttpTransport {
public:
    RequestId post(std::string, std::string, std::function<void(const engine::HttpResult&)>) override {
        return 1;
    }
    void abort(RequestId) override {}
    void poll() override {}
};

// The real start-up over the packaged art: the loading bar passes through the six base atlases,
// and each distinct bar position is saved as a picture for a person to look at.
TEST(LoadingScreen, BarMovesThroughTheBaseAtlases) {
    // Frames of 17 ms on the manual clock, however fast the machine runs them.
    GameTestContext context;
    engine::PackagedFiles::setRoot(ELM_BINARY_DIR);
    std::vector<std::string> missing;
    DebugMng::sink() = [&missing](const std::string& msg, const std::string&, int level) {
        if (level == DebugMng::ERROR && msg.find("atlas") != std::string::npos) missing.push_back(msg);
    };
    engine::AppConfig config;
    // A stretched canvas; at 1190 pixels wide and more the sanitizer build crashes inside SDL while
    // presenting the full-screen splash, before anything of the loading screen is drawn.
    config.width = 1190;
    config.height = 700;
    config.headless = true;
    engine::App app(config);
    ASSERT_TRUE(app.ok()) << app.error();
    auto startUp =
        std::make_unique<StartUp>(app, std::make_unique<NoTransport>(), StartUp::Options{"login.test"});

    const std::filesystem::path shots = std::filesystem::path(ELM_BINARY_DIR) / "screenshots" / "loading";
    std::vector<double> rates;
    for (int i = 0; i < 3600 && !LoginUI::isPopUp(); ++i) {
        context.clock().advance(17);
        app.runFrames(1);
        if (!LoadingUI::isPopUp()) continue;
        double rate = LoadingUI::Myself()->rate();
        if (!rates.empty() && rates.back() == rate) continue;
        rates.push_back(rate);
        std::string error;
        auto file = shots / ("loading_" + std::to_string(rates.size()) + ".png");
        EXPECT_TRUE(app.saveScreenshot(file.string(), &error)) << error;
    }
    ASSERT_TRUE(LoginUI::isPopUp());
    EXPECT_FALSE(LoadingUI::isPopUp());
    // 0 when shown, then 1/12 to 11/12; 12/12 takes the screen away.
    ASSERT_EQ(rates.size(), 12u);
    for (std::size_t i = 0; i < rates.size(); ++i)
        EXPECT_NEAR(rates[i], i / 12.0, 1e-9) << i;
    EXPECT_TRUE(missing.empty()) << missing.front();

    if (LoginUI::isInited()) LoginUI::Myself()->destroy();
    startUp.reset();
}

} // namespace
