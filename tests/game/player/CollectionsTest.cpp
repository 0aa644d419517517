/*
 * Drives the hero, prop, box, award and scene managers with server-style arrays, then compares the
 * resulting collections, owners, bonuses and gain notices. Most tests sign a player in first and
 * then fill a manager with a full list. An update follows, whose leading 1 adds or changes records
 * and whose leading 0 removes them by id. Further tests put the comparators in Sort to work on
 * hand-made records. The last one replays a recorded sign-in through the reply registry and checks
 * the state all managers end in together.
 */
#include "PlayerFixture.h"

#include <filesystem>

#include "engine/io/PackagedFiles.h"
#include "game/Session.h"
#include "game/common/items/Award.h"
#include "game/common/items/Box.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Scene.h"
#include "game/common/items/Vip.h"
#include "game/modules/login/LoginUI.h"
#include "game/net/NetReceiveCmd.h"
#include "game/utils/Sort.h"

namespace {
// Keeps the order of the list, so comparing the result checks the sorting as well as the
// membership.
std::vector<int> ids(const auto& list) {
    std::vector<int> out;
    for (const auto& item : list)
        out.push_back(item->id);
    return out;
}
// A full list arrives as the first field of a reply, hence the extra outer array: two records
// become [[record, record]].
nlohmann::json wrap(nlohmann::json list) {
    return nlohmann::json::array({std::move(list)});
}
} // namespace

TEST_F(PlayerTest, HeroCollectionModes) {
    signIn();
    // A hero record holds the configuration id, the hero's own id, the star, a further number and
    // the state. The record with configuration id 4242 yields no hero, and filling the whole
    // collection announces no gain.
    HeroMng::setAllHeros(wrap({{10001, 1, 1, 0, 1}, {10003, 2, 1, 0, 0}, {4242, 3, 1, 0, 0}}));
    EXPECT_EQ(ids(HeroMng::getHerosByType()), (std::vector<int>{1, 2}));
    EXPECT_TRUE(gains.empty());
    // Hero 2 is already held, so its star and state are overwritten without a notice. Id 7 is new
    // and gives the single gain.
    HeroMng::update({1, {{10003, 2, 2, 500, 3}, {10004, 7, 1, 0, 0}}});
    EXPECT_EQ(HeroMng::getHeroById(2)->star(), 2);
    EXPECT_EQ(HeroMng::getHeroById(2)->state, 3);
    EXPECT_EQ(gains, (std::vector<Gain>{{"青锋", 2, 1}}));
    auto ready = ItemMng::getItemByBId<Hero>(10005);
    ready->id = 8;
    // This overload takes finished heroes instead of records. Hero 8 is new and hero 1 is already
    // held, so the count of gains goes from one to two.
    HeroMng::update(std::vector<std::shared_ptr<Hero>>{ready, HeroMng::getHeroById(1)});
    EXPECT_EQ(gains.size(), 2u); // the known one is neither added nor announced
    // A leading 0 removes by id, and the unknown 99 is passed over. Of heroes 1, 2, 7 and 8 three
    // remain.
    HeroMng::update({0, {1, 99}});
    EXPECT_EQ(ids(HeroMng::getHerosByType()).size(), 3u);
    EXPECT_FALSE(HeroMng::getHeroById(1));
    EXPECT_EQ(HeroMng::getOutSetHeros(false), nlohmann::json({{2, 3}}));
}

