// The screens of this folder, as the rest of the client reaches them (SceneMng::show<T>).
#include "game/common/display/ScreenEntry.h"
#include "game/modules/copy/CopyChooseUI.h"
#include "game/modules/copy/CopyDropViewUI.h"
#include "game/modules/copy/CopyIntoUI.h"
#include "game/modules/copy/CopyUI.h"

#include <memory>

namespace {

const ScreenEntry::Registered registered{
    ScreenEntry::of<CopyUI>("dungeon chooser", {"FB.ui"}),
    ScreenEntry::of<CopyChooseUI>("scene chooser", {"FB1.ui"}),
    // The scene to fight, and the arena rival or the city it is fought for (-1 none).
    ScreenEntry::of<CopyIntoUI>("formation", {"FB2.ui"})
        .showWith<std::shared_ptr<Scene>, int>([](const std::shared_ptr<Scene>& scene, int target) {
            SceneMng::addMidUI(CopyIntoUI::Myself());
            CopyIntoUI::Myself()->show(scene, target);
        }),
    ScreenEntry::of<CopyDropViewUI>("formation drops", {"Second3.ui"}),
};

} // namespace
