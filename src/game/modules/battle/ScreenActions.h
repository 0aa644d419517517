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

// An effect clip on a card; the unit's death stops it.
class EffectAction : public BattleAction {
public:
    struct Args {
        std::shared_ptr<Person> unit;
        std::string clip;
        // A clip shorter than 8 frames runs to 8, wrapping round.
        bool stretch = false;
        // The attacker is on the left; the clip is mirrored otherwise.
        bool left = true;
        std::string sound;
    };

    explicit EffectAction(Args args);
    bool equal(const Person& unit) const override { return unit_.get() == &unit; }

private:
    int length() const override { return clipLength(); }
    void build() override;
    void draw(int frame) override;
    Args args_;
};

// An effect clip at a point of the screen.
class GlobalEffectAction : public BattleAction {
public:
    struct Args {
        std::string clip;
        engine::Point at;
        bool left = true;
        std::string sound;
    };

    explicit GlobalEffectAction(Args args) : BattleAction("GlobalEffectAction"), args_(std::move(args)) {}

private:
    int length() const override { return clipLength(); }
    void build() override;
    void draw(int frame) override;
    Args args_;
};

// A clip flying from the attacker to one target, landing on it on its last frame.
class FlyEffectAction : public BattleAction {
public:
    static constexpr int MIN_FRAMES = 16;

    struct Args {
        std::string clip;
        std::shared_ptr<Person> from;
        std::shared_ptr<Person> to;
        std::string sound;
    };

    explicit FlyEffectAction(Args args);
    const std::vector<engine::Point>& path() const { return path_; }

private:
    int length() const override;
    void build() override;
    void draw(int frame) override;
    void undraw() override;
    Args args_;
    std::vector<engine::Point> path_;
};

// The screen shakes.
class ShakeScreenAction : public BattleAction {
public:
    static constexpr std::array<double, 4> OFFSETS{4, 0, 2, 0};

    struct Args {};

    explicit ShakeScreenAction(Args = {}) : BattleAction("ShakeScreenAction") {}

private:
    int length() const override { return static_cast<int>(OFFSETS.size()); }
    void build() override;
    void draw(int frame) override;
    std::weak_ptr<engine::Sprite> screen_;
};

// Red and white flashes of the field's background.
class ChangeRoleBgAction : public BattleAction {
public:
    struct Args {};

    bool isAdded = false;

    explicit ChangeRoleBgAction(Args = {}) : BattleAction("ChangeRoleBgAction") {}

private:
    int length() const override;
    void build() override { isAdded = true; }
    void draw(int frame) override;
    void undraw() override;
};

// The finishing blow: slow motion, a black field, a white fade and the curtain.
class EndAction : public BattleAction {
public:
    struct Args {};

    bool isAdded = false;

    explicit EndAction(Args = {}) : BattleAction("EndAction") {}

private:
    int length() const override;
    void steer(int frame) override;
    void build() override;
    void draw(int frame) override;
    void undraw() override;
};

// The curtain between two fields, run at the fastest clock.
class ShutOpenScreenAction : public BattleAction {
public:
    struct Args {};

    explicit ShutOpenScreenAction(Args = {}) : BattleAction("ShutOpenScreenAction") {}

private:
    int length() const override;
    void steer(int frame) override;
    void build() override;
    void draw(int frame) override;
    void undraw() override;
};

// The round, ready and GO banners; their end brings the bars and lets the chosen speed back.
class InterludeAnimationAction : public BattleAction {
public:
    // The round picture of the scene's last field.
    static constexpr int LAST_ROUND = 3;

    struct Args {};

    explicit InterludeAnimationAction(Args = {}) : BattleAction("InterludeAnimationAction") {}

private:
    int length() const override;
    void steer(int frame) override;
    void settle() override;
    void build() override;
    void draw(int frame) override;
};
