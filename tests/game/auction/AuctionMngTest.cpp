/*
 * Checks AuctionMng against server replies: record updates, bids, sales, storage handling and
 * searches. Replies are nested arrays, each a command number and its arguments, given through
 * reply() or straight to the manager's handlers. The tests then compare the lists, the requests
 * sent, the notices and the order of the signals. A record is identified by id and state together,
 * so one listing can be held more than once.
 */
#include "AuctionFixture.h"

#include "game/Session.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/manager/LangMng.h"
#include "game/net/NetSendCmd.h"

using nlohmann::json;

// The first element of an update chooses what it does: 1 adds or replaces records, 0 removes them
// by pairs of id and state.
TEST_F(AuctionTest, Reply19UpdatesAppendsAndRemovesByIdAndState) {
    AuctionMng::update({1, {record(4, 7)}}); // before any sign-in: nothing to update
    EXPECT_FALSE(AuctionMng::hasMyRecords());
    EXPECT_TRUE(AuctionMng::getAuctionInfo(0).empty());

    // Id 7 is held twice, in state 5 and in state 2. State 5 is a bid and goes to list 1; the
    // other states go to list 0.
    signIn({record(5, 7, 30101, 100, 20), record(2, 7), record(4, 9)});
    calls.clear();
    AuctionMng::update({1, {record(5, 7, 30101, 100, 30), record(0, 11)}});
    auto bids = AuctionMng::getAuctionInfo(1);
    ASSERT_EQ(bids.size(), 1u);
    EXPECT_EQ(bids[0]->price, 30);
    // The new record (11, 0) comes first because the list goes by state, not by arrival.
    EXPECT_EQ(keys(AuctionMng::getAuctionInfo(0)),
              (std::vector<std::pair<std::int64_t, int>>{{11, 0}, {7, 2}, {9, 4}}));
    // One signal for the whole update, not one for each record.
    EXPECT_EQ(calls, (std::vector<std::string>{"badge"}));

    struct Case {
        json pairs;
        std::vector<std::pair<std::int64_t, int>> storage;
        std::size_t bids;
    };
    // The cases run in turn on the same lists, so each starts from what the last one left. The
    // third has a text id and a pair without a state; neither removes anything.
    for (const Case& c :
         {Case{{{8, 5}}, {{11, 0}, {7, 2}, {9, 4}}, 1}, // not held
          Case{{{7, 5}}, {{11, 0}, {7, 2}, {9, 4}}, 0}, // (7, 2) stays
          Case{{{"9", 4}, {9}}, {{11, 0}, {7, 2}, {9, 4}}, 0}, Case{{{11, 0}, {9, 4}}, {{7, 2}}, 0}}) {
        AuctionMng::update({0, c.pairs});
        EXPECT_EQ(keys(AuctionMng::getAuctionInfo(0)), c.storage) << c.pairs.dump();
        EXPECT_EQ(AuctionMng::getAuctionInfo(1).size(), c.bids) << c.pairs.dump();
    }
}

