// The screens of this folder, as the rest of the client reaches them (SceneMng::show<T>).
#include "game/common/display/ScreenEntry.h"
#include "game/modules/login/LoginUI.h"
#include "game/modules/login/NickNameApplyAlertUI.h"

namespace {

const ScreenEntry::Registered registered{
    ScreenEntry::of<LoginUI>("login", {"Login.ui"}),
    ScreenEntry::of<NickNameApplyAlertUI>("nickname dialog", {"InputAlert.ui"}),
};

} // namespace
