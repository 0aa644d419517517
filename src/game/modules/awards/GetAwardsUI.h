#pragma once

#include "game/common/display/PagedListUI.h"

#include <memory>
#include <vector>

class Award;
class GetAwardsUIRender;
class User;

// The awards screen: the player's awards three to a page, claimable ones first, each claimed with
// command 18. It remembers its page across visits and carries the awards step of the tutorial.
class GetAwardsUI : public SingleUI<GetAwardsUI, PagedListUI> {
public:
    static constexpr int PAGE_SIZE = 3;
    // The new-player award the tutorial leads to.
    static constexpr int NEW_PLAYER_AWARD = 90000;

    // What a claim asked for, taken at the press: the reply may find the award already gone.
    struct Claim {
        int id = 0;
        int rewardBid = 0;
        int rewardNum = 0;
        std::weak_ptr<User> user;
    };

    // Fills the team screen's awards button.
    static void connect();
    // The completion of command 18.
    static void claimed(const Claim& claim, int state);

    // Takes the manager's list and shows the remembered page.
    void show();
    // The back button (the tutorial's last target here).
    std::shared_ptr<MyBtn> getBtnByType() const;
    bool onReturn() override;
    void destroy() override;

    const std::vector<std::shared_ptr<Award>>& awards() const { return awards_; }
    std::vector<std::shared_ptr<GetAwardsUIRender>> cards() const;

protected:
    void initialize() override;
    void onStage() override;
    void onArrived() override;
    std::size_t itemCount() const override { return awards_.size(); }
    std::any itemAt(std::size_t index) const override { return awards_[index]; }

private:
    friend class BaseUI;
    GetAwardsUI() : SingleUI(PAGE_SIZE) {}

    static bool guideDue();
    std::vector<std::shared_ptr<Award>> awards_;
    std::vector<engine::Token> tokens_;
};
