// The screens of this folder, as the rest of the client reaches them (SceneMng::show<T>).
#include "game/common/display/ScreenEntry.h"
#include "game/modules/Alert/Alert.h"
#include "game/modules/Alert/LoadingUI.h"
#include "game/modules/Alert/NetBusyUI.h"
#include "game/modules/Alert/PocketFullAlert.h"
#include "game/modules/Alert/SystemAlert.h"
#include "game/modules/Alert/SystemSetUI.h"

#include <functional>
#include <string>
#include <utility>

namespace {

using Callback = std::function<void()>;

const ScreenEntry::Registered registered{
    // A kind of AlertKind, the text, and what yes and no do.
    ScreenEntry::of<Alert>("alert", {"Alert.ui"})
        .showWith<int, std::string>(
            [](int kind, const std::string& text) { Alert::Myself()->showAlert(kind, text); })
        .showWith<int, std::string, Callback>([](int kind, const std::string& text, Callback yes) {
            Alert::Myself()->showAlert(kind, text, std::move(yes));
        })
        .showWith<int, std::string, Callback, Callback>(
            [](int kind, const std::string& text, Callback yes, Callback no) {
                Alert::Myself()->showAlert(kind, text, std::move(yes), std::move(no));
            }),
    // At a rate of the loading: 0 opens it, 1 takes it away.
    ScreenEntry::of<LoadingUI>("loading screen", {"Loading.ui"}).showWith<double>([](double rate) {
        if (rate == 0) LoadingUI::Myself()->onShow();
        LoadingUI::Myself()->setRate(rate);
    }),
    ScreenEntry::of<NetBusyUI>("busy indicator", {"NetBusy.ui"}),
    ScreenEntry::of<PocketFullAlert>("full-bag dialog", {"Bag_full.ui"}),
    ScreenEntry::of<SystemAlert>("notice", {"Sys.ui"}).showWith<std::string>([](const std::string& text) {
        SystemAlert::Myself()->showAlert(text);
    }),
    ScreenEntry::of<SystemSetUI>("settings", {"Setting.ui"}),
};

} // namespace
