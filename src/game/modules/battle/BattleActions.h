#pragma once

#include "game/modules/battle/CardActions.h"
#include "game/modules/battle/ScreenActions.h"

#include <memory>
#include <utility>

// The fifteen timed actions of battle playback, one family (CardActions.h, ScreenActions.h): each
// is made from its own Args, so an argument of the wrong kind does not compile. Drawn or headless
// they keep the same time and steer playback alike: EndAction calls BoutCtrl::current()->slow()
// on frame 1 and resume() on frame 8; the curtain and the banners call max() on frame 1, and the
// banners resume() and enter the game state on removal; a death's removal ends in
// BoutCtrl::deathEnded and a drop's raises the top bar's counter.
template <class Action> std::shared_ptr<Action> makeAction(typename Action::Args args) {
    return std::make_shared<Action>(std::move(args));
}
