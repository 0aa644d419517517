#pragma once

#include "engine/core/Token.h"
#include "game/common/display/PagedListUI.h"

#include <memory>
#include <vector>

class Copy;

// The side-game chooser: the side-game dungeons, four a page in one row, paged by the arrows and
// swipes like the other lists and opening at the page last shown. It takes no touch until its cards
// have slid in, and slides them out before it closes.
class SmallGamesChooseUI : public SingleUI<SmallGamesChooseUI, PagedListUI> {
public:
    static constexpr int PAGE_SIZE = 4;

    // Fills the screen link the team screen and the test aid open it by, and the formation's links
    // for a city's siege (its start and its way back to the map).
    static void connect();

    bool onReturn() override;

protected:
    void initialize() override;
    void onStage() override;
    std::size_t itemCount() const override { return copys_.size(); }
    std::any itemAt(std::size_t index) const override { return copys_[index]; }

private:
    friend class BaseUI;
    SmallGamesChooseUI() : SingleUI(PAGE_SIZE) {}

    std::vector<std::shared_ptr<Copy>> copys_;
    std::vector<engine::Token> tokens_;
};