TEST_F(PlayerTest, FormationSlotsWithFiveAndSixPlaces) {
    auto user = signIn();
    HeroMng::setAllHeros(wrap({{10001, 1, 1, 0, 0},
                               {10003, 2, 1, 0, 0},
                               {10004, 3, 1, 0, 0},
                               {10005, 4, 1, 0, 0},
                               {10006, 5, 1, 0, 0}}));
    // The place under arrangement is kept in other. It reaches state through resetHerosState,
    // further down.
    for (int i = 1; i <= 4; ++i)
        HeroMng::getHeroById(i)->other = i;
    ASSERT_EQ(user->numHeros, 5);
    // With five places the usable numbers are 1 to 4 and 6. Places 1 to 4 are taken here, so the
    // answer is 6 and not 5, and once 6 is taken too the answer is -1.
    EXPECT_EQ(HeroMng::getEmptyOutState(), 6);
    HeroMng::getHeroById(5)->other = 6;
    EXPECT_EQ(HeroMng::getEmptyOutState(), -1);
    // The sixth place opens number 5, which was skipped until now.
    user->numHeros = 6;
    EXPECT_EQ(HeroMng::getEmptyOutState(), 5);
    HeroMng::getHeroById(2)->swallow = 1;
    // Copies the arranged places into state and clears the swallow marks, so hero 2 ends with
    // state 2 and swallow 0. All five heroes then count as placed.
    HeroMng::resetHerosState(0);
    EXPECT_EQ(HeroMng::getHeroById(2)->state, 2);
    EXPECT_EQ(HeroMng::getHeroById(2)->swallow, 0);
    EXPECT_EQ(ids(HeroMng::getOutHeros()), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(PlayerTest, PropsFollowTheirOwners) {
    auto user = signIn();
    HeroMng::setAllHeros(wrap({{10001, 7, 1, 0, 1}, {10003, 8, 1, 0, 0}}));
    // A prop record ends with its owner: 0 is the player, -1 is nobody and another number is a
    // hero's id. The number before it is the level.
    PropMng::setMyProps(wrap({{30101, 1, 0, -1}, {30102, 2, 0, 0}, {30103, 3, 0, 42}}));
    auto hero7 = HeroMng::getHeroById(7);
    auto hero8 = HeroMng::getHeroById(8);
    auto prop = PropMng::getPropById(1);
    EXPECT_EQ(PropMng::getPropById(3)->ownerId, -1); // its hero is not in the collection
    EXPECT_EQ(user->props().size(), 1u);
    EXPECT_EQ(user->strAdd, PropMng::getPropById(2)->strength);
    // The player's part of a hero's bonus is worked out by this call, so both heroes go through it
    // before their strAdd is read. Hero 7 has state 1 and gets the player's bonus plus the
    // player's level, while hero 8 has state 0 and gets nothing.
    HeroMng::checkHero(*hero7);
    HeroMng::checkHero(*hero8);
    EXPECT_EQ(hero7->strAdd, user->strAdd + user->level());
    EXPECT_EQ(hero8->strAdd, 0); // deployed heroes take the player's bonuses
    struct Move {
        int owner;
        std::size_t seven, eight, player;
    };
    // Each move starts from the owner the previous one left, so leaving the old list is tested
    // along with joining the new one. The player wears prop 2 throughout, which is why the
    // player's count is 1 and rises to 2 only while prop 1 has owner 0.
    for (Move m : {Move{7, 1, 0, 1}, {8, 0, 1, 1}, {0, 0, 0, 2}, {-1, 0, 0, 1}}) {
        PropMng::update({1, {{30101, 1, 0, m.owner}}});
        // The pointer was fetched before the updates, so this holds only if an update changes the
        // held object in place and does not swap in a new one.
        EXPECT_EQ(prop->ownerId, m.owner);
        EXPECT_EQ(hero7->props().size(), m.seven) << m.owner;
        EXPECT_EQ(hero8->props().size(), m.eight) << m.owner;
        EXPECT_EQ(user->props().size(), m.player) << m.owner;
    }
    // Enhancing a piece the player wears recomputes the player's bonuses.
    auto worn = PropMng::getPropById(2);
    PropMng::update({1, {{30102, 2, 5, 0}}});
    EXPECT_EQ(user->strAdd, worn->strength);
    // A second argument of 1 leaves out props that someone wears, here prop 2, while 0 lists all
    // three.
    EXPECT_EQ(ids(PropMng::getPropsByType(Prop::EQUIP, 1)), (std::vector<int>{3, 1}));
    EXPECT_EQ(ids(PropMng::getPropsByType(Prop::EQUIP, 0)).size(), 3u);
    PropMng::update({0, {3}});
    PropMng::clearAllProps(4, 0);
    EXPECT_EQ(ids(PropMng::getPropsByType(0, 0)), (std::vector<int>{1}));
}

// Moved to a hero the client does not hold, a prop is freed as on adding: it leaves its old
// owner's list and stays in the bag instead of vanishing from every list.
TEST_F(PlayerTest, APropMovedToAHeroNotHeldIsFreed) {
    auto user = signIn();
    HeroMng::setAllHeros(wrap({{10001, 7, 1, 0, 1}}));
    PropMng::setMyProps(wrap({{30101, 1, 0, 7}, {30102, 2, 0, 0}, {30103, 3, 0, -1}}));
    auto hero7 = HeroMng::getHeroById(7);
    ASSERT_EQ(hero7->props().size(), 1u);
    ASSERT_EQ(user->props().size(), 1u);
    // The three props begin with a held hero, with the player and with nobody, so each kind of
    // former owner is covered. Their configuration ids follow from the loop: id 2 gives 30102.
    for (int id : {1, 2, 3}) {
        PropMng::update({1, {{30100 + id, id, 0, 42}}});
        EXPECT_EQ(PropMng::getPropById(id)->ownerId, -1) << id;
    }
    EXPECT_TRUE(hero7->props().empty());
    EXPECT_TRUE(user->props().empty());
    EXPECT_EQ(ids(PropMng::getPropsByType(Prop::EQUIP, 1)).size(), 3u);
}

TEST_F(PlayerTest, BoxesAwardsAndScenes) {
    signIn();
    BoxMng::setMyBoxes(wrap({{140001, 1}, {140006, 2}}));
    // Box 1 is already held and stays silent. Box 3 is new and is the one gain announced.
    BoxMng::update({1, {{140001, 1}, {140002, 3}}});
    EXPECT_EQ(gains, (std::vector<Gain>{{"金币袋", 3, 1}}));
    EXPECT_EQ(ids(BoxMng::getBoxesByType()), (std::vector<int>{2, 3, 1}));
    BoxMng::update({0, {1, 77}});
    EXPECT_EQ(ids(BoxMng::getBoxesByType()), (std::vector<int>{2, 3}));

    AwardsMng::setMyAwards(wrap({{90003, 11, 0}, {90001, 12, 1}, {90001, 13, 3}}));
    // An award record ends with its progress. Award 11 goes from 0 to 1 and becomes claimable
    // beside award 13, which gives two. Claimable awards are listed first, hence 13 and 11 before
    // 12 and 14.
    AwardsMng::update({1, {{90003, 11, 1}, {90002, 14, 0}}});
    EXPECT_EQ(AwardsMng::enableNum(), 2);
    EXPECT_EQ(ids(AwardsMng::myAwards()), (std::vector<int>{13, 11, 12, 14}));
    AwardsMng::update({0, {13}});
    EXPECT_EQ(AwardsMng::enableNum(), 1);
    EXPECT_EQ(AwardsMng::myAwards().front()->getItem()->num, 1);

    CopyMng::setMyScenes(wrap({{50001, 21, 2}, {50019, 22, 2}, {50004, 23, 0}}));
    EXPECT_EQ(ItemMng::getItemByBId<Scene>(50001, false)->num, 0); // a story scene keeps no count
    EXPECT_EQ(ItemMng::getItemByBId<Scene>(50019, false)->num, 2);
    EXPECT_EQ(ids(CopyMng::getMyCopysByType(1)).size(), 2u);
    EXPECT_TRUE(CopyMng::getIsTheLastOne(*ItemMng::getItemByBId<Copy>(40002, false)));
    // Scene 24 is new and joins the opened ones. Scene 21 is first changed and then removed by its
    // own id, so 22, 23 and 24 remain.
    CopyMng::update({1, {{50001, 21, 0}, {50005, 24, 0}}});
    CopyMng::update({0, {21}});
    EXPECT_EQ(ids(CopyMng::openedScenes()), (std::vector<int>{22, 23, 24}));
    // The last field is an end time. For 40008 it lies just before NOW, so type 3 leaves that
    // record out, while the 0 of 40007 sets no end.
    CopyMng::setMyActives(wrap({{40007, NOW - 1000.0, 0}, {40008, NOW - 9000.0, NOW - 1.0}}));
    ASSERT_EQ(CopyMng::getMyCopysByType(3).size(), 1u);
    EXPECT_EQ(CopyMng::getMyCopysByType(3)[0]->bId, 40007);
    EXPECT_EQ(CopyMng::getMyCopysByType(4).size(), 2u);
    // Opened scenes are marked on the configuration items, which outlive a player's session.
    // Starting a new session has to lock them again, or the next player would find them open.
    Session::begin();
    EXPECT_TRUE(ItemMng::getItemByBId<Scene>(50019, false)->locked());
}

TEST_F(PlayerTest, ComparatorKeysInOrder) {
    auto hero = [](int state, int quality, std::string name, int star) {
        auto h = std::make_shared<Hero>();
        h->state = state;
        h->quality = quality;
        h->name = std::move(name);
        h->setStar(star);
        return h;
    };
    // Where later keys exist, they are set to argue for the other hero, so the key under test
    // alone can give the negative answer. Here a placed hero wins against higher quality, name and
    // star. The next lines show the lower place number, the greater name and the higher star
    // coming first.
    EXPECT_LT(Sort::sortHero(*hero(2, 1, "a", 1), *hero(0, 4, "z", 5)), 0);
    EXPECT_LT(Sort::sortHero(*hero(1, 1, "a", 1), *hero(2, 4, "z", 5)), 0);
    EXPECT_LT(Sort::sortHero(*hero(0, 3, "b", 1), *hero(0, 3, "a", 5)), 0);
    EXPECT_LT(Sort::sortHero(*hero(0, 3, "a", 3), *hero(0, 3, "a", 2)), 0);
    // A surrogate unit lies below 0xE000 and so below 0xFF41, which makes the first name the
    // greater one. Comparing the raw UTF-8 bytes would say the opposite, as 0xEF is less than
    // 0xF0.
    EXPECT_EQ(Sort::compareNames("\xEF\xBD\x81", "\xF0\x9F\x98\x80"), 1); // U+FF41 after a surrogate pair
    Prop a, b;
    a.quality = b.quality = 2;
    a.exp = 5;
    b.exp = 9;
    EXPECT_LT(Sort::sortSwallowedProp(a, b), 0);
    Award claimable, later;
    claimable.sort = 9;
    // Progress equal to the target makes the award claimable, and that outweighs its worse sort
    // number of 9 against 1.
    claimable.setCurParam(claimable.getParam);
    later.sort = 1;
    later.getParam = 5;
    later.setCurParam(0);
    EXPECT_LT(Sort::sortAward(claimable, later), 0);
    struct Record {
        double time;
    };
    // One hour apart, and far beyond what 32 bits of milliseconds hold.
    EXPECT_LT(Sort::sortJJCRecord(Record{NOW + 3600000.0}, Record{double(NOW)}), 0);
    // The newer record comes first. The gap of 1e13 does not fit in 32 bits, so the comparison
    // must not narrow the difference before taking its sign.
    EXPECT_GT(Sort::sortJJCRecord(Record{0}, Record{1e13}), 0);
}

// Names by UTF-16 units: a name comes before the longer name it begins, equal names tie.
TEST_F(PlayerTest, NameOrderWithPrefixesAndEqualNames) {
    struct Case {
        std::string a, b;
        int order;
    };
    // The pair "b" and "ab" shows that the first differing unit decides before the length does.
    for (const Case& c : {Case{"ab", "abc", -1},
                          {"abc", "ab", 1},
                          {"ab", "ab", 0},
                          {"", "a", -1},
                          {"", "", 0},
                          {"b", "ab", 1},
                          {"青锋", "青锋剑", -1},
                          {"青锋剑", "青锋", 1}})
        EXPECT_EQ(Sort::compareNames(c.a, c.b), c.order) << c.a << " / " << c.b;
}

// Two records alike but for one key, with the answers of the general and the feeding order.
template <class Record> struct OneKey {
    const char* what;
    Record first, second;
    int order, feeding;
};
// Both directions are asked, so an order that favours its first argument is caught. The answers
// must be exactly -1, 0 or 1, and for records alike in all keys the negated 0 is still 0.
template <class Record>
void expectOrders(const std::vector<OneKey<Record>>& cases, int (*order)(const Record&, const Record&),
                  int (*feeding)(const Record&, const Record&)) {
    for (const auto& c : cases) {
        EXPECT_EQ(order(c.first, c.second), c.order) << c.what;
        EXPECT_EQ(order(c.second, c.first), -c.order) << c.what;
        EXPECT_EQ(feeding(c.first, c.second), c.feeding) << c.what;
        EXPECT_EQ(feeding(c.second, c.first), -c.feeding) << c.what;
    }
}

// Records alike but for one key: the hero and prop orders put the greater first, the feeding orders
// the smaller; equal names leave the keys after them to decide.
TEST_F(PlayerTest, RecordsThatDifferInOneKey) {
    // Quality is the same for all heroes made here, so it cannot decide a row.
    auto hero = [](std::string name, int star, int holes, int level) {
        Hero h;
        h.quality = 2;
        h.name = std::move(name);
        h.setStar(star);
        h.holes = holes;
        h.setLevel(level);
        return h;
    };
    // The name row is the odd one: the longer name comes first in both orders, while holes, level
    // and star turn round for feeding.
    expectOrders<Hero>({{"holes only", hero("青锋", 1, 3, 10), hero("青锋", 1, 1, 10), -1, 1},
                        {"level only", hero("青锋", 1, 2, 20), hero("青锋", 1, 2, 10), -1, 1},
                        {"a name and its prefix", hero("青锋剑", 1, 0, 1), hero("青锋", 1, 0, 1), -1, -1},
                        {"equal names, star", hero("青锋", 3, 0, 1), hero("青锋", 2, 0, 1), -1, 1},
                        {"alike in every key", hero("青锋", 2, 2, 9), hero("青锋", 2, 2, 9), 0, 0}},
                       Sort::sortHero, Sort::sortSwallowedHero);
    auto prop = [](std::string name, int level) {
        Prop p;
        p.type = Prop::EQUIP;
        p.quality = 2;
        p.name = std::move(name);
        p.setLevel(level);
        return p;
    };
    expectOrders<Prop>({{"level only", prop("玄甲", 5), prop("玄甲", 3), -1, 1},
                        {"a name and its prefix", prop("玄甲衣", 3), prop("玄甲", 3), -1, -1},
                        {"alike", prop("玄甲", 3), prop("玄甲", 3), 0, 0}},
                       Sort::sortProp, Sort::sortSwallowedProp);
}

TEST_F(PlayerTest, NonTransitivePropOrderEndsSafely) {
    // Worn by the player (owner 0) is ordered by quality against all, owners against each other:
    // a cycle that no strict weak order has.
    std::vector<std::shared_ptr<Prop>> list;
    // Owners rotate in threes: 0, 3 and 6 belong to the player, 1, 4 and 7 to nobody, and 2, 5 and
    // 8 each to a hero of their own. The id equals the index, so the list starts in id order.
    for (int i = 0; i < 200; ++i) {
        auto p = std::make_shared<Prop>();
        p->id = i;
        p->ownerId = i % 3 == 0 ? 0 : i % 3 == 1 ? -1 : i;
        p->quality = (i * 7) % 5;
        list.push_back(p);
    }
    auto sorted = list;
    // std::sort has undefined behaviour with an order that is not a strict weak one, so sortItems
    // has to cope with the cycle itself. The resulting sequence is not checked, just that the call
    // ends and that no prop is lost or doubled.
    Sort::sortItems(sorted, Sort::sortProp);
    ASSERT_EQ(sorted.size(), list.size());
    std::vector<int> seen = ids(sorted);
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, ids(list));
}

// The item configuration comes from the packaged file, through reply -1.
class SignInRoadTest : public PlayerTest {
protected:
    // The flag is read inside the base SetUp, so it must be cleared before that call.
    void SetUp() override {
        sampleItems = false;
        PlayerTest::SetUp();
    }
};

TEST_F(SignInRoadTest, SignInRoadThroughTheReplyRegistry) {
    const auto savedRoot = engine::PackagedFiles::root();
    engine::PackagedFiles::setRoot(ELM_BINARY_DIR);
    // Both handlers must be registered before the replay below, which reaches them by command
    // number. The tokens stay in named locals until the test ends.
    const engine::Token config =
        NetMng::registerReceiveCmd(NetReceiveCmd::OVERRIDE_CONFIG, ItemMng::initItemConfig);
    const engine::Token allInfo =
        NetMng::registerReceiveCmd(NetReceiveCmd::SET_ALL_USER_INFO, LoginUI::handOver);
    std::ifstream in(std::string(ELM_SOURCE_DIR) + "/tests/game/player/fixtures/signin_road.json");
    const auto road = nlohmann::json::parse(in);
    now = NOW + 60000;
    // A recorded reply starts with its command number, and the rest becomes the field array: [cmd,
    // a, b] runs cmd with [a, b]. The replies go in file order because later ones build on the
    // state set by earlier ones.
    for (const auto& reply : road)
        NetMng::excuteCmd(reply[0].get<int>(), nlohmann::json(reply.begin() + 1, reply.end()));
    // The root is shared by the whole process. It is put back before the first ASSERT, which could
    // leave the test early.
    engine::PackagedFiles::setRoot(savedRoot);

    ASSERT_FALSE(ItemMng::itemConfigError());
    EXPECT_EQ(ItemMng::getItemByBId<Monster>(6001, false)->name, "服务器怪");
    auto user = UserMng::bindUser();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->silver, 52600);
    EXPECT_EQ(user->curVigour, 86);
    // The server clock reads the reply's time plus the assumed 80 ms of transfer.
    EXPECT_EQ(user->nextMin + ":" + user->nextSec, "02:29");
    EXPECT_EQ(user->inPlace, "");
    EXPECT_EQ(user->vip->level, 2);
    EXPECT_EQ(user->props().size(), 1u); // 30106; 30101 left for the bag
    EXPECT_EQ(ids(HeroMng::getHerosByType()), (std::vector<int>{1, 2, 5, 3, 4}));
    EXPECT_EQ(HeroMng::getHeroById(2)->totalExp(), 1600);
    EXPECT_EQ(HeroMng::getHeroById(1)->props().size(), 0u);
    EXPECT_EQ(HeroMng::getHeroById(3)->props().size(), 1u); // 30102 moved from the bag to hero 3
    EXPECT_EQ(HeroMng::getHeroById(2)->props().size(), 1u); // the soul 30001
    EXPECT_EQ(PropMng::getPropById(105)->ownerId, -1);      // hero 9 does not exist
    EXPECT_EQ(ids(PropMng::getPropsByType(0, 1)).size(), 3u);
    EXPECT_EQ(ids(BoxMng::getBoxesByType()), (std::vector<int>{401, 402}));
    EXPECT_EQ(AwardsMng::enableNum(), 2); // 90000 and 90001 at 3 of 3; 90004 at 12 of 20
    EXPECT_EQ(ids(CopyMng::openedScenes()), (std::vector<int>{201, 202, 203, 204, 205, 206}));
    EXPECT_EQ(ItemMng::getItemByBId<Scene>(50019, false)->num, 2);
    ASSERT_EQ(CopyMng::getMyCopysByType(3).size(), 1u);
    EXPECT_EQ(CopyMng::getMyCopysByType(2).size(), 1u);
    EXPECT_EQ(gains,
              (std::vector<Gain>{{"银子", 1, 600}, {"紫萝", 4, 1}, {"智慧之魂", 2, 1}, {"银币袋", 1, 1}}));
    // The login screen places the player once the hand-over is done.
    UserMng::changePlace();
    // Calling back() on an empty vector is undefined, so the test must stop here if nothing was
    // recorded.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "showHub");
}
