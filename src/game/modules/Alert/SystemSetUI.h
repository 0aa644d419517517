#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Token.h"
#include "game/common/display/BaseUI.h"

#include <memory>
#include <vector>

class MyBtn;

// The settings dialog: the music and sound-effect switches, confirm, and quit. It keeps no state:
// the switches are read from the sound settings each time it comes up.
class SystemSetUI : public SingleUI<SystemSetUI> {
public:
    // What the dialog tells the application, for the run.
    struct Signals {
        // The player chose to leave: the start-up ends the application.
        engine::Signal<> exitApp;
    };
    static Signals& signals();

    // Asks whether to leave the game; yes tells `exitApp`.
    static void confirmQuit();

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

    std::shared_ptr<MyBtn> bgBtn_;
    std::shared_ptr<MyBtn> effectBtn_;
    std::vector<engine::Token> buttonTokens_;
};
