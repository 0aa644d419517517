/*
 * Lays out the card slots and decides which cards show, and which can be swapped, as fields
 * change. Slots sit in one array, the left side at indexes 0 to 5 and the right at 6 to 11, while
 * callers name them by position and side. Between fields, reset() settles visibility and returns
 * the units still to enter; setGameState(true) later shows the slots that hold a unit. setMyCamp()
 * has to pick a side before setExchangeState() has an effect.
 */
#include "game/modules/battle/RoleScene.h"

#include "engine/display/Quad.h"
#include "game/common/components/MyExChangeMng.h"
#include "game/common/components/MyQuad.h"
#include "game/common/items/Monster.h"
#include "game/manager/SceneMng.h"
#include "game/modules/battle/BattleCardShow.h"
#include "game/modules/battle/BattleCardShowRender.h"
#include "game/modules/battle/BattleScene.h"
#include "game/modules/battle/Person.h"

namespace {

// Colour and opacity of the quad behind the cards at one level; the table index is the level.
struct Tint {
    std::uint32_t color;
    double alpha;
};
// Level 0 is off.
constexpr std::array<Tint, 5> TINTS = {
    {{0, 0}, {0x000000, 0.9}, {0xFF0000, 0.5}, {0xFFFFFF, 0.5}, {0x000000, 1}}};

// Back at its home, as actions found it: pivot, place, size, turn, shear, alpha and filter, on
// the slot and on its card face.
void home(BattleCardShowRender& render) {
    const engine::Point at = render.originP();
    render.setPivot(0, 0);
    render.setPosition(at.x, at.y);
    render.setScale(BattleCardShowRender::DRAWN_SCALE, BattleCardShowRender::DRAWN_SCALE);
    render.setRotation(0);
    render.setShearX(0);
    render.setAlpha(1);
    render.setFilter(engine::ColorFilter::none);
    render.cardShow()->setAlpha(1);
    render.cardShow()->setFilter(engine::ColorFilter::none);
}

} // namespace

// Defined here, where MyExChangeMng is complete: the header only declares it, and unique_ptr needs
// the full type to delete it.
RoleScene::~RoleScene() = default;

void RoleScene::initialize() {
    bgQuad_ = MyQuad::getMyQuad(SceneMng::stageWidth, SceneMng::stageHeight, this);
    bgQuad_->setTouchable(false);
    setBgQuad(0);
    for (int i = 0; i < SLOTS; ++i) {
        // Index 7 gives position 2 on the right, whose corner is (880, 125).
        const int position = i % SIDE + 1;
        auto render = BaseSprite::create<BattleCardShowRender>(false);
        const Place& place = PLACES[static_cast<std::size_t>(position - 1)];
        render->setOriginP({i < SIDE ? place.leftX : place.rightX, place.y});
        home(*render);
        render->setVisible(false);
        slots_[static_cast<std::size_t>(i)] = render;
    }
    // Children are added by row, not by index, so that overlaps come out right; the numbers count
    // from 1, as slot() expects.
    for (int index : DRAW_ORDER)
        addChild(slot(index));
    std::vector<std::shared_ptr<MyExChangeBaseRender>> left, right;
    for (int i = 0; i < SIDE; ++i) {
        left.push_back(slots_[static_cast<std::size_t>(i)]);
        right.push_back(slots_[static_cast<std::size_t>(i + SIDE)]);
    }
    left_ = std::make_unique<MyExChangeMng>(std::move(left));
    right_ = std::make_unique<MyExChangeMng>(std::move(right));
    left_->setEnable(false);
    right_->setEnable(false);
}

std::shared_ptr<BattleSlotView> RoleScene::getRoleContentByState(int position, bool isLeft) {
    return slotAt(position, isLeft);
}

std::shared_ptr<BattleCardShowRender> RoleScene::slotAt(int position, bool isLeft) const {
    if (position < 1 || position > SIDE) return nullptr;
    return slot(isLeft ? position : position + SIDE);
}

nlohmann::json RoleScene::getOutStateHeros() const {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < SLOTS; ++i) {
        auto unit = slots_[static_cast<std::size_t>(i)]->target();
        // Dead units are listed too, since only ownership and a record are checked. An own unit at
        // index 8 is reported at position 3.
        if (unit && unit->isMine && unit->target) list.push_back({unit->target->targetId, i % SIDE + 1});
    }
    return list;
}

void RoleScene::clear(bool reset) {
    for (const auto& render : slots_) {
        if (auto unit = render->target()) unit->clear();
        // With reset true the units stay in their slots and lose only clips and buffs.
        if (!reset) {
            render->data(nullptr);
            render->setVisible(false);
            home(*render);
        }
    }
    if (!reset) {
        left_->setEnable(false);
        right_->setEnable(false);
        setBgQuad(0);
    }
}

void RoleScene::setMyCamp(int camp) {
    // Any other camp leaves no manager, and setExchangeState() then does nothing.
    myExchangeMng_ = camp == 1 ? left_.get() : camp == 2 ? right_.get() : nullptr;
    if (myExchangeMng_) myExchangeMng_->changed = false;
}

std::vector<std::shared_ptr<Person>> RoleScene::reset() {
    std::vector<std::shared_ptr<Person>> entering;
    const auto& scene = BattleScene::Myself();
    const bool firstOfVisit = scene->curField() == scene->startField();
    for (const auto& render : slots_) {
        auto unit = render->target();
        if (!unit) {
            render->setVisible(false);
        } else if (unit->isDead) {
            // Death is tested first, so a fallen unit stays in view and is not listed to enter.
            render->setVisible(true);
        } else if (!unit->isMine || firstOfVisit) {
            // Units that are not the player's own enter in each field, own units only in the first
            // of the visit. Their slots' visibility is left as it is.
            entering.push_back(unit);
        } else {
            render->setVisible(true);
        }
    }
    return entering;
}

void RoleScene::setGameState(bool fighting) {
    for (const auto& render : slots_) {
        render->cardShow()->showBloodAndAngry(fighting);
        if (fighting && render->target()) render->setVisible(true);
    }
}

void RoleScene::setExchangeState(bool allowed) {
    if (!myExchangeMng_) return;
    myExchangeMng_->setEnable(allowed);
    // In field 1 dragging may be enabled, but the slots stay in PLAY; EDIT needs a later field.
    const int state = allowed && BattleScene::Myself()->curField() > 1 ? BattleCardShowRender::EDIT
                                                                       : BattleCardShowRender::PLAY;
    const int first = myExchangeMng_ == left_.get() ? 0 : SIDE;
    for (int i = first; i < first + SIDE; ++i)
        slots_[static_cast<std::size_t>(i)]->setShowState(state);
}

void RoleScene::setBgQuad(int level) {
    if (level < 0 || level >= static_cast<int>(TINTS.size())) level = 0;
    bgLevel_ = level;
    const Tint& tint = TINTS[static_cast<std::size_t>(level)];
    bgQuad_->setVisible(level != 0);
    bgQuad_->setColor(tint.color);
    bgQuad_->setAlpha(tint.alpha);
}

void RoleScene::setFifthLocked(bool locked) {
    slot(LOCKED_POSITION)->setLocked(locked);
    slot(LOCKED_POSITION + SIDE)->setLocked(locked);
}
