#pragma once

#include <string>

class Item;

// One gold package of the gold shop.
class AppItem {
public:
    explicit AppItem(const Item& item);

    int bId = 0;
    double us = 0;
    int rmb = 0;
    int gold = 0;
    std::string role;
};
