/*
 * Swaps in an empty session first, then has three managers clean up after the old one, which is
 * destroyed last.
 */
#include "game/Session.h"

#include "game/GameContext.h"

Session& Session::current() {
    return GameContext::current().session();
}

void Session::begin() {
    std::unique_ptr<Session> ended = GameContext::current().replaceSession();
    if (ended) ended->ended();
}

void Session::ended() const {
    CopyMng::endSession(copies);
    AuctionMng::endSession();
    JJCMng::endSession();
}
