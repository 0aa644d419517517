#pragma once

#include "game/common/display/BaseSprite.h"

#include <memory>
#include <string>

namespace engine {
class Image;
}
class MyTextArea;

// One gain notice: a ribbon with a line of rich text that grows in at the middle of the canvas,
// rises and fades out over 64 frames.
class ShowRender : public BaseSprite {
public:
    static constexpr int FRAMES = 64;
    static constexpr double X = 595;
    static constexpr double START_Y = 400;
    static constexpr int WIDTH = 690;

    // True once the animation is over; a finished notice is hidden.
    bool isFinished();
    int curFrame() const { return curFrame_; }
    // Shows `html` after the gain prefix, centred on its drawn width, from frame 0.
    void start(const std::string& html);
    // The next frame of the animation.
    void advance();

    const std::shared_ptr<MyTextArea>& txt() const { return txt_; }

protected:
    void initialize() override;

private:
    friend class BaseSprite;
    ShowRender() = default;

    std::shared_ptr<engine::Image> bg_;
    std::shared_ptr<MyTextArea> txt_;
    int curFrame_ = FRAMES;
};
