#pragma once

#include "engine/core/Token.h"
#include "game/common/display/BaseUI.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class DisplayObject;
}
class IconLevelShow;
class JJCReward;
class MyBtn;
class MyLabel;
class MyNumTF;

// The rewards tab of the arena: the six tiers' rewards, the rank of the last settlement, the reward
// it earned and its claim.
class JJCRewardsUI : public SingleUI<JJCRewardsUI> {
public:
    static constexpr std::size_t TIERS = 6;

    // The tier of the last settled rank among the first six, or null.
    static std::shared_ptr<JJCReward> earnedTier();
    void reset();
    void claim();

    const std::shared_ptr<MyNumTF>& lastRankTF() const { return lastRank_; }
    const std::shared_ptr<MyBtn>& claimBtn() const { return claimBtn_; }
    const std::shared_ptr<engine::DisplayObject>& noneTip() const { return noneTip_; }
    const std::shared_ptr<IconLevelShow>& rewardIcon() const { return reward_; }
    const std::array<std::shared_ptr<IconLevelShow>, TIERS>& tierIcons() const { return icons_; }

protected:
    void initialize() override;

private:
    friend class BaseUI;
    JJCRewardsUI() : SingleUI(-1) {}

    std::shared_ptr<MyNumTF> lastRank_;
    std::shared_ptr<MyBtn> claimBtn_;
    std::shared_ptr<engine::DisplayObject> noneTip_, lastLab_, getLab_;
    std::shared_ptr<IconLevelShow> reward_;
    std::array<std::shared_ptr<IconLevelShow>, TIERS> icons_;
    std::array<std::shared_ptr<MyLabel>, TIERS> names_;
    std::vector<engine::Token> tokens_;
};
