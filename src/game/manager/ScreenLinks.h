#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/GameContext.h"

class BaseUI;
class JJCVO;

// What the managers of the player's state ask of screens that sit above them (the hub, the shops,
// the card screens, the dungeon choosers). Each screen fills its own entries when it is built; an
// empty entry is a screen that does not exist, so it is not shown.
struct ScreenLinks {
    std::function<bool()> hubShown;
    std::function<bool()> hubExists;
    std::function<void()> showHub;
    // A sign-in from the start, on a new login screen.
    std::function<void()> signInAgain;

    std::function<void(const std::string& place)> showBattle;

    // The feature screens the hub's buttons show on the mid layer, each given by its own screen.
    std::function<std::shared_ptr<BaseUI>()> groupUI;
    std::function<std::shared_ptr<BaseUI>()> vipUI;
    std::function<std::shared_ptr<BaseUI>()> jjcUI;
    std::function<std::shared_ptr<BaseUI>()> baraUI;
    std::function<std::shared_ptr<BaseUI>()> auctionUI;
    std::function<std::shared_ptr<BaseUI>()> pocketUI;
    std::function<std::shared_ptr<BaseUI>()> copyUI;
    // Takes the tutorial overlay away before a hub button acts.
    std::function<void()> closeGuide;

    std::function<bool()> buySilverShown;
    std::function<void()> showBuySilver;
    std::function<bool()> swallowShown;
    // How many items the feed chooser lets the player pick (1 the fed card, 6 what feeds it).
    std::function<int()> swallowChooseMaxNum;
    std::function<bool()> enhanceShown;

    // The formation screen's enter-battle request is outstanding: no silver gain notice.
    std::function<bool()> cancleSilver;
    std::function<bool()> copyChooserShown;

    // The bag screens: the sell and feed screens as the feature screen, and whether the star-up
    // tutorial is due.
    std::function<void()> showSell;
    std::function<void()> showSwallow;
    std::function<bool()> starGuideDue;

    // The opponent tip with a city holder's line-up, whose yes leads to the siege's formation.
    std::function<void(const std::shared_ptr<JJCVO>& holder)> besiegeTip;

    std::function<void()> unipay;

    static ScreenLinks& get() { return GameContext::state<ScreenLinks>(); }

    // True only when the screen exists and says so.
    static bool ask(const std::function<bool()>& query) { return query && query(); }
    template <class... Args, class... Given>
    static void tell(const std::function<void(Args...)>& fn, Given&&... args) {
        if (fn) fn(std::forward<Given>(args)...);
    }
};
