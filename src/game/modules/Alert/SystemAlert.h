#pragma once

#include "engine/core/Token.h"
#include "game/common/display/BaseUI.h"

#include <memory>
#include <string>

class MyLabel;

// The one-button notice for short messages: a tap anywhere, its close button or the back key
// closes it.
class SystemAlert : public SingleUI<SystemAlert> {
public:
    // Shows the text; a notice already up takes the new text.
    void showAlert(const std::string& text);
    bool onReturn() override;
    void onRenderClick() override;

    const std::string& text() const;

protected:
    void initialize() override;
    void onStage() override;

private:
    friend class BaseUI;
    SystemAlert() : SingleUI(TOP_LAYER) {}

    std::shared_ptr<MyLabel> label_;
    engine::Token closeToken_;
    engine::Token soundToken_;
};
