#pragma once

#include "game/common/display/BaseSprite.h"

#include <memory>

namespace engine {
class Quad;
}

// The curtain (two black halves that close over the field and open again) and the white flash of
// a finishing blow. It takes no touches.
class ScreenEffectScene : public BaseSprite {
public:
    static constexpr int BLACK_TOTAL_FRAMES = 12;
    static constexpr int WHITE_TOTAL_FRAMES = 50;
    static constexpr double HALF = 350;

    // Builds the quads once; both halves off the canvas, the flash and the layer hidden.
    void init();
    // Curtain frame 1 to 12: closed at 6, open again at 12; later frames keep it open.
    void setBlack(int frame);
    // Flash frame 1 to 50: the white grows to full.
    void setWhite(int frame);

    const std::shared_ptr<engine::Quad>& topBlack() const { return topBlack_; }
    const std::shared_ptr<engine::Quad>& bottomBlack() const { return bottomBlack_; }
    const std::shared_ptr<engine::Quad>& white() const { return white_; }

protected:
    void initialize() override;

private:
    friend class BaseSprite;
    ScreenEffectScene() = default;

    std::shared_ptr<engine::Quad> white_;
    std::shared_ptr<engine::Quad> topBlack_;
    std::shared_ptr<engine::Quad> bottomBlack_;
};
