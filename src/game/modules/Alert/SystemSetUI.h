#pragma once

#include "engine/core/Hook.h"
#include "engine/core/Token.h"
#include "game/common/display/BaseUI.h"

#include <memory>
#include <vector>

class MyBtn;

// The settings dialog: the music and sound-effect switches, confirm, and quit. It keeps no state:
// the switches are read from the sound settings each time it comes up.
class SystemSetUI : public SingleUI<SystemSetUI> {
public:
    // Asks whether to leave the game; yes ends the application through `exitApp`.
    static void confirmQuit();
    // Ends the application; the start-up installs it.
    static engine::Hook<void()>& exitApp();

    // Closes without saving.
    bool onReturn() override;
    // Saves both switches and closes.
    void confirm();

    const std::shared_ptr<MyBtn>& bgBtn() const { return bgBtn_; }
    const std::shared_ptr<MyBtn>& effectBtn() const { return effectBtn_; }

protected:
    void initialize() override;
    void onStage() override;

private:
    friend class BaseUI;
    SystemSetUI() : SingleUI(TIP_LAYER) {}

    struct State {
        engine::Hook<void()> exitApp{"SystemSetUI::exitApp"};
    };

    std::shared_ptr<MyBtn> bgBtn_;
    std::shared_ptr<MyBtn> effectBtn_;
    std::vector<engine::Token> buttonTokens_;
};
