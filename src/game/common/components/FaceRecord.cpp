/*
 * Answers the faces' questions about a record by testing its class with dynamic_cast, so the faces
 * can treat all records alike. First of or unwrap finds the record to show, then the functions
 * that take a record read one property each and fall back to a neutral value where the class lacks
 * it. Hero derives from Monster, so a test for Monster covers heroes too.
 */
#include "game/common/components/FaceRecord.h"

#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/Award.h"
#include "game/common/items/Box.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/common/items/System.h"

#include <algorithm>

namespace FaceRecord {

namespace {

// any_cast matches the exact stored type, so a shared_ptr<Hero> is not found as a
// shared_ptr<BaseItem>; hence the class by class attempts in of. A stored null pointer still
// counts as a match and ends the search with a null item.
template <class Kind> bool take(const std::any& data, std::shared_ptr<BaseItem>& item) {
    auto* held = std::any_cast<std::shared_ptr<Kind>>(&data);
    if (held) item = *held;
    return held != nullptr;
}

} // namespace

std::shared_ptr<BaseItem> of(const std::any& data) {
    std::shared_ptr<BaseItem> item;
    take<BaseItem>(data, item) || take<Hero>(data, item) || take<Monster>(data, item) ||
        take<Prop>(data, item) || take<Box>(data, item) || take<System>(data, item) ||
        take<Award>(data, item);
    return unwrap(std::move(item));
}

std::shared_ptr<BaseItem> unwrap(std::shared_ptr<BaseItem> item) {
    // Casting a null pointer gives null, so a null item passes straight through. Only one award is
    // opened: what it grants is returned as it is.
    if (auto* award = dynamic_cast<Award*>(item.get())) return award->getItem();
    return item;
}

int clampQuality(int quality) {
    return std::clamp(quality, MIN_QUALITY, MAX_QUALITY);
}

int quality(const BaseItem& item) {
    // Quality 9 is read as 6 and 0 as 1, so a result of 0 can only mean a class without a quality.
    if (auto* monster = dynamic_cast<const Monster*>(&item)) return clampQuality(monster->quality);
    if (auto* prop = dynamic_cast<const Prop*>(&item)) return clampQuality(prop->quality);
    if (auto* box = dynamic_cast<const Box*>(&item)) return clampQuality(box->quality);
    if (auto* system = dynamic_cast<const System*>(&item)) return clampQuality(system->quality);
    return 0;
}

std::string role(const BaseItem& item) {
    return item.role().value_or("");
}

bool isSoul(const BaseItem& item) {
    auto* prop = dynamic_cast<const Prop*>(&item);
    return prop && prop->type == Prop::SOUL;
}

bool isSpecial(const BaseItem& item) {
    auto* monster = dynamic_cast<const Monster*>(&item);
    return monster && monster->isSpecial;
}

bool isLocked(const BaseItem& item) {
    if (auto* hero = dynamic_cast<const Hero*>(&item)) return hero->isLocked;
    if (auto* prop = dynamic_cast<const Prop*>(&item)) return prop->isLocked;
    if (auto* box = dynamic_cast<const Box*>(&item)) return box->isLocked;
    return false;
}

int profession(int major) {
    if (major == Hero::HP_MAJOR) return 1;
    if (major == Hero::INTELIGENCE) return 2;
    return 3;
}

Level level(const BaseItem& item) {
    // The count is written even when it is 0; IconLevelShow treats that case itself.
    if (dynamic_cast<const System*>(&item)) return {std::to_string(item.num), MyNumTF::WHITE};
    if (auto* monster = dynamic_cast<const Monster*>(&item))
        return {monster->levelShow(), monster->levelShowColor()};
    if (auto* prop = dynamic_cast<const Prop*>(&item)) return {prop->levelShow(), prop->levelShowColor()};
    if (auto* box = dynamic_cast<const Box*>(&item)) return {box->levelShow(), box->levelShowColor()};
    return {"", MyNumTF::WHITE};
}

} // namespace FaceRecord
