/*
 * Holds compile-time values used by name elsewhere, and declares two functions that pick a
 * quality's colour from parallel tables. The constants are inline constexpr, so many sources can
 * include them without duplicate definitions. Most texts are plain C strings: == between two of
 * them compares addresses, and joining with + needs a std::string on one side. Picture names
 * ending in an underscore are stems that take a suffix. In the bitmap-number part a letter code
 * and its picture are tied by the names of their constants, the picture's ending in _RES.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The shared named constants of the client: currency identifiers, times, colours, asset paths,
// picture names and prefixes, bitmap-number letter codes and list separators.
namespace ConfigConst {

// Times (milliseconds), input thresholds, item identifiers, markers and the icon grid.
inline constexpr int KEY_ENTER = 13;
// 5 x 60 x 1000, five minutes.
inline constexpr int RECOVER_TIME = 300000;
// 24 x 60 x 60 x 1000. Multiplying by days in int soon overflows: 24 days are 2073600000 and fit,
// 25 days are 2160000000 and pass the 32-bit limit of 2147483647, so widen before multiplying.
inline constexpr int DAY_TIME = 86400000;
// The suffix is not the duration: the three values are 40, 25 and 8 ms, falling as the suffix
// rises.
inline constexpr int ANIMATION_TIME_20 = 40;
inline constexpr int ANIMATION_TIME_30 = 25;
inline constexpr int ANIMATION_TIME_60 = 8;
inline constexpr int LONG_TOUCHED_THRETHOLD_TIME = 250;
inline constexpr int LONG_TOUCH_MOVE_THRETHOLD = 30;
// The currency identifiers are not a closed run: 100004 has no constant here, so a range test from
// VIGOUR to HONOUR would accept it too.
inline constexpr int VIGOUR = 100001;
inline constexpr int SILVER = 100002;
inline constexpr int GOLD = 100003;
inline constexpr int HONOUR = 100005;
inline constexpr int NEW_GIFT = 90000;
inline constexpr int NEW_BOX = 140007;
// EMPTY is nonzero, so as a bare condition it counts as true just like LOCK. Compare with the
// constant; 0 is neither marker.
inline constexpr int EMPTY = -1;
inline constexpr int LOCK = 1;
// With each gap added to the cell size, column starts lie 162 + 60 = 222 apart: 595, 817, 1039 and
// 1261, the last column ending at 1423. Row starts lie 204 + 20 = 224 apart: 120 and 344, the last
// row ending at 548.
inline constexpr int ICON_LIST_X = 595;
inline constexpr int ICON_LIST_Y = 120;
// Two rows of four columns make 8 cells. Counted along the rows from 0, cell 5 is row 5 / 4 = 1,
// column 5 % 4 = 1.
inline constexpr int ICON_ROW_COUNT = 2;
inline constexpr int ICON_COLUMN_COUNT = 4;
inline constexpr int ICON_COLUMN_WIDTH = 162;
inline constexpr int ICON_ROW_HEIGHT = 204;
inline constexpr int ICON_HGAP = 60;
inline constexpr int ICON_VGAP = 20;

// Colours, 0xRRGGBB.
inline constexpr std::uint32_t COLOR_CHAT_TIP = 0xFFFFFF;
// The numeric colours leave the top byte 0. Code that expects 0xAARRGGBB would read them as fully
// transparent unless it adds 0xFF000000.
inline constexpr std::uint32_t COLOR_DISABLED = 0xFF0000;
inline constexpr std::uint32_t COLOR_ENABLED = 0x00FF00;
// The same colour as the text COLOR_CHAT_NOTICE. GOLD is an item identifier, and the compiler
// accepts either integer in place of the other.
inline constexpr std::uint32_t COLOR_GOLD = 0xFFCC00;
inline constexpr std::uint32_t COLOR_WHITE = 0xFFFFFF;
inline constexpr std::uint32_t COLOR_JJC_CHALLENGER_NAME = 0x469DC5;

// Colours by quality - 1 (white, green, blue, purple, orange, red).
inline constexpr std::array<const char*, 6> COLOR_CHAT_QUALITY = {"#ffffff", "#00cc00", "#0066ff",
                                                                  "#9900ff", "#ff9900", "#ff0000"};
// Must keep the length, order and colours of COLOR_CHAT_QUALITY: one index, clamped by this
// table's size, reads both. Quality 4 is entry 3, 0x9900FF here and "#9900ff" there. If only this
// table grew, the chat lookup could read past its end.
inline constexpr std::array<std::uint32_t, 6> COLOR_QUALITY = {0xFFFFFF, 0x00CC00, 0x0066FF,
                                                               0x9900FF, 0xFF9900, 0xFF0000};
// The colour of an item quality (from 1); values outside the table take its nearest end.
std::uint32_t qualityColor(int quality);
// Uses the same clamped index as qualityColor, so the two forms agree for any input. The pointer
// is to a literal that lives for the whole run, and the caller must not free it.
const char* qualityChatColor(int quality);

// Places, colour texts, resources, paths, separators, picture names and prefixes.
inline constexpr const char* JJC_BATTTLE = "5999_1";
// Text, not a number: std::stoi would stop at the underscore and return 5998, dropping the last
// part.
inline constexpr const char* BESIEGE_CITY_BATTLE = "5998_1";
// The bar marks the place of a colour text such as COLOR_RED, and COLOR_CHAT_SUF closes the tag.
// The bar is the same character as VERTICAL and one of the DOT separators, so splitting on it cuts
// this text in two.
inline constexpr const char* COLOR_CHAT_PRE = "<font color='|'>";
inline constexpr const char* COLOR_CHAT_SUF = "</font>";
inline constexpr const char* COLOR_CHAT_NOTICE = "#ffcc00";
inline constexpr const char* COLOR_CHAT_USER = "#ffffff";
inline constexpr const char* COLOR_RED = "#ff0000";
inline constexpr const char* RES_FIRSEST = "loading";
// Differs from "effect" in AssetMng::BASEUI_RES; the two atlas names are not interchangeable.
inline constexpr const char* RES_EFFECT = "effect1";
inline constexpr const char* RES_BATTLE = "battle";
// The folder texts end with a slash and the extensions start with a dot, so a path is plain
// joining: DIRECTION_MP3 + "a" + DIRECTION_EXTENSION_MP3 gives "assets/mp3/a.mp3".
inline constexpr const char* DIRECTION_ATF = "assets/atf/";
// The same folder as AssetMng::SPEC_PATH, written out twice, so a move of the folder has to change
// both.
inline constexpr const char* DIRECTION_SPECIFIED_ATF = "assets/atf/spec/";
inline constexpr const char* DIRECTION_MP3 = "assets/mp3/";
inline constexpr const char* DIRECTION_EXTENSION_ATF = ".atf";
inline constexpr const char* DIRECTION_EXTENSION_XML = ".xml";
inline constexpr const char* DIRECTION_EXTENSION_MP3 = ".mp3";
inline constexpr const char* DIRECTION_EXTENSION_MAP = ".map";
inline constexpr const char* DIRECTION_EXTENSION_UI = ".ui";
inline constexpr const char* DIRECTION_EXTENSION_RULE = ".rule";
inline constexpr const char* VERTICAL = "|";
// The value is the letter s, not a slash.
inline constexpr const char* SLASHS = "s";
// Includes a trailing space, so splitting "a:b" on it finds nothing.
inline constexpr const char* COLON = ": ";
inline constexpr const char* UNDER_LINE = "_";
inline constexpr const char* NEW_LINE = "\n";
inline constexpr const char* STAR = "*";
inline constexpr const char* LEVEL = "lv";
inline constexpr const char* ADD = "+";
// The Chinese names are matched byte for byte, so this source has to be read and compiled in the
// encoding of the names they are compared with. In UTF-8 each of these characters takes three
// bytes: this text has 4 characters but a strlen of 12.
inline constexpr const char* BTN_BUY = "购买按钮";
inline constexpr const char* BTN_VIP_UNLOCK = "VIP开启";
inline constexpr const char* BTN_GET_AWARDS = "领取按钮";
inline constexpr const char* BTN_POCKET_UNLOCK = "背包解锁";
inline constexpr const char* BTN_PMH_CANCLE_AUCTION = "拍卖行仓库1";
inline constexpr const char* BTN_CHECK = "jjc_btn_9";
inline constexpr const char* BTN_CHANGE = "jjc_btn_7";
inline constexpr const char* EFF_CARD_CHANGING = "卡牌变化";
inline constexpr const char* EFF_CARD_BURNING = "卡牌燃烧";
inline constexpr const char* EFF_LOTTERY_BEFORE = "卡牌抽奖前";
inline constexpr const char* EFF_LOTTERY_AFTER = "卡牌抽奖结束";
inline constexpr const char* EFF_CARD_INLAY = "卡牌镶嵌";
inline constexpr const char* EFF_CARD_BARA = "卡牌裂魂";
inline constexpr const char* EFF_BAOQI = "爆气";
inline constexpr const char* EFF_SOUL_ROTATION = "HunPo_effect_";
// The three card stems differ only in the leading number, so one suffix names three pictures: "12"
// gives "3_12", "6_12" and "10_12".
inline constexpr const char* PRE_CARD_BODY = "3_";
inline constexpr const char* PRE_CARD_ICON = "6_";
inline constexpr const char* PRE_CARD_TIP = "10_";
inline constexpr const char* PRE_SERVER_NAME = "sever_";
inline constexpr const char* PRE_HERO_NAME = "hn_";
inline constexpr const char* PRE_COPY_NAME = "cp_";
inline constexpr const char* PRE_SCENE_NAME = "cj_";
// This stem has no closing underscore, so the suffix follows directly: 3 gives
// "Main_Icon_Frame_Lv3".
inline constexpr const char* PRE_CARD_QUALITY_FRAME = "Main_Icon_Frame_Lv";
inline constexpr const char* PRE_CARD_FRAME = "CardFrame_";
inline constexpr const char* PRE_CARD_MAJOR = "ZhiYe_";
inline constexpr const char* PRE_RECHARGE_ICON = "Main_GouM_Box_";
inline constexpr const char* PRE_SKILL_NAME = "War_JNname_";
inline constexpr const char* PRE_GET_AWARDS_TITLE = "Main_JiangP_tit_";
// One letter apart from PRE_TIP_QUALITY: bq here, lq there.
inline constexpr const char* PRE_TIP_QUALITY_BIG = "Tips_bq_";
inline constexpr const char* PRE_TIP_QUALITY = "Tips_lq_";
inline constexpr const char* PRE_TIP_TYPE = "Tips_type_";
inline constexpr const char* PRE_CARD_QUALITY_LITTLE = "Card_qual_";
inline constexpr const char* PRE_BUFF_ICON = "buff_icon_";
inline constexpr const char* PRE_PMH_QUALITY = "pmh_quality_";
inline constexpr const char* PRE_PMH_STAR = "pmh_star_";
inline constexpr const char* PRE_PMH_HOLE = "pmh_hole_";
inline constexpr const char* PRE_PMH_TITLE = "pmh_title_";
inline constexpr const char* PRE_JJC_TITLE = "jjc_title_";
inline constexpr const char* PRE_SOUL_BG = "HunPo_image_";
inline constexpr const char* PRE_SOUL_LOOP = "HunPo_loop_";
inline constexpr const char* PRE_BESIEGE_CITY_ICON = "besiege_icon_";
// This and the next three are also stems that need a suffix, though two of them lack PRE in their
// names.
inline constexpr const char* VIP_SHOW_CONTENT = "Main_VIP_Explain_";
inline constexpr const char* GET_AWARDS_TIP = "Main_JiangP_tip_";
inline constexpr const char* CARD_HOLE_QUALITY = "Main_Card_Frame_XiangQ_";
inline constexpr const char* GUIDE_WORD_PRE = "guide_word_";
inline constexpr const char* ICON_LOCK_UP = "Main_Icon_Suo_up";
inline constexpr const char* ICON_LOCK_DOWN = "Main_Icon_Suo_down";
inline constexpr const char* ICON_SELEC_BG = "Bag_5";
inline constexpr const char* ICON_STAR_FRAME = "Main_Icon_Frame_star";
inline constexpr const char* ICON_HOLES_FRAME = "Main_Icon_Frame_inlay";
// Has a small f in frame, unlike the two names above. The texture index of AssetMng hashes and
// compares names exactly, so case matters.
inline constexpr const char* HERO_ICON_BG_FRAME = "Main_Icon_frame";
inline constexpr const char* RECHARGE_ICON_BG = "Main_GouM_Frame_1";
inline constexpr const char* CARD_STAR_FRAME = "Main_Card_StarFrame";
inline constexpr const char* CARD_LEVEL_FRAME = "CardLevel_Frame";
// Equals PRE_CARD_FRAME with 6 appended, so it shares a picture name with that series; renaming
// the series affects this constant too.
inline constexpr const char* COPY_FRAME = "CardFrame_6";
inline constexpr const char* COPY_ORDER = "Main_Fuben_Word_01";
inline constexpr const char* COPY_LOCK = "Main_Fuben_Suo";
inline constexpr const char* SWALLOW_WORD = "Main_Gongyi_Word_2";
inline constexpr const char* BESWALLOWED_WORD = "Main_Gongyi_Word_1";
inline constexpr const char* SWALLOW_ADD = "Main_Gongyi_Word_add";
inline constexpr const char* GET_AWARDS_RENDER_BG = "Main_JiangP_Frame_1";
inline constexpr const char* BEINLAYED_WORD = "Main_Inlay_Word_3";
inline constexpr const char* INLAY_WORD = "Main_Inlay_Word_4";
// CARD_HOLE_QUALITY is this name plus an underscore. Without the underscore it is a complete name,
// so the two must not be swapped.
inline constexpr const char* CARD_HOLE_BG = "Main_Card_Frame_XiangQ";
inline constexpr const char* MAIN_TIP_BG = "Main_23";
inline constexpr const char* MAIN_TIP_MARK = "Main_24";
inline constexpr const char* MAIN_ADD = "Main_38";
inline constexpr const char* MAIN_EMPTY = "Main_37";
inline constexpr const char* MAIN_VIP_UNLOCK = "Main_39";
inline constexpr const char* MAIN_VIG_BG = "FB_25";
inline constexpr const char* MAIN_IS_BOSS = "FB_BOSS";
inline constexpr const char* MAIN_ASK = "Main_68";
// The PMH numbers do not follow the order of the constants: these four count down from 35 to 32,
// so a name cannot be derived from its position here.
inline constexpr const char* PM_ALL = "PMH_35";
inline constexpr const char* PM_HERO = "PMH_34";
inline constexpr const char* PM_EQUIP = "PMH_33";
inline constexpr const char* PM_SOUL = "PMH_32";
inline constexpr const char* PM_BG = "PMH_38";
inline constexpr const char* PM_PRICE = "PMH_46";
inline constexpr const char* PM_APRICE = "PMH_47";
inline constexpr const char* PM_BUY_PRICE = "PMH_50";
inline constexpr const char* PM_GET = "PMH_49";
inline constexpr const char* PM_SELL_LEFT = "PMH_44";
inline constexpr const char* PM_STORE_LEFT = "PMH_45";
inline constexpr const char* PM_CANCLE = "PMH_51";
inline constexpr const char* PM_GET_GOLD = "PMH_52";
inline constexpr const char* PM_GET_BACK_CARD = "PMH_53";
inline constexpr const char* PM_GET_CARD = "PMH_54";
inline constexpr const char* JJC_RANK_BG = "jjc_12";
inline constexpr const char* JJC_CHALLENGE_YOU = "jjc_30";
inline constexpr const char* JJC_RANK = "jjc_31";
inline constexpr const char* JJC_STABLE = "jjc_32";
inline constexpr const char* JJC_DESCEND = "jjc_33";
// This name is also the beginning of EQUIPED, "equip_10", so a prefix test for it matches both;
// compare the whole name.
inline constexpr const char* EQUIP_ADD = "equip_1";
inline constexpr const char* EQUIPED = "equip_10";
inline constexpr const char* SOUL_BG = "HunPo_frame";
inline constexpr const char* UNBESIEGED = "wghc_out";
inline constexpr const char* GUIDE_FRAME = "guide_frame";
inline constexpr const char* GUIDE_ARROW = "guide_arrow";
// GUIDE_FRAME plus the digit 1, a separate name from the frame itself.
inline constexpr const char* GUIDE_WORD_BG = "guide_frame1";
inline constexpr const char* GET_THING_BG = "Login_5";
inline constexpr const char* SPECIAL_COPY_FLAG = "specialFlag";

// The list separators of the item configuration: any one of these.
inline constexpr std::array<std::string_view, 3> DOT = {",", "，", "|"};

// Bitmap-number letter codes and the pictures drawn for them.
inline constexpr const char* NUM_DOT = ".";
// Each code is a single character, different from all the others and from the digits, so it can
// stand between digits in one text: "3/10" is four glyphs. A new code must keep this; H is not
// used here.
inline constexpr const char* NUM_SIGNAL = "/";
inline constexpr const char* NUM_PERSCENT = "%";
inline constexpr const char* NUM_SELL = "A";
inline constexpr const char* NUM_EXP = "B";
inline constexpr const char* NUM_GY_VIP = "C";
inline constexpr const char* NUM_FREE_NUM = "D";
inline constexpr const char* NUM_COST_GOLD = "E";
inline constexpr const char* NUM_Y_VIP = "F";
inline constexpr const char* NUM_OPEN = "G";
inline constexpr const char* NUM_LEVEL_OPEN = "I";
inline constexpr const char* NUM_FORBIDDEN = "J";
inline constexpr const char* NUM_OPENED = "K";
inline constexpr const char* NUM_OPEN_LEFT = "L";
inline constexpr const char* NUM_HOUR = "M";
inline constexpr const char* NUM_MIN = "N";
// The picture for this code is NUM_LEFT_NUM_RES, spelled with a final M, so a search for this
// constant's name misses it.
inline constexpr const char* NUM_LEFT_NUN = "O";
inline constexpr const char* NUM_STAR = "P";
inline constexpr const char* NUM_PASSED = "Q";
inline constexpr const char* NUM_ND = "R";
inline constexpr const char* NUM_SD = "S";
inline constexpr const char* NUM_NAD = "T";
inline constexpr const char* NUM_SAD = "U";
inline constexpr const char* NUM_ID = "V";
inline constexpr const char* NUM_DA = "W";
inline constexpr const char* NUM_OA = "X";
inline constexpr const char* NUM_HONOUR_NEED = "Y";
inline constexpr const char* NUM_APRICE = "Z";
// From here the codes are lower case and differ from A, B and C only by case, so a text holding
// them must not be changed to upper case.
inline constexpr const char* NUM_LEFT_TIME = "a";
// The code for the colon picture is the letter b; the constant COLON is ordinary text and not a
// code.
inline constexpr const char* NUM_COLON = "b";
inline constexpr const char* NUM_MULTI = "c";
inline constexpr const char* NUM_DOT_RES = "point";
inline constexpr const char* NUM_SIGNAL_RES = "dif";
inline constexpr const char* NUM_PERSCENT_RES = "percent";
inline constexpr const char* NUM_SELL_RES = "Main_Icon_Buy";
inline constexpr const char* NUM_EXP_RES = "Main_Icon_Exp";
inline constexpr const char* NUM_GY_VIP_RES = "Main_21";
inline constexpr const char* NUM_FREE_NUM_RES = "FB_22";
inline constexpr const char* NUM_COST_GOLD_RES = "Main_46";
inline constexpr const char* NUM_Y_VIP_RES = "Main_82";
inline constexpr const char* NUM_OPEN_RES = "Main_47";
inline constexpr const char* NUM_LEVEL_OPEN_RES = "FB_17";
inline constexpr const char* NUM_FORBIDDEN_RES = "FB_23";
inline constexpr const char* NUM_OPENED_RES = "FB_21";
inline constexpr const char* NUM_OPEN_LEFT_RES = "FB_20";
inline constexpr const char* NUM_HOUR_RES = "FB_19";
inline constexpr const char* NUM_MIN_RES = "FB_18";
inline constexpr const char* NUM_LEFT_NUM_RES = "FB_24";
inline constexpr const char* NUM_STAR_RES = "Main_99";
inline constexpr const char* NUM_PASSED_RES = "FB_27";
inline constexpr const char* NUM_ND_RES = "Tips_10";
inline constexpr const char* NUM_SD_RES = "Tips_12";
inline constexpr const char* NUM_NAD_RES = "Tips_11";
inline constexpr const char* NUM_SAD_RES = "Tips_14";
inline constexpr const char* NUM_ID_RES = "Tips_13";
inline constexpr const char* NUM_DA_RES = "Tips_9";
inline constexpr const char* NUM_OA_RES = "Tips_15";
inline constexpr const char* NUM_HONOUR_NEED_RES = "jjc_18";
inline constexpr const char* NUM_APRICE_RES = "PMH_92";
inline constexpr const char* NUM_LEFT_TIME_RES = "dmcsh_et";
inline constexpr const char* NUM_COLON_RES = "dmch_mh";
// This picture name has the same text as the code NUM_OA. Code c leads to picture "X", while code
// X leads to "Tips_15", so codes and picture names need separate lookups.
inline constexpr const char* NUM_MULTI_RES = "X";
// These two have no _RES constant. They are lower case and so stay apart from NUM_OPEN_LEFT, "L",
// and NUM_ID, "V"; together they spell LEVEL, "lv".
inline constexpr const char* NUM_L = "l";
inline constexpr const char* NUM_V = "v";

} // namespace ConfigConst
