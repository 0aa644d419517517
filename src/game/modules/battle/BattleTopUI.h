#pragma once

#include "engine/core/Token.h"
#include "game/com/timer/IntervalTimer.h"
#include "game/common/display/BaseUI.h"
#include "game/modules/battle/BattleViews.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Gesture;
}
class Buff;
class MyBtn;
class MyList;
class MyNumTF;
class Vip;

// The bar over the battle field: both sides' buffs, the drop counters, the bout counter, the
// playback speed button, and after a won field the flashing image that sends the edited line-up
// and asks for the next field.
class BattleTopUI : public SingleUI<BattleTopUI>, public BattleTopView {
public:
    static constexpr const char* UI_CONFIG = "BattleTop.ui";
    static constexpr int MAX_BOUT = 30;
    static constexpr int MAX_BUFFS = 12;
    static constexpr double FLASH_MS = 50;
    // Player level from which speed 2 opens.
    static constexpr int SPEED2_LEVEL = 35;

    ~BattleTopUI() override;

    // The fastest speed a VIP level allows: 3 above VIP 4, 2 from VIP 1, else 1.
    static int speedCap(int vipLevel);
    // The speed after a press at `speed`, or none when the player's level keeps it (the alert).
    static std::optional<int> nextSpeed(int speed, int userLevel, int vipLevel);

    void setBuffs(const std::vector<std::shared_ptr<Buff>>& buffs, bool isLeft) override;
    void setAccelerateBtnsVisible(const std::shared_ptr<Vip>& vip);
    void setDrops(int kind, int cards = 0, int equipment = 0) override;
    void setCurBoutNum(int n) override;
    void showGoonBtn();
    // Also hides the next-field image: a field's units were placed or the field ended.
    void setGameState(bool inGame) override;
    // Each time the battle screen is shown: the speed within the VIP cap, out of the game state.
    void onBattleShown();
    // The speed button's press.
    void pressSpeed();
    // A touch on the next-field image ended: the line-up (when changed), then the next field.
    void requestNextField();

    int speedLevel() const { return speedLevel_; }
    int cardDrops() const { return cardDrops_; }
    int equipDrops() const { return equipDrops_; }
    const std::shared_ptr<MyNumTF>& boutField() const { return bout_; }
    const std::shared_ptr<MyNumTF>& cardField() const { return cardField_; }
    const std::shared_ptr<MyNumTF>& equipField() const { return equipField_; }
    const std::shared_ptr<engine::DisplayObject>& nextImg() const { return nextImg_; }
    const std::shared_ptr<MyBtn>& mulBtn() const { return mulBtn_; }
    const std::shared_ptr<MyList>& buffList(bool isLeft) const { return isLeft ? leftBuffs_ : rightBuffs_; }
    const std::shared_ptr<engine::DisplayObject>& speedPicture(int level) const { return speeds_[level - 1]; }
    const std::shared_ptr<engine::DisplayObject>& tipPicture(int n) const { return tips_[n - 1]; }
    bool flashing() const { return static_cast<bool>(flash_); }

protected:
    void initialize() override;

private:
    friend class BaseUI;
    BattleTopUI();

    void applySpeed();
    void flashStep();
    void sendNextField();
    void hideGoonBtn();

    std::shared_ptr<MyBtn> mulBtn_;
    std::shared_ptr<engine::DisplayObject> nextImg_;
    std::array<std::shared_ptr<engine::DisplayObject>, 3> speeds_;
    std::array<std::shared_ptr<engine::DisplayObject>, 2> tips_;
    std::shared_ptr<MyList> leftBuffs_;
    std::shared_ptr<MyList> rightBuffs_;
    std::shared_ptr<MyNumTF> cardField_;
    std::shared_ptr<MyNumTF> equipField_;
    std::shared_ptr<MyNumTF> bout_;
    std::shared_ptr<Vip> vip_;
    std::unique_ptr<engine::Gesture> nextGesture_;
    engine::Token speedToken_;
    TimerToken flash_;
    int speedLevel_ = 1;
    int cardDrops_ = 0;
    int equipDrops_ = 0;
    // Flashing: +1 brightens, -1 dims.
    int flashDir_ = -1;
};
