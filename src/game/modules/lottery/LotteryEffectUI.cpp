/*
 * Plays a draw's result as a run of numbered ticks, then leaves the items on view until the player
 * closes them. show() stores the items and starts a timer whose callback, step(), chooses its work
 * by the tick number. finish() brings everything back to rest; it runs before a new show, at the
 * last tick and on removal, so it has to work from any point of the run. One item uses the card
 * and its plate, any other count the grid and bg.
 */
#include "game/modules/lottery/LotteryEffectUI.h"

#include "engine/display/EventType.h"
#include "engine/display/Image.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/MyFrameClip.h"
#include "game/common/components/MyList.h"
#include "game/common/components/MyQuad.h"
#include "game/common/display/RoadArt.h"
#include "game/common/display/TouchedBaseSprite.h"
#include "game/configs/AssetMng.h"
#include "game/configs/ConfigConst.h"
#include "game/manager/MusicMng.h"
#include "game/manager/SceneMng.h"
#include "game/modules/lottery/LotterEffectUIRender.h"
#include "game/modules/lottery/LotteryUI.h"

#include <algorithm>
#include <utility>

namespace {

constexpr double BACKGROUND_ALPHA = 0.7;
constexpr double CARD_X = 595;
constexpr double CARD_PIVOT_X = 136;
constexpr double CARD_PIVOT_Y = 224;
constexpr double CARD_TOP_Y = 280;
constexpr double CARD_RISE = 7;
constexpr int GRID_Y = 300;
constexpr int GRID_GAP = 20;
// Rows times columns gives 10, the same as GRID_SIZE, to which step() cuts the list; change them
// together.
constexpr int GRID_ROWS = 2;
constexpr int GRID_COLUMNS = 5;
// Ticks on which step() changes phase: the closing clip starts right after the 66 opening frames
// and covers ticks 67 to 84, and the result grows over the ten ticks 85 to 94.
constexpr int CLOSING_FROM = 67;
constexpr int RESULT_FROM = 85;
constexpr int GROW_LAST = 94;
constexpr const char* TIMER = "lottery";
// A plate round the single card and the yes button under it.
constexpr const char* CARD_PLATE = "cj_card_plate";
constexpr int CARD_PLATE_X = 411;
constexpr int CARD_PLATE_Y = 8;
constexpr int CARD_PLATE_W = 368;
constexpr int CARD_PLATE_H = 640;

// The drawn card of a single draw.
class DrawnCard : public TouchedBaseSprite {
public:
    // The face takes no touches: the card takes them wherever it shows something.
    engine::DisplayObject* hitTest(engine::Point local) override {
        // Needed because the bounds test below would otherwise answer for a hidden or untouchable
        // card.
        if (!visible() || !touchable()) return nullptr;
        if (auto* hit = TouchedBaseSprite::hitTest(local)) return hit;
        return getBounds(this).contains(local) ? this : nullptr;
    }

protected:
    friend class BaseSprite;
    DrawnCard() = default;
};

} // namespace

void LotteryEffectUI::initialize() {
    loadDungeonArt();
    AssetMng::loadTmpTextureAtlas("lottery", true);
    background_ = MyQuad::backdrop(this, BACKGROUND_ALPHA);
    generateUI("Second3.ui");
    yes_ = find<MyBtn>("yesBtn");
    tokens_.push_back(onTriggered(yes_, [this] { onReturn(); }));
    // Over the shared plate's place, under the yes button.
    cardPlate_ =
        AssetMng::getImg(CARD_PLATE, CARD_PLATE_X, CARD_PLATE_Y, nullptr, CARD_PLATE_W, CARD_PLATE_H);
    if (cardPlate_) {
        cardPlate_->setVisible(false);
        cardPlate_->setTouchable(false);
        // The plate goes directly above bg, so with bg at index 3 it takes index 4; without a bg
        // it takes index 1.
        addChildAt(cardPlate_, bg ? getChildIndex(bg.get()) + 1 : 1);
    }
    card_ = BaseSprite::create<DrawnCard>();
    card_->setPosition(CARD_X, CARD_TOP_Y);
    card_->setPivot(CARD_PIVOT_X, CARD_PIVOT_Y);
    addChild(card_);
    // The grid zooms about its own middle, which stands at the list's place: two rows from y 300
    // down would reach the canvas's foot and cover the yes button.
    gridHolder_ = engine::Sprite::create();
    gridHolder_->setPosition(SceneMng::stageWidth / 2.0, GRID_Y);
    addChild(gridHolder_);
    // A short draw centres its filled cells on that middle instead of leaving them in the corner.
    grid_ = MyList::getMyList(
        0, 0, GRID_ROWS, GRID_COLUMNS, LotterEffectUIRender::WIDTH, LotterEffectUIRender::HEIGHT, GRID_GAP,
        GRID_GAP, MyList::renderOf<LotterEffectUIRender>(), gridHolder_.get(), true, true, true, true);
    if (grid_) grid_->setDragged(false);
    // However the overlay leaves (its close, a cleared layer), the scene is handed back whole.
    tokens_.push_back(addEventListener(engine::eventType::removed, [this](engine::Event& e) {
        // Only the overlay's own removal ends the run; an event that carries another target is
        // passed over.
        if (e.target() != this) return;
        finish();
        if (SceneMng::exists<LotteryUI>()) LotteryUI::Myself()->applyPending();
    }));
}

void LotteryEffectUI::onStage() {
    // The overlay opens at full size: the opening clip is its entrance.
    setScale(1);
}

