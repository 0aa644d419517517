#pragma once

#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/modules/group/GroupUI.h"
#include "game/modules/guide/GuideMng.h"
#include "game/road/RoadFixture.h"

#include <optional>

// The dungeon road's fixture with the tutorial connected and the player's items built by hand.
class GuideTest : public RoadTest {
protected:
    static constexpr int TAVEREL = 10001;
    static constexpr int OTHER_HERO = 10002;
    static constexpr int SOUL = 30001;
    static constexpr int EQUIPMENT = 30101;

    void SetUp() override {
        RoadTest::SetUp();
        GuideMng::connect();
        HeroMng::setAllHeros(nlohmann::json::array({nlohmann::json::array()}));
        PropMng::setMyProps(nlohmann::json::array({nlohmann::json::array()}));
        BoxMng::setMyBoxes(nlohmann::json::array({nlohmann::json::array()}));
        AwardsMng::setMyAwards(nlohmann::json::array({nlohmann::json::array()}));
    }

    // A hero card of the player: configuration, slot (0 idle), star, holes, total experience.
    std::shared_ptr<Hero> addHero(int bId, int slot, int star = 1, int holes = 0, double exp = 0,
                                  bool locked = false) {
        const int id = nextId_++;
        HeroMng::update(nlohmann::json::array({1, nlohmann::json::array({{bId, id, star, exp, slot}})}));
        auto hero = HeroMng::getHeroById(id);
        if (hero) {
            hero->holes = holes;
            hero->isLocked = locked;
        }
        return hero;
    }
    // A soul or equipment with its owner (-1 free, 0 the player, else a hero's id).
    std::shared_ptr<Prop> addProp(int bId, int owner) {
        const int id = nextId_++;
        PropMng::update(nlohmann::json::array({1, nlohmann::json::array({{bId, id, 0, owner}})}));
        return PropMng::getPropById(id);
    }
    // An award with its progress (award 90000 is claimable from 1).
    void addAward(int bId, int progress = 1) {
        AwardsMng::setMyAwards(nlohmann::json::array({nlohmann::json::array({{bId, nextId_++, progress}})}));
    }
    void addBoxes(int bId, int count) {
        nlohmann::json rows = nlohmann::json::array();
        for (int i = 0; i < count; ++i)
            rows.push_back({bId, nextId_++});
        BoxMng::setMyBoxes(nlohmann::json::array({rows}));
    }
    void level(int value) { user->setLevel(value); }
    static void store(const char* key, const std::optional<nlohmann::json>& value) {
        if (value) ShareMng::setGeneral(key, *value);
    }
    static std::optional<nlohmann::json> stored(const char* key) { return ShareMng::getGeneral(key); }

private:
    int nextId_ = 500;
};
