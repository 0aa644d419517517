#pragma once

#include "game/common/display/PagedListUI.h"

#include <array>
#include <memory>
#include <vector>

class Copy;
class CopyUIRender;
class MyBtn;
class MyTab;
class Scene;

// The dungeon chooser: the player's normal, elite and activity dungeons in three tabs, four cards a
// page. A normal or elite dungeon leads to its scenes, an activity dungeon (after its opening checks)
// straight to the formation with its first scene. Back leads to the team screen.
class CopyUI : public SingleUI<CopyUI, PagedListUI> {
public:
    static constexpr int PAGE_SIZE = 4;
    static constexpr int NORMAL_TAB = 0;
    static constexpr int ELITE_TAB = 1;
    static constexpr int ACTIVITY_TAB = 2;

    // Re-reads the three lists, takes the selected tab's and shows the remembered page of it.
    void reset();
    // The scenes of the dungeon after the one last tapped, when it is the newest of its list and
    // open; otherwise none.
    std::vector<std::shared_ptr<Scene>> getNextCopyScenes(int type = 1);
    // A tap on an enabled card.
    void tapped(const std::shared_ptr<Copy>& copy, CopyUIRender& cell);
    // The team screen, like the back button.
    bool onReturn() override;

    const std::shared_ptr<MyTab>& tab() const { return tab_; }
    const std::vector<std::shared_ptr<Copy>>& currentList() const { return current_; }

protected:
    void initialize() override;
    void onStage() override;
    void onArrived() override;
    std::size_t itemCount() const override { return current_.size(); }
    std::any itemAt(std::size_t index) const override { return current_[index]; }

private:
    friend class BaseUI;
    CopyUI() : SingleUI(PAGE_SIZE) {}

    void readLists();
    void tapActivity(const std::shared_ptr<Copy>& copy, CopyUIRender& cell);

    std::array<std::vector<std::shared_ptr<Copy>>, 3> lists_;
    std::vector<std::shared_ptr<Copy>> current_;
    std::shared_ptr<MyTab> tab_;
    // Where the last tapped dungeon stands: its type and its index in that type's whole list.
    int tappedType_ = 0;
    int tappedIndex_ = -1;
    std::vector<engine::Token> tokens_;
};
