// The screens of this folder, as the rest of the client reaches them (SceneMng::show<T>).
#include "game/common/display/ScreenEntry.h"
#include "game/modules/equip/EnhanceChooseUI.h"
#include "game/modules/equip/EnhanceUI.h"
#include "game/modules/equip/EquipChooseUI.h"
#include "game/modules/equip/EquipUI.h"

namespace {

const ScreenEntry::Registered registered{
    ScreenEntry::of<EnhanceUI>("enhancing", {"Equip1.ui"}),
    ScreenEntry::of<EquipUI>("equipment", {"Equip.ui"}),
    ScreenEntry::of<EnhanceChooseUI>("enhancing chooser", {"Second2.ui"}),
    ScreenEntry::of<EquipChooseUI>("equipment chooser", {"Second2.ui"}),
};

} // namespace
