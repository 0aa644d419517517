#pragma once

#include "game/road/RoadFixture.h"

#include "game/common/items/Prop.h"
#include "game/manager/LangMng.h"
#include "game/modules/Alert/Alert.h"
#include "game/modules/group/GroupUI.h"

#include <algorithm>
#include <array>
#include <vector>

// The equipment screens over the dungeon road's fixture: a level-30 player with 52000 silver, and
// pieces of equipment given as [configuration id, instance id, level, owner (0 worn, -1 free)].
class EquipTest : public RoadTest {
protected:
    // The sample pieces by quality: 30101 quality 1, 30102 and 30103 quality 2, 30104 and 30106
    // quality 3, 30105 quality 4.
    void pieces(const std::vector<std::array<int, 4>>& list) {
        nlohmann::json rows = nlohmann::json::array();
        for (const auto& p : list)
            rows.push_back({p[0], p[1], p[2], p[3]});
        PropMng::setMyProps(nlohmann::json::array({rows}));
    }
    std::shared_ptr<Prop> piece(int id) { return PropMng::getPropById(id); }
    // Each of `n` frames of 25 ms fires the effects' timers once.
    void ticks(int n) { frames(n, 25); }
    std::string alertText() const { return Alert::isPopUp() ? Alert::Myself()->text() : ""; }
    static std::vector<int> sorted(std::vector<int> ids) {
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    std::vector<int> wornIds() const {
        std::vector<int> out;
        for (const auto& prop : user->props())
            out.push_back(prop->id);
        return out;
    }
};