TEST_F(AuctionTest, RecordFormsAndMalformedRecords) {
    const std::int64_t big = 5000000000;                                          // beyond 32 bits
    signIn({record(0, 1, 30101),                                                  // bare prop id
            record(0, 2, {30102, 3}),                                             // prop array
            record(0, 3, {10002, 1500, 0, {{30001, 40}, {4242, 1}, {30101, 0}}}), // hero array
            {3, 4, "北风", 10, 5, {10001, 0, 2}},                                 // no end time
            record(0, 5, 4242),                                                   // unknown item
            {0, "6", "北风", 10, 5, NOW, 30101},                                  // id of the wrong type
            {0, 7, "北风", 10, 5, NOW},                                           // too short
            record(0, 8, {10002, "x", 1}),                                        // exp of the wrong type
            record(1, big, 30101)});
    auto storage = AuctionMng::getAuctionInfo(0);
    // State decides before id: big, in state 1, comes ahead of id 4 in state 3.
    ASSERT_EQ(keys(storage),
              (std::vector<std::pair<std::int64_t, int>>{{1, 0}, {2, 0}, {3, 0}, {big, 1}, {4, 3}}));
    ASSERT_TRUE(storage[0]->prop);
    EXPECT_EQ(storage[0]->prop->bId, 30101);
    EXPECT_FALSE(storage[0]->hero);
    EXPECT_EQ(storage[1]->prop->level(), 3);
    // The hero array holds the config id 10002, the experience 1500, the star 0 and the carried
    // props.
    auto hero = storage[2]->hero;
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->star(), 1); // a star below 1 becomes 1
    EXPECT_EQ(hero->totalExp(), 1500);
    ASSERT_EQ(hero->props().size(), 2u); // the unknown carried prop is left out
    EXPECT_EQ(hero->props()[0]->bId, 30001);
    EXPECT_EQ(hero->props()[0]->ownerId, 10002);
    EXPECT_EQ(hero->props()[1]->bId, 30101);
    EXPECT_FALSE(storage[4]->time);
    EXPECT_EQ(storage[4]->hero->star(), 2);
    EXPECT_EQ(skipped(), 4u);
    // The id goes back exactly as it came.
    AuctionMng::handData(storage[3]);
    EXPECT_EQ(lastBody()[0], NetSendCmd::HANDLE_AUCTION);
    EXPECT_EQ(lastArgs(), json({big, 1}));
    // Reply 11 and reply 27 skip malformed records the same way.
    reply(json::array());
    // This replaces the whole list, five records by one. Its two-element record raises the skipped
    // count to 5, and the listing with the unknown item 777 below makes it 6.
    AuctionMng::setMyAuctionInfo({{record(0, 1), {0, 2}}});
    EXPECT_EQ(AuctionMng::getAuctionInfo(0).size(), 1u);
    AuctionMng::searchRecall({{{1, "北风", 100, 50, NOW, 30101}, {2, "北风", 100, 50, NOW, 777}}, 1});
    EXPECT_EQ(AuctionMng::buyData().size(), 1u);
    EXPECT_EQ(skipped(), 6u);
}

// The results fit a raise of a tenth, rounded down but at least 1, then held to the buy-out: 15
// gives 16, 0 gives 1, and 95 would give 104 but stops at 100.
TEST_F(AuctionTest, PricePredictionCappedByBuyOut) {
    struct Case {
        int price, aPrice, predicted;
    };
    for (const Case& c : {Case{100, 1000, 110}, Case{15, 1000, 16}, Case{5, 1000, 6}, Case{0, 1000, 1},
                          Case{95, 100, 100}, Case{99999999, 99999999, 99999999}})
        EXPECT_EQ(AuctionMng::predictPrice(c.price, c.aPrice), c.predicted) << c.price;
}

TEST_F(AuctionTest, BidOnOwnListingIsRefusedBeforeConfirming) {
    signIn({});
    // The seller has the name that signIn() gives the player, which makes this the player's own
    // listing.
    AuctionMng::searchRecall({{{3, "晨风", 100, 50, NOW, 30101}}, 1});
    AuctionMng::buy(AuctionMng::buyData()[0], 50);
    EXPECT_EQ(notices, (std::vector<std::string>{LangMng::PMH_SELL_SELF}));
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(transport.posts.empty());
}

// Each case signs in anew, finds two listings and bids on the first. The result field selects the
// number in the reply: 2 sends 1 for accepted, 3 sends 0 for refused, and 1 sends 5, which gives
// no notice and leaves the listings alone. A priceAfter of 0 means the listing is gone, so no
// price is checked.
TEST_F(AuctionTest, BidAndBuyOutResults) {
    struct Case {
        int price, aPrice, offered, result;
        std::vector<std::string> notices;
        std::size_t listings;
        int priceAfter;
        bool researched;
    };
    // After an accepted bid the price shown is the predicted one, 100 becoming 110. From 95 the
    // prediction reaches the buy-out of 100, so the bid counts as a purchase and the listing goes,
    // as it does when 1000 is offered outright.
    for (const Case& c : {
             Case{100, 1000, 100, 2, {LangMng::PMH_AUCTION_SUCCESS}, 2, 110, false},
             Case{95, 100, 95, 2, {LangMng::PMH_ONCE_AUCTION_SUCCESS}, 1, 0, false}, // predicted the buy-out
             Case{100, 1000, 1000, 2, {LangMng::PMH_ONCE_AUCTION_SUCCESS}, 1, 0, false},
             Case{100, 1000, 100, 3, {LangMng::NET_DIFFER}, 2, 100, true},
             Case{100, 1000, 100, 1, {}, 2, 100, false},
         }) {
        signIn({});
        AuctionMng::search(json{"剑"}, 1);
        reply({{27, {{3, "北风", c.aPrice, c.price, NOW, 30101}, {4, "南风", 10, 5, NOW, 30102}}, 2}});
        notices.clear();
        calls.clear();
        // Taken after the search, so the counts below cover just the bid and a repeated search.
        const auto posts = transport.posts.size();
        AuctionMng::buy(AuctionMng::buyData()[0], c.offered);
        ASSERT_EQ(asked, std::vector<std::string>{LangMng::PMH_CONFIRM});
        EXPECT_EQ(transport.posts.size(), posts); // nothing before yes
        asked.clear();
        confirmed();
        EXPECT_EQ(lastBody()[0], NetSendCmd::BUY_AUCTION);
        EXPECT_EQ(lastArgs(), json({3, c.offered}));
        reply({{22, c.result == 2 ? 1 : c.result == 3 ? 0 : 5}});
        EXPECT_EQ(notices, c.result == 1 ? std::vector<std::string>{} : c.notices) << c.price;
        EXPECT_EQ(AuctionMng::buyData().size(), c.listings) << c.price;
        if (c.priceAfter) {
            EXPECT_EQ(AuctionMng::buyData()[0]->price, c.priceAfter) << c.price;
        }
        EXPECT_EQ(calls.back(), "close tip");
        EXPECT_EQ(transport.posts.size(), posts + (c.researched ? 2 : 1)) << c.price;
        // A refusal sends the same search again, so two requests follow the yes. The empty answer
        // leaves none open for the next case.
        if (c.researched) {
            EXPECT_EQ(lastArgs(), json({"剑", 1, 8}));
            reply(json::array());
        }
    }
}

