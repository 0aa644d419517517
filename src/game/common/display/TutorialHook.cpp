#include "game/common/display/TutorialHook.h"

#include "game/manager/SceneMng.h"

class GuideUI;

void TutorialHook::lockIfDue(bool due) {
    if (due) SceneMng::lockScreen(true);
}

void TutorialHook::show(engine::DisplayObject* target, int word) {
    if (target) SceneMng::show<GuideUI>(target, word);
    // The overlay unlocks when it shows; if it did not, nobody else will.
    if (!target || !SceneMng::shown<GuideUI>()) nothingToShow();
}

void TutorialHook::nothingToShow() {
    // A request outstanding keeps its own lock.
    SceneMng::lockScreen(false);
}
