#pragma once

#include "game/modules/battle/BaseAction.h"

#include <functional>
#include <memory>
#include <string>

// The fifteen timed actions of battle playback. The controller asks the installed factory for
// each; a kind not built with display yet comes from the headless family below, which keeps the
// lengths and everything that steers playback (clock holds, deaths, drops, the game state) and
// draws nothing.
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
    // Installs the factory of the actions built with display; empty goes back to headless.
    static void install(ActionFactory factory) { state().factory = std::move(factory); }
    // An action of that type from the installed factory (headless when it gives none), named for
    // the trace.
    static std::shared_ptr<BaseAction> make(ActionType type, int kind = 0);
    static std::shared_ptr<BaseAction> makeHeadless(ActionType type, int kind = 0);

    // The frames a headless clip-driven action assumes for its clip (a clip made at least 8 long).
    static constexpr int HEADLESS_CLIP_FRAMES = 8;

private:
    struct State {
        ActionFactory factory;
    };
    static State& state();
};
