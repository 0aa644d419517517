/*
 * Defines the chat tips and the two placeholder fillers, which build a new string and leave the
 * text passed in unchanged.
 */
#include "game/manager/LangMng.h"

// The size is repeated in the header. An extra entry does not compile, while a missing one leaves
// a null pointer at the end.
const std::array<const char*, 27> LangMng::CHAT_TIPS = {
    "吞噬同名卡牌可以提升卡牌星级，星级越高成长越强。",
    "吞噬其他卡牌可以获得经验，提升卡牌等级。",
    "卡牌等级不能超过主公等级，记得先提升自己的等级哦。",
    "魂魄可以镶嵌到英雄卡牌的孔中，增加英雄的属性。",
    "魂魄之间也可以互相吞噬，魂魄最高可以升到15级。",
    "装备强化后属性会大幅提升，强化等级不能超过玩家等级。",
    "出战阵容中站在前排的卡牌会最先受到攻击。",
    "调整出战顺序，让防御高的卡牌站在前面。",
    "技能伤害高的卡牌适合放在后排输出。",
    "拍卖行里可以买到其他玩家出售的卡牌和道具。",
    "在拍卖行出售物品需要支付一定的保管费。",
    "竞拍失败的金子会放入拍卖仓库，请在24小时内取回。",
    "白色品质的卡牌最普通，绿色品质的卡牌更加强大。",
    "蓝色品质的卡牌拥有更高的成长。",
    "紫色品质的卡牌十分稀有，请好好培养。",
    "长按卡牌可以查看卡牌的详细信息。",
    "背包满了可以扩充背包或者出售不需要的卡牌。",
    "锁定的卡牌不会被误吞噬或者误出售。",
    "活力每5分钟恢复1点，活力不足时可以购买。",
    "提升VIP等级可以增加每天购买活力的次数。",
    "在竞技场战胜排名更高的玩家可以交换排名。",
    "竞技场排名越高，结算时获得的荣誉越多。",
    "荣誉可以在竞技场兑换稀有的道具。",
    "精英副本中掉落的卡牌品质更高。",
    "每天登录可以领取丰厚的奖励。",
    "裂魂可以把卡牌分解成魂魄。",
    "35级开启2倍战斗加速，VIP可以开启3倍加速。"};

// The byte search cannot hit the inside of a Chinese character, since UTF-8 uses no ASCII byte
// there.
std::string LangMng::fillS(std::string_view text, std::string_view value) {
    std::size_t at = text.find('s');
    if (at == std::string_view::npos) return std::string(text);
    std::string out(text.substr(0, at));
    out += value;
    out += text.substr(at + 1);
    return out;
}

std::string LangMng::fill(std::string_view pattern, char mark, const std::vector<std::string>& values) {
    std::string out;
    std::size_t next = 0;
    for (char c : pattern) {
        // Once the values run out, this test fails and further marks are copied like ordinary
        // characters.
        if (c == mark && next < values.size()) {
            out += values[next++];
        } else {
            out += c;
        }
    }
    return out;
}
