#include "game/net/NetFixture.h"

#include "engine/display/TextField.h"
#include "engine/text/NativeOverlay.h"
#include "engine/text/TextInput.h"
#include "game/com/vorn/ane/GetPhoneInfo.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/text/MyLabel.h"
#include "game/common/components/text/MyOriTF.h"
#include "game/modules/login/NickNameApplyAlertUI.h"
#include "game/net/NetReceiveCmd.h"
#include "game/net/NetSendCmd.h"

#include <SDL.h>

#include <cstring>

namespace {

// The nickname dialog of "InputAlert.ui".
using Nick = NickNameApplyAlertUI;

class NickNameTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        SceneMng::nativeStage() = &overlay;
    }
    void TearDown() override {
        if (Nick::isInited()) Nick::Myself()->destroy();
        SceneMng::nativeStage() = nullptr;
    }
    // Shown and standing still: the native field is on the overlay and focused.
    std::shared_ptr<Nick> open() {
        auto ui = Nick::Myself();
        ui->onShow();
        frames(12, 17);
        return ui;
    }
    // What a player types into the focused field.
    bool type(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::strncpy(e.text.text, text, sizeof(e.text.text) - 1);
        return overlay.handleEvent(e);
    }
    std::string message() { return Nick::Myself()->wrongtipLab()->text(); }

    engine::NativeOverlay overlay;
};

struct NameCase {
    const char* typed;
    const char* error; // null: sent
    const char* sent;
};

class NickNameRules : public NickNameTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NickNameRules, ConfirmChecksThenSendsTheStrippedName) {
    const NameCase& c = GetParam();
    auto ui = open();
    ui->input()->input()->setText(c.typed);
    ui->confirm();
    if (c.error) {
        EXPECT_EQ(message(), c.error) << c.typed;
        EXPECT_TRUE(transport.posts.empty()) << c.typed;
        return;
    }
    EXPECT_EQ(message(), Nick::NICKNAME_REGISTERING);
    ASSERT_EQ(transport.posts.size(), 1u) << c.typed;
    auto body = transport.body(0);
    ASSERT_EQ(body.size(), 5u);
    EXPECT_EQ(body[0], NetSendCmd::REGISTER_NICKNAME);
    EXPECT_EQ(body[2], c.sent);
    EXPECT_EQ(body[3], "Harloandroid");
    EXPECT_EQ(body[4], GetPhoneInfo::phoneType());
    // No busy indicator for this request.
    wait(500);
    EXPECT_FALSE(NetBusyUI::isPopUp());
}

INSTANTIATE_TEST_SUITE_P(
    Names, NickNameRules,
    ::testing::Values(
        NameCase{" a b ", nullptr, "ab"}, NameCase{"\u2006x\u2006y\u2006", nullptr, "xy"},
        NameCase{"a", Nick::LENGTH_ERROR, nullptr}, NameCase{"", Nick::LENGTH_ERROR, nullptr},
        NameCase{"   ", Nick::LENGTH_ERROR, nullptr}, NameCase{"!?.,", Nick::LENGTH_ERROR, nullptr},
        // Other spaces stay and count.
        NameCase{"a\u3000b", Nick::FORM_ERROR, nullptr}, NameCase{"a\tb", Nick::FORM_ERROR, nullptr},
        NameCase{"晨风a", Nick::FORM_ERROR, nullptr}, NameCase{"晨风1", Nick::FORM_ERROR, nullptr},
        NameCase{"ab_c", Nick::FORM_ERROR, nullptr}, NameCase{"晨风!", Nick::FORM_ERROR, nullptr},
        // A character outside the basic plane is two units: still not Chinese.
        NameCase{"晨\U0002000B", Nick::FORM_ERROR, nullptr},
        NameCase{"\U0002000B", Nick::LENGTH_ERROR, nullptr}, NameCase{"晨", nullptr, "晨"},
        NameCase{"一二三四五六七", nullptr, "一二三四五六七"},
        NameCase{"一二三四五六七八", Nick::LENGTH_ERROR, nullptr}, NameCase{"a1", nullptr, "a1"},
        NameCase{"abcdefghij1234", nullptr, "abcdefghij1234"}, NameCase{"xadminx", Nick::FORBIDDEN, nullptr},
        NameCase{"大外挂", Nick::FORBIDDEN, nullptr}, NameCase{"GM007", Nick::FORBIDDEN, nullptr},
        // Bytes that are no UTF-8 never reach the request.
        NameCase{"ab\xff", Nick::FORM_ERROR, nullptr}));

TEST_F(NickNameTest, FieldTakesFourteenUnitsAndTypingClearsTheMessage) {
    auto ui = open();
    auto& field = ui->input()->input();
    ASSERT_TRUE(overlay.contains(*field));
    EXPECT_TRUE(field->focused());
    EXPECT_FALSE(ui->inputCopy()->visible());
    EXPECT_TRUE(type("abcdefghij1234"));
    EXPECT_TRUE(type("5"));
    EXPECT_EQ(field->text(), "abcdefghij1234");
    field->setText("");
    ui->confirm();
    EXPECT_EQ(message(), Nick::LENGTH_ERROR);
    type("z");
    EXPECT_EQ(message(), "");
}

