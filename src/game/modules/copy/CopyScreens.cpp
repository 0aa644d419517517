// The screens of this folder, as the rest of the client reaches them (SceneMng::show<T>).
#include "game/common/display/ScreenEntry.h"
#include "game/modules/copy/CopyChooseUI.h"
#include "game/modules/copy/CopyDropViewUI.h"
#include "game/modules/copy/CopyIntoUI.h"
#include "game/modules/copy/CopyUI.h"

namespace {

const ScreenEntry::Registered registered{
    ScreenEntry::of<CopyUI>("dungeon chooser", {"FB.ui"}),
    ScreenEntry::of<CopyChooseUI>("scene chooser", {"FB1.ui"}),
    ScreenEntry::of<CopyIntoUI>("formation", {"FB2.ui"}),
    ScreenEntry::of<CopyDropViewUI>("formation drops", {"Second3.ui"}),
};

} // namespace
