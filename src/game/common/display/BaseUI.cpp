#include "game/common/display/BaseUI.h"

#include "engine/display/EventType.h"
#include "game/com/timer/IntervalTimer.h"
#include "game/manager/SceneMng.h"

namespace {

constexpr const char* ADD_STEP = "addStep";
constexpr const char* REMOVE_STEP = "removeStep";
constexpr double START_SCALE = 0.05;

} // namespace

// Every step a screen registered under itself goes with it.
BaseUI::~BaseUI() {
    IntervalTimer::unRegisterAll(this);
}

void BaseUI::build() {
    if (!preventDefaultEffect) setPivot(SceneMng::stageWidth / 2, SceneMng::stageHeight / 2);
    addedToken_ = addEventListener(engine::eventType::added, [this](engine::Event& e) {
        if (e.target() == this) onStage();
    });
}

void BaseUI::stopEffects() {
    IntervalTimer::unRegister(this, ADD_STEP);
    IntervalTimer::unRegister(this, REMOVE_STEP);
}

bool BaseUI::isClosing() const {
    return IntervalTimer::isRegistered(this, REMOVE_STEP);
}

void BaseUI::onShow(double x, double y) {
    engine::Sprite* layer = SceneMng::layerOf(uiType);
    if (!layer) return;
    if (preventDefaultEffect)
        setPosition(x, y);
    else
        setPosition(SceneMng::stageWidth / 2, SceneMng::stageHeight / 2);
    if (!preventDefaultEffect) {
        IntervalTimer::unRegister(this, REMOVE_STEP);
        if (parent() == layer && scaleX() != 1) setScale(1);
    }
    if (parent() != layer) layer->addChild(shared_from_this());
    SceneMng::checkTFs(0);
}

void BaseUI::onStage() {
    if (preventDefaultEffect) return;
    setScale(START_SCALE);
    IntervalTimer::unRegister(this, REMOVE_STEP);
    IntervalTimer::Register(
        this, ADD_STEP,
        [this](TimerUnit& unit) {
            auto keep = shared_from_this();
            if (unit.currentCount <= ADD_TIME) {
                setScale(unit.currentCount / static_cast<double>(ADD_TIME) * (1 - START_SCALE) + START_SCALE);
                return;
            }
            IntervalTimer::unRegister(this, ADD_STEP);
            SceneMng::checkTFs(1);
            dispatchEventWith(UI_ADD_COMPLETE);
        },
        ANIMATION_TIME);
}

void BaseUI::onDelayClose(std::function<void()> recall) {
    closeRecall = std::move(recall);
    if (preventDefaultEffect) {
        onClose();
    } else {
        IntervalTimer::unRegister(this, ADD_STEP);
        IntervalTimer::Register(
            this, REMOVE_STEP,
            [this](TimerUnit& unit) {
                // The recall may destroy this screen.
                auto keep = shared_from_this();
                if (unit.currentCount >= REMOVE_TIME) {
                    IntervalTimer::unRegister(this, REMOVE_STEP);
                    onClose();
                }
                setScale(1 - unit.currentCount / static_cast<double>(REMOVE_TIME) * (1 - START_SCALE));
            },
            ANIMATION_TIME);
    }
    SceneMng::checkTFs(2);
}

void BaseUI::onClose() {
    auto keep = shared_from_this();
    removeFromParent();
    // Taken before the call, so a recall that closes again with a new recall keeps it.
    if (auto recall = std::exchange(closeRecall, nullptr)) recall();
    if (uiType > MID_LAYER) SceneMng::checkTFs(3);
}

void BaseUI::destroy() {
    auto keep = shared_from_this();
    stopEffects();
    closeRecall = nullptr;
    children.clear();
    removeChildren();
    removeFromParent();
}