// Sells hero 5, who carries prop 101, or the loose prop 102. The fee of 4 is taken from 380 only
// on success, leaving 376, and is not part of the request.
TEST_F(AuctionTest, ConsignmentTakesTheFeeAndTheCard) {
    struct Case {
        bool hero;
        int result;
        bool removedByReply;
        bool sold;
        std::vector<std::string> notices;
    };
    for (const Case& c :
         {Case{true, 2, false, true, {LangMng::PMH_SUCCESS}},
          Case{false, 2, false, true, {LangMng::PMH_SUCCESS}},
          Case{true, 2, true, true, {LangMng::PMH_SUCCESS}},
          Case{true, 3, false, false, {LangMng::NET_DIFFER}}, Case{false, 0, false, false, {}}}) {
        signIn({}, {{10002, 5, 1, 0, 0}}, {{30001, 101, 0, 5}, {30101, 102, 0, -1}}, 380);
        notices.clear();
        calls.clear();
        std::shared_ptr<BaseItem> item = c.hero
                                             ? std::static_pointer_cast<BaseItem>(HeroMng::getHeroById(5))
                                             : std::static_pointer_cast<BaseItem>(PropMng::getPropById(102));
        AuctionMng::sell(item, 40, 20, 48, 4);
        EXPECT_EQ(lastBody()[0], NetSendCmd::AUCTION);
        // The id sent is the card's own, 5 or 102, not the config id 10002 or 30101.
        EXPECT_EQ(lastArgs(), json({item->id, 40, 20, 48}));
        json replies = json::array();
        // Here the server's removal of hero 5 comes ahead of the completion, so the sale finds the
        // hero already gone and must still take the fee once.
        if (c.removedByReply) replies.push_back({15, 0, {5}});
        // Result 0 is a request that fails in transport, so there are no replies to deliver.
        if (c.result == 0)
            transport.answer(transport.posts.size() - 1, "", false);
        else
            replies.push_back({22, c.result == 2 ? 1 : 0});
        if (c.result != 0) reply(replies);
        EXPECT_EQ(notices, c.notices);
        EXPECT_EQ(UserMng::bindUser()->gold, c.sold ? 376 : 380);
        EXPECT_EQ(!HeroMng::getHeroById(5), c.sold && c.hero);
        EXPECT_EQ(!PropMng::getPropById(101), c.sold && c.hero); // what the hero carried
        EXPECT_EQ(!PropMng::getPropById(102), c.sold && !c.hero);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "clear sell"), c.sold ? 1 : 0);
        // All cases share one fixture, so an alert left open would still be up in the next one.
        if (Alert::isPopUp()) Alert::Myself()->onClose();
    }
}

