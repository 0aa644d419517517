#pragma once

#include "engine/display/Image.h"
#include "game/configs/AssetMng.h"
#include "game/manager/SceneMng.h"
#include "game/modules/guide/GuideUI.h"

#include <string>

// The tutorial overlay as the player sees it.
namespace guideOverlay {

// The word the overlay shows, or -1 while it is not up.
inline int word() {
    if (!GuideUI::isPopUp() || !GuideUI::Myself()->word()) return -1;
    const auto& texture = GuideUI::Myself()->word()->texture();
    for (int w = 0; w < GuideUI::WORDS; ++w)
        if (texture && texture == AssetMng::getTexture("guide_word_" + std::to_string(w + 1))) return w;
    return -1;
}

// Whether it stands over `at` with word `w`.
inline bool points(const engine::DisplayObject* at, int w) {
    return at && word() == w && GuideUI::Myself()->hole() == at->getBounds(SceneMng::index().get());
}

} // namespace guideOverlay
