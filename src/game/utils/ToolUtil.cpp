/*
 * Empties JSON values in place according to their kind, strips spaces from text and detaches
 * display children, going down the tree on request.
 */
#include "game/utils/ToolUtil.h"

#include "engine/display/Sprite.h"

void ToolUtil::destroy(nlohmann::json& obj) {
    if (obj.is_array()) {
        for (auto& element : obj)
            destroy(element);
        obj.clear();
    } else if (obj.is_object()) {
        clearDic(obj);
    } else {
        clearObj(obj);
    }
}

void ToolUtil::clearDic(nlohmann::json& dic) {
    dic.clear();
}

void ToolUtil::clearObj(nlohmann::json& obj) {
    obj = nullptr;
}

std::string ToolUtil::trim(std::string_view str) {
    std::string out;
    out.reserve(str.size());
    for (char c : str)
        if (c != ' ') out += c;
    return out;
}

void ToolUtil::clearChildren(engine::Sprite* p, bool dispose) {
    if (!p) return;
    // Counting down keeps the remaining indexes valid as children are removed.
    for (int i = p->numChildren() - 1; i >= 0; --i) {
        // Holding the child here keeps it alive after its removal, so its own children can still
        // be cleared.
        engine::DisplayObjectPtr child = p->childAt(i);
        p->removeChildAt(i);
        if (!dispose) continue;
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child.get())) clearChildren(sprite, true);
    }
}
