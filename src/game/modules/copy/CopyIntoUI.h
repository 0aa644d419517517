#pragma once

#include "engine/core/Token.h"
#include "game/common/display/BaseUI.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class CopyIntoUIRender;
class MyExChangeMng;
class MyNumTF;
class RenderHero;
class Scene;

// The formation before a fight: the line-up on six slots that the player rearranges by dragging,
// the scene's possible drops, and the start, which sends a changed line-up (command 8) and then
// asks to enter the scene (command 10). It serves dungeon scenes, the arena (scene 5999, against
// `targetId`) and the besieged city (scene 5998).
class CopyIntoUI : public SingleUI<CopyIntoUI> {
public:
    static constexpr int SLOTS = 6;
    static constexpr int LOCKABLE_SLOT = 5;

    // What the arena and the city give this screen once they are built: their challenge and the
    // screen the back button returns to.
    struct Links {
        std::function<void(int targetId)> jjcChallenge;
        std::function<void(int targetId)> besiegeChallenge;
        std::function<std::shared_ptr<BaseUI>()> jjcScreen;
        std::function<std::shared_ptr<BaseUI>()> besiegeScreen;
    };
    static Links& links();

    ~CopyIntoUI() override;

    // True while the entry request is outstanding: no silver gain notice meanwhile.
    static bool& cancleSilver();

    // Fills the slots from the line-up for `scene`.
    void show(const std::shared_ptr<Scene>& scene, int targetId = -1);
    const std::shared_ptr<CopyIntoUIRender>& getRenders(int index) const;
    void guideToWar();
    // The start button: line-up, then the checks, then the entry.
    void start();
    // The screen that led here, like the back button.
    bool onReturn() override;
    // The drops dialog of the scene.
    void showDrops();
    // Music back to the hub's once the screen has gone.
    void onClose() override;

    const std::shared_ptr<Scene>& scene() const { return scene_; }
    int targetId() const { return targetId_; }
    MyExChangeMng& exchange() const { return *exchange_; }
    // The pairs [hero id, slot] of the heroes on the slots.
    nlohmann::json lineUp() const;

protected:
    void initialize() override;
    void onStage() override;

private:
    friend class BaseUI;
    CopyIntoUI();

    struct State {
        Links links;
        bool cancleSilver = false;
    };

    void checkAndEnter();
    void enter();
    void afterButton();

    std::shared_ptr<Scene> scene_;
    int targetId_ = -1;
    std::array<std::shared_ptr<CopyIntoUIRender>, SLOTS> slots_;
    std::vector<std::shared_ptr<RenderHero>> slotData_;
    std::unique_ptr<MyExChangeMng> exchange_;
    std::vector<engine::Token> tokens_;
};
