#pragma once

#include "game/road/RoadFixture.h"

#include "game/common/items/Prop.h"
#include "game/manager/ConfigMng.h"
#include "game/modules/Alert/Alert.h"
#include "game/utils/NumUtil.h"

#include <algorithm>

// The feeding and inlaying screens over the dungeon road's world: flat experience tables (every hero
// level 1000 points, every soul level 100), the card screens connected, and helpers for souls and the
// questions the screens ask.
class FeedTest : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        ConfigMng::heroExps().assign(101, 1000);
        ConfigMng::propExps().assign(16, 100);
        Index::connectFeedAndInlay();
    }
    // Souls [configuration id, instance id, total experience, owner].
    void souls(const std::vector<std::array<int, 4>>& list) {
        nlohmann::json rows = nlohmann::json::array();
        for (const auto& s : list)
            rows.push_back({s[0], s[1], s[2], s[3]});
        PropMng::setMyProps(nlohmann::json::array({rows}));
    }
    bool asking() const { return Alert::isPopUp() && !Alert::Myself()->isClosing(); }
    std::string question() const { return asking() ? Alert::Myself()->text() : ""; }
    // Answers the question shown (yes or return) and lets the dialogs settle.
    void answer(bool yes) {
        ASSERT_TRUE(asking());
        Alert::Myself()->answer(yes ? "yesBtn" : "returnBtn");
        settle();
    }
    static std::vector<int> ids(const std::vector<std::shared_ptr<Prop>>& list) {
        std::vector<int> out;
        for (const auto& p : list)
            out.push_back(p ? p->id : 0);
        return out;
    }
};
