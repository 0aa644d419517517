#pragma once

#include <memory>

namespace engine {
class DisplayObject;
}

// Sizes and places a scroll thumb beside a scrolling area: the thumb's height is the visible share
// of the content, its y the scrolled share of the track. Hidden while everything fits.
class MyVerticalScrollBar {
public:
    MyVerticalScrollBar(std::shared_ptr<engine::DisplayObject> target, int pageHeight, int originY);

    // The content's height; places the thumb again at the stored position.
    void setTotalHeight(int value);
    // How far the content is scrolled down.
    void setPosition(int value);

    const std::shared_ptr<engine::DisplayObject>& target() const { return target_; }

private:
    std::shared_ptr<engine::DisplayObject> target_;
    int pageHeight_ = 0;
    int originY_ = 0;
    int totalHeight_ = 0;
    int position_ = 0;
};
