/*
 * Names the number that opens each entry [number, fields...] of a server answer.
 * NetRequest::handleReplies reads that number, and NetMng passes the remaining fields to the
 * handler bound to it; a number with no binding is passed over. The values travel on the wire, so
 * they can change only together with the server.
 */
#pragma once

// Reply numbers, server to client; a space of their own, apart from the command numbers.
class NetReceiveCmd {
public:
    static constexpr int OVERRIDE_CONFIG = -1;
    static constexpr int ERROR = 1;
    static constexpr int SET_SERVER_LIST = 2;
    static constexpr int SET_NOTICE = 3;
    static constexpr int SET_WHO_I_AM = 4;
    static constexpr int REGISTER_NICKNAME_RECALL = 5;
    static constexpr int SET_ALL_USER_INFO = 6;
    static constexpr int SET_HERO_INFO = 7;
    static constexpr int SET_PROP_INFO = 8;
    static constexpr int SET_COPY_INFO = 9;
    static constexpr int SET_AWARDS_INFO = 10;
    static constexpr int SET_AUCTION_INFO = 11;
    static constexpr int SET_BOXES_INFO = 12;
    static constexpr int SET_ACTIVE_INFO = 13;
    static constexpr int UPDATE_USER = 14;
    static constexpr int UPDATE_HEROS = 15;
    static constexpr int UPDATE_PROPS = 16;
    static constexpr int UPDATE_COPYS = 17;
    static constexpr int UPDATE_AWARDS = 18;
    static constexpr int UPDATE_AUCTION = 19;
    static constexpr int UPDATE_JJC_RECORDS = 20;
    static constexpr int UPDATE_BOX = 21;
    // NetRequest does not dispatch this one: it keeps the fields back and turns the first into the
    // state for the request's callback, once the other entries are handled.
    static constexpr int SET_SUCCESS = 22;
    static constexpr int UPDATE_SERVER_TIME = 23;
    static constexpr int UPDATE_BATTLE_CMDS = 24;
    static constexpr int LOTTERY_RECALL = 25;
    static constexpr int BARATHRUM_RECALL = 26;
    static constexpr int PMH_SEARCH_RECALL = 27;
    static constexpr int SET_JJC_RANK = 28;
    static constexpr int SET_JJC_HERORANK = 29;
    static constexpr int ADD_USER_HEROS = 30;
    static constexpr int JJC_BATTLE_VIDEO = 31;
    static constexpr int UPDATE_CHAT_INFO = 32;
    static constexpr int UPDATE_ROB_GRAVE_INFO = 33;
    static constexpr int UPDATE_CITY_CAPUTURED_INFO = 34;
    static constexpr int UPDATE_CITY_RECORD = 35;
};
