/*
 * Prepares a fight: it fills six slots with the heroes in the line-up, lets them be rearranged,
 * and starts the chosen scene. Starting runs in stages: a changed line-up is sent first, then
 * arena and siege scenes go to their own links, while the others must pass the vigour and pocket
 * checks before the battle request. The scene's kind also decides which screen the return action
 * leads to. The tutorial follows along, its step saved after each button.
 */
#include "game/modules/copy/CopyIntoUI.h"

#include "game/common/components/MyBtn.h"
#include "game/common/components/MyExChangeMng.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/display/RequestOutcome.h"
#include "game/common/display/RoadArt.h"
#include "game/common/items/Copy.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Scene.h"
#include "game/common/items/User.h"
#include "game/common/vo/RenderHero.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/HeroMng.h"
#include "game/manager/LangMng.h"
#include "game/manager/MusicMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/manager/UserMng.h"
#include "game/modules/Alert/AlertKind.h"
#include "game/modules/battle/BattleMng.h"
#include "game/modules/copy/CopyChooseUI.h"
#include "game/modules/copy/CopyDropViewUI.h"
#include "game/modules/copy/CopyIntoUIRender.h"
#include "game/modules/copy/CopyUI.h"
#include "game/modules/guide/GuideMng.h"
#include "game/net/NetMng.h"
#include "game/net/NetSendCmd.h"
#include "game/net/NetState.h"

class Alert;
class PocketFullAlert;
class GuideUI;

namespace {

struct SlotPlace {
    int x;
    int y;
};
// Slots 1 to 6: the front row on the right, the back rows to the left.
constexpr std::array<SlotPlace, CopyIntoUI::SLOTS> SLOT_PLACES = {
    {{825, 242}, {545, 140}, {545, 345}, {265, 125}, {55, 242}, {265, 360}}};

struct RowBonus {
    int x;
    const char* text;
};
constexpr std::array<RowBonus, 3> ROW_BONUSES = {{{372, "20"}, {727, "10"}, {1072, "10"}}};
constexpr int ROW_BONUS_Y = 79;

constexpr int WORD_START = 3;
constexpr int WORD_SLOT = 44;
constexpr int WORD_WAR = 11;
// An index into `slots_`, so 2 is slot 3.
constexpr std::size_t GUIDE_SLOT = 2;

} // namespace

CopyIntoUI::CopyIntoUI() : SingleUI(MID_LAYER) {}
// Defined here because destroying `exchange_` needs the complete `MyExChangeMng`, which this file
// includes.
CopyIntoUI::~CopyIntoUI() = default;

// Kept in the game context and not in the screen, so links can be set without an instance. A link
// may be unset, so callers test it before the call.
CopyIntoUI::Links& CopyIntoUI::links() {
    return GameContext::state<State>().links;
}

bool& CopyIntoUI::cancleSilver() {
    return GameContext::state<State>().cancleSilver;
}

