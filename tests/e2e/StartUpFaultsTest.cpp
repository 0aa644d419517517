// The real client binary, headless: what a newcomer meets with broken packaged files or a broken local
// database, and the lines it logs on the way to a game server.
#include "ChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string CLIENT = ELM_BINARY_DIR "/elmstride";
const fs::path PACKED = ELM_BINARY_DIR "/assets";

// A file that cannot be opened reads as an empty string, so the pollers below can ask for a log
// before the child process has created it.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Rereads the whole file on each round, so text that arrives in several writes is found once it is
// complete. The steady clock keeps the limit true when the system time is changed.
bool waitFor(const fs::path& file, const std::string& text, std::chrono::seconds limit) {
    for (auto until = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < until;) {
        if (readAll(file).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

class StartUpFaults : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep runs side by side out of each other's folder.
        // SetUp clears the folder first, because a run that ended early may have left one under
        // the same name.
        dir_ = fs::path(::testing::TempDir()) /
               ("elmstride-faults-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // The world writes its log and output into this folder, so it has to end before the folder
        // goes.
        world_.terminate();
        fs::remove_all(dir_);
    }

    // The client's exit code (-1 when it was still running after `limit`); its stderr in err().
    int runClient(const std::vector<std::string>& extra, std::chrono::milliseconds limit = 30s) {
        // The data folder lies inside the test's own folder, so a run never meets a database left
        // by another test.
        std::vector<std::string> args = {
            CLIENT,      "--headless",   "--window", "1190x700",   "--login-host",
            "127.0.0.1", "--login-port", "9",        "--data-dir", (dir_ / "data").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return ChildProcess::run(args, dir_ / "out.txt", dir_ / "err.txt", limit);
    }
    std::string err() const { return readAll(dir_ / "err.txt"); }

    // A copy of the packaged files with `name` replaced by `bytes`; the folder holding assets/.
    fs::path packedWith(const std::string& name, const std::string& bytes) {
        const fs::path root = dir_ / "packed";
        // Without an overwrite option the copy throws on a file that is already there, and it
        // creates only the last folder of its target. The caller therefore has to empty and
        // recreate `packed` before each call.
        fs::copy(PACKED, root / "assets", fs::copy_options::recursive);
        // The name is relative to the root and so begins with assets/; truncating leaves nothing
        // of the packaged file behind the new bytes.
        std::ofstream(root / name, std::ios::binary | std::ios::trunc) << bytes;
        return root;
    }

    // A test world on a free port; its port, 0 when it did not come up.
    int startWorld() {
        // Port 0 lets the system choose, so the real port is known only from the "listening" line
        // the world prints.
        if (!world_.start({ELM_BINARY_DIR "/tools/testworld/testworld", "--port", "0", "--fixtures",
                           ELM_SOURCE_DIR "/tools/testworld/fixtures", "--log", log().string(),
                           "--time-limit", "60"},
                          dir_ / "world-out.txt", dir_ / "world-err.txt"))
            return 0;
        // 400 rounds of 5 ms give the world about two seconds. An output file still missing or
        // empty parses no number and simply costs another round.
        for (int i = 0; i < 400; ++i) {
            int port = 0;
            if (std::sscanf(readAll(dir_ / "world-out.txt").c_str(), "listening %d", &port) == 1) return port;
            std::this_thread::sleep_for(5ms);
        }
        return 0;
    }
    fs::path log() const { return dir_ / "requests.log"; }

    fs::path dir_;
    ChildProcess world_;
};

TEST_F(StartUpFaults, UnusablePackagedFilesEndTheClientNamingFileAndFolder) {
    // Empty bytes choose the empty folder, so a case cannot ask for an empty file.
    struct Case {
        const char* what;
        std::string file;  // named on stderr
        std::string bytes; // what replaces it; none: an empty folder
    };
    const std::vector<Case> cases = {
        {"an empty folder", "assets/configs/clientconfig", ""},
        {"a corrupt client configuration", "assets/configs/clientconfig", "this is not zlib data"},
        {"a corrupt atlas", "assets/atf/pc/base.atf", "not a picture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_ / "packed");
        fs::create_directories(dir_ / "packed");
        const fs::path root = c.bytes.empty() ? dir_ / "packed" : packedWith(c.file, c.bytes);
        // Exit code 1 is the client's own ending; a client that hung would give -1 here.
        EXPECT_EQ(runClient({"--assets-dir", root.string()}), 1);
        EXPECT_NE(err().find("packaged file " + c.file + " unusable"), std::string::npos) << err();
        EXPECT_NE(err().find("searched in " + root.string() + "/"), std::string::npos) << err();
    }
    EXPECT_EQ(runClient({"--assets-dir", (dir_ / "no-such-folder").string()}), 1);
    EXPECT_NE(err().find("which holds no assets/ folder"), std::string::npos) << err();
}

// Here --assets-dir gets the assets folder itself with a trailing slash, while the test above
// passes the folder that holds it.
TEST_F(StartUpFaults, TakesTheAssetsFolderItselfAndLogsTheServersItUses) {
    const int port = startWorld();
    ASSERT_GT(port, 0);
    ChildProcess client;
    ASSERT_TRUE(
        client.start({CLIENT, "--headless", "--window", "1190x700", "--assets-dir", PACKED.string() + "/",
                      "--login-host", "127.0.0.1", "--login-port", std::to_string(port), "--data-dir",
                      (dir_ / "data").string(), "--publisher-user", "e2e-player"},
                     dir_ / "out.txt", dir_ / "err.txt"));
    ASSERT_TRUE(waitFor(log(), R"(request cmd 1: [1,"e2e-player","1.0.1",0])", 60s)) << err();
    // The request log and stderr are written by two processes, so a request seen in one does not
    // mean the line is already in the other.
    EXPECT_TRUE(waitFor(dir_ / "err.txt", "elmstride: game server ", 10s)) << err();
    client.terminate();
    EXPECT_NE(err().find("elmstride: login server 127.0.0.1:" + std::to_string(port) + "\n"),
              std::string::npos)
        << err();
    // The same port as for the login: the test world plays both servers.
    EXPECT_NE(err().find(" at 127.0.0.1:" + std::to_string(port) + "\n"), std::string::npos) << err();
}

// The player ids of the sign-in requests (command 1) logged so far.
std::vector<std::string> signInIds(const fs::path& log) {
    std::vector<std::string> ids;
    std::istringstream lines(readAll(log));
    const std::string prefix = "request cmd 1: [1,\"";
    // Searching backwards from position 0 tests only the start of the line. The line `request cmd
    // 1: [1,"e2e-player","1.0.1",0]` gives e2e-player, the text up to the next quote.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(prefix, 0) == 0)
            ids.push_back(line.substr(prefix.size(), line.find('"', prefix.size()) - prefix.size()));
    return ids;
}

TEST_F(StartUpFaults, AnUnusableLocalDatabaseIsMovedAsideAndTheIdentityKept) {
    const int port = startWorld();
    ASSERT_GT(port, 0);
    fs::create_directories(dir_ / "data");
    const std::string garbage(4096, 'g');
    std::ofstream(dir_ / "data/local.db", std::ios::binary) << garbage;
    // Without --publisher-user the desktop publisher makes up a player id and keeps it in storage.
    auto signIn = [&](const fs::path& errFile, std::size_t requests) {
        // A failed ASSERT in this lambda leaves only the lambda; the test itself goes on to its
        // own checks.
        ChildProcess client;
        ASSERT_TRUE(
            client.start({CLIENT, "--headless", "--window", "1190x700", "--login-host", "127.0.0.1",
                          "--login-port", std::to_string(port), "--data-dir", (dir_ / "data").string()},
                         dir_ / "out.txt", errFile));
        // The world's log runs on across both clients, so `requests` is the total so far: 1 for
        // the first run, 2 for the second.
        for (int i = 0; i < 1000 && signInIds(log()).size() < requests; ++i)
            std::this_thread::sleep_for(20ms);
        client.terminate();
    };
    signIn(dir_ / "err.txt", 1);
    EXPECT_NE(err().find("local database " + (dir_ / "data/local.db").string() +
                         " could not be opened (file is not a database); moved it to "),
              std::string::npos)
        << err();
    // The end of the new name is not known beforehand, so the file is found by its prefix.
    std::vector<fs::path> moved;
    for (const auto& entry : fs::directory_iterator(dir_ / "data"))
        if (entry.path().filename().string().rfind("local.db.unusable-", 0) == 0)
            moved.push_back(entry.path());
    ASSERT_EQ(moved.size(), 1u);
    // The old bytes must survive unchanged: the file is moved, not emptied or rewritten.
    EXPECT_EQ(readAll(moved[0]), garbage);
    EXPECT_NE(err().find(moved[0].string() + " and started a fresh one"), std::string::npos) << err();

    // A separate stderr file keeps the first run's message out of the check that the second run
    // has no complaint.
    signIn(dir_ / "err2.txt", 2);
    EXPECT_EQ(readAll(dir_ / "err2.txt").find("local database"), std::string::npos)
        << readAll(dir_ / "err2.txt");
    const auto ids = signInIds(log());
    ASSERT_EQ(ids.size(), 2u) << readAll(log());
    // Two empty ids would also be equal, so the first is checked on its own.
    EXPECT_FALSE(ids[0].empty());
    EXPECT_EQ(ids[0], ids[1]) << "the same player on the next run";
}

} // namespace
