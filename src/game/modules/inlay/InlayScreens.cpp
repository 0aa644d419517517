// The screens of this folder, as the rest of the client reaches them (SceneMng::show<T>).
#include "game/common/display/ScreenEntry.h"
#include "game/modules/inlay/InlayChooseUI.h"
#include "game/modules/inlay/InlayUI.h"

namespace {

const ScreenEntry::Registered registered{
    ScreenEntry::of<InlayUI>("inlaying", {"XiangQ.ui"}),
    ScreenEntry::of<InlayChooseUI>("inlaying chooser", {"Second2.ui"}),
};

} // namespace
