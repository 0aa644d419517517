#pragma once

#include "game/common/display/PagedListUI.h"

#include <memory>
#include <vector>

class Scene;

// The scene chooser of a normal or elite dungeon, four scenes a page, leading to the formation. Shown
// again without a list (after a battle, or back from the formation) it keeps its list and may move on
// by itself, once per scene: to the next page when its first scene just opened, or to the next
// dungeon after the last scene was fought.
class CopyChooseUI : public SingleUI<CopyChooseUI, PagedListUI> {
public:
    static constexpr int PAGE_SIZE = 4;

    // Back to page 1 at the next showing; nothing while the screen was never built.
    static void reset();
    // Whether the auto-advance already acted at that scene (kept per server).
    static bool isMarked(const Scene& scene);

    // Takes the list (no auto-advance this time) and shows the screen.
    void show(std::vector<std::shared_ptr<Scene>> scenes);
    // The dungeon chooser, like the back button.
    bool onReturn() override;
    // A tap on an open scene.
    void tapped(const std::shared_ptr<Scene>& scene);

    const std::vector<std::shared_ptr<Scene>>& scenes() const { return scenes_; }

protected:
    void initialize() override;
    void onStage() override;
    void onArrived() override;
    std::size_t itemCount() const override { return scenes_.size(); }
    std::any itemAt(std::size_t index) const override { return scenes_[index]; }

private:
    friend class BaseUI;
    CopyChooseUI() : SingleUI(PAGE_SIZE) {}

    void autoAdvance();
    static void mark(const Scene& scene);

    std::vector<std::shared_ptr<Scene>> scenes_;
    // `show` gave the list for the adding under way.
    bool given_ = false;
    std::vector<engine::Token> tokens_;
};
