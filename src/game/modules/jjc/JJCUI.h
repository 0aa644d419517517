#pragma once

#include "engine/core/Token.h"
#include "game/common/display/BaseUI.h"

#include <any>
#include <memory>
#include <vector>

namespace engine {
class DisplayObject;
}
class JJCRewardsUI;
class MyBtn;
class MyJump;
class MyList;
class MyNumTF;
class MyTab;

// The arena: five tabs (challenge list, hero ranking, rewards, honour exchange, records) over one
// paged list, the figures of each tab, the join button, the rules and back. Its tab survives
// leaving it.
class JJCUI : public SingleUI<JJCUI> {
public:
    static constexpr int CHALLENGE = 0;
    static constexpr int HERO_RANK = 1;
    static constexpr int REWARDS = 2;
    static constexpr int EXCHANGE = 3;
    static constexpr int RECORDS = 4;
    static constexpr const char* ATLAS = "jjc";

    // The hub's and the formation screen's ways to the arena, installed at start-up.
    static void connect();

    int UIState() const { return state_; }
    // Shows the screen on the mid layer in that state.
    void show(int state);
    // Selects the tab and loads its page.
    void setUIState(int state);
    // A list for the shown tab, paged; `total` refreshes the own-rank figure.
    void setDataProvider(const std::vector<std::any>& list, bool total = false);
    // Rows a page in a state.
    static int pageSize(int state);
    bool onReturn() override;
    void destroy() override;

    const std::vector<std::any>& shownData() const { return data_; }
    const std::shared_ptr<MyJump>& jump() const { return jump_; }
    const std::shared_ptr<MyNumTF>& pageLab() const { return pageLab_; }
    const std::shared_ptr<MyNumTF>& leftTF() const { return leftTF_; }
    const std::shared_ptr<MyNumTF>& rankTF() const { return rankTF_; }
    const std::shared_ptr<MyNumTF>& honourTF() const { return honourTF_; }
    const std::shared_ptr<MyBtn>& joinBtn() const { return joinBtn_; }
    const std::shared_ptr<engine::DisplayObject>& chaTip() const { return chaTip_; }
    const std::shared_ptr<MyList>& rankList() const { return rankList_; }
    const std::shared_ptr<MyList>& exchangeList() const { return exchangeList_; }
    const std::shared_ptr<MyList>& recordList() const { return recordList_; }
    const std::shared_ptr<JJCRewardsUI>& rewardsUI() const { return rewardsUI_; }
    // The list of the shown state, none in the rewards state.
    MyList* shownList() const;

protected:
    void initialize() override;
    void onStage() override;

private:
    friend class BaseUI;
    JJCUI() : SingleUI(MID_LAYER) {}

    void showPage(int page);
    void turn(int step);
    void showOwnRank();
    void forgetSignIn();

    int state_ = CHALLENGE;
    bool newState_ = true;
    std::vector<std::any> data_;
    std::shared_ptr<MyTab> tabs_;
    std::shared_ptr<MyList> rankList_, exchangeList_, recordList_;
    std::shared_ptr<MyNumTF> pageLab_, leftTF_, rankTF_, honourTF_;
    std::shared_ptr<MyJump> jump_;
    std::shared_ptr<MyBtn> joinBtn_, leftBtn_, rightBtn_;
    std::shared_ptr<engine::DisplayObject> total_, chaTip_, numLab_, honourLab_, rankLab_, leftBg_, rankBg_;
    std::shared_ptr<JJCRewardsUI> rewardsUI_;
    std::vector<engine::Token> tokens_;
};
