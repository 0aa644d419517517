// The screens of this folder, as the rest of the client reaches them (SceneMng::show<T>).
#include "game/common/display/ScreenEntry.h"
#include "game/modules/jjc/JJCBuyChallengeUI.h"
#include "game/modules/jjc/JJCRewardsUI.h"
#include "game/modules/jjc/JJCTipUI.h"
#include "game/modules/jjc/JJCUI.h"

namespace {

// Registers the screens while static objects are initialized, so nothing needs to refer to this
// constant. The arena and the opponent tip take arguments, so showWith gives each a callback that
// forwards them to the screen's own show; the other two are registered without one.
const ScreenEntry::Registered registered{
    ScreenEntry::of<JJCUI>("arena", {"JJC.ui"}).showWith<int>([](int state) {
        JJCUI::Myself()->show(state);
    }),
    ScreenEntry::of<JJCBuyChallengeUI>("challenge purchase", {"JJC_buy.ui"}),
    ScreenEntry::of<JJCRewardsUI>("arena rewards", {"JJC_jiangli.ui"}),
    ScreenEntry::of<JJCTipUI>("opponent tip", {"JJC_tip.ui"})
        .showWith<std::shared_ptr<JJCVO>, std::vector<std::shared_ptr<Hero>>>(
            [](const std::shared_ptr<JJCVO>& entry, const std::vector<std::shared_ptr<Hero>>& heroes) {
                JJCTipUI::Myself()->show(entry, heroes);
            }),
};

} // namespace
