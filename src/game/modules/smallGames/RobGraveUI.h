#pragma once

#include "engine/core/Token.h"
#include "game/com/timer/IntervalTimer.h"
#include "game/common/display/BaseUI.h"

#include <memory>
#include <vector>

class MyBtn;
class MyNumTF;
class MyTextArea;

// The grave robbing screen: the time left and the price of a gold stop, the outcomes, the six
// kinds of find, and start, stop, rules and back. A clock ticks every second while it is shown.
class RobGraveUI : public SingleUI<RobGraveUI> {
public:
    // Redraws the outcomes, scrolled to the newest.
    void reset();
    // One tick of the clock.
    void tick();
    bool onReturn() override;
    void onClose() override;

    const std::shared_ptr<MyNumTF>& timeTF() const { return timeTF_; }
    const std::shared_ptr<MyNumTF>& priceTF() const { return priceTF_; }
    const std::shared_ptr<MyBtn>& startBtn() const { return startBtn_; }
    const std::shared_ptr<MyBtn>& stopBtn() const { return stopBtn_; }
    const std::shared_ptr<MyTextArea>& txt() const { return txt_; }

protected:
    void initialize() override;
    // Each show: the outcomes, and the clock at once and then every second.
    void onStage() override;

private:
    friend class BaseUI;
    RobGraveUI() : SingleUI(MID_LAYER) {}
    void back();

    std::shared_ptr<MyNumTF> timeTF_;
    std::shared_ptr<MyNumTF> priceTF_;
    std::shared_ptr<MyBtn> startBtn_;
    std::shared_ptr<MyBtn> stopBtn_;
    std::shared_ptr<MyTextArea> txt_;
    TimerToken clock_;
    std::vector<engine::Token> tokens_;
};
