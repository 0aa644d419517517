#pragma once

#include "engine/core/Token.h"
#include "game/common/display/BaseUI.h"
#include "game/common/display/EffectStepper.h"

#include <memory>
#include <vector>

class MyBtn;
class MyList;
class Prop;
class TouchedBaseSprite;

// The souls a split gave, over a dimmed screen: one soul as a card that rises and grows, several
// as two rows of five icons that grow in. Yes closes it.
class BaraEffectUI : public SingleUI<BaraEffectUI> {
public:
    static constexpr std::size_t MAX_SHOWN = 10;
    static constexpr double TICK_MS = 17;
    static constexpr int OPEN_TICKS = 10;
    static constexpr double CARD_X = 595;
    static constexpr double CARD_Y = 280;
    static constexpr double CARD_RISE = 7;

    void show(const std::vector<std::shared_ptr<Prop>>& souls);
    bool onReturn() override;

    const std::shared_ptr<TouchedBaseSprite>& card() const { return card_; }
    const std::shared_ptr<MyList>& list() const { return list_; }
    const std::shared_ptr<MyBtn>& yesBtn() const { return yesBtn_; }
    bool opening() const { return effect_.running(); }

protected:
    void initialize() override;
    void onStage() override;

private:
    friend class BaseUI;
    BaraEffectUI() : SingleUI(TIP_LAYER) {}

    void step(int n);
    void opened();
    void close();

    std::vector<std::shared_ptr<Prop>> souls_;
    std::shared_ptr<TouchedBaseSprite> card_;
    std::shared_ptr<MyList> list_;
    std::shared_ptr<MyBtn> yesBtn_;
    EffectStepper effect_;
    engine::Token yesToken_;
};
