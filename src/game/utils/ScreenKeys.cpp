#include "game/utils/ScreenKeys.h"

#include "game/common/display/BaseUI.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ScreenLinks.h"

bool ScreenKeys::handle(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
    const ScreenLinks& links = ScreenLinks::get();
    if (event.key.keysym.sym == SDLK_F9 && links.chatUI) {
        links.chatUI()->onShow();
        return true;
    }
    if (event.key.keysym.sym == SDLK_F10 && links.smallGamesUI) {
        SceneMng::addMidUI(links.smallGamesUI());
        return true;
    }
    return false;
}
