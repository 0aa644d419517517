/*
 * Builds pairs of background and number, matched by index in two vectors, and switches each pair
 * on or off by its count. The sprite is flattened, so setData has to flatten again after its
 * changes.
 */
#include "game/common/components/NumerAlertShow.h"

#include "engine/core/Verify.h"
#include "engine/display/Image.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/configs/AssetMng.h"

#include <string>

std::shared_ptr<NumerAlertShow> NumerAlertShow::getAlertShow(engine::Sprite* parent,
                                                             const std::vector<Position>& positions) {
    // The constructor is private, which rules out make_shared.
    std::shared_ptr<NumerAlertShow> badges(new NumerAlertShow());
    for (const auto& p : positions)
        badges->backgrounds_.push_back(
            AssetMng::getImg(BACKGROUND, p.x - 10, p.y, badges.get(), BG_WIDTH, BG_HEIGHT));
    // Added after every background, so no badge covers another's number.
    for (const auto& p : positions)
        badges->numbers_.push_back(MyNumTF::getMyNumTF(p.x + 20, p.y + 10, badges.get()));
    badges->setTouchable(false);
    badges->flatten();
    if (parent) parent->addChild(badges);
    return badges;
}

void NumerAlertShow::setData(const std::vector<int>& counts) {
    if (!ELM_VERIFY(counts.size() <= numbers_.size(), "NumerAlertShow: " + std::to_string(counts.size()) +
                                                          " counts for " + std::to_string(numbers_.size()) +
                                                          " badges"))
        return;
    // With fewer counts than badges, the remaining badges keep their present state.
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const bool shown = counts[i] > 0;
        // A hidden number keeps its old text, as it gets a new one before it is shown again.
        if (shown) numbers_[i]->setText(std::to_string(counts[i]));
        numbers_[i]->setVisible(shown);
        if (backgrounds_[i]) backgrounds_[i]->setVisible(shown);
    }
    flatten();
}
