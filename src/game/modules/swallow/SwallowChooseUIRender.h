#pragma once

#include "game/common/display/BaseChooseRender.h"

#include <memory>

namespace engine {
class Image;
}

// A record of the feeding chooser: its icon with the experience it gives when fed (fed items only),
// and under it the name of the hero a soul is inlaid in.
class SwallowChooseUIRender : public BaseChooseRender {
public:
    void draw() override;
    const std::shared_ptr<engine::Image>& ownerName() const { return ownerName_; }

protected:
    SwallowChooseUIRender();
    BaseChooseUI* chooser() const override;

private:
    friend class BaseSprite;
    std::shared_ptr<engine::Image> ownerName_;
};
