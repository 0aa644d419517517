#pragma once

#include "engine/core/Token.h"
#include "game/common/display/MyBaseListRender.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class Sprite;
} // namespace engine
class MyBtn;
class MyLabel;
class MyNumTF;

// One challenge against the player: whether the rank held, when, who, the places lost and the
// replay button. The row itself takes no tap.
class JJCRecordRender : public MyBaseListRender {
public:
    static constexpr double SCALE = 0.75;
    static constexpr int WIDTH = 282; // 376 at 0.75
    static constexpr int HEIGHT = 450;
    static constexpr const char* PRE_JJC_TITLE = "jjc_title_";
    static constexpr std::uint32_t COLOR_JJC_CHALLENGER_NAME = 0x469DC5;

    // "11月14日22时13分": the record's time in the device's local time, without zero padding.
    static std::string timeText(double time);

    void draw() override;
    const std::shared_ptr<MyLabel>& timeTF() const { return time_; }
    const std::shared_ptr<MyLabel>& nameTF() const { return name_; }
    const std::shared_ptr<MyNumTF>& changeTF() const { return change_; }
    const std::shared_ptr<engine::Image>& title() const { return title_; }
    const std::shared_ptr<engine::Image>& rankWord() const { return rankWord_; }
    const std::shared_ptr<MyBtn>& button() const { return button_; }

protected:
    friend class BaseSprite;
    JJCRecordRender() = default;
    void initialize() override;

private:
    std::shared_ptr<engine::Sprite> content_, rankLine_;
    std::shared_ptr<engine::Image> title_, rankCap_, rankWord_;
    std::shared_ptr<MyLabel> time_, name_;
    std::shared_ptr<MyNumTF> change_;
    std::shared_ptr<MyBtn> button_;
    engine::Token pressToken_;
};
