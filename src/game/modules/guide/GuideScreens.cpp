// The screens of this folder, as the rest of the client reaches them (SceneMng::show<T>).
#include "game/common/display/ScreenEntry.h"
#include "game/modules/guide/GuideUI.h"

namespace {

const ScreenEntry::Registered registered{
    ScreenEntry::of<GuideUI>("tutorial overlay"),
};

} // namespace
