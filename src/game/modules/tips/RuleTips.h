#pragma once

#include "engine/core/Token.h"
#include "game/common/components/MyVerticalScrollBar.h"
#include "game/common/display/BaseUI.h"

#include <memory>
#include <string>
#include <vector>

class MyTextArea;

// The popup that explains a feature's rules: the rule text scrolls under the finger beside its
// thumb; the back button and the back key close it.
class RuleTips : public SingleUI<RuleTips> {
public:
    static constexpr int TEXT_X = 160;
    static constexpr int TEXT_Y = 80;
    static constexpr int TEXT_WIDTH = 880;
    static constexpr int TEXT_HEIGHT = 520;

    // Shows the text of `rule` + ".rule" from its top and opens the popup; a rule without a text
    // opens nothing.
    void showRule(const std::string& rule);
    bool onReturn() override;
    void onClose() override;

    const std::shared_ptr<MyTextArea>& txt() const { return txt_; }
    const std::shared_ptr<engine::DisplayObject>& thumb() const { return thumb_; }

protected:
    void initialize() override;

private:
    friend class BaseUI;
    RuleTips() : SingleUI(TIP_LAYER) {}

    std::shared_ptr<MyTextArea> txt_;
    std::shared_ptr<engine::DisplayObject> thumb_;
    std::unique_ptr<MyVerticalScrollBar> bar_;
    std::vector<engine::Token> tokens_;
};
