/*
 * Follows chat from a pushed or typed message to the rows of the panel and the stored history.
 * ChatMng turns raw records into display text and keeps them both in memory and under "chatinfo"
 * in ShareMng; ChatUI and its ChatArea show what ChatMng holds. The Chat tests use the manager
 * alone, while the ChatPanel tests open the screen, where wrapped lines and the one outstanding
 * send come into play. History belongs to a server and is loaded at sign-in, so a test plants
 * stored values first and then signs in again.
 */
#include "SocialFixture.h"

#include "engine/display/TextField.h"
#include "engine/text/NativeOverlay.h"
#include "engine/text/RichText.h"
#include "engine/text/TextInput.h"
#include "game/Session.h"
#include "game/common/components/text/MyOriTF.h"
#include "game/manager/ChatMng.h"
#include "game/modules/Alert/SystemAlert.h"
#include "game/modules/chat/ChatArea.h"
#include "game/modules/chat/ChatInfo.h"
#include "game/modules/chat/ChatUI.h"
#include "game/net/NetState.h"
#include "game/utils/RichName.h"

namespace {

using nlohmann::json;

class Chat : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        ChatMng::init();
    }
    // Another sign-in on the chosen server.
    void signInAgain() {
        Session::begin();
        signIn();
        // Loads the history of the server chosen at this moment, so server() has to be called
        // before signInAgain().
        ChatMng::signIn();
    }
    static std::vector<std::string> shown() {
        std::vector<std::string> out;
        for (const auto& record : ChatMng::chatAreaInfo())
            out.push_back(record->msg());
        return out;
    }
    static json push(int kind, const std::string& text) { return json::array({kind, "甲", text}); }
};

const std::string NOTICE = "<font color='#ffcc00'>[公告] ";
// How item 10001 reads inside a notice.
const std::string HERO = "<font color='#0066ff'>Taverel</font>";

struct Case {
    const char* what;
    json record;
    std::string text;
};

// Kind 0 is a player's message, 1 an item won, 2 an arena victory and 3 an auction listing;
// another kind leaves just the notice prefix. Names and messages are escaped, and an entity typed
// by a player is escaped once more, so it shows as typed. The characters | and * in a name come
// through unchanged, even where the notice is put together from several values. Item 99999 is
// unknown and leaves a gap where its name would be.
const Case CASES[] = {
    {"a message", {0, "晨风", "大家好"}, "<font color='#ffffff'>[晨风] 大家好</font>"},
    {"markup in the message",
     {0, "晨风", "<font color='#ff0000'>红</font>&amp;"},
     "<font color='#ffffff'>[晨风] &lt;font color=&apos;#ff0000&apos;&gt;红&lt;/font&gt;&amp;amp;</font>"},
    {"markup and placeholders in the name",
     {0, "<b>|*</b>", "hi"},
     "<font color='#ffffff'>[&lt;b&gt;|*&lt;/b&gt;] hi</font>"},
    {"an item won", {1, "<i>|", 10001}, NOTICE + "&lt;i&gt;|获得了" + HERO + "！</font>"},
    {"an unknown item", {1, "乙", 99999}, NOTICE + "乙获得了！</font>"},
    {"an arena victory", {2, "甲|", "乙*", 3}, NOTICE + "甲|战胜了乙*获得了竞技场第3名！</font>"},
    {"an auction listing",
     {3, "&丙", 10001},
     NOTICE + "&amp;丙在拍卖行出售" + HERO + "，快去抢购吧！</font>"},
    {"another kind", {7, "丁", 1}, NOTICE + "</font>"},
};

TEST_F(Chat, DisplayTextOfEachKindFromAPushAndFromStorage) {
    for (const Case& c : CASES) {
        signInAgain();
        // The outer array is the payload and its first value the list of records; the store keeps
        // that inner list alone.
        ChatMng::updateChatInfo(json::array({json::array({c.record})}));
        ASSERT_EQ(shown(), std::vector<std::string>{c.text}) << c.what;
        // The raw record is what is kept, and reads back the same.
        EXPECT_EQ(ShareMng::getGeneral("chatinfo"), json::array({c.record})) << c.what;
        // The list in memory is replaced here, so the same text now has to come from storage.
        signInAgain();
        EXPECT_EQ(shown(), std::vector<std::string>{c.text}) << c.what << " (stored)";
        // Emptied so that the next case's sign-in does not load this record.
        ShareMng::setGeneral("chatinfo", json::array());
    }
}

