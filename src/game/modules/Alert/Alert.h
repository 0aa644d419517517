#pragma once

#include "engine/core/Token.h"
#include "game/common/display/BaseUI.h"
#include "game/modules/Alert/AlertKind.h"

#include <functional>
#include <string>
#include <vector>

class MyBtn;
class MyLabel;

// The modal question or notice, with one of three button sets.
class Alert : public SingleUI<Alert> {
public:
    static constexpr int OK_ALERT = AlertKind::OK;
    static constexpr int YES_ALERT = AlertKind::YES;
    static constexpr int RETRY_ALERT = AlertKind::RETRY;

    // Kind 1: ok; kind 3: retry and cancel; any other kind: yes and return. Replaces the text and
    // the callbacks of an earlier call.
    void showAlert(int kind, const std::string& text, std::function<void()> yes = {},
                   std::function<void()> no = {});
    // The back key answers no.
    bool onReturn() override;

    int kind() const { return kind_; }
    const std::string& text() const { return text_; }
    // Answers as the named button would (okBtn, yesBtn, retryBtn answer yes; the others no); once
    // a showing, so nothing while the zoom-out of an answer runs.
    void answer(const std::string& button);

protected:
    void initialize() override;
    void onStage() override;

private:
    friend class BaseUI;
    Alert() : SingleUI(TOP_LAYER) {}

    int kind_ = OK_ALERT;
    std::string text_;
    std::function<void()> yes_;
    std::function<void()> no_;
    struct Button {
        std::shared_ptr<MyBtn> btn;
        bool yes;
    };
    // okBtn, yesBtn, retryBtn, cancleBtn, returnBtn of the layout.
    std::vector<std::pair<std::string, Button>> buttons_;
    std::shared_ptr<MyLabel> label_;
    std::vector<engine::Token> buttonTokens_;
    engine::Token soundToken_;
};
