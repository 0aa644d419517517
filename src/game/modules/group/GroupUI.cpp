/*
 * Builds the team screen and keeps its six cards, two badges and tutorial hints in step with the
 * player's state. initialize() makes the nodes and listeners; onStage() refills the cards and
 * counts and locks the screen when a hint is due. UI_ADD_COMPLETE then leads to showGuide(), which
 * asks for one overlay, and that overlay releases the lock. Card entries are shared between cards_
 * and the list, whose renders cast them back from std::any.
 */
#include "game/modules/group/GroupUI.h"

#include "game/common/components/MyBtn.h"
#include "game/common/components/MyList.h"
#include "game/common/components/NumerAlertShow.h"
#include "game/common/display/RoadArt.h"
#include "game/common/items/Hero.h"
#include "game/common/items/User.h"
#include "game/common/vo/RenderHero.h"
#include "game/manager/AwardsMng.h"
#include "game/manager/HeroMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/group/GroupChooseUI.h"
#include "game/modules/group/GroupUIRender.h"
#include "game/modules/guide/GuideMng.h"

class GuideUI;

namespace {

constexpr double CARD_SCALE = 0.65;
// A card face of 272 by 449 at scale 0.65 measures 176.8 by 291.85, cut here to whole units.
// Change the scale and these two together.
constexpr int CARD_W = 176;
constexpr int CARD_H = 291;
constexpr int CARD_GAP = 15;
constexpr int CARDS_TOP = 100;
// Counted from 0, so this is the fifth card: the first open place when the line-up step falls due
// with four heroes deployed.
constexpr std::size_t GUIDE_CARD = 4;

// Tutorial words of the team screen.
constexpr int WORD_SELL = 40;
constexpr int WORD_STAR = 35;
constexpr int WORD_LINE_UP = 5;
constexpr int WORD_AWARDS = 12;
constexpr int WORD_FEED = 17;
constexpr int WORD_INLAY = 23;
constexpr int WORD_EQUIP = 29;
constexpr int WORD_BAG = 14;
constexpr const char* HUB_BAG = "pocketBtn";

} // namespace

// The screens behind the buttons, known by name only.
class SellUI;
class SwallowUI;
class GetAwardsUI;
class EquipUI;
class InlayUI;
class LotteryUI;
class EnhanceUI;
class SmallGamesChooseUI;
class ChatUI;
class VipShowUI;

const std::vector<GroupUI::ButtonScreen>& GroupUI::buttonScreens() {
    // Built on the first call and shared afterwards. The keys need the screen classes only as
    // declared names, so their headers stay out of this file.
    static const std::vector<ButtonScreen> table = {
        {"sellBtn", SceneMng::keyOf<SellUI>()},       {"swallowBtn", SceneMng::keyOf<SwallowUI>()},
        {"getBtn", SceneMng::keyOf<GetAwardsUI>()},   {"equipBtn", SceneMng::keyOf<EquipUI>()},
        {"inlayBtn", SceneMng::keyOf<InlayUI>()},     {"lotteryBtn", SceneMng::keyOf<LotteryUI>()},
        {"enhanceBtn", SceneMng::keyOf<EnhanceUI>()}, {"gamesBtn", SceneMng::keyOf<SmallGamesChooseUI>()},
        {"chatBtn", SceneMng::keyOf<ChatUI>()},       {"chargeBtn", SceneMng::keyOf<VipShowUI>()},
    };
    return table;
}

void GroupUI::initialize() {
    loadTeamArt();
    generateUI("Group.ui");
    list_ = MyList::getMyList(SceneMng::stageWidth / 2, CARDS_TOP, 1, CARDS, CARD_W, CARD_H, CARD_GAP, 0,
                              MyList::renderOf<GroupUIRender>(), this);
    if (list_) {
        list_->setDragged(false);
        for (const auto& cell : list_->listRenders())
            cell->setScale(CARD_SCALE);
    }
    badges_ = NumerAlertShow::getAlertShow(this, {{860, 385}, {860, 475}});
    // The init-capture gives each handler its own copy of the screen key, and the tokens are kept
    // in tokens_ with the screen.
    for (const auto& [button, screen] : buttonScreens())
        tokens_.push_back(onTriggered(get<MyBtn>(button), [this, screen = screen] { openFrom(screen); }));
    tokens_.push_back(addEventListener(UI_ADD_COMPLETE, [this](engine::Event&) { showGuide(); }));
}

