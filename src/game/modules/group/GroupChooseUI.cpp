/*
 * Lets the player pick the heroes of the line-up and sends it to the server. On stage it first
 * records the heroes without a slot, then fills the list, where persistentFlag() reports those as
 * not chosen. Picking a hero gives it the first free slot, and commit() sends the resulting pairs;
 * the reply decides between returning to the team screen and staying here. While the line-up step
 * of the tutorial is due, hints lead from a cell to the yes button and then to the back button.
 */
#include "game/modules/group/GroupChooseUI.h"

#include "game/common/components/MyBtn.h"
#include "game/common/items/Hero.h"
#include "game/common/items/User.h"
#include "game/manager/HeroMng.h"
#include "game/manager/LangMng.h"
#include "game/manager/Notices.h"
#include "game/manager/SceneMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/group/GroupChooseUIRender.h"
#include "game/modules/group/GroupUI.h"
#include "game/modules/guide/GuideMng.h"
#include "game/net/NetMng.h"
#include "game/net/NetSendCmd.h"
#include "game/net/NetState.h"

#include <algorithm>

class GuideUI;

namespace {

constexpr int FUNCTION_LINE_UP = 0;
constexpr int WORD_CELL = 6;
constexpr int WORD_YES = 7;
constexpr int WORD_BACK = 4;
constexpr int GUIDE_AFTER_LINE_UP = 2;
// A zero-based index, so the hint points at the fifth cell.
constexpr std::size_t GUIDE_CELL = 4;

bool lineUpGuideDue() {
    return GuideMng::checkFunctionGuide() == FUNCTION_LINE_UP;
}

} // namespace

void GroupChooseUI::initialize() {
    buildChooser(MyList::renderOf<GroupChooseUIRender>());
}

void GroupChooseUI::onStage() {
    BaseChooseUI::onStage();
    // As the formation places them: a hero with no slot to stand in is neither counted nor sent (and
    // leaves the line-up with the next one agreed).
    unplaced_.clear();
    for (const auto& hero : HeroMng::unplacedOutHeros())
        unplaced_.push_back(hero->id);
    // Has to follow the rebuild of unplaced_, which persistentFlag() consults.
    fill();
}

int GroupChooseUI::maxNum() const {
    auto user = UserMng::bindUser();
    // Five is the limit when no user is bound.
    return user ? user->numHeros : 5;
}

std::vector<std::shared_ptr<BaseItem>> GroupChooseUI::source() {
    const auto heroes = HeroMng::getHerosByType(0);
    return {heroes.begin(), heroes.end()};
}

int GroupChooseUI::persistentFlag(const BaseItem& item) const {
    auto* hero = dynamic_cast<const Hero*>(&item);
    if (!hero || std::ranges::find(unplaced_, hero->id) != unplaced_.end()) return 0;
    return hero->state;
}

void GroupChooseUI::setPersistentFlag(BaseItem& item, int value) {
    if (auto* hero = dynamic_cast<Hero*>(&item)) hero->state = value;
}

std::optional<int> GroupChooseUI::chosenValue(const BaseItem&) const {
    const int slot = HeroMng::getEmptyOutState();
    // Slots count from 1, so a lower number means none is free and the hero gets no value.
    if (slot < 1) return std::nullopt;
    return slot;
}

void GroupChooseUI::commit() {
    const nlohmann::json pairs = HeroMng::getOutSetHeros(true);
    // An empty line-up is refused with a notice before anything is sent, and the picker stays
    // open.
    if (pairs.empty()) {
        Notices::signals().told.emit(std::string(LangMng::OUT_MIN));
        return;
    }
    // Held weakly so that a waiting reply does not keep the picker alive; if it is gone, the
    // handler does nothing.
    std::weak_ptr<GroupChooseUI> self = std::static_pointer_cast<GroupChooseUI>(shared_from_this());
    NetMng::sendServerMsg(NetSendCmd::SET_OUT_HEROS_GROUP, pairs, [self](int result) {
        auto ui = self.lock();
        if (!ui) return;
        if (result == NetState::SET_SUCCESS) {
            HeroMng::resetHerosState(0);
            if (SceneMng::shown<GuideUI>()) {
                GuideMng::saveGuideStep(GUIDE_AFTER_LINE_UP);
                SceneMng::show<GuideUI>(ui->backBtn().get(), WORD_BACK);
            }
            ui->showReturnScreen();
        } else if (result == NetState::NET_ILLEGAL) {
            // Leaves as after a success, but without resetHerosState() and without advancing the
            // tutorial.
            ui->showReturnScreen();
        } else {
            // The picker stays: the step's hint lets go, so the player is free to leave.
            SceneMng::close<GuideUI>();
        }
    });
}

std::shared_ptr<BaseUI> GroupChooseUI::returnScreen() {
    return GroupUI::Myself();
}

bool GroupChooseUI::lockOnArrival() const {
    return lineUpGuideDue();
}

void GroupChooseUI::onArrivedGuide() {
    if (!lineUpGuideDue() || !list()) return;
    const auto cells = list()->listRenders();
    // With four cells or fewer there is no fifth one to point at, so the hint is shown with a null
    // target.
    SceneMng::show<GuideUI>(cells.size() > GUIDE_CELL ? cells[GUIDE_CELL].get() : nullptr, WORD_CELL);
}

void GroupChooseUI::onToggled(const std::shared_ptr<BaseItem>& item) {
    BaseChooseUI::onToggled(item);
    if (lineUpGuideDue()) SceneMng::show<GuideUI>(getYesBtn().get(), WORD_YES);
}
