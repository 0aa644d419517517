#pragma once

#include "engine/core/Token.h"
#include "game/common/display/BaseUI.h"
#include "game/modules/battle/BattleViews.h"

#include <array>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

class BaseItem;
class MyFrameClip;
class MyImage;
class MyList;
class MyNumTF;
class User;

// The result of a battle over the battle screen: the player's numbers before and after, the gains
// counted up, the drops added to the player's items; a tap (or the back key once the count-up is
// over) leaves the battle for the screen it was entered from.
class BattleEndUI : public SingleUI<BattleEndUI>, public BattleEndView {
public:
    static constexpr int LOSE = 0;
    static constexpr int WIN = 1;
    static constexpr int LEVEL_UP = 2;
    static constexpr std::size_t MAX_SHOWN = 20;
    static constexpr int STEPS = 30;
    static constexpr double STEP_MS = 25;
    static constexpr int CLIP_INTERVAL = 3;
    static constexpr int JJC_LIVE_STATE = 0;
    static constexpr int JJC_REPLAY_STATE = 4;

    // The number fields, in the order of their table.
    enum Field {
        LEVEL_BEFORE,
        LEVEL_AFTER,
        STRENGTH_BEFORE,
        STRENGTH_AFTER,
        INTELLIGENCE_BEFORE,
        INTELLIGENCE_AFTER,
        NIMBLY_BEFORE,
        NIMBLY_AFTER,
        AGILITY_BEFORE,
        AGILITY_AFTER,
        EXP,
        VIGOUR,
        SILVER,
        FIELD_COUNT
    };

    // Shown on the mid layer over the battle, then filled.
    void showEnd(int result, const std::shared_ptr<User>& user, const BoutCmd::VictoryValues& values,
                 const nlohmann::json& drops) override;
    using BaseUI::setData;
    // `values` complete in both forms (the controller fills a plain win's from the player).
    void setData(int result, const std::shared_ptr<User>& user, const BoutCmd::VictoryValues& values,
                 const nlohmann::json& drops);
    // Consumed always; it returns like a tap once the count-up is over.
    bool onReturn() override;
    // Leaves the battle for the screen it was entered from.
    void back();

    int result() const { return result_; }
    bool counting() const { return static_cast<bool>(countUp_); }
    // Firings of the count-up so far (31 ends it).
    int count() const { return count_; }
    const MyNumTF& field(Field f) const { return *fields_[f]; }
    const std::shared_ptr<MyImage>& expBar() const { return expImg_; }
    const std::shared_ptr<MyImage>& vigourBar() const { return vigourImg_; }
    const std::shared_ptr<MyList>& list() const { return list_; }
    const std::shared_ptr<MyFrameClip>& victoryClip() const { return clip_; }
    const std::shared_ptr<engine::Sprite>& backdrop() const { return backdrop_; }

protected:
    void initialize() override;
    void onStage() override;

private:
    friend class BaseUI;
    BattleEndUI() : SingleUI(MID_LAYER) {}

    double silverGained() const;
    void showNumbers();
    void addDrops(const nlohmann::json& drops);
    void countStep();
    void finish();

    std::shared_ptr<engine::Sprite> backdrop_;
    std::shared_ptr<engine::Sprite> clipLayer_;
    std::shared_ptr<MyFrameClip> clip_;
    std::array<std::shared_ptr<MyNumTF>, FIELD_COUNT> fields_;
    std::shared_ptr<MyImage> expImg_;
    std::shared_ptr<MyImage> vigourImg_;
    std::shared_ptr<MyList> list_;
    std::shared_ptr<User> user_;
    BoutCmd::VictoryValues values_;
    int result_ = LOSE;
    int count_ = 0;
    bool levelUpSound_ = false;
    TimerToken countUp_;
    engine::Token touchToken_;
};
