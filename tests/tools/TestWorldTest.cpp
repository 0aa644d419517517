/*
 * Runs the test world program as a child process and checks over HTTP how it answers, injects
 * faults, logs, refuses bad input and stops. In most tests start() writes or picks the fixtures,
 * launches the program and polls its output for the port; post() then sends a JSON array led by a
 * command number and parses the array of replies, each led by a reply number. The world moves
 * through a command's steps as requests arrive, so the order and number of posts within a test
 * matter. The last tests hold the shipped fixtures and scenarios to what a client needs.
 */
#include "ChildProcess.h"
#include "HttpPost.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;
using namespace std::chrono_literals;

namespace {

const std::string TESTWORLD = std::string(ELM_BINARY_DIR) + "/tools/testworld/testworld";

// A file that is missing or still empty gives "", which the polling loops take as "not up yet".
std::string readAll(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Milliseconds since the epoch on the system clock, so they can be compared with the times the
// world puts into its replies; a steady clock has another starting point.
long long nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Starts a test world on a free port over the given fixture (or the shipped fixtures when none).
class TestWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets a new fixture object, so the counter is static to go on across them; the
        // process id keeps parallel runs apart.
        static int serial = 0;
        dir_ = fs::temp_directory_path() /
               ("elm-testworld-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
        fs::create_directories(dir_ / "fixtures");
    }
    void TearDown() override {
        world_.terminate();
        // With an error code remove_all does not throw, so a failed cleanup does not fail the
        // test.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Returns the port, or 0 when the world did not come up.
    int start(const std::string& fixture, int timeLimit = 30, fs::path fixtures = {}) {
        // `fixture` is used only when no folder is given; with a folder the text is ignored and
        // nothing is written.
        if (fixtures.empty()) {
            fixtures = dir_ / "fixtures";
            std::ofstream(fixtures / "world.json") << fixture;
        }
        if (!world_.start({TESTWORLD, "--port", "0", "--fixtures", fixtures.string(), "--log", log().string(),
                           "--time-limit", std::to_string(timeLimit)},
                          dir_ / "out.txt", dir_ / "err.txt"))
            return 0;
        // Reads the whole output again every 5 ms, for about two seconds at most. Only a complete
        // "listening N" with N above 0 counts as being up.
        for (int i = 0; i < 400; ++i) {
            std::istringstream first(readAll(dir_ / "out.txt"));
            std::string word;
            int port = 0;
            if (first >> word >> port && word == "listening" && port > 0) return port;
            std::this_thread::sleep_for(5ms);
        }
        return 0;
    }

    fs::path log() const { return dir_ / "requests.log"; }

    // A braced list such as {1, "u"} arrives here as the JSON array [1,"u"]. An answer that is not
    // JSON becomes a discarded value instead of an exception, so the caller's comparison fails.
    // Tests that expect no answer or a broken one call httpPost directly.
    json post(int port, const json& body) {
        const HttpReply r = httpPost(port, body.dump());
        EXPECT_TRUE(r.answered) << body.dump();
        return json::parse(r.body, nullptr, false);
    }

    fs::path dir_;
    ChildProcess world_;
};

TEST_F(TestWorldTest, RepliesInOrderPerCommandAndRepeatsTheLast) {
    // The nesting is command, steps, replies of a step, fields of a reply. Command 1 has two steps
    // and command 4 has one. Asking for 4 in between does not move 1 forward, and the third
    // request for 1 gets "second" again.
    const int port = start(R"({"1": [[[2, "first"]], [[2, "second"]]], "4": [[[6, "all"]]]})");
    ASSERT_GT(port, 0);
    EXPECT_EQ(post(port, {1, "u"}), json::parse(R"([[2, "first"]])"));
    EXPECT_EQ(post(port, {4, "u"}), json::parse(R"([[6, "all"]])"));
    EXPECT_EQ(post(port, {1, "u"}), json::parse(R"([[2, "second"]])"));
    EXPECT_EQ(post(port, {1, "u"}), json::parse(R"([[2, "second"]])"));
    EXPECT_EQ(post(port, {4, "u"}), json::parse(R"([[6, "all"]])"));
    EXPECT_EQ(post(port, {9, "u"}), json::array()) << "a command without fixture gets no replies";
}

TEST_F(TestWorldTest, FillsTemplatedValues) {
    const int port =
        start(R"({"2": [[[23, "{{now}}", "{{now+300000}}"], [4, "{{id}}", "id={{id}} port={{port}}"],
                                   [2, "{{port}}", "{{unknown}}"]]]})");
    ASSERT_GT(port, 0);
    // The world fills in its time between these two readings, so its value must lie within them.
    const long long before = nowMs();
    const json replies = post(port, {2, "player-7", "extra"});
    const long long after = nowMs();
    ASSERT_EQ(replies.size(), 3u);
    // A string that is nothing but a placeholder turns into a number; the get calls below rely on
    // that.
    ASSERT_TRUE(replies[0][1].is_number_integer());
    EXPECT_GE(replies[0][1].get<long long>(), before);
    EXPECT_LE(replies[0][1].get<long long>(), after);
    // Exactly 300000, so both values must come from one reading of the clock.
    EXPECT_EQ(replies[0][2].get<long long>() - replies[0][1].get<long long>(), 300000);
    // {{id}} is the second element of the request. Inside a longer string the values are put in as
    // text, while an unknown placeholder stays as written.
    EXPECT_EQ(replies[1], json({4, "player-7", "id=player-7 port=" + std::to_string(port)}));
    EXPECT_EQ(replies[2], json({2, port, "{{unknown}}"}));
}

