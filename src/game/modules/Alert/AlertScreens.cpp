// The screens of this folder, as the rest of the client reaches them (SceneMng::show<T>).
#include "game/common/display/ScreenEntry.h"
#include "game/modules/Alert/Alert.h"
#include "game/modules/Alert/LoadingUI.h"
#include "game/modules/Alert/NetBusyUI.h"
#include "game/modules/Alert/PocketFullAlert.h"
#include "game/modules/Alert/SystemAlert.h"
#include "game/modules/Alert/SystemSetUI.h"

namespace {

const ScreenEntry::Registered registered{
    ScreenEntry::of<Alert>("alert", {"Alert.ui"}),
    ScreenEntry::of<LoadingUI>("loading screen", {"Loading.ui"}),
    ScreenEntry::of<NetBusyUI>("busy indicator", {"NetBusy.ui"}),
    ScreenEntry::of<PocketFullAlert>("full-bag dialog", {"Bag_full.ui"}),
    ScreenEntry::of<SystemAlert>("notice", {"Sys.ui"}).showWith<std::string>([](const std::string& text) {
        SystemAlert::Myself()->showAlert(text);
    }),
    ScreenEntry::of<SystemSetUI>("settings", {"Setting.ui"}),
};

} // namespace
