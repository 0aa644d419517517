#pragma once

#include "engine/display/QuadBatch.h"

#include <memory>

namespace engine {
class Sprite;
}

// A row of star icons in one batch: filled stars, then empty ones up to a maximum.
class StarShow : public engine::QuadBatch {
public:
    static constexpr int VIP = 0;
    static constexpr int CARD = 1;
    static constexpr const char* VIP_STAR = "Main_TopUI_VIPStar";
    static constexpr const char* HERO_STAR = "Main_Card_Star";
    static constexpr const char* EMPTY_STAR = "Main_123";

    static std::shared_ptr<StarShow> getStarShow(double x, double y, engine::Sprite* parent, int type,
                                                 bool hCenter = false);

    // `star` filled stars, then empty ones up to `maxStar` in all; -1: no empty stars. Both are
    // clamped to the style's places. The values drawn last draw nothing new.
    void setData(int star, int maxStar = -1);
    // The stars a row of the style has room for: a card's five, the ten VIP levels.
    static int places(int type) { return type == VIP ? 10 : 5; }
    int type() const { return type_; }
    int star() const { return star_; }
    int maxStar() const { return maxStar_; }
    // The star box and the step between stars of the style.
    static int boxWidth(int type) { return type == VIP ? 33 : 36; }
    static int boxHeight(int type) { return type == VIP ? 32 : 36; }
    static int step(int type) { return type == VIP ? 33 : 34; }

    bool hCenter = false;

protected:
    explicit StarShow(int type) : type_(type) {}

private:
    int type_;
    int star_ = 0;
    int maxStar_ = 0;
};
