// The screens of this folder, as the rest of the client reaches them (SceneMng::show<T>).
#include "game/common/display/ScreenEntry.h"
#include "game/modules/world/WorldUI.h"

namespace {

const ScreenEntry::Registered registered{
    ScreenEntry::of<WorldUI>("hub", {"Main.ui"}),
};

} // namespace
