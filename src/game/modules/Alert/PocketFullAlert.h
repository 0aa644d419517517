#pragma once

#include "engine/core/Token.h"
#include "game/common/display/BaseUI.h"

#include <memory>
#include <string>
#include <vector>

// Stops an action that would add an item to a full bag and offers the ways out: expand the bag,
// sell, or feed cards.
class PocketFullAlert : public SingleUI<PocketFullAlert> {
public:
    bool onReturn() override;
    // Does what the named button does (closeBtn, addBtn, sellBtn, swallowBtn).
    void press(const std::string& button);

protected:
    void initialize() override;

private:
    friend class BaseUI;
    PocketFullAlert() : SingleUI(TOP_LAYER) {}

    std::vector<engine::Token> buttonTokens_;
};
