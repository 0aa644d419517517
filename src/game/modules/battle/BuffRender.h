#pragma once

#include "engine/display/Point.h"
#include "game/common/display/MyBaseListRender.h"

#include <any>
#include <memory>
#include <vector>

namespace engine {
class Image;
}
class Buff;

// One buff icon of a buff row; a long press shows the buff's tip beside the finger until the press
// ends.
class BuffRender : public MyBaseListRender {
public:
    static constexpr int SIZE = 48;
    static constexpr const char* ICON = "buff_icon_";
    // How far the tip stands from the finger.
    static constexpr double TIP_GAP = 30;
    static constexpr double TIP_LEFT = 480;

    void draw() override;
    void onLongTouched(bool v, double x = 0, double y = 0) override;

    std::shared_ptr<Buff> buff() const;
    // A buff row's page: the first `most` buffs.
    static std::vector<std::any> page(const std::vector<std::shared_ptr<Buff>>& buffs, std::size_t most);
    // Where the tip of a press at stage point (x, y) goes, in canvas units.
    static engine::Point tipPlace(double x, double y);

private:
    friend class BaseSprite;
    BuffRender() = default;

    std::shared_ptr<engine::Image> icon_;
};
