#pragma once

#include <functional>

#include "game/GameContext.h"

namespace engine {
class DisplayObject;
}

// What the screens ask of the tutorial. The tutorial fills these entries when it is built; until
// then every step check answers "not due" (-1) and the overlay calls do nothing.
struct GuideLinks {
    static constexpr int NOT_DUE = -1;

    std::function<int()> checkCopyChoose;
    std::function<int()> checkCopyBattleChoose;
    std::function<int()> checkCopyInto;
    std::function<int()> checkFunctionGuide;
    std::function<bool()> checkSellGuide;
    std::function<bool()> checkStarGuide;
    // The stored tutorial progress ("guidekey"), and storing a new one.
    std::function<int()> guideStep;
    std::function<void(int step)> saveGuideStep;
    // The overlay: points at `target` with word `word`; closes; whether it is shown.
    std::function<void(engine::DisplayObject* target, int word)> showGuide;
    std::function<void()> closeGuide;
    std::function<bool()> guideShown;

    static GuideLinks& get() { return GameContext::state<GuideLinks>(); }

    // A step check, or NOT_DUE while the tutorial does not answer.
    static int check(const std::function<int()>& fn) { return fn ? fn() : NOT_DUE; }
    static bool due(const std::function<bool()>& fn) { return fn && fn(); }
    static void show(engine::DisplayObject* target, int word) {
        if (get().showGuide && target) get().showGuide(target, word);
    }
    static void close() {
        if (get().closeGuide) get().closeGuide();
    }
    static bool shown() { return due(get().guideShown); }
    static void save(int step) {
        if (get().saveGuideStep) get().saveGuideStep(step);
    }
};
