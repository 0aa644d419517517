#pragma once

#include "engine/core/Token.h"
#include "game/common/display/BaseUI.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class TextField;
}
class MyLabel;
class MyOriTF;

// Where a new player chooses a nickname: checked on the device, registered with the game server,
// and on success the sign-in goes on.
class NickNameApplyAlertUI : public SingleUI<NickNameApplyAlertUI> {
public:
    static constexpr const char* FORM_ERROR = "昵称必须由中文汉字或英文字母/阿拉伯数字组成!";
    static constexpr const char* LENGTH_ERROR = "昵称长度为1-7个中文汉字或2-14个英文/数字字符!";
    static constexpr const char* REGISTERED_ERROR = "该昵称已被注册!";
    static constexpr const char* NICKNAME_REGISTERING = "昵称注册中...";
    static constexpr const char* NET_ERROR = "网络连接错误，请检查网络后重试!";
    static constexpr const char* FORBIDDEN = "昵称中含有非法字符，请修改重试";
    // The publisher channel the server files the player under.
    static constexpr const char* CHANNEL = "Harloandroid";
    // In UTF-16 units, as the server counts.
    static constexpr int MAX_CHARS = 14;
    static constexpr int MAX_CHINESE = 7;
    static constexpr int MIN_LETTERS = 2;

    // The typed text without its spaces (U+0020, U+2006), and the message of the first naming
    // rule it breaks: null when it may be sent.
    struct NameCheck {
        std::string name;
        const char* error = nullptr;
    };
    static NameCheck checkName(const std::string& text);

    // Checks the typed name and, when it passes, registers it.
    void confirm();
    // Reply 5: the server's verdict.
    void setRegisterRecall(const nlohmann::json& data);

    bool onReturn() override;
    void onDelayClose(std::function<void()> recall = {}) override;
    void onClose() override;
    void destroy() override;

    const std::shared_ptr<MyOriTF>& input() const { return input_; }
    const std::shared_ptr<engine::TextField>& inputCopy() const { return inputCopy_; }
    const std::shared_ptr<MyLabel>& wrongtipLab() const { return wrongtipLab_; }

protected:
    void initialize() override;
    void onScaleChanged() override;

private:
    friend class BaseUI;
    NickNameApplyAlertUI() : SingleUI(TOP_LAYER) {}

    std::string text() const;
    void showMessage(const char* message);
    // The native field lies on the overlay only while the dialog stands still at the top of its
    // layer; otherwise the copy shows its text. `leaving` is a dialog about to leave the layer.
    void placeField(const engine::DisplayObject* leaving = nullptr);
    void takeFieldAway();

    std::shared_ptr<MyOriTF> input_;
    std::shared_ptr<engine::TextField> inputCopy_;
    std::shared_ptr<MyLabel> wrongtipLab_;
    engine::Token reply_;
    std::vector<engine::Token> tokens_;
    // A name is on its way: yes waits for its answer.
    bool registering_ = false;
};