TEST_F(TestWorldTest, InjectsFaults) {
    const int port = start(R"({
        "7": [{"fault": "refuse"}, [[22, 1]]],
        "8": [{"fault": "notJson", "body": "<html>busy</html>"}],
        "9": [{"delayMs": 300, "replies": [[22, 1]]}],
        "10": [{"fault": "hold"}]
    })");
    ASSERT_GT(port, 0);

    // A refusal accepts the connection and closes it without a status line. That differs from a
    // timeout and from a port where nobody listens, hence the three checks.
    const HttpReply refused = httpPost(port, json({7, "u"}).dump());
    EXPECT_TRUE(refused.connected);
    EXPECT_FALSE(refused.answered);
    EXPECT_FALSE(refused.timedOut);
    // The refusal used up the first step of command 7, so the same request now reaches the second.
    EXPECT_EQ(post(port, {7, "u"}), json::parse("[[22, 1]]")) << "the step after a refusal is answered";

    const HttpReply garbage = httpPost(port, json({8, "u"}).dump());
    EXPECT_EQ(garbage.status, 200);
    EXPECT_EQ(garbage.body, "<html>busy</html>");

    // The steady clock cannot be set back or forward during the measurement.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(post(port, {9, "u"}), json::parse("[[22, 1]]"));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);

    // The client gives up after 400 ms; no answer comes from the world in that time.
    const HttpReply held = httpPost(port, json({10, "u"}).dump(), 400ms);
    EXPECT_TRUE(held.timedOut);
    EXPECT_FALSE(held.answered);
    EXPECT_EQ(post(port, {9, "u"}), json::parse("[[22, 1]]")) << "a held request does not block the others";
}

// A client that reuses a connection silently retries one closed under it, which would hide a refusal.
TEST_F(TestWorldTest, AnswersOneRequestPerConnection) {
    const int port = start(R"({"1": [[[2, 0, []]]]})");
    ASSERT_GT(port, 0);
    // httpPost reads until the server closes, so a world that honoured the keep-alive request
    // would show up as a timeout after two seconds.
    const HttpReply r = httpPost(port, json({1, "u"}).dump(), 2000ms, true);
    EXPECT_TRUE(r.answered);
    EXPECT_FALSE(r.timedOut) << "the world closes the connection after its answer";
    EXPECT_NE(r.headers.find("Connection: close"), std::string::npos) << r.headers;
}

