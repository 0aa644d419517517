#include "engine/app/App.h"
#include "engine/display/Stage.h"
#include "engine/text/TextInput.h"
#include "game/GameTestContext.h"
#include "game/PackagedArt.h"
#include "game/ShotStage.h"
#include "game/common/components/text/MyLabel.h"
#include "game/common/components/text/MyOriTF.h"
#include "game/common/display/BaseUI.h"
#include "game/manager/SceneMng.h"
#include "game/modules/Alert/Alert.h"
#include "game/modules/Alert/LoadingUI.h"
#include "game/modules/Alert/NetBusyUI.h"
#include "game/modules/Alert/PocketFullAlert.h"
#include "game/modules/Alert/SystemAlert.h"
#include "game/modules/Alert/SystemSetUI.h"
#include "game/modules/login/NickNameApplyAlertUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

// The login screen's look: its layout alone, without the sign-in behind it.
class LoginLook : public BaseUI {
    friend class BaseUI;
    LoginLook() : BaseUI(BASE_LAYER) {}

protected:
    // A name that the layout lacks is skipped, since find gives null for it. The buttons are
    // hidden rather than removed, so the rest of the layout stays as loaded.
    void initialize() override {
        preventDefaultEffect = true;
        generateUI("Login.ui");
        for (const char* name : {"loginBtn", "enterBtn", "serBtn", "startBtn", "devBtn"})
            if (auto btn = find(name)) btn->setVisible(false);
    }
};

struct Shot {
    std::string name;
    std::function<void()> show;
};

// Each dialog over the login screen, at full size, saved for a person to look at.
TEST(DialogShot, EachDialogDrawn) {
    const Shot shots[] = {
        {"alert_ok", [] { Alert::Myself()->showAlert(Alert::OK_ALERT, "连接已断开，请重新登录。"); }},
        {"alert_yes", [] { Alert::Myself()->showAlert(Alert::YES_ALERT, "确定要退出游戏吗？"); }},
        {"alert_retry", [] { Alert::Myself()->showAlert(Alert::RETRY_ALERT, "网络连接失败，是否重试？"); }},
        {"busy", [] { NetBusyUI::Myself()->onShow(); }},
        {"loading_half",
         [] {
             // Showing comes first because onShow puts the bar back to 0; a rate set before it
             // would be lost and the shot would show an empty bar.
             LoadingUI::Myself()->onShow();
             LoadingUI::Myself()->setRate(0.5);
         }},
        {"system_alert", [] { SystemAlert::Myself()->showAlert("购买成功！"); }},
        {"system_alert_long",
         [] { SystemAlert::Myself()->showAlert("前后端数据不一致，请重新操作！可选择的数量已达上限!"); }},
        {"settings", [] { SystemSetUI::Myself()->onShow(); }},
        {"pocket_full", [] { PocketFullAlert::Myself()->onShow(); }},
        {"nickname", [] { NickNameApplyAlertUI::Myself()->onShow(); }},
        {"nickname_taken",
         [] {
             auto nick = NickNameApplyAlertUI::Myself();
             nick->input()->input()->setText("晨星骑士");
             nick->onShow();
             nick->setRegisterRecall(nlohmann::json::array({0}));
         }},
    };
    // The two sizes differ in shape as well as in scale: 1190 x 700 is 1.7 to 1, 2160 x 1080 is 2
    // to 1.
    for (auto [w, h] : {std::pair{1190, 700}, std::pair{2160, 1080}}) {
        for (const Shot& shot : shots) {
            // Built anew for each shot and destroyed in reverse order, so the stage goes before
            // the art and the context it was set up after.
            GameTestContext context;
            PackagedArt art;
            ShotStage stage(w, h);
            // ASSERT leaves the whole test, so one stage that fails to set up also ends the shots
            // after it.
            ASSERT_TRUE(stage.ok()) << stage.error();
            BaseUI::create<LoginLook>()->onShow();
            shot.show();
            ShotStage::settle();
            stage.shoot(shot.name, context.clock(), 0);
        }
    }
}

} // namespace
