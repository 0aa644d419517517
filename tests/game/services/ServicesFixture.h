#pragma once

#include "game/modules/Alert/Alert.h"
#include "game/modules/awards/GetAwardsUI.h"
#include "game/modules/lottery/LotteryUI.h"
#include "game/modules/shop/BuySilverUI.h"
#include "game/modules/shop/VipShowUI.h"
#include "game/net/DebugMng.h"
#include "game/road/RoadFixture.h"

#include <array>

#include <string>
#include <vector>

// The player's service screens over the dungeon road's set-up (a signed-in level-30 player with
// 52000 silver, 380 gold and VIP experience 150, the game server on a transport the test answers),
// with an empty award list, the screens' links filled, payments counted and the log kept.
class ServicesTest : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        AwardsMng::setMyAwards(nlohmann::json::array({nlohmann::json::array()}));
        HeroMng::setAllHeros(nlohmann::json::array({nlohmann::json::array()}));
        PropMng::setMyProps(nlohmann::json::array({nlohmann::json::array()}));
        BoxMng::setMyBoxes(nlohmann::json::array({nlohmann::json::array()}));
        GetAwardsUI::connect();
        BuySilverUI::connect();
        VipShowUI::connect();
        LotteryUI::connect();
        ScreenLinks::get().unipay = [this] { ++payments; };
        DebugMng::sink() = [this](const std::string& msg, const std::string&, int level) {
            if (level == DebugMng::ERROR) errors.push_back(msg);
        };
    }

    // Awards [configuration id, instance id, progress].
    void awards(const std::vector<std::array<int, 3>>& list) {
        nlohmann::json rows = nlohmann::json::array();
        for (const auto& a : list)
            rows.push_back({a[0], a[1], a[2]});
        AwardsMng::setMyAwards(nlohmann::json::array({rows}));
    }
    // Every bag place taken by a card.
    void fillBag() {
        nlohmann::json rows = nlohmann::json::array();
        for (int i = 0; i < user->maxPocketNum(); ++i)
            rows.push_back({10001, 1000 + i, 1, 0, 0});
        HeroMng::setAllHeros(nlohmann::json::array({rows}));
    }
    // The user array with these fields changed (index: value).
    static nlohmann::json userWith(const std::vector<std::pair<int, nlohmann::json>>& changes) {
        return samplePlayer(NOW, changes);
    }
    void signIn(const nlohmann::json& data) {
        user = std::make_shared<User>(data);
        UserMng::bindUser(user);
    }
    nlohmann::json lastBody() const { return transport.body(transport.posts.size() - 1); }
    std::string alertText() const { return Alert::isPopUp() ? Alert::Myself()->text() : ""; }

    int payments = 0;
    std::vector<std::string> errors;
};
