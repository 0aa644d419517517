#pragma once

#include <any>
#include <memory>
#include <string>

class BaseItem;

// What the card and icon faces read of a record, whatever its class.
namespace FaceRecord {

// The record a face shows for a cell's data: a record held by its own class or a base; an award
// shows what it grants. Null for anything else.
std::shared_ptr<BaseItem> of(const std::any& data);
// An award gives what it grants; any other record is itself.
std::shared_ptr<BaseItem> unwrap(std::shared_ptr<BaseItem> item);

// What a face can show: qualities 1 to 6 (each has its pictures), up to 5 stars and 5 holes.
// Values from outside are clamped to these before anything is drawn.
inline constexpr int MIN_QUALITY = 1;
inline constexpr int MAX_QUALITY = 6;
inline constexpr int MAX_STARS = 5;
inline constexpr int MAX_HOLES = 5;
// 1 to 6 (clamped) for the kinds that have one, else 0.
int quality(const BaseItem& item);
int clampQuality(int quality);
// The art key, empty when the record names none.
std::string role(const BaseItem& item);
bool isSoul(const BaseItem& item);
// Monsters and heroes only.
bool isSpecial(const BaseItem& item);
// The local lock of heroes, props and boxes.
bool isLocked(const BaseItem& item);
// 1 the HP type, 2 the intelligence type, 3 every other.
int profession(int major);

struct Level {
    std::string text;
    int style;
};
// A currency's count in white; a card, prop or box its level text in its own style; nothing for
// other records.
Level level(const BaseItem& item);

} // namespace FaceRecord
