// The screens of this folder, as the rest of the client reaches them (SceneMng::show<T>).
#include "game/common/display/ScreenEntry.h"
#include "game/modules/pocket/PocketUI.h"

namespace {

const ScreenEntry::Registered registered{
    ScreenEntry::of<PocketUI>("bag", {"Bag.ui"}),
};

} // namespace
