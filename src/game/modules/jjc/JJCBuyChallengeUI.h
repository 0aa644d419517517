#pragma once

#include "engine/core/Token.h"
#include "game/common/display/BaseUI.h"

#include <memory>
#include <vector>

class MyBtn;
class MyNumTF;

// The purchase of one more arena challenge for 10 gold times the purchase's number.
class JJCBuyChallengeUI : public SingleUI<JJCBuyChallengeUI> {
public:
    static constexpr int PRICE_STEP = 10;

    // Gold the next purchase costs.
    static int price();

    void yes();
    bool onReturn() override;
    const std::shared_ptr<MyNumTF>& priceTF() const { return priceTF_; }
    const std::shared_ptr<MyNumTF>& numTF() const { return numTF_; }

protected:
    void initialize() override;
    void onStage() override;

private:
    friend class BaseUI;
    JJCBuyChallengeUI() : SingleUI(TOP_LAYER) {}

    std::shared_ptr<MyNumTF> priceTF_, numTF_;
    std::vector<engine::Token> tokens_;
};
