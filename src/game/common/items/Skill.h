#pragma once

#include <string>
#include <string_view>

class Item;

// How a unit's skill is presented in battle playback; a shared template, never copied.
class Skill {
public:
    Skill() = default;
    explicit Skill(const Item* item);

    int bId = 0;
    std::string name;
    std::string nameAnimation;
    std::string beginAnimation;
    std::string flyAnimation;
    std::string flysnd;
    std::string hitAnimation;
    std::string hitsnd;
    int effecType = 0;
    int x = 0;
    int y = 0;
    std::string desc;
    bool isShake = false;
    bool isBlack = false;
    bool isRedWhite = false;

private:
    void parseDesc(std::string_view text);
};
