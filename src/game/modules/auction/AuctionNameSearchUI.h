#pragma once

#include "engine/core/Token.h"
#include "game/common/display/BaseUI.h"

#include <memory>
#include <vector>

namespace engine {
class TextField;
class TextInput;
} // namespace engine

// The search by name: one native field of at most seven characters; the dialog closes when
// results arrive and keeps its text for the next time.
class AuctionNameSearchUI : public SingleUI<AuctionNameSearchUI> {
public:
    static constexpr int FIELD_X = 350;
    static constexpr int FIELD_Y = 295;
    static constexpr int FIELD_W = 500;
    static constexpr int FIELD_H = 70;
    static constexpr int FIELD_SIZE = 45;

    // Refuses an empty keyword, else searches for it.
    void confirm();
    bool onReturn() override;
    void onDelayClose(std::function<void()> recall = {}) override;
    void onClose() override;
    void destroy() override;

    const std::shared_ptr<engine::TextInput>& input() const { return input_; }
    const std::shared_ptr<engine::TextField>& inputCopy() const { return inputCopy_; }

protected:
    void initialize() override;

private:
    friend class BaseUI;
    AuctionNameSearchUI() : SingleUI(TIP_LAYER) {}

    // Over the display while the dialog is up and no dialog covers it.
    void placeField();
    void takeFieldAway();

    std::shared_ptr<engine::TextInput> input_;
    std::shared_ptr<engine::TextField> inputCopy_;
    std::vector<engine::Token> tokens_;
};