TEST_F(TestWorldTest, RejectsABodyThatIsNoRequest) {
    const int port = start(R"({"1": [[[2, 0, []]]]})");
    ASSERT_GT(port, 0);
    // In turn: no JSON, an object instead of an array, a command number given as a string, and a
    // command with nothing after it.
    for (const std::string body : {"not json", "{\"a\": 1}", "[\"1\", \"u\"]", "[1]"})
        EXPECT_EQ(httpPost(port, body).status, 400) << body;
}

TEST_F(TestWorldTest, LogsEveryRequestOnALabelledLine) {
    const int port = start(R"({"1": [[]]})");
    ASSERT_GT(port, 0);
    httpPost(port, R"([1,"a","1.0.1",0])");
    // The body holds a real line break, which the log must show as a backslash and an n, so that
    // one request stays on one line. Command 3 has no fixture and is logged all the same.
    httpPost(port, "[3,\n\"b\",\"name\"]");
    httpPost(port, "garbage");
    // Stopped before the log is read, so that it can no longer change.
    world_.terminate();
    EXPECT_EQ(readAll(log()), "request cmd 1: [1,\"a\",\"1.0.1\",0]\n"
                              "request cmd 3: [3,\\n\"b\",\"name\"]\n"
                              "request (not a command): garbage\n");
}

TEST_F(TestWorldTest, RefusesAPortAlreadyInUse) {
    const int port = start(R"({"1": [[]]})");
    ASSERT_GT(port, 0);
    std::ofstream(dir_ / "fixtures" / "world.json") << R"({"1": [[]]})";
    // The second world gets valid fixtures, so only the port can make it fail. Its output goes to
    // files of its own, since the first world's already holds a "listening" line.
    const int code = ChildProcess::run({TESTWORLD, "--port", std::to_string(port), "--fixtures",
                                        (dir_ / "fixtures").string(), "--time-limit", "5"},
                                       dir_ / "second-out.txt", dir_ / "second-err.txt", 5000ms);
    EXPECT_EQ(code, 1);
    // Whoever polls the output for "listening" must not take a failed start for a running world.
    EXPECT_EQ(readAll(dir_ / "second-out.txt"), "");
    EXPECT_NE(readAll(dir_ / "second-err.txt").find("cannot listen on 127.0.0.1:" + std::to_string(port)),
              std::string::npos)
        << readAll(dir_ / "second-err.txt");
}

TEST_F(TestWorldTest, StopsAtItsTimeLimitEvenWhileHoldingARequest) {
    const int port = start(R"({"10": [{"fault": "hold"}]})", 1);
    ASSERT_GT(port, 0);
    // On a thread of its own, because the call blocks while the request is held. Its 5000 ms
    // outlast the 4000 ms wait below, so the world has to end by its own limit and not because the
    // client left.
    std::thread client([port] { httpPost(port, json({10, "u"}).dump(), 5000ms); });
    EXPECT_EQ(world_.wait(4000ms), 0);
    // Keep ASSERT checks out of the lines between the thread's start and this join: they return
    // early, and destroying a thread that was not joined ends the whole test program.
    client.join();
    EXPECT_FALSE(httpPost(port, json({10, "u"}).dump()).connected);
}

TEST_F(TestWorldTest, RefusesBrokenFixtures) {
    // In turn: no object at the top, a command without steps, a key that is no number, an unknown
    // fault, a negative delay, and no JSON at all.
    for (const std::string fixture :
         {R"([1, 2])", R"({"1": []})", R"({"x": [[]]})", R"({"1": [{"fault": "boom"}]})",
          R"({"1": [{"delayMs": -5}]})", "not json"}) {
        std::ofstream(dir_ / "fixtures" / "world.json") << fixture;
        EXPECT_EQ(ChildProcess::run({TESTWORLD, "--port", "0", "--fixtures", (dir_ / "fixtures").string()},
                                    dir_ / "out.txt", dir_ / "err.txt", 5000ms),
                  1)
            << fixture;
    }
}