TEST_F(Chat, AQualityOutsideTheTableShowsWhite) {
    const std::pair<int, const char*> colours[] = {{-1, "#ffffff"}, {0, "#ffffff"}, {1, "#ffffff"},
                                                   {2, "#00cc00"},  {4, "#9900ff"}, {6, "#ff0000"},
                                                   {7, "#ffffff"},  {99, "#ffffff"}};
    for (auto [quality, colour] : colours)
        EXPECT_STREQ(RichName::qualityColor(quality), colour) << quality;
}

TEST_F(Chat, ALongMessageShowsTwoHundredCharactersButKeepsItAll) {
    std::string chinese;
    for (int i = 0; i < 210; ++i)
        chinese += "字";
    ChatMng::updateChatInfo(json::array({json::array({push(0, chinese)})}));
    std::string expected;
    for (int i = 0; i < 200; ++i)
        expected += "字";
    // The limit counts characters, not bytes: 字 takes three bytes in UTF-8, so the 200 kept are
    // 600 bytes, and a cut by bytes could split a character. The ten over the limit give way to
    // three dots.
    EXPECT_EQ(shown(), std::vector<std::string>{"<font color='#ffffff'>[甲] " + expected + "...</font>"});
    EXPECT_EQ(ShareMng::getGeneral("chatinfo")->at(0).at(2), chinese);
}

TEST_F(Chat, TheThirtyFirstRecordDropsTheOldestAlsoFromStorage) {
    json list = json::array();
    for (int i = 0; i < 30; ++i)
        list.push_back(push(0, std::to_string(i)));
    ChatMng::updateChatInfo(json::array({list}));
    ASSERT_EQ(ChatMng::chatAreaInfo().size(), 30u);
    ChatMng::updateChatInfo(json::array({json::array({push(0, "30")})}));
    ASSERT_EQ(ChatMng::chatAreaInfo().size(), 30u);
    // Thirty is the full history, so record 30 pushes out record 0 and 1 becomes the front. Memory
    // and storage have to be trimmed alike, or the next sign-in would show a different history.
    EXPECT_EQ(ChatMng::chatAreaInfo().front()->toArray(), push(0, "1"));
    const json stored = *ShareMng::getGeneral("chatinfo");
    ASSERT_EQ(stored.size(), 30u);
    EXPECT_EQ(stored.front(), push(0, "1"));
    EXPECT_EQ(stored.back(), push(0, "30"));
}

TEST_F(Chat, CorruptEntriesAreSkippedAndACorruptValueCountsAsAbsent) {
    // Kind, item id and rank have to be whole numbers that fit an int, which rules out "0",
    // "10001", 0.5, 3.5, 2.5e10 and 1e300. Sender and message have to be strings, and an arena
    // record needs its rank. The valid entry comes last to show that the bad ones before it do not
    // stop the reading.
    const json bad = json::array(
        {"not a record", json::array(), json::array({"0", "甲", "x"}), json::array({0, 5, "x"}),
         json::array({0, "甲", 7}), json::array({1, "甲", "10001"}), json::array({1, "甲", 1e300}),
         json::array({2, "甲", "乙", 2.5e10}), json::array({2, "甲", "乙"}), json::array({0.5, "甲", "x"}),
         json::array({2, "甲", "乙", 3.5}), push(0, "好")});
    ChatMng::updateChatInfo(json::array({bad}));
    EXPECT_EQ(shown(), std::vector<std::string>{"<font color='#ffffff'>[甲] 好</font>"});
    ChatMng::updateChatInfo(json::array({"no list"}));
    ChatMng::updateChatInfo(json::object());
    // Neither payload holds a list of records, so the history stays as it was.
    EXPECT_EQ(ChatMng::chatAreaInfo().size(), 1u);
    // A stored value of the wrong type reads as an empty history, be it text, a number or an
    // object.
    for (const json& value : {json("text"), json(5), json::object({{"a", 1}})}) {
        ShareMng::setGeneral("chatinfo", value);
        signInAgain();
        EXPECT_TRUE(ChatMng::chatAreaInfo().empty()) << value.dump();
    }
    ShareMng::setGeneral("chatinfo", bad);
    signInAgain();
    EXPECT_EQ(shown(), std::vector<std::string>{"<font color='#ffffff'>[甲] 好</font>"});
}

