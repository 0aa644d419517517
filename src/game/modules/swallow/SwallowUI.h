#pragma once

#include "engine/core/Token.h"
#include "game/common/components/AttributeRows.h"
#include "game/common/display/CardDevUI.h"
#include "game/common/display/EffectStepper.h"
#include "game/common/display/PagedGrid.h"
#include "game/modules/swallow/SwallowPreview.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class Image;
class Quad;
} // namespace engine
class BaseItem;
class BeswallowedRender;
class MyBtn;
class MyFrameClip;
class MyImage;
class MyNumTF;
class MyTab;
class SwallowRender;

// The feeding screen ("TunS.ui"): one main card or soul and up to six fed items of the tab's kind,
// chosen through the feeding chooser, the preview of what feeding them gives and costs, the checks
// and questions before command 14, and the effect after it.
class SwallowUI : public SingleUI<SwallowUI, CardDevUI> {
public:
    static constexpr int HEROES_TAB = 0;
    static constexpr int SOULS_TAB = 1;
    static constexpr int FED_SLOTS = 6;
    static constexpr int EFFECT_TICKS = 97;
    static constexpr std::array<int, FED_SLOTS> fly_xs1{42, 42, 42, 422, 422, 422};
    static constexpr std::array<int, FED_SLOTS> fly_ys1{144, 288, 428, 144, 288, 428};

    // Rebuilds the slots and the preview from the choice flags.
    void reset();
    int tab() const;
    void setTab(int index);
    // A slot's tap: the screen zooms out, then the chooser of the tab opens for the main item
    // (`main`) or the fed items.
    void openChooser(bool main);
    // Yes: the checks, the questions, then command 14.
    void onYes();
    void stopEffect() { effect_.stop(); }
    bool effectRunning() const { return effect_.running(); }
    int effectTickCount() const { return effect_.tick(); }

    // What the screen shows, for the tutorial and tests.
    const std::shared_ptr<BaseItem>& swallowObj() const { return swallowObj_; }
    const std::vector<int>& beswallowIds() const { return beswallowIds_; }
    // The fed items' ids in slot order, as the preview counts them.
    const std::vector<int>& fedIds() const { return fedIds_; }
    const SwallowPreview& preview() const { return preview_; }
    double updatedSilver() const { return updatedSilver_; }
    int guideStep() const { return guideStep_; }
    const std::shared_ptr<SwallowRender>& mainSlot() const { return mainSlot_; }
    const std::array<std::shared_ptr<BeswallowedRender>, FED_SLOTS>& fedSlots() const { return fedSlots_; }
    const std::shared_ptr<MyBtn>& yesBtn() const { return yesBtn_; }
    const std::shared_ptr<MyBtn>& backBtn() const { return backBtn_; }
    const std::shared_ptr<MyImage>& expBar() const { return expBar_; }
    const std::shared_ptr<engine::Quad>& expOverlay() const { return overlay_; }
    const std::shared_ptr<MyNumTF>& silverLab() const { return silverLab_; }
    const std::shared_ptr<MyNumTF>& getExpLab() const { return getExpLab_; }
    const std::shared_ptr<MyNumTF>& expLab() const { return expLab_; }
    const std::shared_ptr<MyNumTF>& levelLab() const { return levelLab_; }
    const std::shared_ptr<MyNumTF>& levelAdd() const { return levelAdd_; }
    const std::shared_ptr<MyNumTF>& starLab() const { return starLab_; }
    const std::shared_ptr<MyNumTF>& starAdd() const { return starAdd_; }
    const AttributeRows& baseRows() const { return baseRows_; }
    const AttributeRows& specialRows() const { return specialRows_; }
    const std::vector<std::shared_ptr<MyFrameClip>>& mainClips() const { return mainClips_; }
    const std::vector<std::shared_ptr<MyFrameClip>>& flyClips() const { return flyClips_; }

protected:
    void initialize() override;
    void onStage() override;

private:
    friend class BaseUI;
    SwallowUI() = default;
    void onLeave() override { effect_.stop(); }

    // What was sent with command 14: the reply applies this, whatever the screen shows by then.
    struct Sent {
        bool heroes = true;
        int mainId = -1;
        std::vector<int> fedIds;
        int finalStar = 0;
        double initExp = 0;
        double getExp = 0;
        double updatedSilver = 0;
    };

    std::shared_ptr<BaseItem> lookup(int id, bool heroes) const;
    void showEmpty();
    void showPreview();
    void drawExp(const BaseItem& item, double extra);
    void send();
    void applied(const Sent& sent);
    void startEffect(const Sent& sent);
    void effectTick(int n);
    void effectFrame(int f);
    void endEffect();
    void setControlsEnabled(bool on);
    void onArrived();
    bool guideDue() const;

    std::shared_ptr<MyTab> tab_;
    std::shared_ptr<SwallowRender> mainSlot_;
    std::array<std::shared_ptr<BeswallowedRender>, FED_SLOTS> fedSlots_;
    std::shared_ptr<MyBtn> yesBtn_;
    std::shared_ptr<MyBtn> backBtn_;
    std::shared_ptr<MyBtn> ruleBtn_;
    std::shared_ptr<MyImage> expBar_;
    std::shared_ptr<engine::Quad> overlay_;
    std::shared_ptr<MyNumTF> levelLab_, levelAdd_, starLab_, starAdd_, expLab_, getExpLab_, silverLab_;
    std::shared_ptr<engine::DisplayObject> add1_, add2_;
    std::vector<std::shared_ptr<engine::DisplayObject>> attPictures_;
    std::vector<std::shared_ptr<engine::DisplayObject>> soulHidden_;
    // The row captions shown with a main item.
    std::vector<std::shared_ptr<engine::DisplayObject>> captions_;
    AttributeRows baseRows_;
    AttributeRows specialRows_;
    std::vector<std::shared_ptr<MyFrameClip>> mainClips_;
    std::vector<std::shared_ptr<MyFrameClip>> flyClips_;
    std::vector<engine::Token> tokens_;

    std::shared_ptr<BaseItem> swallowObj_;
    std::vector<int> fedIds_;
    std::vector<int> beswallowIds_;
    SwallowPreview preview_;
    double updatedSilver_ = 0;
    int guideStep_ = 0;
    EffectStepper effect_;
    Sent effectSent_;
    std::shared_ptr<BaseItem> effectObj_;
};
