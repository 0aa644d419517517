#pragma once

#include "game/common/display/BaseUI.h"

#include <memory>
#include <vector>

class MyNumTF;
class User;

// The silver purchase dialog: 10000 silver for a gold price that rises with today's purchases.
// It stays open after a purchase and shows the next price.
class BuySilverUI : public SingleUI<BuySilverUI> {
public:
    static constexpr int GET_SILVER_NUM = 10000;

    // Fills the screen links the hub, the VIP screen and the not-enough-silver prompt use.
    static void connect();

    // The amount and today's price.
    void reset();
    // The yes button: buys at the price of the purchase count now, or offers payment.
    void buy();
    bool onReturn() override;

    const std::shared_ptr<MyNumTF>& amountTF() const { return amount_; }
    const std::shared_ptr<MyNumTF>& priceTF() const { return price_; }

protected:
    void initialize() override;
    void onStage() override;

private:
    friend class BaseUI;
    BuySilverUI() : SingleUI(TOP_LAYER) {}

    // The values a confirmed purchase sets, taken when it was sent.
    struct Bought {
        double silver = 0;
        double gold = 0;
        int count = 0;
        std::weak_ptr<User> user;
    };
    static void bought(const Bought& values, int state);

    std::shared_ptr<MyNumTF> amount_, price_;
    std::vector<engine::Token> tokens_;
};