void GroupUI::onStage() {
    updateOutHeros();
    setBadges();
    BaseUI::onStage();
    // Step 0 is a real step, so the answer is compared with NOT_DUE (-1) and not with zero. The
    // lock keeps touches off until the overlay from showGuide() stands or finds its target
    // unusable.
    if (GuideMng::checkFunctionGuide() > GuideMng::NOT_DUE || GuideMng::checkSellGuide() ||
        GuideMng::checkStarGuide())
        SceneMng::lockScreen(true);
}

void GroupUI::updateOutHeros() {
    auto user = UserMng::bindUser();
    // Without a bound user the sixth place counts as locked.
    const bool sixth = user && user->numHeros >= CARDS;
    const auto heroes = HeroMng::getOutHeros();
    cards_.clear();
    for (int i = 0; i < CARDS; ++i) {
        auto hero =
            static_cast<std::size_t>(i) < heroes.size() ? heroes[static_cast<std::size_t>(i)] : nullptr;
        // Only the last entry can be locked. With four heroes out and numHeros at 5, entries 0 to
        // 3 hold heroes, entry 4 is open and entry 5 is locked.
        cards_.push_back(std::make_shared<RenderHero>(hero, i == CARDS - 1 && !sixth));
    }
    // Each std::any must hold exactly std::shared_ptr<RenderHero>, because
    // GroupUIRender::renderHero() casts to that type and treats anything else as no entry.
    if (list_) list_->setDataProvider(std::vector<std::any>(cards_.begin(), cards_.end()));
}

void GroupUI::adjustOutHeros() {
    SceneMng::addMidUI(GroupChooseUI::Myself());
}

void GroupUI::setBadges() {
    auto user = UserMng::bindUser();
    badgeCounts_ = {AwardsMng::enableNum(), user ? user->leftFreeLotteryNum() : 0};
    if (badges_) badges_->setData(badgeCounts_);
}

void GroupUI::openFrom(SceneMng::ScreenKey screen) {
    // The overlay lies on the tip layer, not on this screen's layer, so it is closed here before
    // the screen that holds its target is switched.
    SceneMng::close<GuideUI>();
    SceneMng::show(screen);
}

void GroupUI::showGuide() {
    // The first due hint wins: sell, then star-up, then the function step, so one visit asks for
    // one overlay at most.
    if (GuideMng::checkSellGuide()) {
        SceneMng::show<GuideUI>(find<MyBtn>("sellBtn").get(), WORD_SELL);
        return;
    }
    if (GuideMng::checkStarGuide()) {
        HeroMng::clearAllHerosState(0);
        SceneMng::show<GuideUI>(find<MyBtn>("swallowBtn").get(), WORD_STAR);
        return;
    }
    const auto cells = list_ ? list_->listRenders() : std::vector<std::shared_ptr<MyBaseListRender>>{};
    switch (GuideMng::checkFunctionGuide()) {
    case 0:
        // A missing card is passed on as null and not skipped, since GuideUI::showGuide() answers
        // a null target by releasing the lock that onStage() set.
        SceneMng::show<GuideUI>(cells.size() > GUIDE_CARD ? cells[GUIDE_CARD].get() : nullptr, WORD_LINE_UP);
        break;
    case 1:
        SceneMng::show<GuideUI>(find<MyBtn>("getBtn").get(), WORD_AWARDS);
        break;
    case 3:
        SceneMng::show<GuideUI>(find<MyBtn>("swallowBtn").get(), WORD_FEED);
        break;
    case 4:
        SceneMng::show<GuideUI>(find<MyBtn>("inlayBtn").get(), WORD_INLAY);
        break;
    case 5:
        SceneMng::show<GuideUI>(find<MyBtn>("equipBtn").get(), WORD_EQUIP);
        break;
    case 2:
        // The gift box is opened from the hub's bag.
        SceneMng::show<GuideUI>(GuideMng::hubButton(HUB_BAG), WORD_BAG);
        break;
    default:
        break;
    }
}
