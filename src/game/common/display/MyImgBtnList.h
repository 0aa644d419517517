#pragma once

#include "engine/core/Token.h"
#include "game/common/display/BaseSprite.h"

// A group of layout buttons drawn as one cached drawing: a button inside it that changes its look,
// place or visibility makes the group draw again, and its notice goes no further.
class MyImgBtnList : public BaseSprite {
protected:
    void initialize() override;

private:
    friend class BaseSprite;
    MyImgBtnList() = default;

    engine::Token changed_;
};
