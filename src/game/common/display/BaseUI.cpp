#include "game/common/display/BaseUI.h"

#include "engine/display/EventType.h"
#include "game/manager/SceneMng.h"

#include <cxxabi.h>

#include <cstdlib>

namespace {

constexpr const char* ADD_STEP = "addStep";
constexpr const char* REMOVE_STEP = "removeStep";
constexpr double START_SCALE = 0.05;

} // namespace

engine::DisplayObjectPtr BaseUI::findIn(const engine::Sprite& parent, const std::string& name, Match match) {
    for (int i = 0; i < parent.numChildren(); ++i) {
        engine::DisplayObjectPtr child = parent.childAt(i);
        if (child->name() == name && match(child)) return child;
        if (auto* sprite = dynamic_cast<const engine::Sprite*>(child.get()))
            if (auto found = findIn(*sprite, name, match)) return found;
    }
    return nullptr;
}

std::string BaseUI::typeName(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    std::free(readable);
    return name;
}

void BaseUI::initialized() {
    TouchedBaseSprite::initialized();
    if (!preventDefaultEffect) setPivot(SceneMng::stageWidth / 2, SceneMng::stageHeight / 2);
    addedToken_ = addEventListener(engine::eventType::added, [this](engine::Event& e) {
        if (e.target() == this) onStage();
    });
}

void BaseUI::cancelEffects() {
    addStep_.reset();
    removeStep_.reset();
    closeRecall = nullptr;
}

void BaseUI::onShow(double x, double y) {
    engine::Sprite* layer = SceneMng::layerOf(uiType);
    if (!layer) return;
    if (preventDefaultEffect)
        setPosition(x, y);
    else
        setPosition(SceneMng::stageWidth / 2, SceneMng::stageHeight / 2);
    if (!preventDefaultEffect) {
        removeStep_.reset();
        if (parent() == layer && scaleX() != 1) setScale(1);
    }
    if (parent() != layer) layer->addChild(shared_from_this());
    SceneMng::checkTFs(0);
}

void BaseUI::onStage() {
    if (preventDefaultEffect) return;
    setScale(START_SCALE);
    removeStep_.reset();
    addStep_ = IntervalTimer::Register(
        this, ADD_STEP,
        [this](TimerUnit& unit) {
            auto keep = shared_from_this();
            if (unit.currentCount <= ADD_TIME) {
                setScale(unit.currentCount / static_cast<double>(ADD_TIME) * (1 - START_SCALE) + START_SCALE);
                return;
            }
            addStep_.reset();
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
        addStep_.reset();
        // Registering again restarts the count: a second close during a close takes four steps.
        removeStep_ = IntervalTimer::Register(
            this, REMOVE_STEP,
            [this](TimerUnit& unit) {
                // onClose and its recall may destroy or reopen this screen.
                auto keep = shared_from_this();
                const int n = unit.currentCount;
                setScale(1 - n / static_cast<double>(REMOVE_TIME) * (1 - START_SCALE));
                if (n < REMOVE_TIME) return;
                removeStep_.reset();
                onClose();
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
    cancelEffects();
    removeChildren();
    removeFromParent();
}
