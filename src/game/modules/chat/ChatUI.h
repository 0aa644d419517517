#pragma once

#include "engine/core/Token.h"
#include "game/common/components/MyVerticalScrollBar.h"
#include "game/common/display/BaseUI.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class TextField;
}
class ChatArea;
class MyOriTF;

// The chat panel: the history with its scroll thumb, and the input row with the send button. The
// native input lies over the panel while it is shown and nothing covers it.
class ChatUI : public SingleUI<ChatUI> {
public:
    static constexpr int MAX_CHARS = 30;

    // Shows the panel with the newest lines.
    void show() { onShow(); }
    // Redraws the history when it is shown.
    void resetArea();
    // Sends the typed text (the send button and Enter).
    void send();
    bool onReturn() override;
    void onClose() override;

    std::string inputText() const;
    void setInputText(const std::string& text);
    const std::shared_ptr<MyOriTF>& input() const { return input_; }
    const std::shared_ptr<ChatArea>& area() const { return area_; }
    const std::shared_ptr<engine::DisplayObject>& thumb() const { return thumb_; }

protected:
    void initialize() override;
    void onStage() override;

private:
    friend class BaseUI;
    ChatUI() : SingleUI(TIP_LAYER) {}

    // Over the display unless the panel is away or a dialog covers it (`leaving` is going).
    void placeField(const engine::DisplayObject* leaving = nullptr);
    void takeFieldAway();

    std::shared_ptr<ChatArea> area_;
    std::shared_ptr<engine::DisplayObject> thumb_;
    std::unique_ptr<MyVerticalScrollBar> bar_;
    std::shared_ptr<MyOriTF> input_;
    // Stands for the native field while it is away (another dialog over the panel, a screenshot).
    std::shared_ptr<engine::TextField> inputCopy_;
    std::vector<engine::Token> tokens_;
};
