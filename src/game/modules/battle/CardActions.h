#pragma once

#include "engine/display/Point.h"
#include "game/modules/battle/ActionSupport.h"
#include "game/modules/battle/BaseAction.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
class DisplayObject;
class Sprite;
} // namespace engine
class BattleCardShow;
class MyFrameClip;
class MyImage;
class Person;

// The actions that animate a card or what comes out of it. Each builds what it shows when it is
// scheduled, shows frame f of its script on stopAtFrame(f), and on removal releases what it built.
// None answers equal: a unit's death stops none of them.

// The card's own move: 1 lunge, 2 cast, 3 and 4 recoil, 5 dodge. Args: unit, hit sound.
class CardAction : public DisplayAction {
public:
    static constexpr std::array<double, 6> CAST_ANGLES{22.5, 45, 0, -45, -30, -15};

    explicit CardAction(int kind) : kind_(kind) {}
    void build(ActionArgs& args) override;
    void stopAtFrame(int frame) override;
    void onRemove() override;
    int kind() const { return kind_; }

private:
    void rotateBy(double degrees);
    int kind_;
};

// A card dies: it blinks out, flashes white, swells into the death clip and leaves a ghost (own
// cards) or nothing; then its drops fly. Args: unit, last-blow flag.
class DeadAction : public DisplayAction {
public:
    static constexpr const char* SOUND = "42";
    static constexpr const char* SOUND_LAST_BLOW = "100";

    void build(ActionArgs& args) override;
    void stopAtFrame(int frame) override;
    void onRemove() override;

private:
    bool lastBlow_ = false;
};

// A card appears as a field starts. Args: unit.
class PersonBornAction : public DisplayAction {
public:
    void build(ActionArgs& args) override;
    void stopAtFrame(int frame) override;
};

// The change overlay of the HP (kind 0) or anger (kind 1) bar. Args: unit, old value, new value.
class BarAction : public DisplayAction {
public:
    explicit BarAction(int kind) : kind_(kind) {}
    void build(ActionArgs& args) override;
    void stopAtFrame(int frame) override;
    void onRemove() override;

private:
    int kind_;
    std::weak_ptr<BattleCardShow> face_;
    bool decreasing_ = true;
};

// A damage or heal number, or the miss word, popping over the card. Args: layer, unit, number
// kind (NUM_*), amount, size (SIZE_*).
class FlyNumAction : public DisplayAction {
public:
    static constexpr std::array<double, 14> SCALES{1, 1.25, 1.5, 1.33, 1.16, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    static constexpr std::array<double, 14> ALPHAS{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0.8, 0.6, 0.4, 0};
    static constexpr const char* HURT = "40";
    static constexpr const char* HURT_2 = "41";

    void build(ActionArgs& args) override;
    void stopAtFrame(int frame) override;
    void onRemove() override;
    const std::shared_ptr<engine::DisplayObject>& shown() const { return node_; }

private:
    std::shared_ptr<engine::DisplayObject> node_;
    double size_ = 1;
    bool critical_ = false;
    bool visible_ = false;
};

// The skill's name banner sweeping in. Args: attacker on the left, layer, name key, darken.
class FlyNameAction : public DisplayAction {
public:
    static constexpr const char* PREFIX = "War_JNname_";
    static constexpr const char* SOUND = "39";
    static constexpr double HEIGHT = 56;

    void build(ActionArgs& args) override;
    void stopAtFrame(int frame) override;
    void onRemove() override;
    const std::shared_ptr<MyImage>& picture() const { return picture_; }

private:
    bool left_ = true;
    bool darken_ = false;
    std::shared_ptr<MyImage> picture_;
};

// A dropped item hops, spins up, and flies as a clip to its counter on the top bar. Args: layer,
// unit, item id. An unknown item is logged and shows nothing (length 0).
class DropThingsAction : public DisplayAction {
public:
    static constexpr engine::Point CARD_TARGET{550, 70};
    static constexpr engine::Point EQUIP_TARGET{735, 70};

    void build(ActionArgs& args) override;
    void stopAtFrame(int frame) override;
    void onRemove() override;
    // 1 a hero card, 2 anything else, 0 an unknown item.
    int dropKind() const { return kind_; }
    const std::shared_ptr<MyImage>& picture() const { return picture_; }

private:
    int kind_ = 0;
    std::shared_ptr<MyImage> picture_;
    engine::Point start_;
    engine::Point target_;
};
