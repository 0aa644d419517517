#pragma once

#include "game/modules/tips/BaseTips.h"

#include <array>
#include <memory>

namespace engine {
class Image;
class TextField;
} // namespace engine
class Box;
class MyNumTF;

// What a box may hold, while a finger holds it: name, the level it needs and up to eight lines.
class BoxTips : public SingleUI<BoxTips, BaseTips> {
public:
    static constexpr int LINES = 8;

    static void registerLongPress();

    void show(const std::shared_ptr<Box>& box, bool isLeft = true);

    const std::shared_ptr<engine::TextField>& nameTF() const { return name_; }
    const std::shared_ptr<MyNumTF>& levelTF() const { return level_; }
    const std::array<std::shared_ptr<engine::TextField>, LINES>& lines() const { return lines_; }
    const std::shared_ptr<engine::Image>& qualityMark() const { return quality_; }

protected:
    void initialize() override;

private:
    friend class BaseUI;
    BoxTips() : SingleUI(false) {}

    std::shared_ptr<engine::TextField> name_;
    std::shared_ptr<MyNumTF> level_;
    std::array<std::shared_ptr<engine::TextField>, LINES> lines_;
    std::shared_ptr<engine::Image> quality_;
};
