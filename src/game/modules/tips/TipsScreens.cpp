// The screens of this folder, as the rest of the client reaches them (SceneMng::show<T>).
#include "game/common/display/ScreenEntry.h"
#include "game/modules/tips/BoxTips.h"
#include "game/modules/tips/GetThingsShowUI.h"
#include "game/modules/tips/HeroTips.h"
#include "game/modules/tips/PropTips.h"
#include "game/modules/tips/RuleTips.h"
#include "game/modules/tips/UserTips.h"

namespace {

const ScreenEntry::Registered registered{
    ScreenEntry::of<HeroTips>("hero tip", {"tips1.ui"}),
    ScreenEntry::of<PropTips>("item tip", {"tips2.ui"}),
    ScreenEntry::of<UserTips>("player tip", {"tips3.ui"}),
    ScreenEntry::of<BoxTips>("box tip", {"tips4.ui"}),
    ScreenEntry::of<RuleTips>("rules", {"help.ui"}),
    ScreenEntry::of<GetThingsShowUI>("gain notices")
        .showWith<std::string, int, int>([](const std::string& name, int quality, int count) {
            GetThingsShowUI::Myself()->showItem(name, quality, count);
        }),
};

} // namespace
