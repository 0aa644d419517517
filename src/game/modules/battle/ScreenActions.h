#pragma once

#include "engine/display/Point.h"
#include "game/modules/battle/ActionSupport.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}
class MyFrameClip;
class Person;

// The actions that play effect clips or act on the whole screen. Clip-driven actions last twice
// their clip's frames, so each clip frame stands for two battle frames; a clip without frames
// (and not stretched) gives an action of length 0, which ends at once.

// An effect clip on a card; the unit's death stops it. Args: unit, clip name, stretch, attacker on
// the left, sound.
class EffectAction : public DisplayAction {
public:
    void build(ActionArgs& args) override;
    bool equal(const Person& unit) const override { return unit_.get() == &unit; }
    void stopAtFrame(int frame) override;
};

// An effect clip at a point of the screen. Args: layer, clip name, x, y, attacker on the left,
// sound.
class GlobalEffectAction : public DisplayAction {
public:
    void build(ActionArgs& args) override;
    void stopAtFrame(int frame) override;
};

// A clip flying from the attacker to one target, landing on it on its last frame. Args: layer,
// clip name, from unit, to unit, sound.
class FlyEffectAction : public DisplayAction {
public:
    static constexpr int MIN_FRAMES = 16;

    void build(ActionArgs& args) override;
    void stopAtFrame(int frame) override;
    void onRemove() override;
    const std::vector<engine::Point>& path() const { return path_; }

private:
    std::vector<engine::Point> path_;
};

// The screen shakes. Args: the battle screen.
class ShakeScreenAction : public DisplayAction {
public:
    static constexpr std::array<double, 4> OFFSETS{4, 0, 2, 0};

    void build(ActionArgs& args) override;
    void stopAtFrame(int frame) override;

private:
    std::weak_ptr<engine::Sprite> screen_;
};

// Red and white flashes of the field's background.
class ChangeRoleBgAction : public DisplayAction {
public:
    bool isAdded = false;

    void build(ActionArgs& args) override;
    void stopAtFrame(int frame) override;
    void onRemove() override;
};

// The finishing blow: slow motion, a black field, a white fade and the curtain.
class EndAction : public DisplayAction {
public:
    bool isAdded = false;

    void build(ActionArgs& args) override;
    void stopAtFrame(int frame) override;
    void onRemove() override;
};

// The curtain between two fields, run at the fastest clock.
class ShutOpenScreenAction : public DisplayAction {
public:
    void build(ActionArgs& args) override;
    void stopAtFrame(int frame) override;
    void onRemove() override;
};

// The round, ready and GO banners; their end brings the bars and lets the chosen speed back.
class InterludeAnimationAction : public DisplayAction {
public:
    // The round picture of the scene's last field.
    static constexpr int LAST_ROUND = 3;

    void build(ActionArgs& args) override;
    void stopAtFrame(int frame) override;
    void onRemove() override;
};
