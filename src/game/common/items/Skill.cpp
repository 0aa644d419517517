#include "game/common/items/Skill.h"

#include "game/common/items/Item.h"
#include "game/common/items/ItemConst.h"

Skill::Skill(const Item* item) {
    if (!item) return;
    bId = item->bid;
    parseDesc(item->desc);
}

void Skill::parseDesc(std::string_view text) {
    using namespace ItemConst;
    forEachField(text, [this](std::string_view key, const std::string& value) {
        if (key == NAME)
            name = value;
        else if (key == NAME_ANIMATION)
            nameAnimation = value;
        else if (key == BEGIN_ANIMATION)
            beginAnimation = value;
        else if (key == FLY_ANIMATION)
            flyAnimation = value;
        else if (key == FLY_SND)
            flysnd = value;
        else if (key == BE_HIT_ANIMATION)
            hitAnimation = value;
        else if (key == HIT_SND)
            hitsnd = value;
        else if (key == EFFECT_TYPE)
            effecType = toInt(value);
        else if (key == CORORDINATE) {
            if (value.find(',') == std::string::npos) return;
            // "first|x,y"; without the "|" there is no point to read.
            auto parts = split(value, "|");
            if (parts.size() < 2) return;
            auto xy = split(parts[1], ",");
            x = toInt(xy[0]);
            if (xy.size() > 1) y = toInt(xy[1]);
        } else if (key == SKILL_DESC)
            desc = value;
        else if (key == SHAKE_SCREEN)
            isShake = toInt(value) == 1;
        else if (key == BLACK_BG)
            isBlack = toInt(value) == 1;
        else if (key == RED_WHITE)
            isRedWhite = toInt(value) == 1;
    });
}
