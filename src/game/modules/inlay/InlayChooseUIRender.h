#pragma once

#include "game/common/display/BaseChooseRender.h"

#include <memory>

namespace engine {
class Image;
}

// A record of the inlaying chooser: its plain icon and, under a soul held by a hero, that hero's name.
class InlayChooseUIRender : public BaseChooseRender {
public:
    void draw() override;
    const std::shared_ptr<engine::Image>& ownerName() const { return ownerName_; }

protected:
    InlayChooseUIRender();
    BaseChooseUI* chooser() const override;

private:
    friend class BaseSprite;
    std::shared_ptr<engine::Image> ownerName_;
};