TEST_F(TestWorldTest, ALaterFolderReplacesWholeCommandsAndAnEmptyFolderIsRefused) {
    fs::create_directories(dir_ / "later");
    std::ofstream(dir_ / "later" / "b.json") << R"({"2": [[[4, "later"]]]})";
    std::ofstream(dir_ / "fixtures" / "world.json")
        << R"({"1": [[[2, "kept"]]], "2": [[[4, "a"]], [[4, "b"]]]})";
    // Started by hand because start() passes only one fixture folder.
    ASSERT_TRUE(world_.start({TESTWORLD, "--port", "0", "--fixtures", (dir_ / "fixtures").string(),
                              "--fixtures", (dir_ / "later").string()},
                             dir_ / "out.txt", dir_ / "err.txt"));
    int port = 0;
    for (int i = 0; i < 400 && std::sscanf(readAll(dir_ / "out.txt").c_str(), "listening %d", &port) != 1;
         ++i)
        std::this_thread::sleep_for(5ms);
    ASSERT_GT(port, 0);
    EXPECT_EQ(post(port, {1, "u"}), json::parse(R"([[2, "kept"]])"));
    EXPECT_EQ(post(port, {2, "u"}), json::parse(R"([[4, "later"]])"));
    // Had the folders been merged step by step, "b" from the first folder could turn up here. The
    // later folder's single step replaces both and repeats.
    EXPECT_EQ(post(port, {2, "u"}), json::parse(R"([[4, "later"]])"));

    fs::create_directories(dir_ / "empty");
    // Runs beside the first world without disturbing it: it asks for any free port and writes to
    // other files.
    EXPECT_EQ(ChildProcess::run({TESTWORLD, "--port", "0", "--fixtures", (dir_ / "empty").string()},
                                dir_ / "out2.txt", dir_ / "err2.txt", 5000ms),
              1);
    EXPECT_NE(readAll(dir_ / "err2.txt").find("no fixtures (*.json) in " + (dir_ / "empty").string()),
              std::string::npos)
        << readAll(dir_ / "err2.txt");
}

// Every scenario loads over the shipped fixtures.
TEST_F(TestWorldTest, EveryScenarioLoadsOverTheShippedFixtures) {
    const fs::path scenarios = fs::path(ELM_SOURCE_DIR) / "tools/testworld/scenarios";
    int count = 0;
    for (const auto& entry : fs::directory_iterator(scenarios)) {
        ++count;
        ChildProcess world;
        // Exit code 0 after the one-second limit means the fixtures were accepted, since broken
        // ones end with 1. Each scenario therefore adds about a second to this test.
        ASSERT_TRUE(world.start({TESTWORLD, "--port", "0", "--fixtures",
                                 (fs::path(ELM_SOURCE_DIR) / "tools/testworld/fixtures").string(),
                                 "--fixtures", entry.path().string(), "--time-limit", "1"},
                                dir_ / "out.txt", dir_ / "err.txt"));
        EXPECT_EQ(world.wait(5000ms), 0) << entry.path() << readAll(dir_ / "err.txt");
    }
    EXPECT_GT(count, 0);
}

