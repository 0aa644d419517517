#pragma once

#include "engine/core/Token.h"
#include "game/common/components/AttributeRows.h"
#include "game/common/display/CardDevUI.h"
#include "game/common/display/EffectStepper.h"
#include "game/common/display/PagedGrid.h"

#include <array>
#include <memory>
#include <vector>

class BaseItem;
class BeInlayedRender;
class Hero;
class InlayRender;
class MyBtn;
class MyFrameClip;

// The inlaying screen ("XiangQ.ui"): the target hero, its five holes (souls, open holes up to its hole
// count, locked holes after), the attributes the pending souls add, and command 20 with the whole new
// set of the hero's souls.
class InlayUI : public SingleUI<InlayUI, CardDevUI> {
public:
    static constexpr int MAX_HOLES = 5;
    static constexpr int EFFECT_TICKS = 12;
    static constexpr double TARGET_X = 56;
    static constexpr double TARGET_Y = 104;

    // The inlay step of the function tutorial is due.
    static bool guideDue();

    // Rebuilds the screen: `mode` true takes the holes from the target's souls, false keeps the
    // pending souls (those flagged `isInlayed`).
    void show(bool mode = true);
    bool isInlay() const { return isInlay_; }
    void setIsInlay(bool mode) { isInlay_ = mode; }
    // The target hero (the first flagged `isInlayed`), looked up now.
    std::shared_ptr<Hero> target() const;
    // A slot's tap: the screen zooms out, then the chooser opens in hero (`heroMode`) or soul mode.
    void openChooser(bool heroMode);
    void onYes();
    void stopEffect() { effect_.stop(); }
    bool effectRunning() const { return effect_.running(); }

    const std::vector<int>& beInlays() const { return beInlays_; }
    int guideStep() const { return guideStep_; }
    const std::shared_ptr<InlayRender>& targetSlot() const { return targetSlot_; }
    const std::array<std::shared_ptr<BeInlayedRender>, MAX_HOLES>& holeSlots() const { return holeSlots_; }
    const std::shared_ptr<MyBtn>& yesBtn() const { return yesBtn_; }
    const std::shared_ptr<MyBtn>& backBtn() const { return backBtn_; }
    const AttributeRows& baseRows() const { return baseRows_; }
    const AttributeRows& specialRows() const { return specialRows_; }
    const std::vector<std::shared_ptr<MyFrameClip>>& clips() const { return clips_; }

protected:
    void initialize() override;
    void onStage() override;

private:
    friend class BaseUI;
    InlayUI() = default;
    void onLeave() override { effect_.stop(); }

    void showPanel(const Hero& hero);
    void send();
    void applied(int heroId, const std::vector<int>& souls);
    void startEffect(int holes);
    void effectTick(int n);
    void endEffect();
    void setControlsEnabled(bool on);
    void onArrived();

    std::shared_ptr<InlayRender> targetSlot_;
    std::array<std::shared_ptr<BeInlayedRender>, MAX_HOLES> holeSlots_;
    std::shared_ptr<MyBtn> yesBtn_;
    std::shared_ptr<MyBtn> backBtn_;
    std::shared_ptr<MyBtn> ruleBtn_;
    std::vector<std::shared_ptr<engine::DisplayObject>> panelPictures_;
    AttributeRows baseRows_;
    AttributeRows specialRows_;
    std::vector<std::shared_ptr<MyFrameClip>> clips_;
    std::vector<engine::Token> tokens_;

    bool isInlay_ = true;
    std::vector<int> beInlays_;
    int guideStep_ = 0;
    EffectStepper effect_;
};