void LotteryEffectUI::show(std::vector<std::shared_ptr<BaseItem>> items, double x, double y) {
    // Has to come before the new state is set. If a run is cut short at tick 81 the root stands 4
    // to the right, and without this the next tick 1 would record that shifted x as the resting
    // place.
    finish();
    items_ = std::move(items);
    x_ = x;
    y_ = y;
    tick_ = 0;
    card_->setVisible(false);
    gridHolder_->setVisible(false);
    if (yes_) yes_->setVisible(false);
    onShow();
    setScale(1);
    // The token both keeps the steps coming and is what animating() reads, so dropping it stops
    // the run and allows closing.
    timer_ = IntervalTimer::Register(
        this, TIMER, [this](TimerUnit&) { step(); }, STEP_MS);
}

void LotteryEffectUI::step() {
    // Keeps the overlay alive to the end of the tick, even if a call made below drops the last
    // other reference to it.
    auto keep = shared_from_this();
    const int n = ++tick_;
    engine::Sprite* root = SceneMng::index().get();
    if (n == 1) {
        SceneMng::lockScreen(true);
        locked_ = true;
        if (root) rootX_ = root->x();
        // Also marks rootX_ as valid: without a root, both the shake and the restoring in finish()
        // are skipped.
        shaking_ = root != nullptr;
        opening_ = MyFrameClip::getMyFrameClip(ConfigConst::EFF_LOTTERY_BEFORE, x_, y_, this);
        background_->setVisible(false);
        if (bg) bg->setVisible(false);
        if (cardPlate_) cardPlate_->setVisible(false);
        MusicMng::playEffect(MusicMng::Lottery);
    }
    if (n <= OPENING_FRAMES && opening_) {
        opening_->stopAtFrame(n);
        clipFrame_ = n;
    }
    if (n == CLOSING_FROM) {
        if (opening_) opening_->dispose();
        opening_.reset();
        closing_ = MyFrameClip::getMyFrameClip(ConfigConst::EFF_LOTTERY_AFTER, x_, y_, this);
    }
    // Frames count from 1 again: tick 67 shows frame 67 - 66 = 1 and tick 84 shows frame 18.
    if (n >= CLOSING_FROM && n < RESULT_FROM && closing_) {
        closing_->stopAtFrame(n - OPENING_FRAMES);
        clipFrame_ = n - OPENING_FRAMES;
    }
    // The offsets are taken from rootX_ and not from the current x, so they cannot add up; tick 84
    // ends at the resting place.
    if (root && shaking_) {
        if (n == 81) root->setX(rootX_ + 4);
        if (n == 83) root->setX(rootX_ + 2);
        if (n == 82 || n == 84) root->setX(rootX_);
    }
    if (n == RESULT_FROM) {
        if (closing_) closing_->dispose();
        closing_.reset();
        background_->setVisible(true);
        if (bg) bg->setVisible(items_.size() != 1);
        if (cardPlate_) cardPlate_->setVisible(items_.size() == 1);
        if (items_.size() == 1) {
            card_->setData(std::any(items_.front()));
            card_->draw();
            card_->setVisible(true);
        } else {
            // Twelve items show the first ten. An empty list also comes here and gives the grid an
            // empty provider.
            const std::size_t shown = std::min<std::size_t>(items_.size(), GRID_SIZE);
            grid_->setDataProvider(
                std::vector<std::any>(items_.begin(), items_.begin() + static_cast<long>(shown)));
            gridHolder_->setVisible(true);
        }
    }
    // Begins on the same tick that makes the result visible, so it first appears at scale 0.1 and
    // not at full size; tick 94 reaches 1.0.
    if (n >= RESULT_FROM && n <= GROW_LAST) {
        const double scale = (n - RESULT_FROM + 1) * 0.1;
        if (items_.size() == 1) {
            card_->setScale(scale);
            // Climbs 7 per tick: 280 + 7 * 9 = 343 at tick 85, and 280 at tick 94.
            card_->setY(CARD_TOP_Y + CARD_RISE * (GROW_LAST - n));
        } else {
            gridHolder_->setScale(scale);
        }
    }
    // The overlay stays open after this; only now does the yes button appear, once finish() has
    // ended the run.
    if (n >= LAST_TICK) {
        if (SceneMng::exists<LotteryUI>()) LotteryUI::Myself()->reset();
        finish();
        if (yes_) yes_->setVisible(true);
    }
}

void LotteryEffectUI::finish() {
    timer_.reset();
    // A full run has already dropped both clips, at ticks 67 and 85, so this matters when the run
    // is cut short.
    for (auto* clip : {&opening_, &closing_})
        if (*clip) {
            (*clip)->dispose();
            clip->reset();
        }
    if (shaking_) {
        if (auto& root = SceneMng::index()) root->setX(rootX_);
        shaking_ = false;
    }
    // Unlocks only if this overlay holds the lock, and once per lock, so repeated calls to
    // finish() do not release it twice.
    if (std::exchange(locked_, false)) SceneMng::lockScreen(false);
    card_->setScale(1);
    card_->setY(CARD_TOP_Y);
    gridHolder_->setScale(1);
    background_->setVisible(true);
    if (bg) bg->setVisible(items_.size() != 1);
    if (cardPlate_) cardPlate_->setVisible(items_.size() == 1);
}

bool LotteryEffectUI::onReturn() {
    if (animating()) return true;
    // With no items left, the finish() that runs on removal takes the branch for a count other
    // than 1.
    items_.clear();
    onDelayClose();
    return true;
}
