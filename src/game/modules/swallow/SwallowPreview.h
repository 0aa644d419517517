#pragma once

#include <memory>
#include <vector>

class BaseItem;

// What a feeding would do: the experience the main item gains, the silver it costs, the star it
// reaches, whether experience is wasted at the level cap, and a copy of the main item with all of
// it applied. Computed from the records as they are now; it keeps ids, never the fed records.
struct SwallowPreview {
    // The copy shown as the outcome; null without a main item. The screen owns it.
    std::shared_ptr<BaseItem> toObj;
    int finalStar = 0;
    // The fed hero used for the star-up, or -1.
    int starMaterialId = -1;
    bool needHighStarAlert = false;
    double initExp = 0;
    double getExp = 0;
    double costSilver = 0;
    bool overEat = false;

    // `fed` in slot order (at most six are counted); `heroes`: the heroes tab. Writes the fed
    // heroes' working flag `other` (1 on the star material) and refreshes their feed experience.
    static SwallowPreview compute(const std::shared_ptr<BaseItem>& main,
                                  const std::vector<std::shared_ptr<BaseItem>>& fed, bool heroes);
};
