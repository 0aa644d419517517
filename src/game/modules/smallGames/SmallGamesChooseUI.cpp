#include "game/modules/smallGames/SmallGamesChooseUI.h"

#include "game/common/components/MyBtn.h"
#include "game/common/components/MyList.h"
#include "game/common/items/Copy.h"
#include "game/configs/AssetMng.h"
#include "game/manager/BesiegeCityMng.h"
#include "game/manager/CopyMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/modules/copy/CopyIntoUI.h"
#include "game/modules/smallGames/BesiegeCityUI.h"
#include "game/modules/smallGames/SmallGamesChooseUIRender.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int LIST_Y = 150;
constexpr int GAP = 24;
constexpr double CARD_SCALE = 0.9;
constexpr int CELL_W = static_cast<int>(SmallGamesChooseUIRender::WIDTH * CARD_SCALE);
constexpr int CELL_H = static_cast<int>(SmallGamesChooseUIRender::HEIGHT * CARD_SCALE);

} // namespace

void SmallGamesChooseUI::connect() {
    ScreenLinks::get().smallGamesUI = []() -> std::shared_ptr<BaseUI> { return Myself(); };
    // The formation of a city's siege starts it here and goes back to the map.
    CopyIntoUI::Links& formation = CopyIntoUI::links();
    formation.besiegeChallenge = [](int city) { BesiegeCityMng::besiegeChallenge(city); };
    formation.besiegeScreen = [] { return std::static_pointer_cast<BaseUI>(BesiegeCityUI::Myself()); };
}

void SmallGamesChooseUI::initialize() {
    // The cards' slide is the screen's own entry and exit.
    preventDefaultEffect = true;
    AssetMng::loadTmpTextureAtlas("smallGames", true);
    generateUI("game.ui");
    list_ = MyList::getMyList(595, LIST_Y, 1, PAGE_SIZE, CELL_W, CELL_H, GAP, 0,
                              MyList::renderOf<SmallGamesChooseUIRender>(), this, true, false, true);
    for (const auto& cell : list_->listRenders())
        cell->setScale(CARD_SCALE);
    tokens_.push_back(onTriggered(get<MyBtn>("backBtn"), [this] { back(); }));
    tokens_.push_back(list_->addEventListener(MyUIEvent::LIST_ADD_EFFECT_COMPLETE,
                                              [this](engine::Event&) { setTouchable(true); }));
    tokens_.push_back(list_->addEventListener(MyUIEvent::LIST_REMOVE_EFFECT_COMPLETE, [this](engine::Event&) {
        if (!leaving_) return;
        auto keep = shared_from_this();
        auto recall = std::exchange(recall_, {});
        onClose();
        if (recall) recall();
    }));
}

int SmallGamesChooseUI::pageCount() const {
    const auto count = static_cast<int>(CopyMng::getMyCopysByType(Copy::SMALL_GAME).size());
    return std::max(1, (count + PAGE_SIZE - 1) / PAGE_SIZE);
}

void SmallGamesChooseUI::showPage(int page) {
    const auto& copys = CopyMng::getMyCopysByType(Copy::SMALL_GAME);
    page_ = std::clamp(page, 0, pageCount() - 1);
    std::vector<std::any> shown;
    for (std::size_t i = static_cast<std::size_t>(page_) * PAGE_SIZE;
         i < copys.size() && shown.size() < static_cast<std::size_t>(PAGE_SIZE); ++i)
        shown.emplace_back(copys[i]);
    list_->setDataProvider(std::move(shown));
}

void SmallGamesChooseUI::onStage() {
    BaseUI::onStage();
    leaving_ = false;
    recall_ = nullptr;
    showPage(page_);
    setTouchable(false);
    list_->showOutInEffect(true);
}

void SmallGamesChooseUI::onDelayClose(std::function<void()> recall) {
    if (!isPopUp()) return;
    setTouchable(false);
    leaving_ = true;
    recall_ = std::move(recall);
    list_->showOutInEffect(false);
}

void SmallGamesChooseUI::back() {
    if (const auto& group = ScreenLinks::get().groupUI)
        SceneMng::addMidUI(group());
    else
        onDelayClose();
}

bool SmallGamesChooseUI::onReturn() {
    back();
    return true;
}
