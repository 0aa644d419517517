#pragma once

#include "game/common/display/BaseUI.h"

#include <memory>

namespace engine {
class TextField;
}
class Buff;
class MyNumTF;

// The tip of a buff: its name, level and effect on a dark plate, beside the finger that holds the
// buff icon.
class BuffTip : public SingleUI<BuffTip> {
public:
    static constexpr int WIDTH = 450;
    static constexpr int HEIGTH = 120;

    static bool shown() { return isPopUp(); }

    void show(const Buff& buff, double x, double y);

    const std::shared_ptr<engine::TextField>& nameField() const { return name_; }
    const std::shared_ptr<MyNumTF>& levelField() const { return level_; }
    const std::shared_ptr<engine::TextField>& descField() const { return desc_; }

protected:
    void initialize() override;

private:
    friend class BaseUI;
    BuffTip() : SingleUI(TIP_LAYER) {}

    std::shared_ptr<engine::TextField> name_;
    std::shared_ptr<MyNumTF> level_;
    std::shared_ptr<engine::TextField> desc_;
};
