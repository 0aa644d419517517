/*
 * Shows the souls of a split and lets the player dismiss them. The show method stores the souls
 * before calling onShow, because the ticks started in onStage read that list. The first tick fills
 * either the card or the icon list, the following ticks move and grow the card, and the end of the
 * effect brings up the yes button. Closing drops the souls and empties the list.
 */
#include "game/modules/bara/BaraEffectUI.h"

#include "game/common/components/CardShow.h"
#include "game/common/components/IconLevelShow.h"
#include "game/common/components/IconListRender.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/MyList.h"
#include "game/common/components/MyQuad.h"
#include "game/common/display/RoadArt.h"
#include "game/common/display/TouchedBaseSprite.h"
#include "game/common/items/Prop.h"
#include "game/manager/SceneMng.h"
#include "game/modules/bara/BaraUI.h"

namespace {

constexpr double BACKDROP_ALPHA = 0.7;
constexpr int ICON_GAP = 20;
constexpr int LIST_Y = 300;

// The single soul's card: it shows the soul and opens its tip on a long press; a tap does nothing.
class SoulCard : public TouchedBaseSprite {
protected:
    friend class BaseSprite;
    SoulCard() = default;
};

} // namespace

void BaraEffectUI::initialize() {
    MyQuad::backdrop(this, BACKDROP_ALPHA);
    loadDungeonArt();
    generateUI("Second3.ui");
    // Height of two icon rows and the gap between them; half of it is taken off LIST_Y so that the
    // block is centred on y 300. With icons 100 high it would be 220, and the list would start at
    // y 190.
    const int rowsHeight = 2 * IconLevelShow::HEIGHT + ICON_GAP;
    list_ = MyList::getMyList(SceneMng::stageWidth / 2, LIST_Y - rowsHeight / 2, 2, 5, IconLevelShow::WIDTH,
                              IconLevelShow::HEIGHT, ICON_GAP, ICON_GAP, MyList::renderOf<IconListRender>(),
                              this);
    if (list_) list_->setDragged(false);
    card_ = BaseSprite::create<SoulCard>();
    // The pivot is the card's middle, so the card grows from its centre and CARD_X and CARD_Y
    // place that centre.
    card_->setPivot(CardShow::WIDTH / 2.0, CardShow::HEIGHT / 2.0);
    addChild(card_);
    yesBtn_ = get<MyBtn>("yesBtn");
    yesToken_ = onTriggered(yesBtn_, [this] { close(); });
}

void BaraEffectUI::show(const std::vector<std::shared_ptr<Prop>>& souls) {
    souls_ = souls;
    onShow();
}

void BaraEffectUI::onStage() {
    BaseUI::onStage();
    // Full size at once: the souls themselves grow in.
    cancelEffects();
    setScale(1);
    card_->setVisible(false);
    if (list_) list_->setVisible(false);
    if (yesBtn_) yesBtn_->setVisible(false);
    // Eleven ticks: the card moves on the first ten, and on the eleventh step changes nothing.
    effect_.start(*this, "baraEffect",
                  {TICK_MS, OPEN_TICKS + 1, false, [this](int n) { step(n); }, [this] { opened(); }});
}

void BaraEffectUI::step(int n) {
    const bool one = souls_.size() == 1;
    if (n == 1) {
        if (one) {
            card_->setData(std::static_pointer_cast<BaseItem>(souls_.front()));
            card_->draw();
            card_->setVisible(true);
        } else if (list_) {
            std::vector<std::any> shown;
            for (const auto& soul : souls_) {
                // Souls past the tenth are left out, as two rows of five hold no more.
                if (shown.size() >= MAX_SHOWN) break;
                shown.emplace_back(std::static_pointer_cast<BaseItem>(soul));
            }
            list_->setDataProvider(std::move(shown));
            list_->setVisible(true);
            list_->showZoomEffect();
        }
    }
    // On tick 1 the card is at y 280 + 7 * 9 = 343 with scale 0.1; on tick 10 it rests at y 280
    // with scale 1.
    if (one && n <= OPEN_TICKS) {
        card_->setY(CARD_Y + CARD_RISE * (OPEN_TICKS - n));
        card_->setX(CARD_X);
        card_->setScale(n * 0.1);
    }
}

void BaraEffectUI::opened() {
    // The split screen shows the player's real level again (a super split showed the top one).
    if (BaraUI::isPopUp()) BaraUI::Myself()->reset();
    if (yesBtn_) yesBtn_->setVisible(true);
}

void BaraEffectUI::close() {
    souls_.clear();
    if (list_) list_->setDataProvider({});
    onDelayClose();
}

bool BaraEffectUI::onReturn() {
    // The team screen takes the tip layer, and this popup with it.
    return false;
}
