#pragma once

#include "game/Session.h"
#include "game/common/items/Hero.h"
#include "game/common/vo/JJCRecordVO.h"
#include "game/common/vo/JJCVO.h"
#include "game/manager/JJCMng.h"
#include "game/modules/jjc/JJCTipUI.h"
#include "game/modules/jjc/JJCUI.h"
#include "game/social/SocialFixture.h"

#include <any>
#include <vector>

// A player entry [id, name, VIP points 150, level 30, rank].
inline nlohmann::json entry(int id, const std::string& name, int rank) {
    return nlohmann::json::array({id, name, 150, 30, rank});
}
// The reply `num` with the payload's elements after it.
inline nlohmann::json numbered(int num, nlohmann::json payload) {
    payload.insert(payload.begin(), num);
    return payload;
}

// A signed-in player of arena rank 1520 (honour 340, 3 challenges used, none bought, last rank
// 1600) with the arena manager bound as at start-up and the lists it gives recorded.
class ArenaTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        JJCMng::init();
        listened = JJCMng::signals().listReady.connect([this](const std::vector<std::any>& list, bool total) {
            shown.push_back(list);
            totals.push_back(total);
        });
    }

    // The opponent tip shown since the last look, taken away; null when none was shown.
    std::shared_ptr<JJCTipUI> takeTip() {
        if (!JJCTipUI::isPopUp()) return nullptr;
        auto tip = JJCTipUI::Myself();
        tip->onClose();
        return tip;
    }

    // Another sign-in of the same player: the arena holds nothing of the one before.
    void signInAgain() {
        Session::begin();
        signIn();
    }
    // [23, now] and the reply, as the game server answers.
    static nlohmann::json answer(const nlohmann::json& reply) {
        return nlohmann::json::array({nlohmann::json::array({23, NOW}), reply});
    }
    template <class T> static std::vector<std::shared_ptr<T>> as(const std::vector<std::any>& list) {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& value : list)
            if (auto* held = std::any_cast<std::shared_ptr<T>>(&value)) out.push_back(*held);
        return out;
    }
    static std::vector<int> ranks(const std::vector<std::any>& list) {
        std::vector<int> out;
        for (const auto& e : as<JJCVO>(list))
            out.push_back(e->rank);
        return out;
    }
    static std::vector<int> ids(const std::vector<std::any>& list) {
        std::vector<int> out;
        for (const auto& r : as<JJCRecordVO>(list))
            out.push_back(r->id);
        return out;
    }

    // The posts so far count no more in `bodies` and `count`.
    void forget() { base_ = transport.posts.size(); }
    std::vector<nlohmann::json> bodies() const {
        std::vector<nlohmann::json> out;
        for (std::size_t i = base_; i < transport.posts.size(); ++i)
            out.push_back(transport.body(i));
        return out;
    }
    int count(int command) const {
        int n = 0;
        for (const auto& body : bodies())
            if (body.at(0) == command) ++n;
        return n;
    }

    std::size_t base_ = 0;
    std::vector<std::vector<std::any>> shown;
    std::vector<bool> totals;
    engine::Token listened;
};
