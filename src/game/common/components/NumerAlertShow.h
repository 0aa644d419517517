#pragma once

#include "engine/display/Sprite.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
}
class MyNumTF;

// Red count badges at fixed places (free draws, new results, claimable awards): every background
// below every number, untouchable, kept flattened.
class NumerAlertShow : public engine::Sprite {
public:
    struct Position {
        int x;
        int y;
    };
    static constexpr const char* BACKGROUND = "Main_23";
    static constexpr int BG_WIDTH = 66;
    static constexpr int BG_HEIGHT = 67;

    static std::shared_ptr<NumerAlertShow> getAlertShow(engine::Sprite* parent,
                                                        const std::vector<Position>& positions);

    // One count per position, in the same order: a count above 0 shows its badge, others hide it.
    // More counts than positions change nothing.
    void setData(const std::vector<int>& counts);
    std::size_t size() const { return numbers_.size(); }

private:
    NumerAlertShow() = default;

    std::vector<std::shared_ptr<engine::Image>> backgrounds_;
    std::vector<std::shared_ptr<MyNumTF>> numbers_;
};
