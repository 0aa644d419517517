#pragma once

#include <string>

class Item;

// One VIP level: the VIP experience from which it holds and what it grants.
class Vip {
public:
    Vip() = default;
    explicit Vip(const Item* item);

    int bId = 0;
    std::string name;
    int level = 0;
    int curExp = 0;
    int nextExp = 0;
    bool is6thOn = false;
    int extraPocketNum = 0;
    int extraTotalVigour = 0;
    int extraBuyVigourNum = 0;
    int freeSpecialCopyNum = 0;
    bool isAcclerate2 = false;
    bool isAcclerate3 = false;
    bool isLottery10 = false;
    bool isLottery50 = false;
    int freeBarathrumNum = 0;
    int freeLotteryNum = 0;
    bool isBarathrum10 = false;
    bool isBarathrum50 = false;
    bool isSuperBarathrum = false;
    bool isSuperBarathrum50 = false;
};