void CopyIntoUI::initialize() {
    loadDungeonArt();
    generateUI("FB2.ui");
    for (const RowBonus& bonus : ROW_BONUSES)
        MyNumTF::getMyNumTF(bonus.x, ROW_BONUS_Y, this, MyNumTF::THIN_BLUE, true)->setText(bonus.text);
    std::vector<std::shared_ptr<MyExChangeBaseRender>> cells;
    for (int i = 0; i < SLOTS; ++i) {
        auto slot = BaseSprite::create<CopyIntoUIRender>();
        // Slots count from 1 and the array from 0; a hero's `state` uses the slot number.
        slot->setSlot(i + 1);
        // The tutorial finds its slots by name.
        slot->setName("slot" + std::to_string(i + 1));
        slot->setPosition(SLOT_PLACES[static_cast<std::size_t>(i)].x,
                          SLOT_PLACES[static_cast<std::size_t>(i)].y);
        addChild(slot);
        slots_[static_cast<std::size_t>(i)] = slot;
        cells.push_back(slot);
    }
    // The same slot objects are shared: `slots_` finds them by index, the exchange manager handles
    // them as cells.
    exchange_ = std::make_unique<MyExChangeMng>(std::move(cells));
    // The button's own sound is off because the handler plays the battle sound.
    if (auto start = get<MyBtn>("startBtn")) start->sndOn = false;
    tokens_.push_back(onTriggered(get<MyBtn>("startBtn"), [this] {
        MusicMng::playEffect(MusicMng::INTO_BATTLE);
        start();
        afterButton();
    }));
    tokens_.push_back(onTriggered(get<MyBtn>("backBtn"), [this] {
        onReturn();
        afterButton();
    }));
    tokens_.push_back(onTriggered(get<MyBtn>("checkBtn"), [this] {
        showDrops();
        afterButton();
    }));
    // `onStage` only locks the screen for a due step; the hint waits until the screen has been
    // added completely.
    tokens_.push_back(addEventListener(UI_ADD_COMPLETE, [this](engine::Event&) {
        const int step = GuideMng::checkCopyInto();
        if (step == 0)
            SceneMng::show<GuideUI>(find<MyBtn>("startBtn").get(), WORD_START);
        else if (step == 1)
            // The hero tips of slot 3 lead the step on: an empty slot would hold the screen for good.
            SceneMng::show<GuideUI>(slots_[GUIDE_SLOT]->hasHero() ? slots_[GUIDE_SLOT].get() : nullptr,
                                    WORD_SLOT);
    }));
    // Captures no instance and looks the screen up at each call, so the hook does not depend on
    // this object's lifetime.
    MyExChangeMng::guideToWar().install([] {
        if (isInited()) Myself()->guideToWar();
    });
    ScreenLinks::get().cancleSilver = [] { return cancleSilver(); };
}

void CopyIntoUI::onStage() {
    BaseUI::onStage();
    MusicMng::playBg("");
    if (GuideMng::checkCopyInto() > GuideMng::NOT_DUE) SceneMng::lockScreen(true);
}

void CopyIntoUI::onClose() {
    BaseUI::onClose();
    MusicMng::playBg(MusicMng::UI);
}

void CopyIntoUI::show(const std::shared_ptr<Scene>& scene, int targetId) {
    scene_ = scene;
    targetId_ = targetId;
    auto user = UserMng::bindUser();
    // The lockable slot opens with six places: at five it is locked, and also when there is no
    // user.
    const bool sixth = user && user->numHeros >= SLOTS;
    slotData_.clear();
    for (int slot = 1; slot <= SLOTS; ++slot)
        slotData_.push_back(std::make_shared<RenderHero>(nullptr, slot == LOCKABLE_SLOT && !sixth));
    // A hero with no slot to stand in (the locked one, kept from a lapsed sixth place, or one another
    // hero holds) leaves the line-up, which goes to the server with the next start.
    for (const auto& hero : HeroMng::unplacedOutHeros()) {
        hero->state = 0;
        // Makes the next `start` send the line-up even if the player moves nothing.
        exchange_->changed = true;
    }
    // Runs after the unplaced heroes were set to 0. The index needs a state from 1 to 6: state 3
    // fills `slotData_[2]`.
    for (const auto& hero : HeroMng::getOutHeros())
        slotData_[static_cast<std::size_t>(hero->state - 1)]->hero = hero;
    for (std::size_t i = 0; i < slots_.size(); ++i)
        slots_[i]->setData(slotData_[i]);
}

const std::shared_ptr<CopyIntoUIRender>& CopyIntoUI::getRenders(int index) const {
    // The method returns a reference, so an index out of range needs a lasting null to refer to.
    static const std::shared_ptr<CopyIntoUIRender> none;
    return index >= 0 && index < SLOTS ? slots_[static_cast<std::size_t>(index)] : none;
}

void CopyIntoUI::guideToWar() {
    SceneMng::show<GuideUI>(find<MyBtn>("startBtn").get(), WORD_WAR);
}

nlohmann::json CopyIntoUI::lineUp() const {
    // An explicit array, so a line-up without heroes is sent as an empty list and not as null. A
    // hero with id 7 in slot 3 adds [7, 3].
    nlohmann::json pairs = nlohmann::json::array();
    for (const auto& slot : slots_)
        if (auto entry = slot->renderHero(); entry && entry->hero && !entry->isLock)
            pairs.push_back({entry->hero->id, slot->slot()});
    return pairs;
}

