// The screens of this folder, as the rest of the client reaches them (SceneMng::show<T>).
#include "game/common/display/ScreenEntry.h"
#include "game/modules/guide/GuideUI.h"

namespace {

// The overlay points at a target with a word, or at two targets together.
const ScreenEntry::Registered registered{
    ScreenEntry::of<GuideUI>("tutorial overlay")
        .showWith<engine::DisplayObject*, int>(
            [](engine::DisplayObject* target, int word) { GuideUI::showGuide(target, word); })
        .showWith<engine::DisplayObject*, int, engine::DisplayObject*>(GuideUI::showGuide),
};

} // namespace
