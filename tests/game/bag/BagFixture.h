#pragma once

#include "game/road/RoadFixture.h"

#include "game/common/items/Box.h"
#include "game/common/items/Prop.h"
#include "game/manager/Notices.h"
#include "game/modules/Alert/Alert.h"

#include <string>
#include <vector>

// The card screens over the dungeon road's set-up: a signed-in player (level 30, 380 gold, 52000
// silver, VIP 0, no bag purchase, soul level 2, no split today) with the heroes, props and boxes a
// test gives, the notices and the gain notices recorded.
class BagTest : public RoadTest {
public:
    using RoadTest::NOW;

    // VIP points 0 are VIP 0 (no extra bag slots, no extra free splits); 2000 VIP 6 (the ten-split),
    // 7000 VIP 8 (the super split too).
    static nlohmann::json userArray(double gold = 380, int buyPocket = 0, int vipPoints = 0) {
        return samplePlayer(NOW, {{2, gold}, {8, vipPoints}, {15, buyPocket}, {20, 0}});
    }

protected:
    void SetUp() override {
        RoadTest::SetUp();
        // Recorded in place of the notice dialog: taken away at once, it holds no tap of the test.
        tokens.push_back(Notices::signals().told.connect([this](const std::string& t) {
            notices.push_back(t);
            if (SystemAlert::isPopUp()) SystemAlert::Myself()->onClose();
        }));
        tokens.push_back(Notices::signals().gained.connect(
            [this](const std::string& name, int, int) { gains.push_back(name); }));
        signIn();
    }

    void signIn(double gold = 380, int buyPocket = 0, int vipPoints = 0) {
        user = std::make_shared<User>(userArray(gold, buyPocket, vipPoints));
        UserMng::bindUser(user);
        HeroMng::setAllHeros(nlohmann::json::array({nlohmann::json::array()}));
        PropMng::setMyProps(nlohmann::json::array({nlohmann::json::array()}));
        BoxMng::setMyBoxes(nlohmann::json::array({nlohmann::json::array()}));
    }
    // Heroes [configuration id, instance id, star, exp, state]; props [configuration id, instance id,
    // exp, owner]; boxes [configuration id, instance id].
    static void heroes(const nlohmann::json& rows) { HeroMng::setAllHeros(nlohmann::json::array({rows})); }
    static void props(const nlohmann::json& rows) { PropMng::setMyProps(nlohmann::json::array({rows})); }
    static void boxes(const nlohmann::json& rows) { BoxMng::setMyBoxes(nlohmann::json::array({rows})); }
    // `n` idle heroes of one kind from instance id `from`.
    static nlohmann::json manyHeroes(int n, int from = 1, int bId = 10002) {
        nlohmann::json rows = nlohmann::json::array();
        for (int i = 0; i < n; ++i)
            rows.push_back({bId, from + i, 1, 0, 0});
        return rows;
    }
    std::string lastNotice() const { return notices.empty() ? "" : notices.back(); }

    std::vector<std::string> notices;
    std::vector<std::string> gains;
    std::vector<engine::Token> tokens;
};
