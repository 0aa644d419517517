#pragma once

#include "engine/display/Point.h"
#include "game/modules/battle/ActionSupport.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
class DisplayObject;
} // namespace engine
class BattleCardShow;
class MyFrameClip;
class MyImage;
class Person;

// The actions that animate a card or what comes out of it. Each is made from its Args, builds what
// it shows when it is scheduled, shows frame f of its script on stopAtFrame(f), and on removal
// releases what it built. None answers equal: a unit's death stops none of them.

// The card's own move: 1 lunge, 2 cast, 3 and 4 recoil, 5 dodge.
class CardAction : public BattleAction {
public:
    static constexpr std::array<double, 6> CAST_ANGLES{22.5, 45, 0, -45, -30, -15};

    struct Args {
        std::shared_ptr<Person> unit;
        int move = 0;
        // Played on frame 1; empty for none.
        std::string sound;
    };

    explicit CardAction(Args args);
    int kind() const { return kind_; }

private:
    int length() const override;
    void draw(int frame) override;
    void undraw() override;
    void rotateBy(double degrees);
    int kind_;
};

// A card dies: it blinks out, flashes white, swells into the death clip and leaves a ghost (own
// cards) or nothing; then the unit's other actions stop and its drops fly.
class DeadAction : public BattleAction {
public:
    static constexpr const char* SOUND = "42";
    static constexpr const char* SOUND_LAST_BLOW = "100";

    struct Args {
        std::shared_ptr<Person> unit;
        bool lastBlow = false;
    };

    explicit DeadAction(Args args);

private:
    int length() const override { return 32; }
    void settle() override;
    void build() override;
    void draw(int frame) override;
    void undraw() override;
    bool lastBlow_ = false;
};

// A card appears as a field starts.
class PersonBornAction : public BattleAction {
public:
    struct Args {
        std::shared_ptr<Person> unit;
    };

    explicit PersonBornAction(Args args);

private:
    int length() const override { return 21; }
    void build() override;
    void draw(int frame) override;
};

// The change overlay of the HP (kind 0) or anger (kind 1) bar on the unit's card face.
class BarAction : public BattleAction {
public:
    struct Args {
        std::shared_ptr<Person> unit;
        int bar = 0;
        int before = 0;
        int after = 0;
    };

    explicit BarAction(Args args);

private:
    int length() const override;
    void build() override;
    void draw(int frame) override;
    void undraw() override;
    Args args_;
    std::weak_ptr<BattleCardShow> face_;
};

// A damage or heal number, or the miss word, popping over the card.
class FlyNumAction : public BattleAction {
public:
    static constexpr std::array<double, 14> SCALES{1, 1.25, 1.5, 1.33, 1.16, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    static constexpr std::array<double, 14> ALPHAS{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0.8, 0.6, 0.4, 0};
    static constexpr const char* HURT = "40";
    static constexpr const char* HURT_2 = "41";

    struct Args {
        std::shared_ptr<Person> unit;
        // BattleConfig NUM_*.
        int kind = 0;
        int amount = 0;
        // BattleConfig SIZE_*.
        int size = 1;
    };

    explicit FlyNumAction(Args args);
    const std::shared_ptr<engine::DisplayObject>& shown() const { return node_; }

private:
    int length() const override { return static_cast<int>(SCALES.size()); }
    void build() override;
    void draw(int frame) override;
    void undraw() override;
    Args args_;
    std::shared_ptr<engine::DisplayObject> node_;
    bool visible_ = false;
};

// The skill's name banner sweeping in from the attacker's side.
class FlyNameAction : public BattleAction {
public:
    static constexpr const char* PREFIX = "War_JNname_";
    static constexpr const char* SOUND = "39";
    static constexpr double HEIGHT = 56;

    struct Args {
        bool left = true;
        // The skill's name key.
        std::string name;
        // The field goes dark under the banner.
        bool darken = false;
    };

    explicit FlyNameAction(Args args) : BattleAction("FlyNameAction"), args_(std::move(args)) {}
    const std::shared_ptr<MyImage>& picture() const { return picture_; }

private:
    int length() const override { return 25; }
    void build() override;
    void draw(int frame) override;
    void undraw() override;
    Args args_;
    std::shared_ptr<MyImage> picture_;
};

// A dropped item hops, spins up, and flies as a clip to its counter on the top bar, which its end
// raises. An unknown item is logged and does nothing (length 0).
class DropThingsAction : public BattleAction {
public:
    static constexpr engine::Point CARD_TARGET{550, 70};
    static constexpr engine::Point EQUIP_TARGET{735, 70};

    struct Args {
        std::shared_ptr<Person> unit;
        int item = 0;
    };

    explicit DropThingsAction(Args args);
    // 1 a hero card, 2 anything else, 0 an unknown item.
    int dropKind() const { return kind_; }
    const std::shared_ptr<MyImage>& picture() const { return picture_; }

private:
    int length() const override { return kind_ == 0 ? 0 : 61; }
    void settle() override;
    void build() override;
    void draw(int frame) override;
    void undraw() override;
    int kind_ = 0;
    std::shared_ptr<MyImage> picture_;
    engine::Point start_;
    engine::Point target_;
};
