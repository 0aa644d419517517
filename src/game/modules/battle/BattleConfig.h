#pragma once

#include <array>

// Codes and names of battle playback.
namespace BattleConfig {

// Sub-command codes of SUB_CMD.
inline constexpr int CMD_TYPE_ADD_BUFF = 11;
inline constexpr int CMD_TYPE_REMOVE_BUFF = 12;
inline constexpr int CMD_TYPE_ATTRI_BLOOD = 20;
inline constexpr int CMD_TYPE_ATTRI_BLOOD_LIMIT = 21;
inline constexpr int CMD_TYPE_ATTRI_ANGRY = 22;
inline constexpr int CMD_TYPE_ITEM_DROP = 30;
inline constexpr int CMD_TYPE_DROPS_NUM = 31;
inline constexpr int CMD_TYPE_BUFFED_BLOOD = 32;

// Card moves of CardAction and their lengths in battle frames (index 0 unused).
inline constexpr int ACTION_STR_ATTACK = 1;
inline constexpr int ACTION_INT_ATTACK = 2;
inline constexpr int ACTION_BENORMAL_ATTACKED = 3;
inline constexpr int ACTION_BESKILL_ATTACKED = 4;
inline constexpr int ACTION_MISS = 5;
inline constexpr std::array<int, 6> ACTION_LAST_FRAMES{0, 11, 6, 6, 6, 6};

// Bar kinds of BarAction.
inline constexpr int BAR_HP = 0;
inline constexpr int BAR_ANGRY = 1;

// Number kinds and sizes of FlyNumAction.
inline constexpr int NUM_DAMAGE = 0;
inline constexpr int NUM_HEAL = 1;
inline constexpr int NUM_MISS = 2;
inline constexpr int SIZE_NORMAL = 1;
inline constexpr int SIZE_CRITICAL = 2;

// Pictures and clips.
inline constexpr const char* MISS = "War_Word_miss";
inline constexpr const char* DROP_HERO = "War_Card_YX";
inline constexpr const char* DROP_EQUIP = "War_Card_ZB";
inline constexpr const char* CARD_BORN = "卡牌出现";
inline constexpr const char* CARD_DEAD = "卡牌死亡";
inline constexpr const char* THINGS_DROP = "获得物品";
inline constexpr const char* CARD_GHOST = "卡牌幽灵";
inline constexpr const char* ANGRY_FULL = "怒气满";
// The clip on a plain attacker, and the begin clip after which a skill waits for its end.
inline constexpr const char* SELF = "自身";
inline constexpr const char* BURST = "爆气";
inline constexpr const char* CARD_BORDER_FRAME = "War_CardAdjust_frame";
inline constexpr const char* CARD_RETRIEVE_BORDER_FRAME = "War_CardRevive_frame";

// Scene ids of the arena and the besieged city.
inline constexpr int JJC_SCENE = 5999;
inline constexpr int BESIEGE_CITY_SCENE = 5998;
// The right side's skill x is mirrored on the canvas width.
inline constexpr int CANVAS_WIDTH = 1190;

} // namespace BattleConfig
