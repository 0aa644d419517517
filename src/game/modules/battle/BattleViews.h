#pragma once

#include "engine/display/Point.h"
#include "game/modules/battle/BoutCmd.h"

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class Buff;
class InterludeAnimationScene;
class Person;
class Scene;
class ScreenEffectScene;
class User;
namespace engine {
class Sprite;
}

// What battle playback asks of the screens that show it. The battle screen, its card layer, its
// slots, its top bar and the end screen implement these; the battle screen hands them to the
// controller it makes (BattleViews). Without them playback runs headless on the controller's
// stand-ins.

// One field slot that shows a unit (the slot render).
class BattleSlotView {
public:
    virtual ~BattleSlotView() = default;
    // Its home point on the card layer.
    virtual engine::Point originP() const = 0;
    // The slot shows this unit, or none.
    virtual void data(const std::shared_ptr<Person>& unit) = 0;
    // The unit's buffs changed.
    virtual void setBuff(const std::vector<std::shared_ptr<Buff>>& buffs) = 0;
    // The HP bar drawn again from the unit's record, without animation.
    virtual void resetBloodBar() = 0;
    // Where the unit's effect clips are attached (the slot itself, in its own coordinates).
    virtual engine::Sprite* clipParent() = 0;
};

// The card layer.
class RoleSceneView {
public:
    virtual ~RoleSceneView() = default;
    virtual void setMyCamp(int camp) = 0;
    // Every slot's unit drops its clips and buffs. Unless `reset`, the slots are emptied and
    // hidden, and every transform, filter and tint that actions left on them goes too.
    virtual void clear(bool reset = false) = 0;
    // After a field's units are built: the units that enter with an animation, in slot order.
    virtual std::vector<std::shared_ptr<Person>> reset() = 0;
    virtual void setGameState(bool fighting) = 0;
    virtual void setExchangeState(bool allowed) = 0;
    // The tint under the cards: 0 off, 1 black 0.9, 2 red 0.5, 3 white 0.5, 4 black.
    virtual void setBgQuad(int level) = 0;
    // The slot of that position (1 to 6) and side; none when the layer has no slots.
    virtual std::shared_ptr<BattleSlotView> getRoleContentByState(int position, bool isLeft) = 0;
};

// The battle top bar.
class BattleTopView {
public:
    virtual ~BattleTopView() = default;
    virtual void setBuffs(const std::vector<std::shared_ptr<Buff>>& buffs, bool isLeft) = 0;
    // Kind 0 sets both counters; 1 raises the card counter, any other kind the equipment counter.
    virtual void setDrops(int kind, int cards = 0, int equipment = 0) = 0;
    virtual void setCurBoutNum(int n) = 0;
    virtual void setGameState(bool inGame) = 0;
};

// The battle screen. Its clear (on every load and when a battle is left) clears the controller
// and the card layer and also undoes what dropped actions left behind: the shake offset, the
// tint, the curtain and white cover, the banners and the effect layer's contents. Dropped actions
// are never removed for that: their removal would schedule new ones.
class BattleSceneView {
public:
    virtual ~BattleSceneView() = default;
    virtual int curField() const = 0;
    virtual int startField() const = 0;
    // The scene being fought; none before one is loaded.
    virtual std::shared_ptr<Scene> scene() const = 0;
    // The layer of numbers and effects over the cards; none when headless, where actions draw
    // nothing.
    virtual std::shared_ptr<engine::Sprite> effectLayer() const = 0;
    // The screen itself, which a shake moves; none when headless.
    virtual std::shared_ptr<engine::Sprite> sceneSprite() const = 0;
    // The curtain and white cover, and the round banner; none when headless.
    virtual ScreenEffectScene* curtainLayer() const = 0;
    virtual InterludeAnimationScene* bannerLayer() const = 0;
    // It has asked for a field's list and not yet received one.
    virtual bool waitsForCmds() const = 0;
    // A list it may have waited for was taken for playing.
    virtual void cmdsTaken() {}
    // The list it waited for was missing or not playable: no field is coming.
    virtual void cmdsRefused() {}
};

