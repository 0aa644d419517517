/*
 * Queues gain notices as markup strings and plays them through a fixed pool of renders. showItem
 * starts the timer if none is held; each tick then either closes the idle overlay or starts at
 * most one waiting notice and advances the running ones.
 */
#include "game/modules/tips/GetThingsShowUI.h"

#include "engine/text/RichText.h"
#include "game/configs/ConfigConst.h"
#include "game/modules/tips/ShowRender.h"
#include "game/utils/StrUtil.h"

#include <algorithm>
#include <climits>

void GetThingsShowUI::initialize() {
    preventDefaultEffect = true;
    setTouchable(false);
    for (auto& render : renders_) {
        render = BaseSprite::create<ShowRender>();
        addChild(render);
    }
}

void GetThingsShowUI::showItem(const std::string& name, int quality, int num) {
    // A record outside the quality range reads in the plain colour.
    const int q =
        quality >= 1 && quality <= static_cast<int>(ConfigConst::COLOR_CHAT_QUALITY.size()) ? quality : 1;
    // Names come from the configuration and the servers: markup in them shows as text.
    items_.push_back(StrUtil::changeToHtml(engine::RichText::escape(name) + "*" + std::to_string(num),
                                           ConfigConst::COLOR_CHAT_QUALITY[static_cast<std::size_t>(q - 1)]));
    // While the timer is held the overlay is already being driven, so the notice only joins the
    // queue. tick drops the timer on closing, which lets the next notice open the overlay again.
    if (timerUnit_) return;
    if (!BaseUI::isPopUp()) onShow();
    timerUnit_ = IntervalTimer::Register(
        this, "tick", [this](TimerUnit&) { tick(); }, TICK_MS);
}

void GetThingsShowUI::tick() {
    // The timer is reset and the overlay closed from inside the timer's own callback; this
    // reference keeps the object alive until the tick returns.
    auto keep = shared_from_this();
    bool running = false;
    int youngest = INT_MAX;
    for (auto& render : renders_)
        if (!render->isFinished()) {
            running = true;
            youngest = std::min(youngest, render->curFrame());
        }
    if (items_.empty() && !running) {
        timerUnit_.reset();
        onClose();
        return;
    }
    // A youngest frame of 16 still waits and 17 lets the next one start. With all five renders
    // busy the search finds none, and the notice stays at the front.
    if (!items_.empty() && (!running || youngest > START_GAP)) {
        for (auto& render : renders_)
            if (render->isFinished()) {
                render->start(items_.front());
                items_.pop_front();
                break;
            }
    }
    for (auto& render : renders_)
        if (!render->isFinished()) render->advance();
}
