#pragma once

#include "game/modules/battle/BaseAction.h"

#include <functional>
#include <memory>
#include <string>

// The fifteen timed actions of battle playback. The controller asks the installed factory for
// each, else builds the display family (CardActions.h, ScreenActions.h), which draws on the views
// it finds and skips what is not there. The headless family keeps the lengths (clips of
// HEADLESS_CLIP_FRAMES) and everything that steers playback (clock holds, deaths, drops, the game
// state) and draws nothing; trace tests install it for timings that need no art.
//
// The arguments each receives in `init`, in order (unit = std::shared_ptr<Person>, layer =
// std::shared_ptr<engine::Sprite>, may be null; texts std::string, empty for none):
//   CardAction (kind 1-5)    unit, hit sound
//   DeadAction               unit, last-blow flag (bool); its remove ends with BoutCtrl::deathEnded
//   PersonBornAction         unit
//   BarAction (kind 0 HP, 1 anger)  unit (whose card face shows the bar), old value, new value
//   FlyNumAction             layer, unit, number kind (BattleConfig NUM_*), amount, size (SIZE_*)
//   FlyNameAction            attacker on the left (bool), layer, skill name key, darken (bool)
//   DropThingsAction         layer, unit, item id; its remove raises the top bar's counter
//   EffectAction             unit, clip name, stretch (bool), attacker on the left (bool), sound
//   GlobalEffectAction       layer, clip name, x, y, attacker on the left (bool), sound
//   FlyEffectAction          layer, clip name, from unit, to unit, sound
//   ShakeScreenAction        the battle screen (layer)
//   ChangeRoleBgAction, EndAction, ShutOpenScreenAction, InterludeAnimationAction: none
// EndAction calls BoutCtrl::current()->slow() on frame 1 and resume() on frame 8; the curtain and
// the banners call max() on frame 1, and the banners resume() and enter the game state on removal.
enum class ActionType {
    CardAction,
    DeadAction,
    PersonBornAction,
    BarAction,
    FlyNumAction,
    FlyNameAction,
    DropThingsAction,
    EffectAction,
    GlobalEffectAction,
    FlyEffectAction,
    ShakeScreenAction,
    ChangeRoleBgAction,
    EndAction,
    ShutOpenScreenAction,
    InterludeAnimationAction,
};

const char* actionName(ActionType type);

// `kind` is the card move of a CardAction and the bar of a BarAction, else 0.
using ActionFactory = std::function<std::shared_ptr<BaseAction>(ActionType type, int kind)>;

class BattleActions {
public:
    // Installs a factory that takes the display family's place; empty goes back to it.
    static void install(ActionFactory factory) { state().factory = std::move(factory); }
    // An action of that type from the installed factory (the display family when there is none or
    // it gives none), named for the trace.
    static std::shared_ptr<BaseAction> make(ActionType type, int kind = 0);
    static std::shared_ptr<BaseAction> makeDisplay(ActionType type, int kind = 0);
    static std::shared_ptr<BaseAction> makeHeadless(ActionType type, int kind = 0);
    // Installs the headless family.
    static void installHeadless() { install(&BattleActions::makeHeadless); }

    // The frames a headless clip-driven action assumes for its clip (a clip made at least 8 long).
    static constexpr int HEADLESS_CLIP_FRAMES = 8;

private:
    struct State {
        ActionFactory factory;
    };
    static State& state();
};
