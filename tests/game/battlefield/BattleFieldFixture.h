#pragma once

#include "game/net/NetFixture.h"
#include "game/tips/TipsFixture.h"

#include "game/common/items/User.h"
#include "game/manager/UserMng.h"
#include "game/modules/battle/BattleMng.h"
#include "game/modules/battle/BattleScene.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

// The battle's art, the sample configuration, the screen layers on the stage, a game server that
// records every request, and a bound level-40 player with 1000 silver who may field six cards.
class BattleField : public TipsTest {
protected:
    void SetUp() override {
        TipsTest::SetUp();
        AssetMng::loadTmpTextureAtlas("battleUI");
        AssetMng::loadTmpTextureAtlas("warEffect");
        AssetMng::loadTmpTextureAtlas("cardEffect");
        transport().posts.clear();
        Index::connectDialogs();
        Index::connectBattle();
        NetMng::init(transport(), "login.test", 80);
        NetMng::resetUrl("game.test", 8001);
        IntervalTimer::init(frames.stage());
        BattleMng::init();
        user = std::make_shared<User>();
        user->setLevel(40);
        user->silver = 1000;
        user->numHeros = 6;
        UserMng::bindUser(user);
        BattleMng::myCamp() = 0;
    }

    // The command number of each request sent so far.
    std::vector<int> commands() const {
        std::vector<int> sent;
        for (std::size_t i = 0; i < transport().posts.size(); ++i)
            sent.push_back(transport().body(i)[0].get<int>());
        return sent;
    }
    nlohmann::json args(std::size_t i) const {
        auto body = transport().body(i);
        body.erase(body.begin(), body.begin() + 2);
        return body;
    }
    // Reply 24 with the list, which the battle must take: a refused list fails the test where it
    // is handed over (ASSERT_TRUE), before anything reads the field it did not build.
    [[nodiscard]] static ::testing::AssertionResult play(const nlohmann::json& list) {
        if (BattleMng::updateBattleCmds(nlohmann::json::array({list}))) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "battle list refused: " << list.dump();
    }
    // Answers the last request with a reply body ("[]" is state 1, "[[22,1]]" state 2).
    void answerLast(const std::string& body) { transport().answer(transport().posts.size() - 1, body); }

    // A unit entry of ADD_PERSON: [id, bId, star, totalExp, anger, HP, hero instance id].
    static nlohmann::json unit(int id, int bId, int hp, int anger = 0, int targetId = 0) {
        return {id, bId, 1, 0, anger, hp, targetId};
    }
    static nlohmann::json addPerson(int camp, nlohmann::json left, nlohmann::json right) {
        return {1, camp, std::move(left), std::move(right)};
    }
    // Five heroes of the player on the left against three monsters.
    static nlohmann::json field(int hp = 300) {
        return addPerson(1,
                         {unit(1, 10001, hp, 40, 501), unit(2, 10002, hp, 0, 502),
                          unit(3, 10003, hp, 100, 503), nullptr, unit(4, 10005, hp, 20, 504),
                          unit(5, 10007, hp, 0, 505)},
                         {unit(11, 60001, hp), unit(12, 60002, hp), unit(13, 60003, hp), nullptr, nullptr,
                          unit(14, 60101, hp * 2)});
    }
    // Battle frames of 25 ms.
    void battleFrames(int n) { frames.run(n, 25); }

    static FakeTransport& transport() {
        // Outlives every context, whose channels abort on it when they go.
        static FakeTransport shared;
        return shared;
    }

    std::shared_ptr<User> user;
};