TEST_F(AuctionTest, StorageHandlingAlertsByStateWithTabAndBadge) {
    struct Case {
        int state;
        const char* notice;
        int tab;
    };
    for (const Case& c : {Case{0, LangMng::PMH_INTO_POCKET, 3}, Case{3, LangMng::PMH_INTO_POCKET, 3},
                          Case{1, LangMng::PMH_GET_GOLD, 3}, Case{2, LangMng::PMH_GET_GOLD, 3},
                          Case{4, LangMng::PMH_CANCLE_SELL, 3}, Case{5, LangMng::PMH_CANCLE_AUCTION, 2}}) {
        signIn({record(c.state, 7), record(0, 8), record(1, 9)});
        // States 0 and 1 count towards this number. The two fixed records make 2, and the record
        // under test adds one only in those states.
        EXPECT_EQ(AuctionMng::AlertTipNum(), 2 + (c.state <= 1 ? 1 : 0));
        notices.clear();
        calls.clear();
        auto held = AuctionMng::getAuctionInfo(c.state == 5 ? 1 : 0);
        // Looked up by id because its place in the list depends on the state.
        auto it = std::find_if(held.begin(), held.end(), [](const auto& r) { return r->id == 7; });
        ASSERT_NE(it, held.end());
        AuctionMng::handData(*it);
        EXPECT_EQ(lastArgs(), json({7, c.state}));
        reply({{22, 1}});
        EXPECT_EQ(notices, (std::vector<std::string>{c.notice}));
        EXPECT_EQ(AuctionMng::AlertTipNum(), 2);
        EXPECT_EQ(AuctionMng::getAuctionInfo(0).size() + AuctionMng::getAuctionInfo(1).size(), 2u);
        // The record change is signalled before the tab, so a listener showing the tab finds the
        // lists already updated.
        EXPECT_EQ(calls, (std::vector<std::string>{"badge", "tab " + std::to_string(c.tab)}));
        // A refused handling changes nothing.
        AuctionMng::handData(AuctionMng::getAuctionInfo(0)[0]);
        notices.clear();
        reply({{22, 0}});
        EXPECT_EQ(notices, (std::vector<std::string>{LangMng::NET_DIFFER}));
        EXPECT_EQ(AuctionMng::AlertTipNum(), 2);
    }
}

TEST_F(AuctionTest, RecordRemovedInTheSameResponseAsItsCompletion) {
    signIn({record(0, 7), record(3, 7)});
    // Holding the record keeps it alive after the manager drops it, which the last check uses.
    auto won = AuctionMng::getAuctionInfo(0)[0];
    AuctionMng::handData(won);
    // The server's removal of (7, 0) arrives first; the local removal then finds nothing and the
    // other record of the same listing stays.
    reply({{19, 0, {{7, 0}}}, {19, 1, {record(2, 7)}}, {22, 1}});
    EXPECT_EQ(notices, (std::vector<std::string>{LangMng::PMH_INTO_POCKET}));
    // (7, 2) came in the same response and (7, 3) was there before; a removal by id alone would
    // have taken them too.
    EXPECT_EQ(keys(AuctionMng::getAuctionInfo(0)),
              (std::vector<std::pair<std::int64_t, int>>{{7, 2}, {7, 3}}));
    EXPECT_EQ(won->id, 7); // the handed record itself is still whole
}

