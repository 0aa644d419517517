// scripts/setup and scripts/play against stand-ins of the package tools, the build and the client.
#include "ChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeScript(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "#!/bin/sh\n" << text;
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
}

class ScriptsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("elm-scripts-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The log is only ever appended to, so leftovers of an earlier process with the same id
        // would count as calls of this test.
        fs::remove_all(dir_);
        // Every command the scripts call that would change the machine only says it was called.
        writeScript(dir_ / "bin/dpkg-query", "for a; do p=$a; done\n"
                                             "case \" $MISSING \" in *\" $p \"*) exit 1;; esac\n"
                                             "printf 'install ok installed'\n");
        for (const char* tool : {"apt-get", "cmake"})
            writeScript(dir_ / "bin" / tool, std::string("echo \"") + tool + " $*\" >> \"$CALLS\"\n");
        writeScript(dir_ / "bin/sudo", "echo sudo >> \"$CALLS\"\nexec \"$@\"\n");
    }
    // Runs after each test, also where no world was started or it was already stopped. The world
    // goes first because its output files lie in the folder removed next.
    void TearDown() override {
        world_.terminate();
        fs::remove_all(dir_);
    }
    // HOME lies inside the test's folder, so whatever a script keeps for the user lands there and
    // goes with it. `extra` is a single NAME=value entry, whose value may hold spaces.
    std::vector<std::string> env(const std::string& extra = "") const {
        std::vector<std::string> vars = {"PATH=" + (dir_ / "bin").string() + ":/usr/bin:/bin",
                                         "CALLS=" + (dir_ / "calls.txt").string(), "HOME=" + dir_.string()};
        if (!extra.empty()) vars.push_back(extra);
        return vars;
    }
    int run(const std::vector<std::string>& argv, const std::vector<std::string>& vars) {
        return ChildProcess::run(argv, dir_ / "out.txt", dir_ / "err.txt", 20s, &vars);
    }

    fs::path dir_;
    ChildProcess world_;
};

// MISSING is unset here, so every package counts as installed, and an untouched log reads as "".
TEST_F(ScriptsTest, SetupChangesNothingWhenEverythingIsInstalled) {
    EXPECT_EQ(run({"/bin/bash", ELM_SOURCE_DIR "/scripts/setup"}, env()), 0) << readAll(dir_ / "err.txt");
    EXPECT_EQ(readAll(dir_ / "calls.txt"), "") << "no package index update, no sudo";
}

TEST_F(ScriptsTest, SetupUpdatesTheIndexAndInstallsOnlyWhatIsMissing) {
    EXPECT_EQ(run({"/bin/bash", ELM_SOURCE_DIR "/scripts/setup"}, env("MISSING=xdotool lame")), 0)
        << readAll(dir_ / "err.txt");
    std::string calls = readAll(dir_ / "calls.txt");
    // With the sudo lines taken out, one expected text serves root and ordinary users alike. As
    // root nothing is erased, so a needless sudo would fail the comparison.
    if (getuid() != 0) {
        // Each apt-get goes through sudo.
        for (std::size_t at; (at = calls.find("sudo\n")) != std::string::npos;)
            calls.erase(at, 5);
    }
    // The whole log is compared, so the index update must come first and no installed package may
    // be named. The packages stand in the script's order, not in that of MISSING.
    EXPECT_EQ(calls, "apt-get update -qq\napt-get install -y -qq --no-install-recommends lame xdotool\n");
}

// A copy of the repository's play script over a stand-in build whose test world, fixtures and
// scenarios are the real ones.
fs::path playRepo(const fs::path& dir) {
    // Call this once per test: copy_file throws when its target is already there.
    const fs::path repo = dir / "repo";
    fs::create_directories(repo / "scripts");
    fs::copy_file(ELM_SOURCE_DIR "/scripts/play", repo / "scripts/play");
    writeScript(repo / "scripts/setup", "exit 0\n");
    // Returns at once, so a play run ends by itself and leaves the client's arguments in the log.
    writeScript(repo / "build/elmstride", "echo \"client $*\" >> \"$CALLS\"\n");
    fs::create_directories(repo / "build/tools/testworld");
    fs::create_directories(repo / "tools/testworld");
    // The real program is linked because the tests depend on its true behaviour on a busy port.
    // Removing the test's folder deletes the links, not what they point to.
    fs::create_symlink(ELM_BINARY_DIR "/tools/testworld/testworld", repo / "build/tools/testworld/testworld");
    for (const char* folder : {"fixtures", "scenarios"})
        fs::create_symlink(fs::path(ELM_SOURCE_DIR "/tools/testworld") / folder,
                           repo / "tools/testworld" / folder);
    return repo;
}

