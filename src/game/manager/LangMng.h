/*
 * Holds the wording shown to the player as constants, together with two static helpers that put
 * values into it. The class keeps no changing state, so a text can be read at any time and in any
 * order. A caller picks a constant and, if it has a placeholder, passes it through the helper for
 * that mark: fillS for "s", fill for "|" or "*". The helpers check nothing against the text, so
 * the number and order of values must follow the wording, and rewording a text can change what its
 * callers have to pass.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The texts the client shows to the player. A text may hold placeholders: the first "s" takes a
// number or a name; chat patterns hold "|" and besieged-city lines "*", one per value.
class LangMng {
public:
    static constexpr const char* NONE = "无";
    static constexpr const char* DOUBLE_ATTACK_CHANCE = "二次攻击几率";
    static constexpr const char* NORMAL_ATTACK_DEFENCE = "普通攻击防御";
    static constexpr const char* SKILL_ATTACK_DEFENCE = "技能防御";
    static constexpr const char* NORMAL_DAMAGE = "普通攻击伤害";
    static constexpr const char* SKILL_DAMAGE = "技能伤害";
    static constexpr const char* IGNORE_DEFENCE = "忽视防御";
    static constexpr const char* ORI_ANGRY = "初始怒气值";
    static constexpr const char* VERSION_ERROR = "您的客户端版本太低，无法进行游戏，请及时更新！";
    // The wording quotes the label 好的, so the confirming button of the dialog that shows it has to
    // carry the same label.
    static constexpr const char* RESTART = "您的数据与服务端不一致，点击 好的 将重新登录游戏！";
    static constexpr const char* REGION = "区";
    static constexpr const char* FREE = "空闲";
    static constexpr const char* BUSY = "繁忙";
    static constexpr const char* NET_FAILED = "您的网络出现异常，是否重试？";
    static constexpr const char* Battle_SILVER_NOT_ENOUGH = "您的银子不足,无法复活该英雄！";
    static constexpr const char* SWALLOW_ILLEGAL = "只有在吞噬单位和被吞噬对象同时放入才能进行吞噬!";
    // This text is about the card's own top level; the next one is about a card that has outgrown
    // the player's level.
    static constexpr const char* SWALLOW_MAX_LEVEL = "该单位的等级已经达到最高等级，无法进行吞噬!";
    static constexpr const char* SWALLOW_HIGHER_LEVEL = "该单位的等级超过了玩家等级，无法进行吞噬操作!";
    static constexpr const char* SWALLOW_SILVER_NOT_ENOUGH =
        "您的银子不足以支持此次吞噬，请获得更多银子后再次尝试!";
    // The "s" takes the silver cost: fillS with "500" gives 本次吞噬消耗银子500. A Latin "s" added earlier
    // in the sentence would be replaced instead.
    static constexpr const char* SWALLOW_CONFIRM =
        "被吞噬对象将消失，且无法恢复。本次吞噬消耗银子s，是否确认？";
    static constexpr const char* SWALLOW_HIGH_STAR =
        "当前有蓝色以上、3星以上、或镶嵌有宝物的卡牌被选中，是否确定吞噬？";
    static constexpr const char* SWALLOW_OVER_EAT =
        "卡牌等级不能超过主公，因此本次吞噬超出经验将被浪费，是否确定！";
    // The cap of 15 is written into the sentence and again in CHAT_TIPS, so a changed limit means
    // editing both texts.
    static constexpr const char* SWALLOW_OVER_SOUL_EAT =
        "魂魄最高等级为15级，因此本次吞噬超出经验将被浪费，是否确定！";
    static constexpr const char* NET_DIFFER = "前后端数据不一致，请重新操作！";
    // The "s" is the price of the purchase, not the gold the player lacks or holds.
    static constexpr const char* GOLD_NOT_ENOUGH = "此次购买需要金子s，您当前的金子不足，是否充值购买金子？";
    static constexpr const char* UNLOCK_TIP = "该卡牌已被锁定，请先解锁！";
    static constexpr const char* LOTTERY_GOLD_NOT_ENOUGH =
        "此次抽奖需要金子s，您当前的金子不足，是否充值购买金子？";
    static constexpr const char* BUY_SUCCESS = "购买成功！";
    static constexpr const char* POCKET_FULL = "背包已满，请扩充或者清理背包！";
    // Price and slot count are fixed wording here, with no placeholder. If either changes, this
    // text must be edited by hand.
    static constexpr const char* POCKET_BUY_TIP = "您将花费120金子购买12格背包空位，是否确定？";
    static constexpr const char* ACTIVE_FORBBIDEN_IN_NOTICE = "该活动暂未开启!";
    static constexpr const char* ACTIVE_CLOSED = "该活动已关闭,请选择其他活动！";
    static constexpr const char* ACTIVE_SHUT_UP = "该活动次数已用完，无法进入！";
    static constexpr const char* INLAY_ILLEGAL = "请放入要进行镶嵌操作的英雄卡牌！";
    static constexpr const char* INLAY_CHANGE = "被镶嵌对象未发生改变，请调整被镶嵌对象！";
    static constexpr const char* BUY_VIGOUR_NUM_LIMIT =
        "您今天购买活力的次数已用完，提升VIP等级可已增加购买次数!";
    // Needs fillS with the gold price before it is shown; otherwise the player reads a bare "s".
    static constexpr const char* BUY_VIGOUR_COST = "此次购买活力需要花费s金子，是否确定?";
    static constexpr const char* BUY_VIGOUR_TIP = "您当前的活力不足，是够购买活力？";
    static constexpr const char* BUY_VIGOUR_FORBIDDEN = "您当前活力已满，不需要购买!";
    static constexpr const char* SELL_CHOOSE_TIP = "请选择要出售的卡牌!";
    static constexpr const char* SELL_ILLEGAL =
        "当前有蓝色以上、经过升级或镶嵌有宝物的卡牌被选中，是否确定出售？";
    static constexpr const char* LIMIT_MAX = "可选择的数量已达上限!";
    static constexpr const char* OUT_MIN = "至少需要有一个出战武将！";
    static constexpr const char* VIP_MORE_HERO = "充值成为VIP可以多携带一个武将，是否充值？";
    static constexpr const char* DROP_CAPTION = "有机率掉落以下物品:";
    static constexpr const char* FREE_BARATHRUM_NUM = "免费裂魂次数";
    static constexpr const char* AT_LEAST_ONE_KEY_WORD = "请至少输入一个关键词！";
    static constexpr const char* SEARCH_NULL = "没有搜索到相关的在售卡牌！";
    static constexpr const char* PMH_CHOOSE_SOMETHING = "选择要拍卖的物品！";
    // Three texts refuse a buyout price: this one for zero, the next for a price below the bid,
    // and APRICE_LEAST for one below the minimum of the chosen auction time. Only APRICE_LEAST
    // takes a value.
    static constexpr const char* APRICE_ZERO_FORBIDDEN = "道具的一口价不得为0！";
    static constexpr const char* APRICE_LESS = "道具的一口价不得小于竞拍价！";
    static constexpr const char* APRICE_LEAST =
        "当前拍卖时间下道具的一口价最少为s金子，你需要设置更高的一口价！";
    // The "s" takes the keeping fee, and the closing question offers a purchase, so the dialog
    // needs a way to decline.
    static constexpr const char* KEEP_LESS = "此次拍卖需要保管费s，您的金子不足以支付，是否购买？";
    static constexpr const char* PMH_SUCCESS = "寄售成功！";
    static constexpr const char* PMH_CANCLE_SELL =
        "拍卖的物品已经被作为流拍物品放入拍卖仓库，请在24小时内自行取回！";
    static constexpr const char* PMH_CANCLE_AUCTION =
        "竞拍所花费的金子已经被作为竞拍失败处理放入拍卖仓库，请在24小时内自行取回！";
    // For a purchase that ends the auction at once: the goods are already in the auction store.
    // PMH_AUCTION_SUCCESS is for a bid that is still running and can be followed on the bidding
    // tab.
    static constexpr const char* PMH_ONCE_AUCTION_SUCCESS =
        "竞拍成功,该商品已放入拍卖仓库,请在24小时内自行取回！";
    static constexpr const char* PMH_AUCTION_SUCCESS = "竞拍成功,可以在竞拍分页中查看竞拍状态！";
    static constexpr const char* PMH_INTO_POCKET = "对应卡牌已放入您的背包！";
    static constexpr const char* PMH_GET_GOLD = "金子已转入您账上！";
    static constexpr const char* PMH_SELL_SELF = "您不能竞拍自己拍卖的卡牌！";
    static constexpr const char* PMH_CONFIRM = "您确认要竞拍该卡牌？";
    static constexpr const char* BUY_JJCNUM = "此次购买挑战次数需要花费s金子，是否确定?";
    static constexpr const char* HONOUR_NOT_ENOUHG = "您的荣誉值不足！";
    static constexpr const char* REWARD_GOTTEN = "您已经领过了！";
    // The time 00:10 is part of the wording and has to agree with when the rewards can really be
    // claimed.
    static constexpr const char* JJC_CAL_REWARD = "系统正在结算排名和发放奖励，请在00:10分之后尝试领取！";
    static constexpr const char* CHALLENGE_SUCCESS = "挑战成功";
    static constexpr const char* JJC_NUM_NOT_ENOUGH = "您竞技场挑战次数不足，是否购买？";
    static constexpr const char* CHOOSE_LOCK_ONE = "请选择一张卡牌！";
    static constexpr const char* CHOOSE_ONE = "请选择一张可使用的卡牌！";
    static constexpr const char* USE_ONLY_ONE = "一次只能使用一张卡牌！";
    static constexpr const char* USE_ILLEGAL = "该卡牌无法使用！";
    static constexpr const char* USE_LEVEL_ILLEGAL = "您的等级过低，无法使用！";
    static constexpr const char* CHAT_MSG_NULL = "聊天信息不能为空！";
    // One value, the name: fill with '|' and {"A"} gives "[A] ". The trailing space separates it
    // from the message that follows.
    static constexpr const char* CHAT_USER = "[|] ";
    static constexpr const char* CHAT_NOTICE = "[公告] ";
    // Two values, the player and then the item: {"A", "B"} gives A获得了B！
    static constexpr const char* CHAT_GET = "|获得了|！";
    // Three values in the order winner, loser, rank: {"A", "B", "5"} gives A战胜了B获得了竞技场第5名！ The
    // rank has to be passed as a string.
    static constexpr const char* CHAT_JJC = "|战胜了|获得了竞技场第|名！";
    // Two values, the seller first and then the goods on sale.
    static constexpr const char* CHAT_PMH = "|在拍卖行出售|，快去抢购吧！";
    static constexpr const char* EQUIP_SAME = "装备未发生改变，请调整装备后再尝试！";
    static constexpr const char* CHOOSE_EQUIP = "请选择要强化的装备！";
    // A level equal to the player's is still allowed by this wording; only a higher one is
    // refused.
    static constexpr const char* ENHANCED_ERROR = "装备的强化等级必须不大于玩家等级！";
    static constexpr const char* ENHANCE_SILVER_NOT_ENOUGH =
        "您的银子不足以支持此次强化，请获得更多银子后再次尝试!";
    static constexpr const char* BESIEGE_CITY_IN_BATTLE = "当前城池正在交战中，请稍后再次尝试!";
    static constexpr const char* OCCUPY_SUCCESS = "占领成功！";
    // The "s" takes the required level: "35" gives 该功能35级开放！
    static constexpr const char* OPEN_LEVEL_REQUIRED = "该功能s级开放！";
    static constexpr const char* CLEAR_EXP = "成功占领新的点将会清空当前点的累积经验！是否确定？";
    static constexpr const char* ATTACK_SELF = "不能进攻自己的占领地！";
    // Level 35 and the factor 2 are fixed here and repeated in the last entry of CHAT_TIPS, so the
    // two must be changed together.
    static constexpr const char* ACCELERATE_2 = "35级开启2倍加速!";
    static constexpr const char* MAX_POCKET = "背包已经扩充到最大，请清理背包！";
    // Carries font markup, so it needs a view that interprets the tags; a plain text label would
    // show them literally.
    static constexpr const char* YOU_GET = "<font color='#ffff00'>您获得了</font>";
    // The "s" is the placeholder for the VIP level and not a plural: "3" gives VIP3开放拍卖行！ The
    // search is case-sensitive, so the capitals before it are never taken.
    static constexpr const char* VIP_OPEN_AUCTION = "VIPs开放拍卖行！";
    static constexpr const char* SPECIAL = "特殊";
    // A vigour award claimed while vigour is already full.
    static constexpr const char* AWARDS_VIGOUR_ENOUGH = "您当前活力充足，不需要领取活力!";
    static constexpr const char* QUIT_GAME = "您正在退出《Elmstride》,是否确认？";

    // Entry i holds i + 1 asterisks.
    static constexpr std::array<const char*, 6> STARS = {"*", "**", "***", "****", "*****", "******"};
    // Award condition labels by award type; "s" in entries 1 and 2 takes the item or scene name.
    static constexpr std::array<const char*, 7> GET_AWARDS_STATE = {
        "天数:", "s:", "s:", "达到等级:", "天数:", "累计:", "单笔充值"};
    // Only declared here, with the entries in the .cpp file, so editing a tip does not rebuild the
    // files that include this header.
    static const std::array<const char*, 27> CHAT_TIPS;
    // Each is followed by the item's name, "*" and the amount, except the last.
    // The last three tell losses of gold, of honour and of any other find.
    static constexpr std::array<const char*, 11> ROB_GRAVE_TIP = {
        "在墓穴中发现一只僵尸,把僵尸卖给商人做展览获得",
        "墓穴中鬼气森森,您受到惊吓,减少",
        "在墓穴中闻到万年线香的味道,神清气爽,增加",
        "在墓穴中发现失传的洛阳铲,公布于世后获得",
        "在墓穴中发现一些碎陶片,卖给考古系学生获得",
        "您触发陷阱膝盖中箭,治好花费",
        "墓穴中有一个宝箱,用土制雷管炸开后获得",
        "你千辛万苦闯进墓穴,却发现大小盗洞无数,墓穴中已清洁溜溜,你一无所获！",
        "墓穴中窜出一只僵尸,您慌忙逃走,丢失",
        "盗墓之事被人揭发,您声名扫地,失去",
        "墓穴突然塌方,您仓皇逃出,丢失"};
    // Indexes run from 0 (东城) to 6 (皇宫), so a number counted from 1 has to be lowered by one
    // first.
    static constexpr std::array<const char*, 7> FORBIDDEN_CITY_NAMES = {"东城", "西城", "东宫", "南宫",
                                                                        "西宫", "北宫", "皇宫"};
    // The entries take 0, 3, 2 and 0 values. Entry 1 wants the victor, the new occupier and the
    // place; entry 2 the loser and the place. Entries 0 and 3 have no "*", so fill would drop any
    // value, and whatever completes them must be appended.
    static constexpr std::array<const char*, 4> BESIEGE_CITY_TIP = {"你获得了经验值", "你被*击败了，*占领了*",
                                                                    "你战胜了*，抢占了*", "你占领了"};

    // The text with its first "s" replaced by `value`.
    static std::string fillS(std::string_view text, std::string_view value);
    // The pattern with each `mark` replaced by the next value, first to last. The pattern is split
    // before any value goes in, so a value holding the mark stays as it is. Marks without a value
    // stay; values without a mark are dropped.
    static std::string fill(std::string_view pattern, char mark, const std::vector<std::string>& values);
};
