/*
 * Builds the font markup for coloured names. An item's name is looked up by configuration id, its
 * quality is found from its concrete type and picks the colour, and the escaped name is wrapped in
 * the tag.
 */
#include "game/utils/RichName.h"

#include "engine/text/RichText.h"
#include "game/common/items/BaseItem.h"
#include "game/common/items/Box.h"
#include "game/common/items/Monster.h"
#include "game/common/items/Prop.h"
#include "game/common/items/System.h"
#include "game/configs/ConfigConst.h"
#include "game/manager/ItemMng.h"

namespace RichName {

// Neither argument is escaped here, so raw text has to pass through plain first.
std::string coloured(std::string_view color, std::string_view text) {
    std::string out = "<font color='";
    out += color;
    out += "'>";
    out += text;
    out += ConfigConst::COLOR_CHAT_SUF;
    return out;
}

std::string plain(std::string_view text) {
    return engine::RichText::escape(text);
}

const char* qualityColor(int quality) {
    // Quality 3 reads index 2; 0, negatives and anything past the table's end read index 0, which
    // is also the colour of quality 1.
    if (quality < 1 || quality > static_cast<int>(ConfigConst::COLOR_CHAT_QUALITY.size()))
        return ConfigConst::COLOR_CHAT_QUALITY[0];
    return ConfigConst::COLOR_CHAT_QUALITY[static_cast<std::size_t>(quality - 1)];
}

int qualityOf(const BaseItem& item) {
    if (auto* m = dynamic_cast<const Monster*>(&item)) return m->quality;
    if (auto* p = dynamic_cast<const Prop*>(&item)) return p->quality;
    if (auto* s = dynamic_cast<const System*>(&item)) return s->quality;
    if (auto* b = dynamic_cast<const Box*>(&item)) return b->quality;
    return 0;
}

std::string itemName(int bId) {
    auto item = ItemMng::getItemByBId<BaseItem>(bId, false);
    if (!item) return "";
    return coloured(qualityColor(qualityOf(*item)), plain(item->name));
}

} // namespace RichName
