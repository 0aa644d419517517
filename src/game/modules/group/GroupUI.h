#pragma once

#include "engine/core/Token.h"
#include "game/common/display/BaseUI.h"
#include "game/manager/SceneMng.h"

#include <memory>
#include <string>
#include <vector>

class MyBtn;
class MyList;
class NumerAlertShow;
class RenderHero;

// The team screen, the hub's main feature screen: the six cards of the line-up (in hero order), the
// awards and free-lottery badges, and the buttons of the card-development, award, lottery,
// side-game, chat and VIP screens. Its back key is not handled (the quit confirmation follows).
class GroupUI : public SingleUI<GroupUI> {
public:
    static constexpr int CARDS = 6;
    // The buttons of the layout and the screen each shows: the chat panel over the current screen,
    // every other through the mid-layer switch.
    struct ButtonScreen {
        std::string button;
        SceneMng::ScreenKey screen;
    };
    static const std::vector<ButtonScreen>& buttonScreens();

    // The line-up heroes on cards 1 to n, the rest empty, card 6 locked without a sixth place.
    void updateOutHeros();
    // Switches to the line-up picker.
    void adjustOutHeros();
    // The badges: claimable awards and free draws left.
    void setBadges();

    const std::vector<std::shared_ptr<RenderHero>>& cards() const { return cards_; }
    const std::shared_ptr<MyList>& list() const { return list_; }
    const std::shared_ptr<NumerAlertShow>& badges() const { return badges_; }
    const std::vector<int>& badgeCounts() const { return badgeCounts_; }

protected:
    void initialize() override;
    void onStage() override;

private:
    friend class BaseUI;
    GroupUI() : SingleUI(MID_LAYER) {}

    void openFrom(SceneMng::ScreenKey screen);
    void showGuide();

    std::vector<std::shared_ptr<RenderHero>> cards_;
    std::shared_ptr<MyList> list_;
    std::shared_ptr<NumerAlertShow> badges_;
    std::vector<int> badgeCounts_;
    std::vector<engine::Token> tokens_;
};
