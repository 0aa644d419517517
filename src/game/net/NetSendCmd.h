/*
 * Names the number that goes first in a request body: NetRequest::sendMsg builds [number,
 * identifier, args...] from it. The server reads the same values, so they can change only together
 * with it. The reply numbers overlap with these and mean something else: 14 is SWALLOW here but
 * UPDATE_USER in NetReceiveCmd.
 */
#pragma once

// Command numbers, client to server. 1 and 5 go to the login server, all others to the game server.
class NetSendCmd {
public:
    // Goes out through NetMng::sendMainServerMsg, which does not queue, so the login channel has
    // to be idle first.
    static constexpr int GET_SERVER_LIST = 1;
    static constexpr int WHO_I_AM = 2;
    static constexpr int REGISTER_NICKNAME = 3;
    static constexpr int GET_USER_ALL_INFO = 4;
    // The number does not select the channel; the caller does, by the send function it uses. This
    // one sits among game-server commands but belongs to the login server.
    static constexpr int LOGIN_SERVER_INDEX = 5;
    static constexpr int EXITING = 6;
    static constexpr int UNLOCK_HERO = 7;
    static constexpr int SET_OUT_HEROS_GROUP = 8;
    static constexpr int GET_COPYS_UPDATED = 9;
    static constexpr int INTO_BATTLE = 10;
    static constexpr int RETRIEVE_HERO = 11;
    static constexpr int GET_NEXT_BATTLE_FIELD_INFO = 12;
    static constexpr int BATTLE_ANIMATION_END = 13;
    static constexpr int SWALLOW = 14;
    static constexpr int BUY_SILVER = 15;
    static constexpr int BUY_GOLD = 16;
    static constexpr int LOTTERY = 17;
    static constexpr int GET_AWARDS = 18;
    static constexpr int BUYT_POCKET = 19;
    static constexpr int INLAY = 20;
    static constexpr int BUY_VIGOUR = 21;
    static constexpr int SELL = 22;
    static constexpr int BARATHRUM = 23;
    static constexpr int PMH_SEARCH_TYPE = 24;
    static constexpr int PMH_SEARCH_NAME = 25;
    static constexpr int AUCTION = 26;
    static constexpr int BUY_AUCTION = 27;
    static constexpr int HANDLE_AUCTION = 28;
    static constexpr int GET_JJC_RANK = 29;
    static constexpr int GET_JJC_HERORANK = 30;
    static constexpr int GET_JJC_RECORDS = 31;
    static constexpr int CHECK_USER_HEROS = 32;
    static constexpr int CHALLENGE = 33;
    static constexpr int BUY_JJC_CHANLENGE_TIME = 34;
    static constexpr int CHECK_VIDEO = 35;
    static constexpr int GET_JJC_REWARD = 36;
    static constexpr int HONOUR_CHANGE = 37;
    static constexpr int USE_ITEM = 38;
    static constexpr int CHAT_SEND = 39;
    static constexpr int EQUIP = 40;
    static constexpr int ENHANCE_EQUIP = 41;
    static constexpr int START_ROB_GRAVE = 42;
    static constexpr int STOP_ROB_GRAVE = 43;
    static constexpr int END_ROB_GRAVE = 44;
    static constexpr int GET_BESIEGE_CITY_CAPTURED_INFO = 45;
    static constexpr int BESIEGE_CITY = 46;
    // PlatHarloCmd adds 141 and 142 on the same game-server channel, so a new command here has to
    // avoid those too.
    static constexpr int CHECK_CMDS = 47;
};
