/*
 * Turns the positions of four wheels into four numbers for AuctionMng::search, with 0 for a
 * criterion left at ANY. Whenever a wheel stops, onWheelStop() decides from the kind and quality
 * whether the star and hole wheels need new entries. criteria() reads the wheels only when the
 * search is sent, so no second copy of the choice is kept.
 */
#include "game/modules/auction/AuctionScrollSearchUI.h"

#include <algorithm>

#include "game/common/components/MyBtn.h"
#include "game/common/components/MyQuad.h"
#include "game/common/components/MyScrollChooseList.h"
#include "game/configs/AssetMng.h"
#include "game/manager/AuctionMng.h"
#include "game/manager/SceneMng.h"
#include "game/modules/auction/AuctionUI.h"

namespace {
constexpr double BACKDROP_ALPHA = 0.6;
constexpr int MAX_STARS = 5;
constexpr const char* ANY = "PMH_35";
} // namespace

std::vector<ListVO> AuctionScrollSearchUI::entries(const std::string& prefix, int n) {
    std::vector<ListVO> list{{ANY, 0}};
    // With n 0 nothing is added and ANY is the only entry left.
    for (int v = 1; v <= n; ++v)
        list.push_back({prefix + std::to_string(v), v});
    return list;
}

int AuctionScrollSearchUI::starCount(int quality) {
    if (quality == 0) return MAX_STARS;
    // Needs its own case, as the formula below would give 2; qualities 2, 3 and 4 give 3, 4 and 5.
    if (quality == 1) return 0;
    return std::min(quality + 1, MAX_STARS);
}

void AuctionScrollSearchUI::initialize() {
    AssetMng::loadTmpTextureAtlas(AuctionUI::ATLAS);
    MyQuad::backdrop(this, BACKDROP_ALPHA);
    generateUI("PaiMH3.ui");
    for (std::size_t i = 0; i < wheels_.size(); ++i) {
        wheels_[i] = MyScrollChooseList::getMyScrollChooseList(WHEEL_X[i], WHEEL_Y, 120, 64, 63, 31, 5, this);
        // The index is captured by value, because the loop variable is gone when the event comes.
        tokens_.push_back(wheels_[i]->addEventListener(
            MyUIEvent::SELECTED, [this, i](engine::Event&) { onWheelStop(static_cast<int>(i)); }));
    }
    wheels_[KIND]->setDataProvider({{ANY, 0}, {"PMH_34", 1}, {"PMH_33", 2}, {"PMH_32", 3}});
    wheels_[QUALITY]->setDataProvider(entries("pmh_quality_", 4));
    // The same count as starCount(0), the case of any quality.
    setStarsAndHoles(MAX_STARS);
    tokens_.push_back(onTriggered(get<MyBtn>("btn"), [this] { search(); }));
    tokens_.push_back(closeOn(get<MyBtn>("closeBtn")));
}

void AuctionScrollSearchUI::setStarsAndHoles(int n) {
    wheels_[STAR]->setDataProvider(entries("pmh_star_", n));
    wheels_[HOLE]->setDataProvider(entries("pmh_hole_", n));
}

void AuctionScrollSearchUI::onWheelStop(int wheel) {
    const int kind = wheels_[KIND]->selectedValue();
    const bool heroes = kind == 0 || kind == 1;
    // A stop of the star or hole wheel matches neither branch, so choosing there never rebuilds
    // the wheels. With another kind than heroes, a quality change does nothing either, as both
    // wheels were already cut down to ANY.
    if (wheel == KIND && !heroes)
        setStarsAndHoles(0);
    else if (heroes && (wheel == KIND || wheel == QUALITY))
        setStarsAndHoles(starCount(wheels_[QUALITY]->selectedValue()));
}

std::array<int, 4> AuctionScrollSearchUI::criteria() const {
    return {wheels_[KIND]->selectedValue(), wheels_[QUALITY]->selectedValue(), wheels_[STAR]->selectedValue(),
            wheels_[HOLE]->selectedValue()};
}

void AuctionScrollSearchUI::search() {
    const auto values = criteria();
    // The order is kind, quality, star, hole; four plain numbers in braces make a JSON array.
    AuctionMng::search(nlohmann::json{values[0], values[1], values[2], values[3]}, 1);
}

bool AuctionScrollSearchUI::onReturn() {
    onDelayClose();
    return true;
}