TEST_F(ScriptsTest, PlayStopsWhenTheTestWorldCannotListen) {
    const fs::path repo = playRepo(dir_);

    // A world already serving the port.
    ASSERT_TRUE(world_.start({ELM_BINARY_DIR "/tools/testworld/testworld", "--port", "0", "--fixtures",
                              ELM_SOURCE_DIR "/tools/testworld/fixtures", "--time-limit", "30"},
                             dir_ / "world-out.txt", dir_ / "world-err.txt"));
    // Port 0 lets the system choose, so the number must be read from the world's "listening N"
    // line. The wait is 400 rounds of 5 ms, about two seconds; after that the port is still 0 and
    // the next check stops the test.
    int port = 0;
    for (int i = 0;
         i < 400 && std::sscanf(readAll(dir_ / "world-out.txt").c_str(), "listening %d", &port) != 1; ++i)
        std::this_thread::sleep_for(5ms);
    ASSERT_GT(port, 0);
    const std::string portVar = "ELMSTRIDE_TESTWORLD_PORT=" + std::to_string(port);

    EXPECT_EQ(run({"/bin/bash", (repo / "scripts/play").string()}, env(portVar)), 1);
    EXPECT_NE(readAll(dir_ / "err.txt")
                  .find("play: the test world cannot listen on 127.0.0.1:" + std::to_string(port)),
              std::string::npos)
        << readAll(dir_ / "err.txt");
    EXPECT_EQ(readAll(dir_ / "calls.txt").find("client"), std::string::npos) << "no client without a world";

    // Once the port is free, the client is started against it.
    world_.terminate();
    // The same port as before, so only the world holding it can have caused the refusal. The log
    // still has the first run's lines, but the check above found no client among them.
    EXPECT_EQ(run({"/bin/bash", (repo / "scripts/play").string()}, env(portVar)), 0)
        << readAll(dir_ / "err.txt");
    EXPECT_NE(readAll(dir_ / "calls.txt")
                  .find("client --login-host 127.0.0.1 --login-port " + std::to_string(port)),
              std::string::npos)
        << readAll(dir_ / "calls.txt");
}

// A port no world listens on now: one a world was just given and has let go again.
int freePort(ChildProcess& world, const fs::path& dir) {
    // Returns 0 when the world does not start or names no port in time; callers must check for
    // that.
    if (!world.start({ELM_BINARY_DIR "/tools/testworld/testworld", "--port", "0", "--fixtures",
                      ELM_SOURCE_DIR "/tools/testworld/fixtures", "--time-limit", "30"},
                     dir / "free-out.txt", dir / "free-err.txt"))
        return 0;
    int port = 0;
    for (int i = 0; i < 400 && std::sscanf(readAll(dir / "free-out.txt").c_str(), "listening %d", &port) != 1;
         ++i)
        std::this_thread::sleep_for(5ms);
    // The port has to be released before it is handed out, and `world` is free to be started
    // again.
    world.terminate();
    return port;
}

