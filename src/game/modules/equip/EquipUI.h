#pragma once

#include "engine/core/Token.h"
#include "game/common/components/AttributeRows.h"
#include "game/common/display/BaseUI.h"
#include "game/common/display/EffectStepper.h"

#include <array>
#include <memory>
#include <vector>

class EquipRender;
class MyBtn;
class MyFrameClip;
class Prop;

// Chooses the pieces of equipment the lord wears, up to six of any kind, and sends the whole worn
// set (command 40). The pending set lives in `other` of the pieces; the slots show it in prop order.
class EquipUI : public SingleUI<EquipUI> {
public:
    static constexpr const char* LAYOUT = "Equip.ui";
    static constexpr int SLOTS = 6;
    static constexpr int ROWS = 5;
    static constexpr int EFFECT_TICKS = 12;
    static constexpr double EFFECT_MS = 25;

    // The team screen's equip button.
    static void connect();

    // Set by the chooser's return: the next display keeps the pending set.
    bool hasChoosed = false;

    // Rebuilds the slots and the sums: from the worn pieces, or from the pending set after the chooser.
    void show();
    // The confirm button: refuses an unchanged set, else sends the pending one.
    void confirm();
    // A slot's tap: the chooser comes in through the mid layer.
    void openChooser();
    bool onReturn() override;
    // Ends a running effect: the screen takes touches again.
    void stopEffect() { effect_.stop(); }
    bool effectRunning() const { return effect_.running(); }

    // The pending pieces' ids in slot order.
    const std::vector<int>& pendingIds() const { return pendingIds_; }
    const std::array<std::shared_ptr<EquipRender>, SLOTS>& slots() const { return slots_; }
    const AttributeRows& rows() const { return rows_; }
    const std::shared_ptr<MyBtn>& confirmBtn() const { return btn_; }
    const std::shared_ptr<MyBtn>& backBtn() const { return backBtn_; }
    const std::array<std::shared_ptr<MyFrameClip>, SLOTS>& clips() const { return clips_; }

protected:
    void initialize() override;
    void onStage() override;

private:
    friend class BaseUI;
    EquipUI() : SingleUI(MID_LAYER) {}

    void applyReply();
    void startEffect();
    void showGuide();

    std::array<std::shared_ptr<EquipRender>, SLOTS> slots_;
    std::array<std::shared_ptr<MyFrameClip>, SLOTS> clips_;
    AttributeRows rows_;
    std::shared_ptr<MyBtn> btn_;
    std::shared_ptr<MyBtn> backBtn_;
    std::vector<int> pendingIds_;
    // The set in flight, in slot order.
    std::vector<int> sentIds_;
    EffectStepper effect_;
    std::vector<engine::Token> tokens_;
};
