#pragma once

#include <memory>

#include "game/manager/AuctionMng.h"
#include "game/manager/AwardsMng.h"
#include "game/manager/BesiegeCityMng.h"
#include "game/manager/BoxMng.h"
#include "game/manager/ChatMng.h"
#include "game/manager/CopyMng.h"
#include "game/manager/HeroMng.h"
#include "game/manager/JJCMng.h"
#include "game/manager/PropMng.h"
#include "game/manager/RobGraveMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/battle/BattleMng.h"

// Everything that belongs to the signed-in player, and nothing else: a new sign-in ends it whole
// and begins an empty one, so what is not here lives for the run (in the game context). The
// managers reach their part through `current()`.
class Session {
public:
    // The session of the current game context, built empty on first use.
    static Session& current();
    // A sign-in starts over: the session ends and an empty one takes its place.
    static void begin();

    UserMng::Player user;
    HeroMng::Player heroes;
    PropMng::Player props;
    BoxMng::Player boxes;
    AwardsMng::Player awards;
    CopyMng::Player copies;
    AuctionMng::Player auction;
    JJCMng::Player arena;
    ChatMng::Player chat;
    RobGraveMng::Player graves;
    BesiegeCityMng::Player cities;
    BattleMng::Player battle;

private:
    // Once the next session is in place: what the player left outside the session (the scenes'
    // progress on the configuration's records, the screens that showed their data) is put back.
    void ended() const;
};
