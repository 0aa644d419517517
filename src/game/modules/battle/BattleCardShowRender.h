#pragma once

#include "engine/display/Point.h"
#include "game/com/timer/IntervalTimer.h"
#include "game/common/components/MyExChangeBaseRender.h"
#include "game/modules/battle/BattleViews.h"

#include <memory>

class BattleCardShow;
class Buff;
class MyFrameClip;
class MyImage;
class MyList;
class MyNumTF;
class Person;

// One position of the battle field: the unit's card with its bars and buffs, the ghost of a dead
// card, and between fields the line-up edit's frames (an empty frame to drop a card on, a revive
// frame with its price on a dead own card). Its display state is its own, apart from the touch
// state of a list cell.
class BattleCardShowRender : public MyExChangeBaseRender, public BattleSlotView {
public:
    static constexpr int WIDTH = 231;
    static constexpr int HEIGHT = 420;
    static constexpr double SCALE = 0.8;
    static constexpr double DRAWN_SCALE = 0.5;
    static constexpr int MAX_BUFFS = 16;
    static constexpr double PULSE_MS = 50;
    static constexpr double PULSE_LOW = 0.25;
    static constexpr double PULSE_HIGH = 0.5;
    static constexpr double PULSE_STEP = 0.02;
    // The display states.
    static constexpr int EDIT = 0;
    static constexpr int PLAY = 1;
    static constexpr int GHOST = 2;

    // Its home on the card layer.
    engine::Point originP() const override { return originP_; }
    void setOriginP(engine::Point home) { originP_ = home; }

    // The list cell's data: the unit, or nothing. A unit handed over by a swap is bound to this
    // slot, so its effects and numbers follow it here.
    const std::any& data() const override { return data_; }
    void setData(std::any value) override;
    void data(const std::shared_ptr<Person>& unit) override;
    std::shared_ptr<Person> target() const { return person_; }
    void resetBloodBar() override;
    engine::Sprite* clipParent() override { return this; }

    int showState() const { return showState_; }
    void setShowState(int value);
    bool locked() const { return locked_; }
    // An empty locked position shows nothing and takes no card.
    void setLocked(bool value);

    void setBuff(const std::vector<std::shared_ptr<Buff>>& buffs) override;

    bool draggable() const override;
    std::shared_ptr<engine::DisplayObject> moveContent() const override;
    engine::Rect rect() const override;
    void setCollisioned(bool value) override;
    void onRenderClick() override;

    // level x 10 x (revivals bought + 1).
    static int revivePrice(int level, int retrieveNum);

    int price() const { return price_; }
    bool reviveShown() const;
    bool pulsing() const { return static_cast<bool>(pulse_); }
    bool emptyFrameShown() const;
    bool ghostPlaying() const;
    const std::shared_ptr<BattleCardShow>& cardShow() const { return cardShow_; }
    const std::shared_ptr<MyNumTF>& priceField() const { return priceField_; }
    const std::shared_ptr<MyList>& buffList() const { return buffList_; }

protected:
    void initialize() override;

private:
    friend class BaseSprite;
    explicit BattleCardShowRender(bool locked) : locked_(locked) {}

    void setRevive(bool on);
    void pulseStep();
    void stopGhost();
    void revive();

    void show(const std::shared_ptr<Person>& unit);

    engine::Point originP_;
    std::any data_;
    std::shared_ptr<Person> person_;
    bool locked_;
    int showState_ = EDIT;
    std::shared_ptr<BattleCardShow> cardShow_;
    std::shared_ptr<MyImage> emptyFrame_;
    std::shared_ptr<engine::Sprite> reviveFrame_;
    std::shared_ptr<MyNumTF> priceField_;
    std::shared_ptr<MyFrameClip> ghost_;
    std::shared_ptr<MyList> buffList_;
    TimerToken pulse_;
    int price_ = 0;
    int shownPrice_ = -1;
    // +1 brightens, -1 dims.
    int pulseDir_ = 1;
    double silverAfter_ = 0;
};
