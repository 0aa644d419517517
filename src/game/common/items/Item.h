#pragma once

#include <string>

// The raw record of one configuration item: identifier, type code and its field text, which the
// typed record built from it reads.
class Item {
public:
    static constexpr int EXP = 0;
    static constexpr int HERO = 1;
    static constexpr int PROP = 3;
    static constexpr int COPY = 4;
    static constexpr int SCENE = 5;
    static constexpr int MONSTER = 6;
    static constexpr int SKILL = 7;
    static constexpr int BUFF = 8;
    static constexpr int AWARD = 9;
    static constexpr int SYSTEM = 10;
    static constexpr int VIP = 11;
    static constexpr int JJC_EXCHANGE = 12;
    static constexpr int JJC_REWARD = 13;
    static constexpr int BOX = 14;
    static constexpr int EFFECT_SCALE = 20;
    static constexpr int HERO_EXP = 21;
    static constexpr int APP_ITEM = 22;
    static constexpr int PROP_EXP = 23;

    Item(int bid, int type, std::string desc) : bid(bid), type(type), desc(std::move(desc)) {}

    int id = 0;
    int bid = 0;
    std::string name;
    int type = 0;
    std::string desc;
};