void CopyIntoUI::start() {
    if (!scene_) return;
    // An unchanged line-up saves the request and goes straight to the checks.
    if (!exchange_->changed) {
        checkAndEnter();
        return;
    }
    std::weak_ptr<CopyIntoUI> self = std::static_pointer_cast<CopyIntoUI>(shared_from_this());
    NetMng::sendServerMsg(NetSendCmd::SET_OUT_HEROS_GROUP, lineUp(), [self](int result) {
        auto ui = self.lock();
        // A failed line-up stops the start; it stays changed, so the next start sends it again.
        if (!ui || result != NetState::SET_SUCCESS) return;
        // Cleared only after success and before going on, so a later start does not send the same
        // line-up again.
        ui->exchange_->changed = false;
        ui->checkAndEnter();
    });
}

void CopyIntoUI::checkAndEnter() {
    if (!scene_) return;
    Links& l = links();
    // Arena and siege scenes leave here, so the vigour and pocket checks below do not apply to
    // them.
    if (scene_->isJJC()) {
        if (l.jjcChallenge) l.jjcChallenge(targetId_);
        return;
    }
    if (scene_->isBesiegeCity()) {
        if (l.besiegeChallenge) l.besiegeChallenge(targetId_);
        return;
    }
    auto user = UserMng::bindUser();
    // Having exactly the cost is enough: 10 needed and 10 held passes.
    if (user && scene_->requiredVigour > user->curVigour) {
        SceneMng::show<Alert>(AlertKind::YES, LangMng::BUY_VIGOUR_TIP, [] { ConfigMng::guideVigourGuy(); });
        return;
    }
    if (ConfigMng::isPocketFull()) {
        SceneMng::show<PocketFullAlert>();
        return;
    }
    enter();
}

void CopyIntoUI::enter() {
    cancleSilver() = true;
    // The callback holds the scene itself, so the reply still concerns the scene that was sent
    // even if the screen has taken another since.
    std::shared_ptr<Scene> scene = scene_;
    NetMng::sendServerMsg(NetSendCmd::INTO_BATTLE, nlohmann::json::array({scene->bId}), [scene](int result) {
        // Reset before the result is looked at, so a failed request does not leave the flag on.
        cancleSilver() = false;
        if (result == NetState::SET_SUCCESS) {
            auto copy = scene->copy();
            // Counts the entry on the local scene object, for activity dungeons only.
            if (copy && copy->type == Copy::ACTIVITY) ++scene->num;
            // A live fight, entered at its first field; the user manager shows the battle scene.
            BattleMng::myCamp() = 0;
            // The text joins the scene's id and field 1: a `bId` of 1203 gives "1203_1".
            UserMng::update(nlohmann::json::array({13, std::to_string(scene->bId) + "_1"}));
        } else if (result == NetState::SET_FAILED) {
            RequestOutcome::tellMismatch();
        }
    });
}

// Arena and siege scenes go back through their links, activity dungeons to the dungeon chooser,
// and the rest, including no scene at all, to the scene chooser. If a link is unset, `back` stays
// null and no screen is added, yet the return still counts as handled.
bool CopyIntoUI::onReturn() {
    std::shared_ptr<BaseUI> back;
    Links& l = links();
    if (scene_ && scene_->isJJC()) {
        back = l.jjcScreen ? l.jjcScreen() : nullptr;
    } else if (scene_ && scene_->isBesiegeCity()) {
        back = l.besiegeScreen ? l.besiegeScreen() : nullptr;
    } else {
        auto copy = scene_ ? scene_->copy() : nullptr;
        if (copy && copy->type == Copy::ACTIVITY)
            back = CopyUI::Myself();
        else
            back = CopyChooseUI::Myself();
    }
    if (back) SceneMng::addMidUI(back);
    return true;
}

void CopyIntoUI::showDrops() {
    if (scene_) CopyDropViewUI::Myself()->showDrop(scene_->drops());
}

void CopyIntoUI::afterButton() {
    // Called after the button's own action. Any of the three buttons moves the tutorial on: step 0
    // is saved as 1, step 1 as 3. A later due step saves nothing here, but its hint is closed as
    // well.
    const int step = GuideMng::checkCopyInto();
    if (step == 0)
        GuideMng::saveGuideStep(1);
    else if (step == 1)
        GuideMng::saveGuideStep(3);
    if (step > GuideMng::NOT_DUE) SceneMng::close<GuideUI>();
}
