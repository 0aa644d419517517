#pragma once

#include "engine/core/Token.h"
#include "game/common/display/BaseUI.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class DisplayObject;
}
class CardShow;
class Hero;
class JJCVO;
class MyBtn;
class MyNumTF;

// The opponent tip: the player's rank and line-up as six card faces, and the challenge (or, on the
// besieged-city map, the siege) that leads to the formation screen.
class JJCTipUI : public SingleUI<JJCTipUI> {
public:
    static constexpr int SLOTS = 6;
    static constexpr double CARD_SCALE = 0.7;

    void show(const std::shared_ptr<JJCVO>& entry, const std::vector<std::shared_ptr<Hero>>& heroes);
    void yes();
    bool onReturn() override;

    const std::shared_ptr<JJCVO>& entry() const { return entry_; }
    const std::vector<std::shared_ptr<Hero>>& heroes() const { return heroes_; }
    const std::shared_ptr<MyBtn>& yesBtn() const { return yesBtn_; }
    const std::shared_ptr<MyNumTF>& rankTF() const { return rankTF_; }
    const std::array<std::shared_ptr<CardShow>, SLOTS>& cards() const { return cards_; }

protected:
    void initialize() override;

private:
    friend class BaseUI;
    JJCTipUI() : SingleUI(TIP_LAYER) {}

    std::shared_ptr<JJCVO> entry_;
    std::vector<std::shared_ptr<Hero>> heroes_;
    std::shared_ptr<MyBtn> yesBtn_;
    std::shared_ptr<MyNumTF> rankTF_;
    std::shared_ptr<engine::DisplayObject> rankLab_;
    std::array<std::shared_ptr<CardShow>, SLOTS> cards_;
    std::vector<engine::Token> tokens_;
};
