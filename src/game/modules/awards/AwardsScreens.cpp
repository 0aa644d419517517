// The screens of this folder, as the rest of the client reaches them (SceneMng::show<T>).
#include "game/common/display/ScreenEntry.h"
#include "game/modules/awards/GetAwardsUI.h"

namespace {

const ScreenEntry::Registered registered{
    ScreenEntry::of<GetAwardsUI>("awards", {"LingJ.ui"}),
};

} // namespace
