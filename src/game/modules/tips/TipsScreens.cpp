// The screens of this folder, as the rest of the client reaches them (SceneMng::show<T>).
#include "game/common/display/ScreenEntry.h"
#include "game/modules/tips/BoxTips.h"
#include "game/modules/tips/GetThingsShowUI.h"
#include "game/modules/tips/HeroTips.h"
#include "game/modules/tips/PropTips.h"
#include "game/modules/tips/RuleTips.h"
#include "game/modules/tips/UserTips.h"

#include <memory>
#include <string>

namespace {

const ScreenEntry::Registered registered{
    ScreenEntry::of<HeroTips>("hero tip", {"tips1.ui"}),
    ScreenEntry::of<PropTips>("item tip", {"tips2.ui"}),
    // The player, and whether the tip stands on the left.
    ScreenEntry::of<UserTips>("player tip", {"tips3.ui"})
        .showWith<std::shared_ptr<User>, bool>(
            [](const std::shared_ptr<User>& user, bool isLeft) { UserTips::Myself()->show(user, isLeft); }),
    ScreenEntry::of<BoxTips>("box tip", {"tips4.ui"}),
    // The rule's name.
    ScreenEntry::of<RuleTips>("rules", {"help.ui"}).showWith<std::string>([](const std::string& rule) {
        RuleTips::Myself()->showRule(rule);
    }),
    ScreenEntry::of<GetThingsShowUI>("gain notices")
        .showWith<std::string, int, int>([](const std::string& name, int quality, int count) {
            GetThingsShowUI::Myself()->showItem(name, quality, count);
        }),
};

} // namespace
