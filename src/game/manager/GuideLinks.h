#pragma once

#include <functional>
#include <memory>

#include "game/GameContext.h"

namespace engine {
class DisplayObject;
}
class BaseUI;
class Hero;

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
    // The stored tutorial progress ("guidekey"), and storing a new one (progress never falls).
    std::function<int()> guideStep;
    std::function<void(int step)> saveGuideStep;
    // The sell and star-up tutorials are done.
    std::function<void()> saveSellDone;
    std::function<void()> saveStarDone;
    // The star-up tutorial's cards: the deployed one-star card with a hole that is fed, and the idle
    // one that feeds it; null when there is none.
    std::function<std::shared_ptr<Hero>()> starMainCard;
    std::function<std::shared_ptr<Hero>()> starFedCard;
    // The hub's buttons as tutorial targets: 0 dungeons, 1 team, any other the bag.
    std::function<engine::DisplayObject*(int type)> hubTarget;
    // After every switch of the main screen, with the screen being shown.
    std::function<void(BaseUI* shown)> afterMidSwitch;
    // The hero tips closed (the formation's second tutorial step follows them).
    std::function<void()> heroTipsClosed;
    // The overlay: points at `target` with word `word` (a missing target closes it and unlocks the
    // screen), or at two targets together; closes; whether it is shown.
    std::function<void(engine::DisplayObject* target, int word)> showGuide;
    std::function<void(engine::DisplayObject* target, int word, engine::DisplayObject* second)> showGuideOver;
    std::function<void()> closeGuide;
    std::function<bool()> guideShown;

    static GuideLinks& get() { return GameContext::state<GuideLinks>(); }

    // A step check, or NOT_DUE while the tutorial does not answer.
    static int check(const std::function<int()>& fn) { return fn ? fn() : NOT_DUE; }
    static bool due(const std::function<bool()>& fn) { return fn && fn(); }
    static void show(engine::DisplayObject* target, int word) {
        if (get().showGuide) get().showGuide(target, word);
    }
    static void show(engine::DisplayObject* target, int word, engine::DisplayObject* second) {
        if (get().showGuideOver) get().showGuideOver(target, word, second);
    }
    static void close() {
        if (get().closeGuide) get().closeGuide();
    }
    static bool shown() { return due(get().guideShown); }
    static void save(int step) {
        if (get().saveGuideStep) get().saveGuideStep(step);
    }
    static int step() { return get().guideStep ? get().guideStep() : 0; }
    static void tell(const std::function<void()>& fn) {
        if (fn) fn();
    }
};
