#pragma once

#include <cstdint>
#include <memory>

namespace engine {
class Quad;
class Sprite;
} // namespace engine

// Solid colour rectangles: dimmed backdrops and colour areas.
class MyQuad {
public:
    // A flattened container holding one w x h rectangle, appended to `parent` (required).
    static std::shared_ptr<engine::Sprite> getMyQuadSprte(double w, double h, engine::Sprite* parent,
                                                          double x = 0, double y = 0, std::uint32_t color = 0,
                                                          double alpha = 1);
    // The dimmed (or plain) backdrop over the whole canvas, behind everything else `parent` shows.
    static std::shared_ptr<engine::Sprite> backdrop(engine::Sprite* parent, double alpha = 1,
                                                    std::uint32_t color = 0x000000);
    static std::shared_ptr<engine::Quad> getMyQuad(double w, double h, engine::Sprite* parent = nullptr,
                                                   double x = 0, double y = 0, std::uint32_t color = 0,
                                                   double alpha = 1);
};