// Each scenario over the shipped fixtures answers every request of its own flow, in the flow's order,
// with what the client needs to go on: a result of success (reply 22 with 1, or 2 for a city taken),
// or for a field (12) a battle list, which ends the battle at the flow's last field, so that no flow
// leaves the player stuck.
TEST_F(TestWorldTest, EveryScenarioAnswersTheRequestsOfItsFlow) {
    // One request of a flow and the reply number that must be among its answers. `ends` matters
    // only for battle lists.
    struct Step {
        int command;
        int reply;        // 22: success; 24: a battle list
        bool ends = true; // a battle list ends the battle (else the client asks for the next field)
    };
    struct Flow {
        const char* scenario;
        std::vector<Step> steps;
    };
    // The order counts, since a repeated command moves on through its steps. In "battleend" the
    // first 12 must leave the battle open and the second must end it.
    const Flow flows[] = {
        {"battle", {{12, 24}}},
        {"dungeon", {{8, 22}, {10, 22}, {12, 24}}},
        {"battleend", {{8, 22}, {10, 22}, {12, 24, false}, {12, 24}}},
        {"arena", {{8, 22}, {33, 22}, {12, 24}}},
        {"social", {{32, 30}, {46, 22}, {46, 22}, {12, 24}}},
        {"services", {{18, 22}, {38, 22}, {14, 22}, {20, 22}, {40, 22}, {15, 22}}},
        {"tutorial", {{18, 22}, {38, 22}, {14, 22}, {20, 22}, {40, 22}, {15, 22}}},
        {"cards", {{14, 22}, {20, 22}, {40, 22}, {41, 22}}},
        {"bag", {{38, 22}, {19, 22}, {22, 22}}},
    };
    const fs::path shipped = fs::path(ELM_SOURCE_DIR) / "tools/testworld";
    for (const Flow& flow : flows) {
        SCOPED_TRACE(flow.scenario);
        // A new world for each flow, so that every command starts again at its first step.
        ChildProcess world;
        // A file for each flow, so that the loop below cannot pick up the port of an earlier
        // world.
        const fs::path out = dir_ / (std::string(flow.scenario) + "-out.txt");
        ASSERT_TRUE(world.start({TESTWORLD, "--port", "0", "--fixtures", (shipped / "fixtures").string(),
                                 "--fixtures", (shipped / "scenarios" / flow.scenario).string(), "--log",
                                 log().string(), "--time-limit", "30"},
                                out, dir_ / "err.txt"));
        int port = 0;
        for (int i = 0; i < 400 && std::sscanf(readAll(out).c_str(), "listening %d", &port) != 1; ++i)
            std::this_thread::sleep_for(5ms);
        ASSERT_GT(port, 0);
        for (const Step& step : flow.steps) {
            SCOPED_TRACE(step.command);
            const json replies = post(port, {step.command, "dev-1"});
            ASSERT_TRUE(replies.is_array());
            // Other replies may come before the wanted one, so it is searched for by number and
            // not by position.
            const auto found = std::find_if(replies.begin(), replies.end(),
                                            [&](const json& r) { return r.at(0) == step.reply; });
            ASSERT_NE(found, replies.end()) << replies.dump();
            if (step.reply == 22) {
                EXPECT_TRUE(found->at(1) == 1 || found->at(1) == 2) << replies.dump();
            } else if (step.reply == 24) {
                const json& list = found->at(1);
                ASSERT_FALSE(list.empty());
                // The first field of the list's last entry decides: 5, 6 or 7 there means the
                // battle is over. Comparing with `ends` also catches a battle that ends a field
                // too early.
                const int last = list.back().at(0).get<int>();
                EXPECT_EQ(last == 5 || last == 6 || last == 7, step.ends) << list.back().dump();
            }
        }
    }
}

