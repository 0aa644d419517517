#include "game/modules/Alert/NetBusyUI.h"

#include "engine/display/Quad.h"
#include "game/manager/SceneMng.h"

#include <cmath>

namespace {

constexpr const char* SPIN = "spin";
constexpr double SIZE = 136;
constexpr double HALF = SIZE / 2;
constexpr double SPIN_TIME = 30;
constexpr double SPIN_STEP = 0.15;

} // namespace

void NetBusyUI::initialize() {
    // A ring of dots that fade along it, drawn around the circle's centre.
    auto circle = engine::Sprite::create();
    circle->setName("circle");
    constexpr int dots = 12;
    for (int i = 0; i < dots; ++i) {
        double angle = i * 2 * M_PI / dots;
        auto dot = engine::Quad::create(14, 14, 0xFFFFFF);
        dot->setPosition(HALF + std::cos(angle) * 54 - 7, HALF + std::sin(angle) * 54 - 7);
        dot->setAlpha(0.2 + 0.8 * i / (dots - 1));
        circle->addChild(dot);
    }
    circle->setPosition((SceneMng::stageWidth - SIZE) / 2, (SceneMng::stageHeight - SIZE) / 2);
    addChild(circle);
    circle_ = circle;
    // It turns about its centre in the same place.
    circle->setPivot(HALF, HALF);
    circle->setPosition(circle->x() + HALF, circle->y() + HALF);
}

void NetBusyUI::onStage() {
    spin_ = IntervalTimer::Register(
        this, SPIN, [this](TimerUnit&) { circle_->setRotation(circle_->rotation() + SPIN_STEP); }, SPIN_TIME);
    BaseUI::onStage();
}

void NetBusyUI::onClose() {
    spin_.reset();
    BaseUI::onClose();
}
