/*
 * Fills a skill template from the description text of its configuration row.
 */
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
    using F = Field<Skill>;
    // The table is built on the first call and then serves every skill, so its entries must hold
    // nothing that belongs to one instance.
    static const std::vector<F> fields = {
        F::text(NAME, &Skill::name),
        F::text(NAME_ANIMATION, &Skill::nameAnimation),
        F::text(BEGIN_ANIMATION, &Skill::beginAnimation),
        F::text(FLY_ANIMATION, &Skill::flyAnimation),
        F::text(FLY_SND, &Skill::flysnd),
        F::text(BE_HIT_ANIMATION, &Skill::hitAnimation),
        F::text(HIT_SND, &Skill::hitsnd),
        F::integer(EFFECT_TYPE, &Skill::effecType),
        {CORORDINATE,
         [](Skill& s, const std::string& value) {
             // A value without a comma leaves x and y as they were.
             if (value.find(',') == std::string::npos) return;
             // "first|x,y"; without the "|" there is no point to read.
             auto parts = split(value, "|");
             if (parts.size() < 2) return;
             auto xy = split(parts[1], ",");
             // For "a|12,34" x becomes 12 and y 34; for "1,2|3" the comma lies before the bar, so
             // x becomes 3 and y is untouched.
             s.x = toInt(xy[0]);
             if (xy.size() > 1) s.y = toInt(xy[1]);
         }},
        F::text(SKILL_DESC, &Skill::desc),
        F::flag(SHAKE_SCREEN, &Skill::isShake),
        F::flag(BLACK_BG, &Skill::isBlack),
        F::flag(RED_WHITE, &Skill::isRedWhite),
    };
    readFields(text, *this, fields);
}
