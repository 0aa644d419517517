#pragma once

#include "game/com/timer/IntervalTimer.h"
#include "game/common/display/BaseUI.h"

#include <array>
#include <deque>
#include <memory>
#include <string>

class ShowRender;

// The gain notices on the topmost layer: queued gains start one after another, at least 17 ticks
// apart, up to five at a time; the overlay goes once the last has finished.
class GetThingsShowUI : public SingleUI<GetThingsShowUI> {
public:
    static constexpr int RENDERS = 5;
    static constexpr double TICK_MS = 25;
    // A new notice starts once the youngest running one is past this frame.
    static constexpr int START_GAP = 16;

    // Queues the notice of `num` of `name` in the colour of `quality` (1 to 6).
    void showItem(const std::string& name, int quality, int num = 1);

    const std::deque<std::string>& items() const { return items_; }
    const std::array<std::shared_ptr<ShowRender>, RENDERS>& renders() const { return renders_; }
    bool ticking() const { return static_cast<bool>(timerUnit_); }

protected:
    void initialize() override;

private:
    friend class BaseUI;
    GetThingsShowUI() : SingleUI(SUPER_LAYER) {}

    void tick();

    std::deque<std::string> items_;
    std::array<std::shared_ptr<ShowRender>, RENDERS> renders_;
    TimerToken timerUnit_;
};