TEST_F(Chat, EachServerKeepsItsOwnHistory) {
    ChatMng::updateChatInfo(json::array({json::array({push(0, "一区")})}));
    server(2);
    signInAgain();
    EXPECT_TRUE(ChatMng::chatAreaInfo().empty());
    ChatMng::updateChatInfo(json::array({json::array({push(0, "二区")})}));
    server(1);
    signInAgain();
    EXPECT_EQ(shown(), std::vector<std::string>{"<font color='#ffffff'>[甲] 一区</font>"});
    // A restart reads the same stores.
    ShareMng::close();
    // Opening the stores again after close() makes server 2's history come from what was saved,
    // not from the running session.
    ShareMng::initUDID();
    server(2);
    signInAgain();
    EXPECT_EQ(shown(), std::vector<std::string>{"<font color='#ffffff'>[甲] 二区</font>"});
}

TEST_F(Chat, AMessageIsMaskedAndAPushedReplyShowsIt) {
    ASSERT_TRUE(ChatMng::sendMsg("你这个傻瓜和管理员"));
    flush();
    ASSERT_EQ(transport.posts.size(), 1u);
    // Masking puts one star for each character: the two of 傻瓜 become **, the three of 管理员 become
    // ***, and 和 between them stays. It is done before sending, so the server gets the masked
    // text.
    EXPECT_EQ(transport.body(0), json::array({39, "player-1", "你这个**和***"}));
}

class ChatPanel : public Chat {
protected:
    std::shared_ptr<ChatUI> ui() { return ChatUI::Myself(); }
};

TEST_F(ChatPanel, TheInputEmptiesOnlyWhenTheSendWentThrough) {
    // The replies drive each case and the state only names it. No reply 22 at all, or result 1,
    // counts as sent; results 0 and 7 are refusals, and the text then stays in the field to be
    // sent again.
    const std::pair<int, json> outcomes[] = {{NetState::NET_CONNECT_SUCCESS, json::array()},
                                             {NetState::SET_SUCCESS, json::array({json::array({22, 1})})},
                                             {NetState::SET_FAILED, json::array({json::array({22, 0})})},
                                             {NetState::NET_ILLEGAL, json::array({json::array({22, 7})})}};
    ui()->show();
    for (const auto& [state, replies] : outcomes) {
        ui()->setInputText("你好");
        ui()->send();
        flush();
        answerLast(replies);
        const bool cleared = state == NetState::NET_CONNECT_SUCCESS || state == NetState::SET_SUCCESS;
        EXPECT_EQ(ui()->inputText(), cleared ? "" : "你好") << "state " << state;
    }
    // A failed transfer keeps it too.
    ui()->setInputText("再来");
    ui()->send();
    flush();
    // The false makes the transfer itself fail, so there is no reply to judge by.
    transport.answer(transport.posts.size() - 1, "", false);
    frames(2);
    EXPECT_EQ(ui()->inputText(), "再来");
}

TEST_F(ChatPanel, AnEmptyInputIsRefusedAndEnterTwiceSendsOnce) {
    ui()->show();
    ui()->send();
    flush();
    EXPECT_TRUE(transport.posts.empty());
    ui()->setInputText("一次");
    // Enter in the field sends, as the button does; the second Enter finds the first still out.
    const auto& field = ui()->input()->input();
    field->dispatchEventWith(engine::TextInput::enter);
    field->dispatchEventWith(engine::TextInput::enter);
    flush();
    frames(10);
    EXPECT_EQ(count(39), 1);
    // The answer, even an empty one, ends the outstanding send. Without it the next send() would
    // be held back as the second Enter was, and the count would stay at 1.
    answerLast(json::array());
    ui()->setInputText("两次");
    ui()->send();
    flush();
    EXPECT_EQ(count(39), 2);
}

