/*
 * Draws the login screen in six looks on two canvas sizes and saves a picture of each. Every shot
 * gets its own transport, frames, art and stage, then a new LoginUI that is filled by direct
 * calls, since the transport is not answered here. After that the look's own function opens a list
 * or dialog, the stage settles and the picture is taken.
 */
#include "engine/app/App.h"
#include "engine/display/Stage.h"
#include "engine/text/TextInput.h"
#include "game/FrameFixture.h"
#include "game/Index.h"
#include "game/PackagedArt.h"
#include "game/ShotStage.h"
#include "game/common/components/text/MyOriTF.h"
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
        // Focused, its caret showing: it stands inside the field.
        {"login_nickname_focused",
         [](LoginUI&) {
             // The dialog has to settle before the event is sent, and the field is expected to
             // hold the focus afterwards. A failed assertion leaves just this function, so the
             // picture is still taken.
             NickNameApplyAlertUI::Myself()->onShow();
             ShotStage::settle();
             NickNameApplyAlertUI::Myself()->dispatchEventWith(BaseUI::UI_ADD_COMPLETE);
             ASSERT_TRUE(NickNameApplyAlertUI::Myself()->input()->input()->focused());
         }},
        // More servers than a page holds: the first eight, the arrow and the page label.
        {"login_many_servers",
         [](LoginUI& ui) {
             // Replaces the three servers set before. Every third of the twelve has state 1, so
             // both states show on the first page.
             json servers = json::array();
             for (int i = 1; i <= 12; ++i)
                 servers.push_back(json::array(
                     {i, "服务器" + std::to_string(i), i % 3 == 0 ? 1 : 0, "127.0.0.1", 9000 + i}));
             ui.setServerList(json::array({1, servers}));
             ui.showServeList();
         }},
    };
    for (auto [w, h] : {std::pair{1190, 700}, std::pair{2160, 1080}}) {
        for (const auto& [name, show] : shots) {
            FakeTransport transport;
            HeadlessFrames frames;
            PackagedArt art;
            ShotStage stage(w, h);
            ASSERT_TRUE(stage.ok()) << stage.error();
            NetMng::init(transport, "login.test", 80);
            LoginUI& ui = *LoginUI::Myself();
            ui.onShow();
            // The waiting look skips this and stays without servers or notice.
            if (std::string(name) != "login_waiting") {
                ui.setUiState(1);
                // Takes the reply without its leading number: the named server, then the rows.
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
            ShotStage::settle();
            stage.shoot(name, frames.clock(), 0);
            // Without this the next shot's Myself() would return this same screen, already filled.
            ui.destroy();
        }
    }
}

} // namespace
