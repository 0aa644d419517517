/*
 * Builds the timed actions of battle playback and holds a single class that can play them without
 * drawing. make asks the factory in the shared state first, falls back to makeDisplay and then
 * stamps the trace name on the result. A headless action takes its length at construction and
 * publishes it as lastFrame in init; after that excute drives stopAtFrame on each frame and remove
 * at the end. These two steer BoutCtrl and the battle views, so playback keeps its timing with
 * nothing on screen. init has to come before the first excute, because a lastFrame of 0 ends the
 * action at its start frame.
 */
#include "game/modules/battle/BattleActions.h"

#include "game/GameContext.h"
#include "game/common/items/Hero.h"
#include "game/manager/ItemMng.h"
#include "game/modules/battle/BattleConfig.h"
#include "game/modules/battle/BattleViews.h"
#include "game/modules/battle/BoutCtrl.h"
#include "game/modules/battle/CardActions.h"
#include "game/modules/battle/Person.h"
#include "game/modules/battle/ScreenActions.h"

#include <algorithm>
#include <array>

namespace {

// Frames of each headless action; the clip-driven ones run twice their clip's frames.
int headlessLength(ActionType type, int kind) {
    constexpr int clip = 2 * BattleActions::HEADLESS_CLIP_FRAMES;
    switch (type) {
    case ActionType::CardAction:
        // The range check guards the array index. Kind 1 gives 11 frames, kinds 2 to 5 give 6, and
        // other kinds give 0, which makes excute remove the action at once instead of taking a
        // modulo by zero.
        return kind >= 1 && kind <= 5 ? BattleConfig::ACTION_LAST_FRAMES[static_cast<std::size_t>(kind)] : 0;
    case ActionType::DeadAction:
        return 32;
    case ActionType::PersonBornAction:
        return 21;
    case ActionType::BarAction:
        return 15;
    case ActionType::FlyNumAction:
        return 14;
    case ActionType::FlyNameAction:
        return 25;
    case ActionType::DropThingsAction:
        return 61;
    case ActionType::EffectAction:
    case ActionType::GlobalEffectAction:
        return clip;
    case ActionType::FlyEffectAction:
        return std::max(16, clip);
    case ActionType::ShakeScreenAction:
        return 4;
    case ActionType::ChangeRoleBgAction:
        return 5;
    case ActionType::EndAction:
        return 50;
    case ActionType::ShutOpenScreenAction:
        return 12;
    case ActionType::InterludeAnimationAction:
        return 90;
    }
    // Reached only by a value outside the cases above. With no default case, a compiler can warn
    // when a new type has no length.
    return 0;
}

// Serves all types at once: type_ selects what each override does, and a type without a case
// simply runs out its length.
class HeadlessAction : public BaseAction {
public:
    HeadlessAction(ActionType type, int kind) : type_(type), length_(headlessLength(type, kind)) {}

    // Keeps only the arguments that a later step needs: the unit for equal and remove, the item's
    // kind for the drop counter.
    void init(ActionArgs& args) override {
        lastFrame = length_;
        switch (type_) {
        case ActionType::EffectAction:
        case ActionType::DeadAction:
        case ActionType::DropThingsAction:
            // (unit, ...) for the effect and the death; (layer, unit, item) for a drop.
            unit_ = actionArg<std::shared_ptr<Person>>(args, type_ == ActionType::DropThingsAction ? 1 : 0);
            break;
        default:
            break;
        }
        if (type_ == ActionType::DropThingsAction) {
            auto item = ItemMng::getItemByBId(actionArg<int>(args, 2), false);
            // A null item fails the cast too, so it counts as 2 like an item that is not a Hero.
            dropKind_ = std::dynamic_pointer_cast<Hero>(item) ? 1 : 2;
        }
        BaseAction::init(args);
    }

    // Compares the object itself, not its id. Types other than the effect answer false, so a death
    // or a drop plays on when its unit dies.
    bool equal(const Person& unit) const override {
        return type_ == ActionType::EffectAction && unit_.get() == &unit;
    }