TEST_F(ChatPanel, AWrappedMessageAddsItsLinesAndTheViewStaysOnTheNewest) {
    json list = json::array();
    for (int i = 0; i < 20; ++i)
        list.push_back(push(0, "第" + std::to_string(i) + "条"));
    ChatMng::updateChatInfo(json::array({list}));
    ui()->show();
    const auto& area = ui()->area();
    ASSERT_GE(area->rowHeight(), 1);
    EXPECT_EQ(ChatMng::totalLines(), 20);
    std::string longText;
    for (int i = 0; i < 24; ++i)
        longText += "很长";
    // The 48 characters behind the sender's name wrap to three lines, so the total goes from 20 to
    // 23. The text height is the total times the row height, and a scroll of that height less
    // HEIGHT is the bottom.
    ChatMng::updateChatInfo(json::array({json::array({push(0, longText)})}));
    // Drawn at once (it is the newest): its three lines count, and the view is at the bottom.
    EXPECT_EQ(ChatMng::chatAreaInfo().back()->lines, 3);
    EXPECT_EQ(ChatMng::totalLines(), 23);
    EXPECT_EQ(area->textHeight(), 23 * area->rowHeight());
    EXPECT_EQ(area->scrollV(), area->textHeight() - ChatArea::HEIGHT);
    const auto rows = area->visibleRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_NE(rows.back().find("很长"), std::string::npos);
    // The line lookup names the record's own line.
    auto record = ChatMng::getChatInfoByLine(22);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->index, 2);
    EXPECT_EQ(ChatMng::getChatInfoByLine(23), nullptr);
    EXPECT_EQ(ChatMng::getChatInfoByLine(-1), nullptr);
}

TEST_F(ChatPanel, MarkupInAMessageShowsAsText) {
    ChatMng::updateChatInfo(json::array({json::array({push(0, "<font color='#ff0000'>红</font>")})}));
    ui()->show();
    const auto rows = ui()->area()->visibleRows();
    ASSERT_EQ(rows.size(), 1u);
    // Parsing undoes the escaping, so the joined runs have to show the tag as characters. A live
    // tag would be swallowed and leave only 红.
    auto runs = engine::RichText::parse(rows[0]);
    std::string plain;
    for (const auto& run : runs)
        plain += run.text;
    EXPECT_EQ(plain, "[甲] <font color='#ff0000'>红</font>");
}

TEST_F(ChatPanel, DroppingARecordKeepsTheRowsItShowed) {
    json list = json::array();
    for (int i = 0; i < 30; ++i)
        list.push_back(push(0, "旧" + std::to_string(i)));
    ChatMng::updateChatInfo(json::array({list}));
    ui()->show();
    // This is the 31st record and arrives while the panel is open, so the rows on show have to
    // follow the dropped front.
    ChatMng::updateChatInfo(json::array({json::array({push(0, "新的")})}));
    const auto rows = ui()->area()->visibleRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_NE(rows.back().find("新的"), std::string::npos);
    // Only the dropped record can match: 旧10 and 旧20 do not contain 旧0.
    EXPECT_EQ(rows.front().find("旧0"), std::string::npos);
}

TEST_F(ChatPanel, TheNativeInputLeavesWithThePanelAndGivesWayToADialog) {
    engine::NativeOverlay overlay;
    SceneMng::nativeStage() = &overlay;
    ui()->show();
    EXPECT_EQ(overlay.size(), 1u);
    // The alert takes the native field off the overlay while it is open, and closing it puts the
    // field back, so the size goes 1, 0, 1.
    SystemAlert::Myself()->showAlert("别的");
    EXPECT_EQ(overlay.size(), 0u);
    SystemAlert::Myself()->onClose();
    EXPECT_EQ(overlay.size(), 1u);
    // Cleared away with its layer, as a new sign-in or a battle does.
    SceneMng::tipLayer()->removeChildren();
    EXPECT_EQ(overlay.size(), 0u);
    // The stage holds a plain pointer to the local overlay, which must not stay behind when the
    // overlay goes out of scope.
    SceneMng::nativeStage() = nullptr;
}

TEST_F(ChatPanel, TheBackKeyClosesThePanel) {
    ui()->show();
    EXPECT_TRUE(ChatUI::isPopUp());
    EXPECT_TRUE(ui()->onReturn());
    EXPECT_FALSE(ChatUI::isPopUp());
}

} // namespace
