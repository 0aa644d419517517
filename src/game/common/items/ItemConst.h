#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// The field keys of the item configuration and the readers of its field syntax.
namespace ItemConst {

// The name of a hero card the tutorial and the swallow chooser look for; no key.
inline constexpr std::string_view TAVEREL = "Taverel";

inline constexpr std::string_view NAME = "名称";
inline constexpr std::string_view QUALITY = "品质";
inline constexpr std::string_view IS_SPECIAL = "是否精英";
inline constexpr std::string_view PROP_TYPE = "道具类型";
inline constexpr std::string_view ROLE = "形象";
inline constexpr std::string_view ROLE_NAME = "名字形象";
inline constexpr std::string_view PROP_QUALITY = "道具品质";
inline constexpr std::string_view PROP_GROWTH = "道具成长";
inline constexpr std::string_view ORI_STR = "初始力量";
inline constexpr std::string_view ORI_INT = "初始智慧";
inline constexpr std::string_view ORI_AGI = "初始敏捷";
inline constexpr std::string_view ORI_NIM = "初始灵巧";
inline constexpr std::string_view ORI_HP = "初始HP";
inline constexpr std::string_view NORMAL_ATTACK_DEFENCE = "普通攻击防御";
inline constexpr std::string_view SKILL_ATTACK_DEFENCE = "技能防御";
inline constexpr std::string_view NORMAL_DAMAGE = "普通伤害";
inline constexpr std::string_view SKILL_DAMAGE = "技能伤害";
inline constexpr std::string_view IGNORE_DEFENCE = "忽视防御";
inline constexpr std::string_view SPECIAL_EFFECT = "特殊效果";
inline constexpr std::string_view SPECIAL_EFFECT_CHANCE = "特殊效果概率";
inline constexpr std::string_view DESC = "说明";
inline constexpr std::string_view DOLLAR = "美元";
inline constexpr std::string_view RMB = "人民币";
inline constexpr std::string_view GOLD = "金子";
inline constexpr std::string_view SILVER = "银子";
inline constexpr std::string_view GET_ITEM_ID = "领取物品ID";
inline constexpr std::string_view GET_CONDITION = "领取条件";
inline constexpr std::string_view GET_PARAM = "领取参数";
inline constexpr std::string_view SHOW_PARAM = "显示参数";
inline constexpr std::string_view SORT = "排序";
inline constexpr std::string_view GET_NUM_TYPE = "领取次数类型";
inline constexpr std::string_view EFFECT = "效果";
inline constexpr std::string_view LEVEL = "等级";
inline constexpr std::string_view SCENE = "场景";
inline constexpr std::string_view TYPE = "类型";
inline constexpr std::string_view OPEN_TIME = "开放时间";
inline constexpr std::string_view SPECIAL_PRICE = "特殊处理价格";
inline constexpr std::string_view SPECIAL_DESC = "特殊说明";
inline constexpr std::string_view MAX_STAR = "最高星级";
inline constexpr std::string_view SPECIAL_EXP = "特殊处理经验";
inline constexpr std::string_view CARD_QULITY = "卡片品质";
inline constexpr std::string_view HERO_MAJOR = "英雄类型";
inline constexpr std::string_view HERO_GROWTH = "英雄成长";
inline constexpr std::string_view STAR_GROWTH = "星级成长";
inline constexpr std::string_view STAR_HP_GROWTH = "HP星级成长";
inline constexpr std::string_view STR_GROWTH = "力量成长";
inline constexpr std::string_view INT_GROWTH = "智慧成长";
inline constexpr std::string_view AGI_GROWTH = "敏捷成长";
inline constexpr std::string_view NIM_GROWTH = "灵巧成长";
inline constexpr std::string_view HP_GROWTH = "HP成长";
inline constexpr std::string_view ORI_STAR = "初始星级";
inline constexpr std::string_view HOLES = "插槽数";
inline constexpr std::string_view SKILL_ID = "技能ID";
inline constexpr std::string_view COUNTRY = "国家";
inline constexpr std::string_view IS_BOSS = "是否BOSS";
inline constexpr std::string_view MONSTER_QUALITY = "怪物品质";
inline constexpr std::string_view MONSTER_TYPE = "怪物类型";
inline constexpr std::string_view DROP_HERO = "掉落英雄卡片ID，几率";
inline constexpr std::string_view DROP_PROP = "掉落装备ID，几率";
inline constexpr std::string_view STR = "力量";
inline constexpr std::string_view INT = "智慧";
inline constexpr std::string_view AGI = "敏捷";
inline constexpr std::string_view NIM = "灵巧";
inline constexpr std::string_view HP = "HP";
inline constexpr std::string_view VIGOUR = "活力";
inline constexpr std::string_view FIELDS = "波数";
inline constexpr std::string_view MONSTERS = "怪物";
inline constexpr std::string_view MAP = "地图";
inline constexpr std::string_view NAME_ANIMATION = "名字";
inline constexpr std::string_view BEGIN_ANIMATION = "始发动画";
inline constexpr std::string_view FLY_ANIMATION = "飞行动画";
inline constexpr std::string_view FLY_SND = "弹道音效";
inline constexpr std::string_view BE_HIT_ANIMATION = "受击动画";
inline constexpr std::string_view HIT_SND = "命中音效";
inline constexpr std::string_view EFFECT_TYPE = "特效类型";
inline constexpr std::string_view CORORDINATE = "坐标";
inline constexpr std::string_view SHAKE_SCREEN = "抖屏";
inline constexpr std::string_view BLACK_BG = "黑底";
inline constexpr std::string_view RED_WHITE = "红白";
inline constexpr std::string_view SKILL_DESC = "技能说明";
inline constexpr std::string_view EXP = "经验";
inline constexpr std::string_view SIXTH = "第六战斗栏";
inline constexpr std::string_view POCKET_NUM = "背包容量";
inline constexpr std::string_view ACCELLERATE2 = "战斗加速X2";
inline constexpr std::string_view VIGOUR_LIMIT = "活力上限";
inline constexpr std::string_view LOTTERY10 = "十连抽";
inline constexpr std::string_view VIGOUR_BUY_NUM = "活力购买次数";
inline constexpr std::string_view SPECIAL_COPY_FREE = "精英副本免费次数";
inline constexpr std::string_view BARATHRUM_FREE = "免费裂魂次数";
inline constexpr std::string_view LOTTERY_FREE = "免费抽奖次数";
inline constexpr std::string_view ACCELERATE3 = "战斗加速X3";
inline constexpr std::string_view BARATHRUM10 = "裂魂十连抽";
inline constexpr std::string_view LOTTERY50 = "抽奖五十连抽";
inline constexpr std::string_view BARATHRUM50 = "裂魂五十连抽";
inline constexpr std::string_view BARATHRUM_SUPER = "高级裂魂";
inline constexpr std::string_view BARATHRUM_SUPER_50 = "高级裂魂五十连抽";
inline constexpr std::string_view EXCHANGE_ITEM_BID = "兑换物ID";
inline constexpr std::string_view HONOUR_NEED = "需要荣誉值";
inline constexpr std::string_view REWARD_ID = "奖励物品ID";
inline constexpr std::string_view INDEX = "序号";
inline constexpr std::string_view MAX_RANK = "最高名次";
inline constexpr std::string_view MIN_RANK = "最低名次";
inline constexpr std::string_view BOX_USE_LEVEL = "使用等级";
inline constexpr std::string_view BOX_RES = "资源ID和概率";
inline constexpr std::string_view BOX_RES_MIN = "资源数量";
inline constexpr std::string_view BOX_RES_MAX = "资源数量最大值";
inline constexpr std::string_view ITEM_RES = "道具ID和概率";
inline constexpr std::string_view ITEM_RES_MIN = "道具数量";
inline constexpr std::string_view ITEM_RES_MAX = "道具数量最大值";

// The fixed field prefixes of the derived-table records; each takes its first match.
inline constexpr std::string_view LEVEL_NEED_EXP = "#升级所需求经验:";
inline constexpr std::string_view NAME_MATCH = "#名称:";
inline constexpr std::string_view RATE_MATCH = "#比例:";
inline constexpr std::string_view EXP_BASE_MATCH = "#经验基数:";
inline constexpr std::string_view EXP_MATCH = "#经验:";

using FieldFn = std::function<void(std::string_view key, const std::string& value)>;

// Every "#key:value#" field of a description, left to right (the search resumes behind each
// closing "#"), with all blanks removed from the value; empty values are skipped.
void forEachField(std::string_view desc, const FieldFn& fn);

// The digits of the first `prefix` digits "#" in `desc`; none when there is no such field.
std::optional<double> matchDigits(std::string_view desc, std::string_view prefix);
// The text of the first `prefix` text "#" in `desc`, as written.
std::optional<std::string_view> matchText(std::string_view desc, std::string_view prefix);

// Value readers shared by every record kind.
int toInt(std::string_view value);     // cut toward zero; no number gives 0
double toReal(std::string_view value); // no number gives NaN (unset)
std::vector<std::string> split(std::string_view s, std::string_view sep);
std::vector<std::string> splitDot(std::string_view s); // at ",", "，" or "|"

// One field of a record kind: its key and how its value is stored. A record kind reads its
// description through one table of these; a key not in the table is skipped.
template <class Record> struct Field {
    std::string_view key;
    std::function<void(Record&, const std::string& value)> read;

    static Field text(std::string_view key, std::string Record::*member) {
        return {key, [member](Record& r, const std::string& v) { r.*member = v; }};
    }
    static Field integer(std::string_view key, int Record::*member) {
        return {key, [member](Record& r, const std::string& v) { r.*member = toInt(v); }};
    }
    static Field real(std::string_view key, double Record::*member) {
        return {key, [member](Record& r, const std::string& v) { r.*member = toReal(v); }};
    }
    // Only 1 is true.
    static Field flag(std::string_view key, bool Record::*member) {
        return {key, [member](Record& r, const std::string& v) { r.*member = toInt(v) == 1; }};
    }
    // Through the record's role setter.
    static Field role(std::string_view key) {
        return {key, [](Record& r, const std::string& v) { r.setRole(v); }};
    }
};

template <class Record>
void readFields(std::string_view desc, Record& record, const std::vector<Field<Record>>& table) {
    forEachField(desc, [&](std::string_view key, const std::string& value) {
        for (const auto& field : table)
            if (field.key == key) {
                field.read(record, value);
                return;
            }
    });
}

// Element `index` of a server array as a real: NaN when missing or not a number.
double jsonReal(const nlohmann::json& array, std::size_t index);

} // namespace ItemConst
