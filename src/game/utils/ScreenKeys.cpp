/*
 * Opens a screen on a fresh press of F9 or F10 and reports the event as taken; key repeats and
 * other events return false.
 */
#include "game/utils/ScreenKeys.h"

#include "game/manager/SceneMng.h"

class ChatUI;
class SmallGamesChooseUI;

bool ScreenKeys::handle(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
    if (event.key.keysym.sym == SDLK_F9) {
        SceneMng::show<ChatUI>();
        return true;
    }
    if (event.key.keysym.sym == SDLK_F10) {
        SceneMng::show<SmallGamesChooseUI>();
        return true;
    }
    return false;
}