// A scenario plays on a fresh data folder of its own for each run, removed afterwards, unless
// ELMSTRIDE_DATA_DIR names one; without a scenario the player's own folder is used.
TEST_F(ScriptsTest, PlayGivesEachScenarioRunAFreshDataFolder) {
    const fs::path repo = playRepo(dir_);
    // The client says which folder it got and whether anything was in it, then leaves a file there.
    writeScript(repo / "build/elmstride",
                "while [ $# -gt 0 ]; do [ \"$1\" = --data-dir ] && d=$2; shift; done\n"
                "if [ -d \"$d\" ] && [ -z \"$(ls -A \"$d\")\" ]; then s=empty; else s=used; fi\n"
                "echo \"data $d $s\" >> \"$CALLS\"\n"
                "mkdir -p \"$d\" && touch \"$d/local.db\"\n");
    // All four runs share this port, so each must have stopped its world before the next one
    // begins.
    const int port = freePort(world_, dir_);
    ASSERT_GT(port, 0);
    const std::string portVar = "ELMSTRIDE_TESTWORLD_PORT=" + std::to_string(port);
    const fs::path mine = dir_ / "mine";
    struct Case {
        std::vector<std::string> vars;
        std::string folder; // "" a fresh one
    };
    // The first two cases are alike on purpose: their folders are compared at the end. The last
    // names no scenario and so expects the folder under the test's HOME.
    const Case cases[] = {
        {{"ELMSTRIDE_SCENARIO=battle"}, ""},
        {{"ELMSTRIDE_SCENARIO=battle"}, ""},
        {{"ELMSTRIDE_SCENARIO=battle", "ELMSTRIDE_DATA_DIR=" + mine.string()}, mine.string()},
        {{}, (dir_ / ".local/share/elmstride").string()},
    };
    std::vector<std::string> fresh;
    for (const Case& c : cases) {
        // Without this, the search below would find the "data" line of an earlier run. Removing a
        // file that is not there is no error, which covers the first round.
        fs::remove(dir_ / "calls.txt");
        std::vector<std::string> vars = env(portVar);
        vars.insert(vars.end(), c.vars.begin(), c.vars.end());
        ASSERT_EQ(run({"/bin/bash", (repo / "scripts/play").string()}, vars), 0) << readAll(dir_ / "err.txt");
        const std::string calls = readAll(dir_ / "calls.txt");
        const auto at = calls.find("data ");
        ASSERT_NE(at, std::string::npos) << calls;
        // The line reads "data FOLDER STATE" and is split at spaces, so the folder's path must not
        // contain any.
        std::istringstream line(calls.substr(at + 5));
        std::string folder, state;
        ASSERT_TRUE(line >> folder >> state) << calls;
        if (c.folder.empty()) {
            EXPECT_EQ(state, "empty") << folder;
            EXPECT_EQ(folder.find(dir_.string() + "/.local"), std::string::npos) << folder;
            // The client left local.db inside, so the removal has to cope with a folder that is
            // not empty.
            EXPECT_FALSE(fs::exists(folder)) << "removed after the run: " << folder;
            fresh.push_back(folder);
        } else {
            EXPECT_EQ(folder, c.folder);
            EXPECT_TRUE(fs::exists(fs::path(folder) / "local.db")) << "kept: " << folder;
        }
    }
    ASSERT_EQ(fresh.size(), 2u);
    // The "empty" check alone would also pass if one path were cleared and used again.
    EXPECT_NE(fresh[0], fresh[1]);
}

// Both READMEs name every scenario there is.
TEST(Readmes, NameEveryScenario) {
    const std::string top = readAll(ELM_SOURCE_DIR "/README.md");
    const std::string world = readAll(ELM_SOURCE_DIR "/tools/testworld/README.md");
    int count = 0;
    for (const auto& entry : fs::directory_iterator(ELM_SOURCE_DIR "/tools/testworld/scenarios")) {
        const std::string name = entry.path().filename().string();
        ++count;
        EXPECT_NE(top.find("`" + name + "`"), std::string::npos) << name << " in README.md";
        // This README must give the name a table cell of its own, as in "| `battle` |"; the top
        // one may mention it anywhere.
        EXPECT_NE(world.find("| `" + name + "` |"), std::string::npos)
            << name << " in tools/testworld/README.md";
    }
    // An empty scenarios folder would otherwise pass without a single check.
    EXPECT_GT(count, 0);
}

TEST_F(ScriptsTest, PlayNamesTheScenariosWhenAskedForOneThatIsNotThere) {
    const fs::path repo = playRepo(dir_);

    EXPECT_EQ(run({"/bin/bash", (repo / "scripts/play").string()}, env("ELMSTRIDE_SCENARIO=nope")), 1);
    // The list grows with the scenarios; it names them in order.
    const std::string err = readAll(dir_ / "err.txt");
    // The spaces make this match the whole name: "battleend" alone would not do.
    EXPECT_NE(err.find(" battle "), std::string::npos) << err;
    EXPECT_LT(err.find(" battle "), err.find(" newplayer ")) << err;
    EXPECT_NE(err.find("play: no scenario 'nope'; there are: "), std::string::npos)
        << readAll(dir_ / "err.txt");
    EXPECT_EQ(readAll(dir_ / "calls.txt").find("client"), std::string::npos);
}

} // namespace
