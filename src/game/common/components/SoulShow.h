#pragma once

#include "engine/core/Token.h"
#include "game/com/timer/IntervalTimer.h"
#include "game/common/display/BaseSprite.h"

#include <memory>
#include <numbers>

namespace engine {
class Image;
}
class MyFrameClip;
class Prop;

// The animated face of a soul: three rings turning at their own speeds under a sparkle clip and
// the soul's icon. It turns only while it is on the stage and it and its ancestors are visible.
class SoulShow : public BaseSprite {
public:
    static constexpr int WIDTH = 188;
    static constexpr int HEIGHT = 190;
    static constexpr double ROTATION1 = std::numbers::pi / 45;
    static constexpr double ROTATION2 = -std::numbers::pi / 52.5;
    static constexpr double ROTATION3 = std::numbers::pi / 60;
    static constexpr double STEP_MS = 25;
    // Kind 0 sits on an icon face (scale 0.9); any other kind on a card face (1.5).
    static constexpr int ICON = 0;
    static constexpr int CARD = 1;

    static std::shared_ptr<SoulShow> getSoulShow(engine::Sprite* parent, double x = 0, double y = 0,
                                                 int type = ICON);

    // Shows that soul by its quality and role.
    void setData(const Prop& soul);
    int type() const { return type_; }
    // Animation steps taken (skipped steps do not count).
    int steps() const { return steps_; }

protected:
    friend class BaseSprite;
    explicit SoulShow(int type) : type_(type) {}
    void initialize() override;

private:
    void step();
    bool shownOnScreen() const;

    int type_;
    bool hasSoul_ = false;
    int steps_ = 0;
    std::shared_ptr<engine::Image> ring1_, ring2_, ring3_, icon_;
    std::shared_ptr<MyFrameClip> sparkle_;
    engine::Token added_, removed_;
    TimerToken turn_;
};
