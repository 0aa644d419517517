/*
 * Builds a dimmed popup whose text area and scroll thumb are kept in step by events: new text
 * resizes the bar, scrolling moves it. Showing a rule looks its text up first and opens the popup
 * only if there is one.
 */
#include "game/modules/tips/RuleTips.h"

#include "game/common/components/MyBtn.h"
#include "game/common/components/MyQuad.h"
#include "game/common/components/MyTextArea.h"
#include "game/common/components/MyVerticalScrollBar.h"
#include "game/manager/ItemMng.h"
#include "game/manager/SceneMng.h"

namespace {

constexpr double BACKDROP_ALPHA = 0.6;

} // namespace

void RuleTips::initialize() {
    // The screen below stays in sight but dimmed, and takes no touches while the rules are up.
    MyQuad::backdrop(this, BACKDROP_ALPHA);
    generateUI("help.ui");
    thumb_ = get("barSp");
    txt_ = MyTextArea::getMyTextArea(this, TEXT_X, TEXT_Y, TEXT_WIDTH, TEXT_HEIGHT, 40, 0xFFFFFF, false, 3);
    // The bar must exist before the two listeners below are added, since both use it without a
    // null check.
    bar_ = std::make_unique<MyVerticalScrollBar>(thumb_, TEXT_HEIGHT, TEXT_Y);
    tokens_.push_back(txt_->addEventListener(
        MyUIEvent::TEXT_CHANGED, [this](engine::Event&) { bar_->setTotalHeight(txt_->textHeight()); }));
    tokens_.push_back(txt_->addEventListener(MyUIEvent::SCROLLED,
                                             [this](engine::Event&) { bar_->setPosition(txt_->scrollV()); }));
    if (auto back = get<MyBtn>("backBtn"))
        tokens_.push_back(back->addEventListener(MyUIEvent::TRIGGERED, [this](engine::Event& e) {
            e.stopPropagation();
            onDelayClose();
        }));
}

void RuleTips::showRule(const std::string& rule) {
    auto text = ItemMng::getRuleConfig(rule + ".rule");
    // Returning here leaves the text set earlier as it was.
    if (!text) return;
    txt_->setHtmlText(*text);
    // The text is set before opening, so the popup never appears with the previous rule.
    onShow();
}

bool RuleTips::onReturn() {
    onDelayClose();
    return true;
}

void RuleTips::onClose() {
    BaseUI::onClose();
    if (txt_) txt_->destroy(true);
}
