#pragma once

#include <array>
#include <memory>
#include <string>

namespace engine {
class DisplayObject;
}
class BaseUI;
class MyNumTF;

// The five base-attribute rows of the equipment screens (strength, intelligence, agility, nimbly,
// HP): a value in white digits and a gain in green digits behind the layout's "+" image
// (`add1`..`add5`); a gain shows only above 0.
class AttriRows {
public:
    static constexpr int ROWS = 5;

    // The digits of row i sit at (valueX, firstY + i * stepY) and (gainX, the same y).
    void build(BaseUI& screen, double valueX, double gainX, double firstY, double stepY);
    void show(std::size_t row, const std::string& value, int gain);
    // Hides every value, gain and "+".
    void hide();

    const std::array<std::shared_ptr<MyNumTF>, ROWS>& values() const { return values_; }
    const std::array<std::shared_ptr<MyNumTF>, ROWS>& gains() const { return gains_; }
    const std::array<std::shared_ptr<engine::DisplayObject>, ROWS>& adds() const { return adds_; }

private:
    std::array<std::shared_ptr<MyNumTF>, ROWS> values_;
    std::array<std::shared_ptr<MyNumTF>, ROWS> gains_;
    std::array<std::shared_ptr<engine::DisplayObject>, ROWS> adds_;
};