TEST_F(AuctionTest, SearchByKeywordAndCriteriaAndPages) {
    signIn({});
    calls.clear();
    // One element is a keyword; four, as further down, are criteria. The cut counts characters,
    // not bytes: each of these takes three bytes in UTF-8.
    AuctionMng::search(json{"青铜剑青铜剑青铜剑"}, 1); // nine characters: seven are sent
    EXPECT_EQ(lastBody()[0], NetSendCmd::PMH_SEARCH_NAME);
    EXPECT_EQ(lastArgs(), json({"青铜剑青铜剑青", 1, 8}));
    EXPECT_EQ(AuctionMng::curPage(), 1);
    // The null entry is left out, so one listing arrives; the 3 after the list is the number of
    // pages.
    reply({{27, {{3, "北风", 100, 50, NOW, 30101}, nullptr}, 3}});
    EXPECT_EQ(AuctionMng::buyData().size(), 1u);
    EXPECT_EQ(AuctionMng::buyData()[0]->state, AuctionVO::LISTING);
    EXPECT_EQ(AuctionMng::totalPage(), 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"tab 0", "close search"}));

    // Without new criteria the last ones are used, already cut to seven characters, with another
    // page.
    AuctionMng::search(std::nullopt, 2);
    EXPECT_EQ(lastArgs(), json({"青铜剑青铜剑青", 2, 8}));
    EXPECT_EQ(AuctionMng::curPage(), 1); // not before listings arrive
    reply({{27, {{4, "北风", 100, 50, NOW, 30102}}, 3}});
    EXPECT_EQ(AuctionMng::curPage(), 2);

    // An empty answer keeps the pages and the dialog.
    calls.clear();
    AuctionMng::search(json{1, 2, 3, 0}, 1);
    EXPECT_EQ(lastBody()[0], NetSendCmd::PMH_SEARCH_TYPE);
    EXPECT_EQ(lastArgs(), json({1, 2, 3, 0, 1, 8}));
    // The listings are cleared, but the page number of 1 sent with the empty list is not taken, so
    // the total stays 3.
    reply({{27, json::array(), 1}});
    EXPECT_EQ(notices, (std::vector<std::string>{LangMng::SEARCH_NULL}));
    EXPECT_TRUE(AuctionMng::buyData().empty());
    EXPECT_EQ(AuctionMng::curPage(), 2);
    EXPECT_EQ(AuctionMng::totalPage(), 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"tab 0"}));
    // A failed search keeps the page shown too.
    AuctionMng::search(std::nullopt, 3);
    transport.answer(transport.posts.size() - 1, "", false);
    EXPECT_EQ(AuctionMng::curPage(), 2);
    if (Alert::isPopUp()) Alert::Myself()->onClose();
}

TEST_F(AuctionTest, SignInForgetsTheSearch) {
    signIn({});
    AuctionMng::search(json{"剑"}, 2);
    reply({{27, {{3, "北风", 100, 50, NOW, 30101}}, 4}});
    ASSERT_EQ(AuctionMng::curPage(), 2);
    calls.clear();
    Session::begin();
    signIn(json::array({record(5, 3)}));
    EXPECT_TRUE(AuctionMng::buyData().empty());
    EXPECT_TRUE(AuctionMng::criteria().is_null());
    EXPECT_EQ(AuctionMng::curPage(), 1);
    EXPECT_EQ(AuctionMng::totalPage(), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"signed in"}));
    // Paging without criteria sends nothing.
    const auto posts = transport.posts.size();
    AuctionMng::search(std::nullopt, 2);
    EXPECT_EQ(transport.posts.size(), posts);
    // Sign-in brought a record in state 5 for id 3, so that listing counts as bid on and id 4 does
    // not.
    EXPECT_TRUE(AuctionMng::getIsMyAuctioned(3));
    EXPECT_FALSE(AuctionMng::getIsMyAuctioned(4));
    // A sale of the old sign-in that completes after the new one changes nothing of it.
    Session::begin();
    signIn({}, {{10002, 5, 1, 0, 0}}, {}, 380);
    // Left unanswered across the next sign-in. The new player also has a hero 5, so a late
    // completion that went by id would take that card and make the gold 199.
    AuctionMng::sell(HeroMng::getHeroById(5), 40, 20, 12, 1);
    Session::begin();
    signIn({}, {{10002, 5, 1, 0, 0}}, {}, 200);
    notices.clear();
    // Signing in sends no request, so the latest one is still the sale.
    reply({{22, 1}});
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(UserMng::bindUser()->gold, 200);
    EXPECT_TRUE(HeroMng::getHeroById(5));
}

// Whole numbers may come written as reals; a fraction or a price beyond 32 bits is no price.
TEST_F(AuctionTest, RecordNumbersAreWholeWhateverTheirForm) {
    signIn({{0, 1, "北风", 10.0, 5.0, NOW, 30101},
            {0, 2.0, "北风", 10, 5, NOW, json::array({30102.0, 3})},
            {0, 3, "北风", 10.5, 5, NOW, 30101},
            {0, 4, "北风", 3e9, 5, NOW, 30101},
            {0, 5.5, "北风", 10, 5, NOW, 30101}});
    auto storage = AuctionMng::getAuctionInfo(0);
    // Ids 1 and 2 pass because 10.0, 2.0 and 30102.0 are whole. The price 10.5 and the id 5.5 have
    // fractions, and 3e9 is above 2147483647.
    ASSERT_EQ(keys(storage), (std::vector<std::pair<std::int64_t, int>>{{1, 0}, {2, 0}}));
    EXPECT_EQ(storage[0]->aPrice, 10);
    EXPECT_EQ(storage[1]->prop->bId, 30102);
    EXPECT_EQ(skipped(), 3u);
}
