#pragma once

#include "engine/core/Token.h"
#include "game/common/display/BaseUI.h"

#include <memory>
#include <vector>

class AuctionSellUI;
class AuctionVO;
class MyBtn;
class MyJump;
class MyList;
class MyNumTF;
class MyTab;
class NumerAlertShow;

// The auction house: tabs to buy (search results), sell (the sale panel), follow the player's bids
// and collect from the storage, a pager, the two searches, the rules and a badge of what waits in
// storage.
class AuctionUI : public SingleUI<AuctionUI> {
public:
    static constexpr int BUY = 0;
    static constexpr int SELL = 1;
    static constexpr int MY_BIDS = 2;
    static constexpr int STORAGE = 3;
    static constexpr int STORAGE_PAGE = 3;
    static constexpr int BADGE_X = 720;
    static constexpr int BADGE_Y = 0;
    static constexpr const char* ATLAS = "auction";

    // The hub's way in, installed at start-up.
    static void connect();

    int UIState() const { return state_; }
    // Selects a tab and redraws it.
    void setUIState(int tab);
    void resetAlertShow();
    void setPageLab(int cur = 1, int total = 1);
    bool onReturn() override;
    void onDelayClose(std::function<void()> recall = {}) override;
    void destroy() override;

    const std::shared_ptr<AuctionSellUI>& sellUI() const { return sellUI_; }
    const std::shared_ptr<MyList>& buyList() const { return buyList_; }
    const std::shared_ptr<MyList>& bidList() const { return bidList_; }
    const std::shared_ptr<MyList>& storageList() const { return storageList_; }
    const std::shared_ptr<MyNumTF>& pageLab() const { return pageLab_; }
    const std::shared_ptr<NumerAlertShow>& badge() const { return badge_; }
    const std::shared_ptr<MyJump>& jump() const { return jump_; }
    // What the shown tab lists, all its pages.
    const std::vector<std::shared_ptr<AuctionVO>>& shownData() const { return data_; }

protected:
    void initialize() override;
    void onStage() override;

private:
    friend class BaseUI;
    AuctionUI() : SingleUI(MID_LAYER) {}

    void showPage(int page);
    void turn(int step);
    void forgetSignIn();
    MyList* shownList() const;

    int state_ = BUY;
    // The page the my-bids and storage tabs come back to.
    int localPage_ = 1;
    std::shared_ptr<MyTab> tabs_;
    std::shared_ptr<MyList> buyList_, bidList_, storageList_;
    std::shared_ptr<MyNumTF> pageLab_;
    std::shared_ptr<MyJump> jump_;
    std::shared_ptr<NumerAlertShow> badge_;
    std::shared_ptr<AuctionSellUI> sellUI_;
    std::shared_ptr<MyBtn> search1_, search2_, leftBtn_, rightBtn_;
    std::shared_ptr<engine::DisplayObject> total_, tip_;
    std::vector<std::shared_ptr<AuctionVO>> data_;
    std::vector<engine::Token> tokens_;
};
