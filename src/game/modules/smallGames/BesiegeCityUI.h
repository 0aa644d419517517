#pragma once

#include "engine/core/Token.h"
#include "game/common/display/BaseUI.h"

#include <array>
#include <memory>
#include <vector>

class BesiegeCityRender;
class MyNumTF;
class MyTextArea;

// The besieged-city map: the seven cities and their holders, the player's experience in this
// cycle and the last events; refresh, rules and back.
class BesiegeCityUI : public SingleUI<BesiegeCityUI> {
public:
    void resetCities();
    void resetRecords();
    bool onReturn() override;

    const std::shared_ptr<MyNumTF>& expTF() const { return expTF_; }
    const std::shared_ptr<MyTextArea>& txt() const { return txt_; }
    const std::array<std::shared_ptr<BesiegeCityRender>, 7>& cities() const { return cities_; }

protected:
    void initialize() override;
    // Each show draws what is held, then asks for the cities.
    void onStage() override;

private:
    friend class BaseUI;
    BesiegeCityUI() : SingleUI(MID_LAYER) {}
    void back();

    std::shared_ptr<MyNumTF> expTF_;
    std::shared_ptr<MyTextArea> txt_;
    std::array<std::shared_ptr<BesiegeCityRender>, 7> cities_;
    std::vector<engine::Token> tokens_;
};