TEST_F(NickNameTest, ServerVerdicts) {
    auto ui = open();
    type("elmo");
    ui->confirm();
    transport.answer(0, R"([[5,0]])");
    EXPECT_EQ(message(), Nick::REGISTERED_ERROR);
    EXPECT_TRUE(Nick::isPopUp());
    type("s");
    EXPECT_EQ(message(), "");

    ui->confirm();
    ASSERT_EQ(transport.posts.size(), 2u);
    EXPECT_EQ(transport.body(1)[2], "elmos");
    transport.answer(1, R"([[5,-1]])");
    EXPECT_EQ(message(), Nick::LENGTH_ERROR);

    // A malformed verdict changes nothing.
    NetMng::excuteCmd(NetReceiveCmd::REGISTER_NICKNAME_RECALL, nlohmann::json::array({"x"}));
    EXPECT_EQ(message(), Nick::LENGTH_ERROR);

    ui->confirm();
    transport.answer(2, R"([[5,1]])");
    EXPECT_TRUE(ui->isClosing());
    EXPECT_FALSE(overlay.contains(*ui->input()->input()));
    EXPECT_TRUE(ui->inputCopy()->visible());
    EXPECT_EQ(ui->inputCopy()->text(), "elmos");
    frames(6, 17);
    EXPECT_FALSE(Nick::isPopUp());
}

// One answer a showing: yes again while the name is on its way, or once it is accepted and the
// dialog closes, sends nothing more.
TEST_F(NickNameTest, YesSendsOnceWhileTheNameIsOnItsWayOrAccepted) {
    auto ui = open();
    type("elmo");
    ui->confirm();
    ui->confirm();
    frames(3, 17);
    ui->confirm();
    transport.answer(0, R"([[5,1]])");
    frames(2, 17);
    EXPECT_TRUE(ui->isClosing());
    ui->confirm();
    frames(6, 17);
    EXPECT_EQ(transport.posts.size(), 1u);
}

TEST_F(NickNameTest, FailedRequestShowsTheNetErrorUnderTheRetryAlert) {
    auto ui = open();
    type("elmo");
    ui->confirm();
    transport.answer(0, "", false);
    EXPECT_EQ(message(), Nick::NET_ERROR);
    ASSERT_TRUE(Alert::isPopUp());
    // The native field would lie over the alert: it leaves while the alert is up.
    EXPECT_FALSE(overlay.contains(*ui->input()->input()));
    EXPECT_TRUE(ui->inputCopy()->visible());
    EXPECT_EQ(ui->inputCopy()->text(), "elmo");
    Alert::Myself()->answer("retryBtn");
    ASSERT_EQ(transport.posts.size(), 2u);
    EXPECT_EQ(transport.body(1)[2], "elmo");
    // The busy indicator of the retry covers it too, until the answer.
    transport.answer(1, "[]");
    frames(6, 17);
    EXPECT_FALSE(Alert::isPopUp());
    EXPECT_FALSE(NetBusyUI::isPopUp());
    EXPECT_TRUE(overlay.contains(*ui->input()->input()));
    EXPECT_FALSE(ui->inputCopy()->visible());
}

TEST_F(NickNameTest, BackKeyAndCancelCloseAndReopeningKeepsTheText) {
    auto ui = open();
    type("elmo");
    EXPECT_EQ(SceneMng::returnUI(), 1);
    EXPECT_FALSE(overlay.contains(*ui->input()->input()));
    frames(6, 17);
    EXPECT_FALSE(Nick::isPopUp());
    ui->onShow();
    frames(3, 17);
    // Still zooming in: the copy stands in for the field.
    EXPECT_FALSE(overlay.contains(*ui->input()->input()));
    frames(9, 17);
    EXPECT_TRUE(overlay.contains(*ui->input()->input()));
    EXPECT_EQ(ui->input()->input()->text(), "elmo");
    ui->find<MyBtn>("returnBtn")->dispatchEventWith(MyUIEvent::TRIGGERED, true);
    EXPECT_TRUE(ui->isClosing());
}

TEST_F(NickNameTest, DestroyForgetsTheDialogAndItsReply) {
    auto ui = open();
    type("elmo");
    ui->confirm();
    EXPECT_TRUE(NetMng::hasReceiveCmd(NetReceiveCmd::REGISTER_NICKNAME_RECALL));
    ui->destroy();
    EXPECT_FALSE(Nick::isInited());
    EXPECT_FALSE(NetMng::hasReceiveCmd(NetReceiveCmd::REGISTER_NICKNAME_RECALL));
    EXPECT_EQ(overlay.size(), 0u);
    // The verdict and the completion of a request sent before reach nothing.
    transport.answer(0, R"([[5,1]])");
    EXPECT_FALSE(Nick::isInited());
    EXPECT_NE(Nick::Myself(), ui);
}

} // namespace
