// The screens of this folder, as the rest of the client reaches them (SceneMng::show<T>).
#include "game/common/display/ScreenEntry.h"
#include "game/modules/group/GroupChooseUI.h"
#include "game/modules/group/GroupUI.h"

namespace {

const ScreenEntry::Registered registered{
    ScreenEntry::of<GroupUI>("team screen", {"Group.ui"}),
    ScreenEntry::of<GroupChooseUI>("line-up picker", {"Second2.ui"}),
};

} // namespace
