// The screens of this folder, as the rest of the client reaches them (SceneMng::show<T>).
#include "game/common/display/ScreenEntry.h"
#include "game/modules/swallow/SwallowChooseUI.h"
#include "game/modules/swallow/SwallowUI.h"

namespace {

const ScreenEntry::Registered registered{
    ScreenEntry::of<SwallowUI>("feeding", {"TunS.ui"}),
    ScreenEntry::of<SwallowChooseUI>("feeding chooser", {"Second2.ui"}),
};

} // namespace
