#pragma once

#include "engine/core/Token.h"
#include "game/common/display/BaseUI.h"

#include <memory>
#include <vector>

class MyList;

// The side-game chooser: the side-game dungeons, four a page in one row. It takes no touch until
// its cards have slid in, and slides them out before it closes.
class SmallGamesChooseUI : public BaseUI {
public:
    static constexpr int PAGE_SIZE = 4;

    static const std::shared_ptr<SmallGamesChooseUI>& Myself() { return single<SmallGamesChooseUI>(); }
    static bool isPopUp() {
        return instance<SmallGamesChooseUI>() && instance<SmallGamesChooseUI>()->BaseUI::isPopUp();
    }

    // Fills the screen link the team screen and the test aid open it by, and the formation's links
    // for a city's siege (its start and its way back to the map).
    static void connect();

    // Shows page `page` (clamped).
    void showPage(int page);
    int page() const { return page_; }
    int pageCount() const;
    bool onReturn() override;
    // Slides the cards out, then closes.
    void onDelayClose(std::function<void()> recall = {}) override;

    const std::shared_ptr<MyList>& list() const { return list_; }

protected:
    void initialize() override;
    void onStage() override;

private:
    friend class BaseUI;
    SmallGamesChooseUI() : BaseUI(MID_LAYER) {}
    void back();

    std::shared_ptr<MyList> list_;
    int page_ = 0;
    bool leaving_ = false;
    std::function<void()> recall_;
    std::vector<engine::Token> tokens_;
};
