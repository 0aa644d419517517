#pragma once

#include <memory>
#include <string>

namespace engine {
class DisplayObject;
}
class BaseUI;
class Hero;

// The new-player tutorial's progress in the player's per-server store, and which step is due on
// each screen that takes part. Three tutorials run apart: the main road ("guidekey" 0 to 8), the
// sell tutorial and the star-up tutorial ("sellkey", "starkey": 1 done). The screens ask it
// directly and show its overlay, `GuideUI`, through `SceneMng`.
class GuideMng {
public:
    // A step check's answer when no step is due.
    static constexpr int NOT_DUE = -1;
    static constexpr const char* GUIDE_KEY = "guidekey";
    static constexpr const char* SELL_KEY = "sellkey";
    static constexpr const char* STAR_KEY = "starkey";
    static constexpr int GUIDE_END = 8;
    static constexpr int NEW_PLAYER_AWARD = 90000;
    static constexpr int NEW_PLAYER_BOX = 140007;
    static constexpr const char* STAR_HERO = "Taverel";
    static constexpr double STAR_SILVER = 5000;
    static constexpr int SELL_LEVEL = 15;
    static constexpr int STAR_LEVEL = 30;

    // Turns the tutorial on (until then no step is due, the progress reads 0 and nothing is stored)
    // and follows the main-screen switches and the hero tips' closing.
    static void connect();

    // The stored progress, clamped to 0..8; none stored or no whole number reads 0.
    static int guideStep();
    // Stores the greater of the stored and the given progress.
    static void saveGuideStep(int step);
    static bool sellDone();
    static bool starDone();
    static void saveSellDone();
    static void saveStarDone();

    // 0 (word 0) or 1 (word 8) on the hub's dungeon button, -1 nothing: after every main-screen switch.
    static int checkCopyGuide(const BaseUI* shown);
    static int checkCopyChoose();
    static int checkCopyBattleChoose();
    static int checkCopyInto();
    // Advances over the steps the player has done by other means, then names the due function
    // step: 0 line-up, 1 awards, 2 gift box, 3 feeding, 4 inlaying, 5 equipping, or -1.
    static int checkFunctionGuide();
    static bool checkSellGuide();
    static bool checkStarGuide();
    // The star-up tutorial's cards: the deployed one-star card with a hole that is fed, and the
    // idle one that feeds it; null when there is none.
    static std::shared_ptr<Hero> starMainCard();
    static std::shared_ptr<Hero> starFedCard();
    // The hub's button of that name as a target, or null while the hub is not built.
    static engine::DisplayObject* hubButton(const char* name);

private:
    static int stored(const std::string& key, int max);
    static void store(const std::string& key, int value, int max);
};