    // The frame comes from excute already wrapped to 1..lastFrame. An action that plays longer
    // than lastFrame passes frame 1 again and repeats that frame's call.
    void stopAtFrame(int frame) override {
        auto ctrl = BoutCtrl::current();
        if (!ctrl) return;
        if (type_ == ActionType::EndAction) {
            if (frame == 1) ctrl->slow();
            if (frame == 8) ctrl->resume();
        } else if ((type_ == ActionType::ShutOpenScreenAction ||
                    type_ == ActionType::InterludeAnimationAction) &&
                   frame == 1) {
            ctrl->max();
        }
    }

    void remove() override {
        // Lets the side effects below run once. The base call marks the action complete before
        // them, so a nested remove() also returns here.
        if (isComplete) return;
        BaseAction::remove();
        switch (type_) {
        case ActionType::InterludeAnimationAction:
            if (auto ctrl = BoutCtrl::current()) ctrl->resume();
            BattleLinks::role()->setGameState(true);
            BattleLinks::top()->setGameState(true);
            break;
        case ActionType::DeadAction:
            // unit_ stays null until init has run.
            if (unit_) BoutCtrl::deathEnded(unit_);
            break;
        case ActionType::DropThingsAction:
            BattleLinks::top()->setDrops(dropKind_);
            break;
        default:
            break;
        }
    }

private:
    ActionType type_;
    int length_;
    std::shared_ptr<Person> unit_;
    int dropKind_ = 2;
};

} // namespace

// The enum value is the index, so the names must stand in enum order and a new type needs its name
// at the matching position. at() throws std::out_of_range for a value past the table.
const char* actionName(ActionType type) {
    static constexpr std::array<const char*, 15> names{
        "CardAction",         "DeadAction",           "PersonBornAction",        "BarAction",
        "FlyNumAction",       "FlyNameAction",        "DropThingsAction",        "EffectAction",
        "GlobalEffectAction", "FlyEffectAction",      "ShakeScreenAction",       "ChangeRoleBgAction",
        "EndAction",          "ShutOpenScreenAction", "InterludeAnimationAction"};
    return names.at(static_cast<std::size_t>(type));
}

BattleActions::State& BattleActions::state() {
    return GameContext::state<State>();
}

std::shared_ptr<BaseAction> BattleActions::makeHeadless(ActionType type, int kind) {
    return std::make_shared<HeadlessAction>(type, kind);
}

// Only the card move and the bar take the kind; for the other drawn types it is dropped.
std::shared_ptr<BaseAction> BattleActions::makeDisplay(ActionType type, int kind) {
    switch (type) {
    case ActionType::CardAction:
        return std::make_shared<CardAction>(kind);
    case ActionType::DeadAction:
        return std::make_shared<DeadAction>();
    case ActionType::PersonBornAction:
        return std::make_shared<PersonBornAction>();
    case ActionType::BarAction:
        return std::make_shared<BarAction>(kind);
    case ActionType::FlyNumAction:
        return std::make_shared<FlyNumAction>();
    case ActionType::FlyNameAction:
        return std::make_shared<FlyNameAction>();
    case ActionType::DropThingsAction:
        return std::make_shared<DropThingsAction>();
    case ActionType::EffectAction:
        return std::make_shared<EffectAction>();
    case ActionType::GlobalEffectAction:
        return std::make_shared<GlobalEffectAction>();
    case ActionType::FlyEffectAction:
        return std::make_shared<FlyEffectAction>();
    case ActionType::ShakeScreenAction:
        return std::make_shared<ShakeScreenAction>();
    case ActionType::ChangeRoleBgAction:
        return std::make_shared<ChangeRoleBgAction>();
    case ActionType::EndAction:
        return std::make_shared<EndAction>();
    case ActionType::ShutOpenScreenAction:
        return std::make_shared<ShutOpenScreenAction>();
    case ActionType::InterludeAnimationAction:
        return std::make_shared<InterludeAnimationAction>();
    }
    return makeHeadless(type, kind);
}

std::shared_ptr<BaseAction> BattleActions::make(ActionType type, int kind) {
    std::shared_ptr<BaseAction> action;
    // A factory can replace some types and return null for the rest, which then get their drawn
    // action.
    if (const auto& factory = state().factory) action = factory(type, kind);
    if (!action) action = makeDisplay(type, kind);
    action->traceName = actionName(type);
    // These two come in several kinds, so the trace shows "CardAction(3)" but plain "DeadAction".
    if (type == ActionType::CardAction || type == ActionType::BarAction)
        action->traceName += "(" + std::to_string(kind) + ")";
    return action;
}
