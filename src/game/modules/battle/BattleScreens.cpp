// The screens of this folder, as the rest of the client reaches them (SceneMng::show<T>).
#include "game/common/display/ScreenEntry.h"
#include "game/modules/battle/BattleEndUI.h"
#include "game/modules/battle/BattleScene.h"
#include "game/modules/battle/BattleTopUI.h"
#include "game/modules/battle/BuffTip.h"

namespace {

const ScreenEntry::Registered registered{
    ScreenEntry::of<BattleScene>("battle").showWith<std::string>(
        [](const std::string& place) { BattleScene::enter(place); }),
    ScreenEntry::of<BattleTopUI>("battle top bar", {"BattleTop.ui"}),
    ScreenEntry::of<BattleEndUI>("battle end", {"War_End.ui"}),
    ScreenEntry::of<BuffTip>("buff tip"),
};

} // namespace