// The battle end screen.
class BattleEndView {
public:
    virtual ~BattleEndView() = default;
    // Shows the result (0 loss, 1 win, 2 win with a level-up) over the battle.
    virtual void showEnd(int result, const std::shared_ptr<User>& user, const BoutCmd::VictoryValues& values,
                         const nlohmann::json& drops) = 0;
};

// Playback without screens: each stand-in remembers what it is told and builds no display. Tests
// read and set their fields.
class HeadlessRole : public RoleSceneView {
public:
    int camp = 0;
    bool fighting = false;
    bool exchange = false;
    int bgLevel = 0;

    void setMyCamp(int value) override { camp = value; }
    void clear(bool reset = false) override;
    // Enemies that live enter; own living units too on the first field of the visit.
    std::vector<std::shared_ptr<Person>> reset() override;
    void setGameState(bool value) override { fighting = value; }
    void setExchangeState(bool allowed) override { exchange = allowed; }
    void setBgQuad(int level) override { bgLevel = level; }
    std::shared_ptr<BattleSlotView> getRoleContentByState(int, bool) override { return nullptr; }
};

class HeadlessTop : public BattleTopView {
public:
    bool inGame = false;
    int bout = 0;
    int cards = 0;
    int equipment = 0;
    std::vector<std::shared_ptr<Buff>> leftBuffs;
    std::vector<std::shared_ptr<Buff>> rightBuffs;

    void setBuffs(const std::vector<std::shared_ptr<Buff>>& buffs, bool isLeft) override {
        (isLeft ? leftBuffs : rightBuffs) = buffs;
    }
    void setDrops(int kind, int cardCount = 0, int equipmentCount = 0) override;
    void setCurBoutNum(int n) override { bout = n; }
    // Leaving or entering the game state clears every buff, as the real bar does.
    void setGameState(bool value) override;
};

class HeadlessScene : public BattleSceneView {
public:
    int field = 1;
    int firstField = 1;
    std::shared_ptr<Scene> fought;
    bool waiting = false;
    // Lists refused while it waited.
    int refused = 0;
    // Tests may hand playback an effect layer (actions draw once there is one), a screen to
    // shake, a curtain and a banner.
    std::shared_ptr<engine::Sprite> layer;
    std::shared_ptr<engine::Sprite> screen;
    std::shared_ptr<ScreenEffectScene> curtain;
    std::shared_ptr<InterludeAnimationScene> banner;

    int curField() const override { return field; }
    int startField() const override { return firstField; }
    std::shared_ptr<Scene> scene() const override { return fought; }
    std::shared_ptr<engine::Sprite> effectLayer() const override { return layer; }
    std::shared_ptr<engine::Sprite> sceneSprite() const override { return screen; }
    ScreenEffectScene* curtainLayer() const override { return curtain.get(); }
    InterludeAnimationScene* bannerLayer() const override { return banner.get(); }
    bool waitsForCmds() const override { return waiting; }
    void cmdsTaken() override { waiting = false; }
    void cmdsRefused() override {
        waiting = false;
        ++refused;
    }
};

class HeadlessEnd : public BattleEndView {
public:
    struct End {
        int result = 0;
        BoutCmd::VictoryValues values;
        nlohmann::json drops;
    };
    std::vector<End> ends;

    void showEnd(int result, const std::shared_ptr<User>&, const BoutCmd::VictoryValues& values,
                 const nlohmann::json& drops) override {
        ends.push_back({result, values, drops});
    }
};

struct HeadlessBattle {
    std::shared_ptr<HeadlessRole> role = std::make_shared<HeadlessRole>();
    std::shared_ptr<HeadlessTop> top = std::make_shared<HeadlessTop>();
    std::shared_ptr<HeadlessScene> scene = std::make_shared<HeadlessScene>();
    std::shared_ptr<HeadlessEnd> end = std::make_shared<HeadlessEnd>();
};

// The views a battle screen hands the controller it makes. Held weakly, since the screen owns the
// controller; a view not given, or gone, is served by the controller's headless stand-in.
struct BattleViews {
    std::weak_ptr<RoleSceneView> role;
    std::weak_ptr<BattleTopView> top;
    std::weak_ptr<BattleSceneView> scene;
    std::weak_ptr<BattleEndView> end;
};
