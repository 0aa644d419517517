#include "engine/app/App.h"
#include "engine/display/Stage.h"
#include "game/FrameFixture.h"
#include "game/Index.h"
#include "game/PackagedArt.h"
#include "game/manager/SceneMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/login/LoginUI.h"
#include "game/modules/login/NickNameApplyAlertUI.h"
#include "game/net/NetFixture.h"
#include "game/net/NetMng.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using nlohmann::json;

// The login screen in each of its looks, saved for a person to look at.
TEST(LoginShot, EachStateDrawn) {
    const std::pair<const char*, std::function<void(LoginUI&)>> shots[] = {
        {"login_waiting", [](LoginUI&) {}},
        {"login_ready", [](LoginUI&) {}},
        {"login_servers", [](LoginUI& ui) { ui.showServeList(); }},
        {"login_nickname", [](LoginUI&) { NickNameApplyAlertUI::Myself()->onShow(); }},
    };
    for (auto [w, h] : {std::pair{1190, 700}, std::pair{2160, 1080}}) {
        for (const auto& [name, show] : shots) {
            FakeTransport transport;
            HeadlessFrames frames;
            PackagedArt art;
            engine::AppConfig config;
            config.width = w;
            config.height = h;
            config.headless = true;
            engine::App app(config);
            ASSERT_TRUE(app.ok()) << app.error();
            auto root = engine::Sprite::create();
            const Index::Fit fit = Index::fitCanvas(w, h);
            root->setScaleX(fit.scaleX);
            root->setScaleY(fit.scaleY);
            root->setPosition(fit.x, fit.y);
            app.stage().addChild(root);
            SceneMng::init(root);
            NetMng::init(transport, "login.test", 80);
            LoginUI& ui = *LoginUI::Myself();
            ui.onShow();
            if (std::string(name) != "login_waiting") {
                ui.setUiState(1);
                ui.setServerList(
                    json::array({1, json::array({json::array({1, "晨曦", 0, "127.0.0.1", 9001}),
                                                 json::array({2, "星辰", 1, "127.0.0.1", 9002}),
                                                 json::array({3, "远山", 0, "127.0.0.1", 9003})})}));
                ui.setNotice(json::array(
                    {nullptr,
                     "<font color='#ffcc00'>新服「远山」今日开启！</font><br>1. 登录即送银子与体力。<br>2. "
                     "竞技场每日结算奖励。<br>3. 拍卖行向VIP玩家开放。<br>4. 祝各位英雄旅途愉快。"}));
            }
            show(ui);
            for (int i = 0; i < SceneMng::topLayer()->numChildren(); ++i)
                if (auto dialog = std::dynamic_pointer_cast<BaseUI>(SceneMng::topLayer()->childAt(i))) {
                    dialog->cancelEffects();
                    dialog->setScale(1);
                }
            const std::string path = std::string(ELM_BINARY_DIR) + "/screenshots/" + name + "_" +
                                     std::to_string(w) + "x" + std::to_string(h) + ".png";
            std::string error;
            EXPECT_TRUE(app.saveScreenshot(path, &error)) << error;
            ui.destroy();
        }
    }
}

} // namespace
