/*
 * Builds the battle ground from a map entry, or a plain quad without one, and flattens the result.
 * shown_ holds the printed text of the entry on display; loadEle compares against it to skip a
 * rebuild, and loadPlain clears it so that the next map is built again.
 */
#include "game/modules/battle/GroundScene.h"

#include "game/common/components/MyQuad.h"
#include "game/configs/AssetMng.h"
#include "game/manager/SceneMng.h"

#include <sstream>

#include <pugixml.hpp>

namespace {

// The entry as text: two loads of the same map compare equal.
std::string printed(const pugi::xml_node& node) {
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

// "name.png" names the picture "name".
std::string pictureName(std::string file) {
    // Strips a dot and three characters: "hill.png" gives "hill", while "hill.jpeg" and a bare
    // ".png" stay whole.
    if (file.size() > 4 && file[file.size() - 4] == '.') file.resize(file.size() - 4);
    return file;
}

} // namespace

void GroundScene::initialize() {
    setTouchable(false);
}

void GroundScene::removePictures() {
    // The flattened state is lifted before the children change, and both loaders flatten again
    // once the new ones are in.
    unflatten();
    removeChildren();
}

void GroundScene::loadEle(const pugi::xml_node& map) {
    std::string text = printed(map);
    if (!shown_.empty() && text == shown_) return;
    removePictures();
    for (pugi::xml_node e : map.children("e"))
        AssetMng::getImg(pictureName(e.attribute("f").as_string()), e.attribute("x").as_int(),
                         e.attribute("y").as_int(), this, e.attribute("w").as_int(),
                         e.attribute("h").as_int());
    shown_ = std::move(text);
    ++builds_;
    flatten();
}

void GroundScene::loadPlain() {
    removePictures();
    MyQuad::getMyQuad(SceneMng::stageWidth, SceneMng::stageHeight, this, 0, 0, PLAIN_COLOR);
    shown_.clear();
    ++builds_;
    flatten();
}
