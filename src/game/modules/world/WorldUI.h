#pragma once

#include "engine/core/Token.h"
#include "game/common/display/BaseUI.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class MyBtn;
class MyImgBtnList;
class MyLabel;
class MyNumTF;
class NumerAlertShow;

// The hub: the base-layer screen under every feature screen once the player is signed in. Its top
// bar shows the player's name, level, silver, gold, vigour and the countdown to the next vigour
// point; three badges count what waits for the player; its buttons open the features.
class WorldUI : public SingleUI<WorldUI> {
public:
    static constexpr int ARENA_LEVEL = 30;
    static constexpr int AUCTION_LEVEL = 35;
    static constexpr int AUCTION_VIP = 1;
    // A long press above this line (canvas units) shows the player's tips.
    static constexpr double TIPS_BAND = 250;
    // The badges of soul splitting, the auction house and the arena.
    static constexpr int BADGES = 3;
    static constexpr double GROUP_DELAY_MS = 1;

    // Fills the hub's entries of the screen links, so the managers can show it.
    static void connect();

    // Name, numbers, countdown and vigour from the player record.
    void setUser();
    // Level, silver and gold.
    void setNumSp();
    // Redraws "cur/total" only when either differs from what is shown.
    void setVigour(int cur, int total);
    void setVigourTime(const std::string& min, const std::string& sec);
    // Free soul-split draws left, auction records to collect, an arena reward to claim.
    void resetAlertShow();
    // Tutorial targets: 0 the dungeon button, 1 the team button, any other the bag button.
    std::shared_ptr<MyBtn> getBtnByType(int type) const;

    void onLongTouched(bool v, double x = 0, double y = 0) override;
    void destroy() override;

    // What the hub shows, for tests and for the checks of a running client.
    const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
    const std::shared_ptr<MyNumTF>& levelTF() const { return level_; }
    const std::shared_ptr<MyNumTF>& silverTF() const { return silver_; }
    const std::shared_ptr<MyNumTF>& goldTF() const { return gold_; }
    const std::shared_ptr<MyNumTF>& vigourTF() const { return vigour_; }
    const std::shared_ptr<MyNumTF>& minTF() const { return min_; }
    const std::shared_ptr<MyNumTF>& secTF() const { return sec_; }
    const std::shared_ptr<NumerAlertShow>& badges() const { return badges_; }
    // The counts last given to the badges, in badge order.
    const std::vector<int>& badgeCounts() const { return badgeCounts_; }

protected:
    void initialize() override;
    void onStage() override;
    // Background, the one button list and the number and vigour containers (see the .cpp).
    void generateUI(const std::string& name) override;

private:
    friend class BaseUI;
    WorldUI() : SingleUI(BASE_LAYER) {}

    void bindButtons();
    // The managers' signals that redraw the top bar and the badges.
    void listen();
    // Closes the tutorial overlay, then runs the button's action.
    void onButton(const std::string& name, std::function<void()> action);
    static void onJJC();
    static void onAuction();
    static void showMain(const std::function<std::shared_ptr<BaseUI>()>& screen, const char* what);
    void showGroupIfEmpty();

    std::shared_ptr<MyImgBtnList> btnList_;
    std::shared_ptr<MyLabel> name_;
    std::shared_ptr<engine::Sprite> timeSp_;
    std::shared_ptr<engine::Sprite> vigourSp_;
    std::shared_ptr<engine::Sprite> numberSp_;
    std::shared_ptr<MyNumTF> level_, silver_, gold_, vigour_, min_, sec_;
    std::shared_ptr<NumerAlertShow> badges_;
    std::vector<int> badgeCounts_;
    int lastCurVigour_ = -1;
    int lastTotalVigour_ = -1;
    std::vector<engine::Token> buttonTokens_;
    std::vector<engine::Token> signalTokens_;
    engine::Token groupTimeout_;
};
