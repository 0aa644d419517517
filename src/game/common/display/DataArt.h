#pragma once

#include "game/common/components/MyImage.h"
#include "game/configs/AssetMng.h"
#include "game/net/DebugMng.h"

#include <string>

// A picture whose name is made from data ("Main_GouM_Box_" + role and the like) is an atlas region
// and nothing else: it is never read as a file. One that no atlas has is logged and shows nothing,
// so a reused cell never keeps the picture of the record before.
inline bool showDataArt(MyImage& image, const std::string& name, const char* source) {
    const bool known = AssetMng::getTexture(name) != nullptr;
    if (known)
        image.setData(name);
    else
        DebugMng::debug("no picture " + name, source, DebugMng::ERROR);
    image.setVisible(known);
    return known;
}
