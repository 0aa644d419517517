#pragma once

#include "engine/display/QuadBatch.h"

#include <memory>

class Picture;

// An image button drawn from a layout picture record. It tells "img btn changed" (bubbling) when
// its look, position or visibility changes, so the button group that holds it draws it again.
class MyBtn : public engine::QuadBatch {
public:
    // w or h of -1 takes the record's own size.
    static std::shared_ptr<MyBtn> create(std::shared_ptr<Picture> record, int w = -1, int h = -1);

    const std::shared_ptr<Picture>& record() const { return record_; }
    int w = 0;
    int h = 0;

protected:
    MyBtn() = default;
    void onVisibleChanged() override;
    void onPositionChanged() override;

private:
    void changed();

    std::shared_ptr<Picture> record_;
};
