#pragma once

#include <memory>

class Monster;

// One card of the formation lists.
class RenderHero {
public:
    explicit RenderHero(std::shared_ptr<Monster> hero, bool isLock = false)
        : hero(std::move(hero)), isLock(isLock) {}

    std::shared_ptr<Monster> hero;
    bool isOut = false;
    bool isLock = false;
};
