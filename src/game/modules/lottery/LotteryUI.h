#pragma once

#include "engine/core/Token.h"
#include "game/common/display/BaseUI.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

class Hero;
class MyNumTF;
class NumerAlertShow;
class Prop;
class User;

// The card lottery: one or ten draws for gold, or free while free draws are left. The server's
// result (reply 25) opens the result overlay; the drawn silver, heroes and props are added to the
// player's state a little later, and at the latest when the overlay closes or before the next draw.
class LotteryUI : public SingleUI<LotteryUI> {
public:
    static constexpr int ONE = 1;
    static constexpr int TEN = 10;
    static constexpr double ITEMS_DELAY_MS = 1500;
    static constexpr double SILVER_DELAY_MS = 1700;

    // Fills the team screen's lottery button.
    static void connect();

    // Prices and the free-draw badge.
    void reset();
    // A draw button: 1 or 10.
    void drawLots(int kind);
    // Reply 25.
    void onRecall(const nlohmann::json& data);
    // Adds what the last result still owes the player (nothing after a new sign-in).
    void applyPending();
    bool onReturn() override;
    void destroy() override;

    int kind() const { return kind_; }
    int cost() const { return cost_; }
    double pointX() const { return pointX_; }
    double pointY() const { return pointY_; }
    bool pending() const { return silverDue_ || itemsDue_; }
    const std::shared_ptr<MyNumTF>& oneTF() const { return one_; }
    const std::shared_ptr<MyNumTF>& tenTF() const { return ten_; }
    const std::shared_ptr<NumerAlertShow>& badge() const { return badge_; }

protected:
    void initialize() override;
    void onStage() override;

private:
    friend class BaseUI;
    LotteryUI() : SingleUI(MID_LAYER) {}

    void applySilver();
    void applyItems();

    int kind_ = ONE;
    int cost_ = 0;
    double pointX_ = 356;
    double pointY_ = 292;
    std::shared_ptr<MyNumTF> one_, ten_;
    std::shared_ptr<NumerAlertShow> badge_;

    // What the last result still owes, for the player it was drawn for.
    std::weak_ptr<User> owner_;
    bool silverDue_ = false;
    double silver_ = 0;
    bool itemsDue_ = false;
    std::vector<std::shared_ptr<Hero>> heroes_;
    std::vector<std::shared_ptr<Prop>> props_;
    engine::Token silverCall_, itemsCall_;

    engine::Token reply_;
    std::vector<engine::Token> tokens_;
};
