#pragma once

#include "engine/core/Token.h"
#include "game/common/components/AttributeRows.h"
#include "game/common/display/BaseUI.h"
#include "game/common/display/EffectStepper.h"

#include <memory>
#include <optional>

class EnhanceRender;
class MyBtn;
class MyFrameClip;
class MyNumTF;
class Prop;

// Raises the enhancement level of one piece of equipment by one for silver (command 41). The piece
// is the first of the player's props flagged `isEnhanced`; the screen previews each base
// attribute's gain at the next level and the cost.
class EnhanceUI : public SingleUI<EnhanceUI> {
public:
    static constexpr const char* LAYOUT = "Equip1.ui";
    static constexpr int ROWS = 5;
    static constexpr int EFFECT_TICKS = 8;
    static constexpr double EFFECT_MS = 25;
    static constexpr double SLOT_X = 128;
    static constexpr double SLOT_Y = 120;

    // The team screen's enhance button and the user manager's redraw on more silver.
    static void connect();
    // The chosen piece: the first prop flagged for enhancement, or none.
    static std::shared_ptr<Prop> chosen();
    // Silver to raise `piece` one level; none for a quality without a price factor.
    static std::optional<int> cost(const Prop& piece);

    // Redraws the preview and the cost from the chosen piece.
    void reset();
    // The enhance button: the checks, then the request.
    void enhance();
    // The target slot's tap: the chooser comes in through the mid layer.
    void openChooser();
    bool onReturn() override;
    // Ends a running effect: the screen takes touches again and is redrawn.
    void stopEffect() { effect_.stop(); }
    bool effectRunning() const { return effect_.running(); }

    const std::shared_ptr<EnhanceRender>& slot() const { return slot_; }
    const std::shared_ptr<MyNumTF>& costLab() const { return costLab_; }
    const AttributeRows& rows() const { return rows_; }
    const std::shared_ptr<MyBtn>& enhanceBtn() const { return btn_; }
    const std::shared_ptr<MyFrameClip>& clip() const { return clip_; }

protected:
    void initialize() override;
    void onStage() override;

private:
    friend class BaseUI;
    EnhanceUI() : SingleUI(MID_LAYER) {}

    void applyReply();
    void startEffect();

    std::shared_ptr<EnhanceRender> slot_;
    std::shared_ptr<MyNumTF> costLab_;
    AttributeRows rows_;
    std::shared_ptr<MyBtn> btn_;
    std::shared_ptr<MyFrameClip> clip_;
    // The request in flight: the piece, its level and the player's silver once it is granted.
    int pieceId_ = 0;
    int targetLevel_ = 0;
    double targetSilver_ = 0;
    EffectStepper effect_;
    std::vector<engine::Token> tokens_;
};