// The shipped sign-in fixtures as the client walks them: server list, who-I-am, all user information.
TEST_F(TestWorldTest, ShippedFixturesServeTheSignInRoad) {
    const int port = start("", 30, fs::path(ELM_SOURCE_DIR) / "tools/testworld/fixtures");
    ASSERT_GT(port, 0);
    const json list = post(port, {1, "dev-1", "1.0.1", 0});
    // Keyed by reply number, so of several replies with the same number the last one stays.
    std::map<int, json> byNumber;
    for (const auto& r : list)
        byNumber[r[0].get<int>()] = r;
    // Checked first, because operator[] on the map would quietly add an empty entry for a missing
    // number.
    ASSERT_TRUE(byNumber.contains(-1) && byNumber.contains(2) && byNumber.contains(3));
    EXPECT_TRUE(byNumber[-1][1].is_array());
    const json servers = byNumber[2][2];
    ASSERT_FALSE(servers.empty());
    for (const auto& s : servers) {
        ASSERT_EQ(s.size(), 5u);
        EXPECT_EQ(s[3], "127.0.0.1");
        // The port is chosen at start, so the shipped file cannot hold it as a fixed number; the
        // world has to fill it in.
        EXPECT_EQ(s[4], port) << "the game server is the world itself";
    }
    EXPECT_TRUE(byNumber[3][2].is_string());

    const json who = post(port, {2, "dev-1"});
    ASSERT_FALSE(who.empty());
    EXPECT_EQ(who.back()[0], 4);
    EXPECT_FALSE(who.back()[1].get<std::string>().empty()) << "a returning player";

    const json all = post(port, {4, "dev-1"});
    const auto info = std::find_if(all.begin(), all.end(), [](const json& r) { return r[0] == 6; });
    ASSERT_NE(info, all.end());
    // The reply number plus the eight parts named in the message. The indexes used below depend on
    // this size.
    ASSERT_EQ(info->size(), 9u) << "user, heroes, props, scenes, awards, auctions, boxes, active dungeons";
    const json& user = (*info)[1];
    ASSERT_EQ(user.size(), 33u);
    EXPECT_TRUE(user[0].is_string());
    EXPECT_GT(user[5].get<long long>(), nowMs()) << "the next vigour point lies ahead";
    EXPECT_EQ(user[13], "") << "placed in the hub";
    // Index 1 is the user; the seven parts after it must be arrays, even when they hold nothing.
    for (size_t list = 2; list <= 8; ++list)
        EXPECT_TRUE((*info)[list].is_array());
}

// The card-development scenario: every answer starts with the server time; feeding succeeds, is short of
// silver, then mismatches; inlaying succeeds, then is refused; the player has free cards and souls.
TEST_F(TestWorldTest, CardDevelopmentScenario) {
    // The scenario is loaded alone, without the shipped fixtures, so it has to answer command 4
    // itself as well.
    const int port = start("", 30, fs::path(ELM_SOURCE_DIR) / "tools/testworld/scenarios/carddev");
    ASSERT_GT(port, 0);
    // Sends the same request several times and collects the result from each answer's last reply.
    // Every answer must open with reply 23.
    const auto results = [&](const json& body, int times) {
        std::vector<int> out;
        for (int i = 0; i < times; ++i) {
            const json replies = post(port, body);
            EXPECT_EQ(replies.at(0).at(0), 23);
            out.push_back(replies.back().at(1).get<int>());
        }
        return out;
    };
    // The result changes from call to call though the request stays the same: 1, then 0, then -1,
    // which is also what the fourth call gets.
    EXPECT_EQ(results({14, "dev-1", 4, {5, 6}}, 4), (std::vector<int>{1, 0, -1, -1}));
    EXPECT_EQ(results({20, "dev-1", 7, {105, 106}}, 3), (std::vector<int>{1, 0, 0}));
    const json all = post(port, {4, "dev-1"});
    // The information is taken from the last reply; the check on 6 guards the field positions read
    // below.
    const json& info = all.back();
    ASSERT_EQ(info.at(0), 6);
    int freeCards = 0, freeSouls = 0;
    for (const auto& hero : info.at(2))
        freeCards += hero.at(4) == 0 ? 1 : 0;
    // Both conditions must hold for a prop to count: a first field below 30100 and -1 in its
    // fourth.
    for (const auto& prop : info.at(3))
        freeSouls += prop.at(0).get<int>() < 30100 && prop.at(3) == -1 ? 1 : 0;
    EXPECT_GE(freeCards, 3);
    EXPECT_GE(freeSouls, 2);
}

} // namespace
