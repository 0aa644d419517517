/*
 * Reads a box's contents from its configuration record as three parallel text lists (item ids,
 * least counts, greatest counts) and turns them into tip lines on first request. Entries are
 * matched by index. Building the tip empties the lists, and the finished lines then serve as the
 * cache.
 */
#include "game/common/items/Box.h"
#include "engine/text/Utf8.h"

#include "game/common/items/Hero.h"
#include "game/common/items/Item.h"
#include "game/common/items/ItemConst.h"
#include "game/common/items/Prop.h"
#include "game/common/items/System.h"
#include "game/common/vo/BoxGetVO.h"
#include "game/configs/ConfigConst.h"
#include "game/manager/ItemMng.h"
#include "game/utils/RichName.h"

Box::Box(const Item* item) {
    if (!item) return;
    bId = item->bid;
    using namespace ItemConst;
    using F = Field<Box>;
    const auto ids = [](Box& box, const std::string& value) {
        // A value of at most one character, such as "0", adds no contents.
        if (engine::utf8::utf16Length(value) <= 1) return;
        for (const auto& entry : split(value, "|")) {
            auto parts = splitDot(entry);
            if (parts.size() >= 2) box.contentIds_.push_back(parts[0]);
        }
    };
    // The least and the greatest counts follow the ids; each list is read while it is shorter.
    const auto counts = [](std::vector<std::string> Box::*list) {
        return [list](Box& box, const std::string& value) {
            // Counts read while no ids are known are dropped, so the ids must come first. The
            // sizes are compared once per field, and then the field's whole list is appended.
            if (box.contentIds_.size() <= (box.*list).size()) return;
            for (auto& v : split(value, "|"))
                (box.*list).push_back(std::move(v));
        };
    };
    static const std::vector<F> fields = {
        F::text(NAME, &Box::name),
        F::integer(QUALITY, &Box::quality),
        F::text(ROLE_NAME, &Box::nameRole),
        F::role(ROLE),
        F::integer(BOX_USE_LEVEL, &Box::level),
        {BOX_RES, ids},
        {ITEM_RES, ids},
        {BOX_RES_MIN, counts(&Box::contentMins_)},
        {ITEM_RES_MIN, counts(&Box::contentMins_)},
        {BOX_RES_MAX, counts(&Box::contentMaxs_)},
        {ITEM_RES_MAX, counts(&Box::contentMaxs_)},
    };
    readFields(item->desc, *this, fields);
}

const std::vector<std::shared_ptr<BoxGetVO>>& Box::tipContent() {
    // Empty ids mean either that the tip is already built or that the box lists nothing; both
    // return the lines as they stand.
    if (contentIds_.empty()) return tips_;
    for (std::size_t i = 0; i < contentIds_.size() && tips_.size() < MAX_TIP_LINES; ++i) {
        auto item = ItemMng::getItemByBId<BaseItem>(ItemConst::toInt(contentIds_[i]));
        if (!item) continue;
        bool listed = false;
        // Lines are compared by item name, so a second entry of the same name is skipped and the
        // first one's counts stay.
        for (const auto& line : tips_)
            listed = listed || line->name == item->name;
        if (listed) continue;
        std::string min = i < contentMins_.size() ? contentMins_[i] : "";
        std::string max = i < contentMaxs_.size() ? contentMaxs_[i] : "";
        // Counts "2" and "5" give "2~5"; "2" and "2" give just "2".
        std::string text = item->name + " *" + (min != max ? min + "~" + max : min);
        tips_.push_back(std::make_shared<BoxGetVO>(
            text, ConfigConst::qualityColor(RichName::qualityOf(*item)), item->name));
    }
    if (tips_.size() == MAX_TIP_LINES) tips_.push_back(std::make_shared<BoxGetVO>("......", 0xFFFFFF));
    // Clearing the ids is what stops the next call from adding the lines again.
    contentIds_.clear();
    contentMins_.clear();
    contentMaxs_.clear();
    return tips_;
}

// Works before or after the tip is built: an unbuilt copy gets the lists and builds its own lines,
// a built one shares the line objects. The lock flag is not carried over.
std::shared_ptr<BaseItem> Box::clone() const {
    auto copy = std::make_shared<Box>();
    copy->role_ = role_;
    copy->tips_ = tips_;
    copy->bId = bId;
    copy->contentIds_ = contentIds_;
    copy->contentMins_ = contentMins_;
    copy->contentMaxs_ = contentMaxs_;
    copy->id = id;
    copy->level = level;
    copy->name = name;
    copy->nameRole = nameRole;
    copy->num = num;
    copy->other = other;
    copy->quality = quality;
    return copy;
}
