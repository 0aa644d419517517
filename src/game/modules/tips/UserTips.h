#pragma once

#include "game/modules/tips/BaseTips.h"

#include <array>
#include <memory>

class MyNumTF;
class User;

// The signed-in player while a finger holds the hub's top band: VIP level and exp, level and exp,
// the attributes and the bonuses of what the player wears.
class UserTips : public SingleUI<UserTips, BaseTips> {
public:
    static constexpr int ATTRIBUTES = 5;

    void show(const std::shared_ptr<User>& user, bool isLeft = true);

    const std::shared_ptr<MyNumTF>& vipTF() const { return vip_; }
    const std::shared_ptr<MyNumTF>& vipExpTF() const { return vipExp_; }
    const std::shared_ptr<MyNumTF>& levelTF() const { return level_; }
    const std::shared_ptr<MyNumTF>& expTF() const { return exp_; }
    const std::array<std::shared_ptr<MyNumTF>, ATTRIBUTES>& attributeTFs() const { return attributes_; }
    const std::array<std::shared_ptr<MyNumTF>, ATTRIBUTES>& bonusTFs() const { return bonuses_; }

protected:
    void initialize() override;

private:
    friend class BaseUI;
    UserTips() : SingleUI(true) {}

    std::shared_ptr<MyNumTF> vip_, vipExp_, level_, exp_;
    std::array<std::shared_ptr<MyNumTF>, ATTRIBUTES> attributes_;
    std::array<std::shared_ptr<MyNumTF>, ATTRIBUTES> bonuses_;
    std::array<std::shared_ptr<engine::DisplayObject>, ATTRIBUTES> marks_;
};
